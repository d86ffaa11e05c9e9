#include "gdi/average_sse2.h"

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstddef>

namespace plat {

namespace {

// Two neighbouring pixels as 16-bit pairs b0 b1 g0 g1 r0 r1 a0 a1.
__m128i PairOfPixels(const std::uint32_t* pixels) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i words = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), zero);
  return _mm_unpacklo_epi16(words, _mm_srli_si128(words, 8));
}

// One pixel as b 0 g 0 r 0 a 0.
__m128i LonePixel(std::uint32_t pixel) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), zero), zero);
}

// Each 32-bit lane, a pair of 16-bit values below 2^15, times the pair of
// weights (low and high half, each below 2^15) and added up: below 2^31,
// so the signed lanes never overflow.
__m128i Weigh(__m128i pairs, std::uint32_t weights) {
  return _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>(weights)));
}

// kTaps is across.taps when known while compiling, 0 otherwise.
template <int kTaps>
void SumAcrossTaps(const std::uint32_t* row, const StretchAxis& across, const std::uint32_t* pairs,
                   std::uint32_t* sums) {
  const int taps = kTaps != 0 ? kTaps : across.taps;
  const int whole_pairs = taps / 2;
  const int pair_count = (taps + 1) / 2;
  const bool lone_tap = taps % 2 != 0;
  const int width = across.size();
  const int* start = across.start.data();
  for (int i = 0; i < width; ++i) {
    const std::uint32_t* pixels = row + start[i];
    const std::uint32_t* weights = pairs + static_cast<std::size_t>(i) * pair_count;
    __m128i sum = _mm_setzero_si128();
    for (int p = 0; p < whole_pairs; ++p) sum = _mm_add_epi32(sum, Weigh(PairOfPixels(pixels + 2 * p), weights[p]));
    // The last tap of an odd count: its pair's high weight is 0, and the
    // pixel after it may lie outside the box, so it is read alone.
    if (lone_tap) sum = _mm_add_epi32(sum, Weigh(LonePixel(pixels[taps - 1]), weights[whole_pairs]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4 * static_cast<std::size_t>(i)), sum);
  }
}

// Quotients of four 32-bit lanes: multiplied into 64-bit products, even
// lanes and odd lanes apart, shifted, and put back; they fit a byte.
class MultiplyLanes {
 public:
  explicit MultiplyLanes(const ExactDivider& divide)
      : multiplier_(_mm_set1_epi32(static_cast<int>(divide.multiplier()))), shift_(_mm_cvtsi32_si128(divide.shift())) {}

  __m128i operator()(__m128i n) const {
    const __m128i even = _mm_srl_epi64(_mm_mul_epu32(n, multiplier_), shift_);
    const __m128i odd = _mm_srl_epi64(_mm_mul_epu32(_mm_srli_epi64(n, 32), multiplier_), shift_);
    return _mm_or_si128(even, _mm_slli_epi64(odd, 32));
  }

 private:
  __m128i multiplier_;
  __m128i shift_;
};

// Quotients by a power of two.
class ShiftLanes {
 public:
  explicit ShiftLanes(const ExactDivider& divide) : bits_(_mm_cvtsi32_si128(divide.bits())) {}

  __m128i operator()(__m128i n) const { return _mm_srl_epi32(n, bits_); }

 private:
  __m128i bits_;
};

// Four 32-bit lanes times `weight`, products that fit 32 bits.
__m128i Times(__m128i lanes, __m128i weight) {
  const __m128i even = _mm_mul_epu32(lanes, weight);
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(lanes, 32), weight);
  return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                            _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// The four sums of pixel i.
__m128i Load(const std::uint32_t* sums, int i) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + 4 * static_cast<std::size_t>(i)));
}

// target[i] from quotients(i), the four byte values of pixel i in 32-bit
// lanes, packed four pixels at a time.
template <typename Quotients>
void Pack(int width, const Quotients& quotients, std::uint32_t* target) {
  int i = 0;
  for (; i + 4 <= width; i += 4) {
    const __m128i low = _mm_packs_epi32(quotients(i), quotients(i + 1));
    const __m128i high = _mm_packs_epi32(quotients(i + 2), quotients(i + 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_packus_epi16(low, high));
  }
  for (; i < width; ++i) {
    const __m128i words = _mm_packs_epi32(quotients(i), _mm_setzero_si128());
    target[i] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
  }
}

template <typename Divide>
void EmitWith(const std::uint32_t* sums, int width, std::uint32_t bias, const Divide& divide, std::uint32_t* target) {
  const __m128i add = _mm_set1_epi32(static_cast<int>(bias));
  const auto quotients = [&](int i) { return divide(_mm_add_epi32(Load(sums, i), add)); };
  Pack(width, quotients, target);
}

template <typename Divide>
void EmitPairWith(const std::uint32_t* first, std::uint32_t first_weight, const std::uint32_t* second,
                  std::uint32_t second_weight, int width, std::uint32_t bias, const Divide& divide,
                  std::uint32_t* target) {
  const __m128i add = _mm_set1_epi32(static_cast<int>(bias));
  const __m128i w1 = _mm_set1_epi32(static_cast<int>(first_weight));
  const __m128i w2 = _mm_set1_epi32(static_cast<int>(second_weight));
  const auto quotients = [&](int i) {
    const __m128i sum = _mm_add_epi32(Times(Load(first, i), w1), Times(Load(second, i), w2));
    return divide(_mm_add_epi32(sum, add));
  };
  Pack(width, quotients, target);
}

// As EmitPairWith for sums and weights below 2^15: each lane of `first`
// and the same lane of `second` make one pair of 16-bit halves, weighed
// in a single multiply-add.
template <typename Divide>
void EmitNarrowPairWith(const std::uint32_t* first, std::uint32_t first_weight, const std::uint32_t* second,
                        std::uint32_t second_weight, int width, std::uint32_t bias, const Divide& divide,
                        std::uint32_t* target) {
  const __m128i add = _mm_set1_epi32(static_cast<int>(bias));
  const std::uint32_t weights = first_weight | second_weight << 16;
  const auto quotients = [&](int i) {
    const __m128i pairs = _mm_or_si128(Load(first, i), _mm_slli_epi32(Load(second, i), 16));
    return divide(_mm_add_epi32(Weigh(pairs, weights), add));
  };
  Pack(width, quotients, target);
}

}  // namespace

std::vector<std::uint32_t> PairWeights(const StretchAxis& across) {
  const int pairs = (across.taps + 1) / 2;
  std::vector<std::uint32_t> paired(static_cast<std::size_t>(across.size()) * pairs, 0);
  for (int i = 0; i < across.size(); ++i) {
    const std::uint32_t* weights = across.WeightsOf(i);
    for (int k = 0; k < across.taps; ++k) {
      if (weights[k] >= 0x8000) return {};
      paired[static_cast<std::size_t>(i) * pairs + k / 2] |= weights[k] << (k % 2 * 16);
    }
  }
  return paired;
}

void SumAcrossSse2(const std::uint32_t* row, const StretchAxis& across, const std::vector<std::uint32_t>& pairs,
                   std::uint32_t* sums) {
  switch (across.taps) {
    case 1: SumAcrossTaps<1>(row, across, pairs.data(), sums); break;
    case 2: SumAcrossTaps<2>(row, across, pairs.data(), sums); break;
    case 3: SumAcrossTaps<3>(row, across, pairs.data(), sums); break;
    default: SumAcrossTaps<0>(row, across, pairs.data(), sums); break;
  }
}

void EmitSse2(const std::uint32_t* sums, int width, std::uint32_t bias, const ExactDivider& divide,
              std::uint32_t* target) {
  if (divide.power_of_two()) {
    EmitWith(sums, width, bias, ShiftLanes(divide), target);
  } else {
    EmitWith(sums, width, bias, MultiplyLanes(divide), target);
  }
}

void EmitPairSse2(const std::uint32_t* first, std::uint32_t first_weight, const std::uint32_t* second,
                  std::uint32_t second_weight, int width, std::uint32_t bias, const ExactDivider& divide,
                  bool sums_below_2_15, std::uint32_t* target) {
  const bool narrow = sums_below_2_15 && first_weight < 0x8000 && second_weight < 0x8000;
  const auto emit = [&](const auto& divide_lanes) {
    if (narrow) {
      EmitNarrowPairWith(first, first_weight, second, second_weight, width, bias, divide_lanes, target);
    } else {
      EmitPairWith(first, first_weight, second, second_weight, width, bias, divide_lanes, target);
    }
  };
  if (divide.power_of_two()) {
    emit(ShiftLanes(divide));
  } else {
    emit(MultiplyLanes(divide));
  }
}

}  // namespace plat

#endif  // defined(__SSE2__)
