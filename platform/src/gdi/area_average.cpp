#include "gdi/area_average.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gdi/average_sse2.h"
#include "gdi/exact_divider.h"

namespace plat {

namespace {

// Four numbers per pixel of a row, one per byte of the pixel in memory
// order (blue, green, red, alpha).
template <typename Sum>
class RowSums {
 public:
  explicit RowSums(int width) : width_(width), values_(static_cast<std::size_t>(width) * 4) {}

  int width() const { return width_; }
  Sum* begin() { return values_.data(); }
  Sum* end() { return values_.data() + values_.size(); }
  const Sum* begin() const { return values_.data(); }

 private:
  int width_;
  std::vector<Sum> values_;
};

// The weighted sums across one source row (pointer at the box's left edge)
// for every destination column. kTaps is across.taps when known while
// compiling, 0 otherwise.
template <int kTaps, typename Sum>
void SumAcross(const std::uint32_t* row, const StretchAxis& across, RowSums<Sum>* sums) {
  const int taps = kTaps != 0 ? kTaps : across.taps;
  const int width = across.size();
  const int* start = across.start.data();
  const std::uint32_t* weights = across.weight.data();
  Sum* out = sums->begin();
  for (int i = 0; i < width; ++i) {
    const std::uint32_t* pixels = row + start[i];
    const std::uint32_t* w = weights + static_cast<std::size_t>(i) * taps;
    Sum b = 0, g = 0, r = 0, a = 0;
    for (int k = 0; k < taps; ++k) {
      const std::uint32_t pixel = pixels[k];
      const Sum weight = w[k];
      b += weight * (pixel & 0xff);
      g += weight * ((pixel >> 8) & 0xff);
      r += weight * ((pixel >> 16) & 0xff);
      a += weight * (pixel >> 24);
    }
    Sum* at = out + 4 * static_cast<std::size_t>(i);
    at[0] = b;
    at[1] = g;
    at[2] = r;
    at[3] = a;
  }
}

template <typename Sum>
void SumAcrossAnyTaps(const std::uint32_t* row, const StretchAxis& across, RowSums<Sum>* sums) {
  switch (across.taps) {
    case 1: SumAcross<1>(row, across, sums); break;
    case 2: SumAcross<2>(row, across, sums); break;
    case 3: SumAcross<3>(row, across, sums); break;
    default: SumAcross<0>(row, across, sums); break;
  }
}

template <typename Sum>
void Scale(const RowSums<Sum>& from, Sum weight, RowSums<Sum>* to) {
  const Sum* in = from.begin();
  for (Sum* out = to->begin(); out != to->end(); ++out, ++in) *out = weight * *in;
}

template <typename Sum>
void AddScaled(const RowSums<Sum>& from, Sum weight, RowSums<Sum>* to) {
  const Sum* in = from.begin();
  for (Sum* out = to->begin(); out != to->end(); ++out, ++in) *out += weight * *in;
}

// Pixels from sums: each byte divide(sum + bias).
template <typename Sum, typename Divider>
void Emit(const RowSums<Sum>& sums, Sum bias, const Divider& divide, std::uint32_t* target) {
  const Sum* in = sums.begin();
  for (int i = 0; i < sums.width(); ++i, in += 4) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) pixel |= static_cast<std::uint32_t>(divide(in[c] + bias)) << (8 * c);
    target[i] = pixel;
  }
}

// As Emit with the sums w1 * first + w2 * second.
template <typename Sum, typename Divider>
void EmitPair(const RowSums<Sum>& first, Sum w1, const RowSums<Sum>& second, Sum w2, Sum bias, const Divider& divide,
              std::uint32_t* target) {
  const Sum* a = first.begin();
  const Sum* b = second.begin();
  for (int i = 0; i < first.width(); ++i, a += 4, b += 4) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) pixel |= static_cast<std::uint32_t>(divide(w1 * a[c] + w2 * b[c] + bias)) << (8 * c);
    target[i] = pixel;
  }
}

// For totals past the exact divider's range.
struct PlainDivider {
  std::uint64_t divisor;
  explicit PlainDivider(std::uint64_t d) : divisor(d) {}
  std::uint64_t operator()(std::uint64_t n) const { return n / divisor; }
};

// The plain loops, for any width of sums.
template <typename Sum, typename Divider>
struct PlainKernels {
  explicit PlainKernels(const StretchAxis&) {}
  void SumAcrossRow(const std::uint32_t* row, const StretchAxis& across, RowSums<Sum>* sums) const {
    SumAcrossAnyTaps(row, across, sums);
  }
  void EmitRow(const RowSums<Sum>& sums, Sum bias, const Divider& divide, std::uint32_t* target) const {
    Emit(sums, bias, divide, target);
  }
  void EmitRowPair(const RowSums<Sum>& first, Sum w1, const RowSums<Sum>& second, Sum w2, Sum bias,
                   const Divider& divide, std::uint32_t* target) const {
    EmitPair(first, w1, second, w2, bias, divide, target);
  }
};

#if defined(__SSE2__)
// Four bytes at a time; across only when every weight fits 15 bits.
struct Sse2Kernels {
  explicit Sse2Kernels(const StretchAxis& across)
      : pairs(PairWeights(across)), sums_below_2_15(255 * across.weight_sum < 0x8000) {}
  void SumAcrossRow(const std::uint32_t* row, const StretchAxis& across, RowSums<std::uint32_t>* sums) const {
    if (pairs.empty()) {
      SumAcrossAnyTaps(row, across, sums);
    } else {
      SumAcrossSse2(row, across, pairs, sums->begin());
    }
  }
  void EmitRow(const RowSums<std::uint32_t>& sums, std::uint32_t bias, const ExactDivider& divide,
               std::uint32_t* target) const {
    EmitSse2(sums.begin(), sums.width(), bias, divide, target);
  }
  void EmitRowPair(const RowSums<std::uint32_t>& first, std::uint32_t w1, const RowSums<std::uint32_t>& second,
                   std::uint32_t w2, std::uint32_t bias, const ExactDivider& divide, std::uint32_t* target) const {
    EmitPairSse2(first.begin(), w1, second.begin(), w2, first.width(), bias, divide, sums_below_2_15, target);
  }
  std::vector<std::uint32_t> pairs;
  bool sums_below_2_15;  // the sums across: 255 times their weights' total at most
};
using FastKernels = Sse2Kernels;
#else
using FastKernels = PlainKernels<std::uint32_t, ExactDivider>;
#endif

// The sums across of the two source rows used last. Consecutive
// destination rows share at most one source row (the last of one and the
// first of the next), so each source row is summed once.
template <typename Sum>
class RecentRows {
 public:
  explicit RecentRows(int width) : rows_{RowSums<Sum>(width), RowSums<Sum>(width)} {}

  // The sums of source row y, made by sum_row(y, into) unless held. Never
  // replaces the row the call before returned, so two can be used at once.
  template <typename SumRow>
  const RowSums<Sum>& Get(int y, const SumRow& sum_row) {
    if (held_[latest_] == y) return rows_[latest_];
    latest_ = 1 - latest_;
    if (held_[latest_] != y) {
      sum_row(y, &rows_[latest_]);
      held_[latest_] = y;
    }
    return rows_[latest_];
  }

 private:
  RowSums<Sum> rows_[2];
  int held_[2] = {-1, -1};
  int latest_ = 0;
};

// Sums across each needed source row, then down, then divides.
// Sum must hold 256 times the weights' total.
template <typename Sum, typename Divider, typename Kernels>
void AverageRows(const Surface& source, const Box& source_box, const StretchAxis& across, const StretchAxis& down,
                 const Surface& out) {
  const int width = across.size();
  const Sum across_total = across.weight_sum;
  const Sum total = across_total * down.weight_sum;
  const Divider by_across(across_total);
  const Divider by_total(total);
  const Kernels kernels(across);
  RecentRows<Sum> recent(width);
  RowSums<Sum> sums(width);
  // y counts from the box's top.
  const auto sum_row = [&](int y, RowSums<Sum>* into) {
    kernels.SumAcrossRow(source.Row(source_box.top + y) + source_box.left, across, into);
  };

  for (int j = 0; j < down.size(); ++j) {
    const std::uint32_t* weights = down.WeightsOf(j);
    int first = 0;
    while (weights[first] == 0) ++first;
    int last = down.taps - 1;
    while (weights[last] == 0) --last;
    const int top = down.start[j];
    std::uint32_t* target = out.Row(j);
    if (first == last) {
      // One source row, weighted by all of down.weight_sum: dividing by
      // the total comes to dividing the sums across by their own total.
      kernels.EmitRow(recent.Get(top + first, sum_row), across_total / 2, by_across, target);
    } else if (last == first + 1) {
      const RowSums<Sum>& upper = recent.Get(top + first, sum_row);
      const RowSums<Sum>& lower = recent.Get(top + last, sum_row);
      kernels.EmitRowPair(upper, Sum{weights[first]}, lower, Sum{weights[last]}, total / 2, by_total, target);
    } else {
      Scale(recent.Get(top + first, sum_row), Sum{weights[first]}, &sums);
      for (int k = first + 1; k <= last; ++k) AddScaled(recent.Get(top + k, sum_row), Sum{weights[k]}, &sums);
      kernels.EmitRow(sums, total / 2, by_total, target);
    }
  }
}

}  // namespace

void AverageArea(const Surface& source, const Box& source_box, const StretchAxis& across, const StretchAxis& down,
                 const Surface& out) {
  const std::uint64_t total = std::uint64_t{across.weight_sum} * down.weight_sum;
  if (total <= ExactDivider::kMaxDivisor) {
    // 256 * 2^22 fits 32 bits.
    AverageRows<std::uint32_t, ExactDivider, FastKernels>(source, source_box, across, down, out);
  } else {
    // A source box is far below 2^32 pixels, so 256 times that fits 64.
    AverageRows<std::uint64_t, PlainDivider, PlainKernels<std::uint64_t, PlainDivider>>(source, source_box, across,
                                                                                        down, out);
  }
}

}  // namespace plat
