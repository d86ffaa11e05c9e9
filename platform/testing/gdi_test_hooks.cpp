/*
 * Reads the live object count from the shared GDI handle table.
 */
#include "gdi/handle_table.h"
#include "platform/testing/test_hooks.h"

namespace plat {

std::size_t LiveGdiObjectCountForTest() { return GdiHandleTable::Instance().LiveCount(); }

}  // namespace plat
