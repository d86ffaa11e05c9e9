// The bounds the skin builder holds every layout to. A skin is outside
// input: a layout that includes itself, nests without end or repeats an
// include a billion times must end quickly, in bounded memory and without
// overflowing the stack.
#pragma once

namespace SkinUI {

// Elements nested deeper than this (included layouts continue their
// includer's depth) are skipped with their subtrees. Far deeper than any
// window nests; building, laying out, painting and deleting the tree each
// recurse once per level, and at this depth they stay well within the stack
// (sanitizer frames included).
inline constexpr int kMaxElementDepth = 128;

// Includes (ChildLayout, Language) nested deeper than this load nothing, so
// a layout that includes itself ends.
inline constexpr int kMaxIncludeDepth = 8;

// A ChildLayout's "count" is held within 0 and this.
inline constexpr int kMaxIncludeCount = 100;

// Layouts one build may include in all, however they nest: depth and count
// alone would still let a self-include multiply to count^depth builds.
inline constexpr int kMaxIncludesPerBuild = 256;

// Controls one build may make in all, included layouts counted; the
// elements after are skipped. A window shows a few hundred.
inline constexpr int kMaxControlsPerBuild = 20000;

// Resource elements (Image, Font, Default, lang) one build may register in
// all, included layouts counted; the elements after are ignored. A window
// registers tens, but includes repeat a layout's resources hundreds of
// times, and each font or image holds memory for the manager's life.
inline constexpr int kMaxResourceElementsPerBuild = 4096;

// A font size is held within 0 and this: the platform draws no font larger
// (its largest realised height), and the manager negates the size, which
// the most negative integer does not survive. 0 is the platform's default
// size.
inline constexpr int kMaxFontSize = 1024;

// Layout names ("xmlfile") longer than this are refused, not cut: a prefix
// of a name may name another file.
inline constexpr int kMaxLayoutNameLength = 499;

}  // namespace SkinUI
