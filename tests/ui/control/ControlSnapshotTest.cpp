// CaptureSnapshot: the control's own pixels in a bitmap of its size.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Control.h"
#include "ui/core/UIImage.h"

namespace SkinUI {
namespace {

// The snapshot's pixel at (x, y) from the top; its rows are stored bottom-up.
std::uint32_t SnapshotPixel(const CUIImage& image, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(image.Bits()) +
                    static_cast<std::size_t>(image.Height() - 1 - y) * static_cast<std::size_t>(image.Pitch());
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

TEST(ControlSnapshotTest, HoldsThePaintedControlAtItsOwnSize) {
  CControlUI control;
  control.SetPosition(CUIRect(40, 30, 46, 34));
  control.ApplyAttributeString(u"bkcolor=\"#FF0000FF\" bordercolor=\"#FFFF0000\" bordersize=\"0,1,0,0\"");
  ASSERT_NE(control.Snapshot(), nullptr);
  EXPECT_FALSE(control.Snapshot()->HasBitmap());
  control.CaptureSnapshot();
  const CUIImage& image = *control.Snapshot();
  ASSERT_TRUE(image.HasBitmap());
  EXPECT_EQ(image.Width(), 6);
  EXPECT_EQ(image.Height(), 4);
  EXPECT_EQ(SnapshotPixel(image, 3, 0), 0x00FF0000u);  // the top line
  EXPECT_EQ(SnapshotPixel(image, 0, 1), 0x000000FFu);
  EXPECT_EQ(SnapshotPixel(image, 5, 3), 0x000000FFu);
}

TEST(ControlSnapshotTest, AnEmptyControlLeavesNoBitmap) {
  CControlUI control;
  control.SetPosition(CUIRect(5, 5, 20, 20));
  control.CaptureSnapshot();
  control.SetPosition(CUIRect(5, 5, 5, 20));
  control.CaptureSnapshot();
  EXPECT_FALSE(control.Snapshot()->HasBitmap());
}

}  // namespace
}  // namespace SkinUI
