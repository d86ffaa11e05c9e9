// The two inner loops of the area average with 32-bit sums, on the four
// bytes of a pixel at once. Sums are kept pixel by pixel, four to a pixel
// in memory order (blue, green, red, alpha). Only where the compiler
// targets SSE2; elsewhere the plain loops of area_average.cpp do the work.
#pragma once

#if defined(__SSE2__)

#include <cstdint>
#include <vector>

#include "gdi/exact_divider.h"
#include "gdi/stretch_axis.h"

namespace plat {

// The weights of `across` two taps to a 32-bit word, tap 2p in the low
// half and tap 2p + 1 (or 0) in the high half, for 16-bit multiplication.
// Empty when a weight needs more than 15 bits.
std::vector<std::uint32_t> PairWeights(const StretchAxis& across);

// sums[4 i + c] = the sum over the taps k of pixel i of
// weight(i, k) * byte c of row[across.start[i] + k]; `pairs` from PairWeights.
void SumAcrossSse2(const std::uint32_t* row, const StretchAxis& across, const std::vector<std::uint32_t>& pairs,
                   std::uint32_t* sums);

// target[i] takes byte c from divide(sums[4 i + c] + bias).
void EmitSse2(const std::uint32_t* sums, int width, std::uint32_t bias, const ExactDivider& divide,
              std::uint32_t* target);

// As EmitSse2 with the sums first_weight * first + second_weight * second,
// sums of two source rows; each product and their sum with the bias must
// fit 31 bits. `sums_below_2_15` says every sum of both rows is below 2^15.
void EmitPairSse2(const std::uint32_t* first, std::uint32_t first_weight, const std::uint32_t* second,
                  std::uint32_t second_weight, int width, std::uint32_t bias, const ExactDivider& divide,
                  bool sums_below_2_15, std::uint32_t* target);

}  // namespace plat

#endif  // defined(__SSE2__)
