/*
 * Searches the resource table linked into the program. FindResourceEntry scans in table order and
 * asks ResourceKeyMatches about the type first and then the name, so among duplicates the first
 * entry wins.
 */
#include "resource/resource_table.h"

// Defined by the generated table; referred to weakly, so that programs
// without resources still link.
extern "C" const plat::ResourceTable gatrel_program_resource_table __attribute__((weak));

namespace plat {
namespace {

WCHAR UpperAscii(WCHAR c) { return (c >= u'a' && c <= u'z') ? static_cast<WCHAR>(c - u'a' + u'A') : c; }

// "#123" as a number; false for anything else, also for numbers above 65535.
bool ParseNumberText(LPCWSTR text, WORD* number) {
  if (text[0] != u'#' || text[1] == u'\0') return false;
  unsigned value = 0;
  for (LPCWSTR p = text + 1; *p != u'\0'; ++p) {
    if (*p < u'0' || *p > u'9') return false;
    value = value * 10 + static_cast<unsigned>(*p - u'0');
    // Tested after each digit, so a long text cannot wrap the value. "#65535" passes; "#65536" is
    // refused and then compared as plain text.
    if (value > 0xFFFF) return false;
  }
  *number = static_cast<WORD>(value);
  return true;
}

bool TextsEqualIgnoringAsciiCase(LPCWSTR a, LPCWSTR b) {
  for (; *a != u'\0' && *b != u'\0'; ++a, ++b) {
    if (UpperAscii(*a) != UpperAscii(*b)) return false;
  }
  // Equal only if both texts ended together: "MENU" and "MENUS" stop at a terminator and an S.
  return *a == *b;
}

}  // namespace

std::span<const ResourceEntry> ProgramResources() {
  const ResourceTable* table = &gatrel_program_resource_table;
  // An absent weak symbol has a null address, so this test must come before the fields are read.
  if (table == nullptr || table->entries == nullptr) return {};
  return {table->entries, table->count};
}

bool ResourceKeyMatches(const ResourceKey& key, LPCWSTR wanted) {
  if (wanted == nullptr) return false;
  WORD number = 0;
  // Must come first: such a value is a number in pointer form, and reading it as text would follow
  // an invalid address.
  if (IS_INTRESOURCE(wanted)) {
    number = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(wanted));
  } else if (!ParseNumberText(wanted, &number)) {
    return key.text != nullptr && TextsEqualIgnoringAsciiCase(key.text, wanted);
  }
  return key.text == nullptr && key.number == number;
}

const ResourceEntry* FindResourceEntry(std::span<const ResourceEntry> table, LPCWSTR name, LPCWSTR type,
                                       ResourceLookup* outcome) {
  bool type_seen = false;
  for (const ResourceEntry& entry : table) {
    if (!ResourceKeyMatches(entry.type, type)) continue;
    // Remembered so that a failed search can tell an unknown type from an unknown name.
    type_seen = true;
    if (ResourceKeyMatches(entry.name, name)) {
      *outcome = ResourceLookup::kFound;
      return &entry;
    }
  }
  *outcome = type_seen ? ResourceLookup::kNoName : ResourceLookup::kNoType;
  return nullptr;
}

}  // namespace plat
