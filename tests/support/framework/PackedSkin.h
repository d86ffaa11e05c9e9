// The skin archive the program carries (resource 129 of type "ZIPRES"), for
// tests and benchmarks that build the shipped layouts. The program linking
// this must link the program's resources (gatrel_resources).
#pragma once

#include <vector>

#include "win32/types.h"

namespace test_support {

// The resource copied into a block that lives as long as the process, as
// the window base keeps it. Empty when the program carries no such resource.
const std::vector<BYTE>& PackedSkinArchive();

// Selects that block as the process's skin archive, as the login window
// does; false when there is none.
bool UsePackedSkinArchive();

}  // namespace test_support
