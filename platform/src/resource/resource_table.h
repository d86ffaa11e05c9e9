// The program's resource table. The build generates it (cmake/Resources.cmake)
// into the library gatrel_resources; a program linked without that library
// simply has no resources, like a module without a resource section.
#pragma once

#include <cstddef>
#include <span>

#include "win32/types.h"

namespace plat {

// A type or a name: a number, or a text when `text` is not null.
struct ResourceKey {
  const WCHAR* text;
  WORD number;
};

struct ResourceEntry {
  ResourceKey type;
  ResourceKey name;
  const BYTE* begin;
  const BYTE* end;
};

struct ResourceTable {
  const ResourceEntry* entries;
  std::size_t count;
};

// The table linked into the program; empty when there is none.
std::span<const ResourceEntry> ProgramResources();

// True when `key` names `wanted`: a number equals a number, and a text
// equals a text ignoring ASCII letter case; the text "#123" is the number
// 123. `wanted` is what a caller passes to FindResourceW (a MAKEINTRESOURCEW
// value or a text).
bool ResourceKeyMatches(const ResourceKey& key, LPCWSTR wanted);

enum class ResourceLookup { kFound, kNoType, kNoName };

// The first entry of `table` with that type and name.
const ResourceEntry* FindResourceEntry(std::span<const ResourceEntry> table, LPCWSTR name, LPCWSTR type,
                                       ResourceLookup* outcome);

}  // namespace plat
