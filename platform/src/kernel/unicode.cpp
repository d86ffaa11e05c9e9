/*
 * Maps letter case and classifies characters by binary search over sorted range tables. ASCII case
 * mapping takes a direct path; other units go through FindRow, which picks the one row that could
 * hold them, and Map, which applies that row's delta. The tables must stay sorted by first unit,
 * without overlaps.
 */
#include "kernel/unicode.h"

#include <algorithm>
#include <iterator>

namespace plat {
namespace {

struct CaseRun {
  char16_t first;
  char16_t last;
  int stride;
  int delta;
};

struct CodeRange {
  char16_t first;
  char16_t last;
};

#include "kernel/unicode_tables.inc"

template <typename Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], char16_t ch) {
  // The last row starting at or before `ch`; spans never overlap.
  const Row* after = std::upper_bound(std::begin(rows), std::end(rows), ch,
                                      [](char16_t c, const Row& row) { return c < row.first; });
  if (after == std::begin(rows)) return nullptr;
  const Row* row = after - 1;
  return ch <= row->last ? row : nullptr;
}

template <std::size_t N>
char16_t Map(const CaseRun (&runs)[N], char16_t ch) {
  const CaseRun* run = FindRow(runs, ch);
  // Only every stride-th unit of a run is mapped: with first 0x100 and stride 2, 0x102 is shifted
  // by delta while 0x101 comes back unchanged.
  if (run == nullptr || (ch - run->first) % run->stride != 0) return ch;
  return static_cast<char16_t>(ch + run->delta);
}

}  // namespace

char16_t ToLowerChar(char16_t ch) {
  if (ch < 0x80) return (ch >= u'A' && ch <= u'Z') ? static_cast<char16_t>(ch + 32) : ch;
  return Map(kToLowerRuns, ch);
}

char16_t ToUpperChar(char16_t ch) {
  if (ch < 0x80) return (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - 32) : ch;
  return Map(kToUpperRuns, ch);
}

bool IsLetterChar(char16_t ch) { return FindRow(kLetterRanges, ch) != nullptr; }

bool IsDigitChar(char16_t ch) { return FindRow(kDigitRanges, ch) != nullptr; }

}  // namespace plat
