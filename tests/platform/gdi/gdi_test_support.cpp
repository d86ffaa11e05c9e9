#include "gdi_test_support.h"

namespace gdi_test {

}  // namespace gdi_test
