// Division by a number fixed for a whole image, as a multiplication and a
// shift, exact for the quotients of averaging bytes.
#pragma once

#include <cstdint>

namespace plat {

// floor(n / d) for 0 <= n < 256 * d, for divisors 1 <= d <= kMaxDivisor.
//
// With c = ceil(log2 d), s = 8 + 2c and m = ceil(2^s / d) = (2^s + e) / d,
// 0 <= e < d: n * m / 2^s = n / d + n * e / (d * 2^s), and n * e < 256 d^2
// <= 2^s, so the excess stays below 1/d and never reaches the next whole
// number. m < 2^(9 + c) fits 32 bits and n * m fits 64.
class ExactDivider {
 public:
  static constexpr std::uint32_t kMaxDivisor = std::uint32_t{1} << 22;

  explicit ExactDivider(std::uint32_t divisor) {
    while ((std::uint64_t{1} << bits_) < divisor) ++bits_;
    power_of_two_ = (std::uint64_t{1} << bits_) == divisor;
    shift_ = 8 + 2 * bits_;
    multiplier_ = static_cast<std::uint32_t>(((std::uint64_t{1} << shift_) + divisor - 1) / divisor);
  }

  std::uint32_t operator()(std::uint32_t n) const {
    return static_cast<std::uint32_t>((std::uint64_t{n} * multiplier_) >> shift_);
  }

  std::uint32_t multiplier() const { return multiplier_; }
  int shift() const { return shift_; }
  // A divisor 2^bits() divides by shifting alone.
  bool power_of_two() const { return power_of_two_; }
  int bits() const { return bits_; }

 private:
  std::uint32_t multiplier_ = 1;
  int shift_ = 0;
  int bits_ = 0;  // ceil(log2 divisor)
  bool power_of_two_ = false;
};

}  // namespace plat
