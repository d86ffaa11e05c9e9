// ExactDivider: the multiply-and-shift division behind HALFTONE averages
// gives floor(n / d) over its whole promised range.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gdi/exact_divider.h"

namespace {

using plat::ExactDivider;

TEST(ExactDividerTest, EveryNumeratorOfSmallDivisors) {
  for (std::uint32_t d = 1; d <= 300; ++d) {
    const ExactDivider divide(d);
    for (std::uint32_t n = 0; n < 256 * d; ++n) {
      if (divide(n) != n / d) {
        ADD_FAILURE() << n << " / " << d << " gave " << divide(n);
        return;
      }
    }
  }
}

// Where an inexact reciprocal shows first: just below, at and just above
// each multiple, up to the largest quotient, 255.
TEST(ExactDividerTest, AroundEveryMultipleOfLargeDivisors) {
  const std::vector<std::uint32_t> divisors{
      ExactDivider::kMaxDivisor, ExactDivider::kMaxDivisor - 1, (1u << 21) + 1, 3'000'017, 1'048'573, 65'537, 32'767};
  for (const std::uint32_t d : divisors) {
    const ExactDivider divide(d);
    for (std::uint32_t q = 0; q < 256; ++q) {
      for (const std::uint32_t n : {q * d, q * d + d / 2, q * d + d - 1}) {
        ASSERT_EQ(divide(n), q) << n << " / " << d;
      }
      if (q > 0) {
        ASSERT_EQ(divide(q * d - 1), q - 1) << q * d - 1 << " / " << d;
      }
    }
  }
}

// The SSE2 loops shift instead of multiplying when told they may.
TEST(ExactDividerTest, PowersOfTwoDivideByShifting) {
  for (int bits = 0; bits <= 22; ++bits) {
    const ExactDivider divide(1u << bits);
    ASSERT_TRUE(divide.power_of_two());
    ASSERT_EQ(divide.bits(), bits);
  }
  for (const std::uint32_t d : {3u, 6u, 1000u, ExactDivider::kMaxDivisor - 1}) {
    EXPECT_FALSE(ExactDivider(d).power_of_two()) << d;
  }
}

}  // namespace
