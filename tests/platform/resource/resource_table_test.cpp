// How a type and a name given to FindResourceW pick a table entry: numbers,
// texts ignoring ASCII case, "#number" texts, and which failure is reported.
#include <gtest/gtest.h>

#include <iterator>

#include "resource/resource_table.h"
#include "win32/resource.h"

namespace plat {
namespace {

const BYTE kBytes[] = {1, 2, 3, 4};

// Two entries share type and name so that the first one must win.
const ResourceEntry kTable[] = {
    {{u"ZIPRES", 0}, {nullptr, 129}, kBytes, kBytes + 1},
    {{u"ZIPRES", 0}, {nullptr, 129}, kBytes, kBytes + 2},
    {{nullptr, 4}, {nullptr, 130}, kBytes, kBytes + 3},
    {{u"xml", 0}, {u"Login", 0}, kBytes, kBytes + 4},
    {{u"xml", 0}, {nullptr, 7}, kBytes, kBytes},
};

struct LookupCase {
  const char* label;
  LPCWSTR name;
  LPCWSTR type;
  ResourceLookup outcome;
  int index;  // into kTable when found
};

TEST(ResourceLookup, TypesAndNamesAsNumbersAndTexts) {
  const LookupCase cases[] = {
      {"numbers", MAKEINTRESOURCEW(130), RT_MENU, ResourceLookup::kFound, 2},
      {"text type, number name", MAKEINTRESOURCEW(129), u"ZIPRES", ResourceLookup::kFound, 0},
      {"text type in other case", MAKEINTRESOURCEW(129), u"zipRes", ResourceLookup::kFound, 0},
      {"name as #number", u"#129", u"ZIPRES", ResourceLookup::kFound, 0},
      {"type as #number", MAKEINTRESOURCEW(130), u"#4", ResourceLookup::kFound, 2},
      {"text name in other case", u"LOGIN", u"XML", ResourceLookup::kFound, 3},
      {"empty resource", MAKEINTRESOURCEW(7), u"xml", ResourceLookup::kFound, 4},
      {"number does not match a text", MAKEINTRESOURCEW(4), u"xml", ResourceLookup::kNoName, -1},
      {"text '130' is not the number", u"130", RT_MENU, ResourceLookup::kNoName, -1},
      {"#number beyond 16 bits", u"#65665", RT_MENU, ResourceLookup::kNoName, -1},
      {"# alone", u"#", RT_MENU, ResourceLookup::kNoName, -1},
      {"# with letters", u"#13x", RT_MENU, ResourceLookup::kNoName, -1},
      {"non-ASCII letters are not folded", u"login", u"XMĹ", ResourceLookup::kNoType, -1},
      {"prefix of a text", u"Log", u"xml", ResourceLookup::kNoName, -1},
      {"unknown type", MAKEINTRESOURCEW(129), u"ZIP", ResourceLookup::kNoType, -1},
      {"numbered type not present", MAKEINTRESOURCEW(107), RT_GROUP_ICON, ResourceLookup::kNoType, -1},
      {"null name", nullptr, u"ZIPRES", ResourceLookup::kNoName, -1},
  };
  for (const LookupCase& c : cases) {
    SCOPED_TRACE(c.label);
    ResourceLookup outcome = ResourceLookup::kFound;
    const ResourceEntry* entry = FindResourceEntry(kTable, c.name, c.type, &outcome);
    EXPECT_EQ(outcome, c.outcome);
    if (c.index < 0) {
      EXPECT_EQ(entry, nullptr);
    } else {
      EXPECT_EQ(entry, &kTable[c.index]);
    }
  }
}

}  // namespace
}  // namespace plat
