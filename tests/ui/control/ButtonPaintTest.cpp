// What the button shows in each state, read from the presented window: the
// state images and their fallbacks, images that cannot be loaded, the hot
// background colour, the text colour of the state, and its size.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "tests/ui/control/WindowManagerProbe.h"
#include "ui/control/Button.h"

namespace SkinUI::manager_test {
namespace {

using test_support::PresentedImage;
using test_support::Rgba;

// The window's client area starts at screen (100, 50); the button is at
// client (10, 10)-(60, 40).
constexpr RECT kPlace{10, 10, 60, 40};
constexpr POINT kInside{135, 75};
// In client coordinates this is (200, 150), outside the button, while kInside is its centre, (35,
// 25).
constexpr POINT kFarAway{300, 200};

// These are written 0xRRGGBB, the form Rgb returns for a presented pixel, so they can be compared
// with Shown directly. A COLORREF has its bytes the other way round, which is why SetUp builds the
// root's fill with RGB(0x20, 0x40, 0x60) and not from kRootFill.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRootFill = 0x204060;

// The single thing done to the button before its pixels are read; Perform turns each value into
// input or a call.
enum class Action { kNone, kHover, kPress, kFocus, kDisable };

// Each image file is one solid colour of its own, so a single pixel tells which image was drawn.
// The root's fill is a further colour and shows wherever the button draws nothing.
class ButtonPaintTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    skin_.Write("normal.png", test_support::SolidPng(4, 4, Rgba{255, 0, 0, 255}));
    skin_.Write("hot.png", test_support::SolidPng(4, 4, Rgba{0, 255, 0, 255}));
    skin_.Write("pushed.png", test_support::SolidPng(4, 4, Rgba{0, 0, 255, 255}));
    skin_.Write("focused.png", test_support::SolidPng(4, 4, Rgba{255, 255, 0, 255}));
    skin_.Write("disabled.png", test_support::SolidPng(4, 4, Rgba{128, 128, 128, 255}));
    skin_.Write("fore.png", test_support::SolidPng(4, 4, Rgba{255, 255, 255, 255}));
    // The attributes name their files without a path, so the folder has to be set before a test
    // gives the button any image.
    CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str());
    CreateManagedWindow();
    auto root = std::make_unique<ProbeRoot>();
    root->SetFill(RGB(0x20, 0x40, 0x60));
    button_ = control_test::PlacedAt(new CButtonUI(), kPlace);
    ASSERT_TRUE(root->AddChild(button_));
    Attach(std::move(root));
    // The first paint happens here, with no images set yet. What a test applies later has to reach
    // the screen through a repaint.
    PumpManaged();
  }

  // Ends with a pump, so a caller can read pixels straight away. Actions are not undone: a second
  // call starts from the state the first one left.
  void Perform(Action action) {
    switch (action) {
      case Action::kNone:
        break;
      case Action::kHover:
        MoveMouse(kInside.x, kInside.y);
        break;
      case Action::kPress:
        // Move and press are queued together with no pump between them, so the button goes to
        // pushed without being painted merely hot. The test of images that cannot be loaded
        // depends on this.
        MoveMouse(kInside.x, kInside.y);
        Button(MOUSEEVENTF_LEFTDOWN);
        break;
      case Action::kFocus:
        manager().SetFocus(button_);
        break;
      case Action::kDisable:
        button_->SetControlEnabled(false);
        break;
    }
    PumpManaged();
  }

  // Takes client coordinates, unlike MoveMouse, and drops the alpha.
  std::uint32_t Shown(int x, int y) const { return Rgb(PresentedPixel(window(), x, y)); }

  test_support::TempFolder skin_;
  CButtonUI* button_ = nullptr;
};

struct StateImageCase {
  const char* what;
  const WCHAR* attributes;
  Action action;
  std::uint32_t shown;  // in the middle of the button
};

class ButtonStateImageTest : public ButtonPaintTest, public ::testing::WithParamInterface<StateImageCase> {};

// The pixel read is the centre of the button: (10 + 60) / 2 = 35 and (10 + 40) / 2 = 25.
TEST_P(ButtonStateImageTest, ShowsTheImageOfTheState) {
  const StateImageCase& c = GetParam();
  button_->ApplyAttributeString(c.attributes);
  Perform(c.action);
  EXPECT_EQ(Shown(35, 25), c.shown) << c.what;
}

// Most cases also name an image that must not win, so a wrong choice shows as a wrong colour.
// Colours in attributes carry alpha first: #FF0000FF is opaque blue. The cases are named by index
// because their descriptions contain spaces, which a test name may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonStateImageTest,
    ::testing::Values(
        StateImageCase{"normal", u"normalimage=\"normal.png\" hotimage=\"hot.png\"", Action::kNone, kRed},
        StateImageCase{"hot", u"normalimage=\"normal.png\" hotimage=\"hot.png\"", Action::kHover, kGreen},
        // The login window's portal buttons: no pushed image, so pressed
        // shows the normal one.
        StateImageCase{"pressed without a pushed image", u"normalimage=\"normal.png\" hotimage=\"hot.png\"",
                       Action::kPress, kRed},
        StateImageCase{"pressed", u"normalimage=\"normal.png\" hotimage=\"hot.png\" pushedimage=\"pushed.png\"",
                       Action::kPress, kBlue},
        StateImageCase{"focused", u"normalimage=\"normal.png\" focusedimage=\"focused.png\"", Action::kFocus,
                       kYellow},
        StateImageCase{"disabled", u"normalimage=\"normal.png\" disabledimage=\"disabled.png\" hotimage=\"hot.png\"",
                       Action::kDisable, kGrey},
        StateImageCase{"disabled without a disabled image", u"normalimage=\"normal.png\" hotimage=\"hot.png\"",
                       Action::kDisable, kRed},
        StateImageCase{"hot colour without a hot image", u"normalimage=\"normal.png\" hotbkcolor=\"#FF0000FF\"",
                       Action::kHover, kBlue},
        StateImageCase{"hot image wins over the hot colour",
                       u"normalimage=\"normal.png\" hotimage=\"hot.png\" hotbkcolor=\"#FF0000FF\"", Action::kHover,
                       kGreen},
        StateImageCase{"a missing pushed image falls back to normal",
                       u"normalimage=\"normal.png\" pushedimage=\"gone.png\"", Action::kPress, kRed},
        StateImageCase{"a missing hot image falls back to normal", u"normalimage=\"normal.png\" hotimage=\"gone.png\"",
                       Action::kHover, kRed},
        StateImageCase{"a missing disabled image falls back to normal",
                       u"normalimage=\"normal.png\" disabledimage=\"gone.png\"", Action::kDisable, kRed},
        StateImageCase{"a missing normal image draws nothing", u"normalimage=\"gone.png\"", Action::kNone,
                       kRootFill}),
    [](const ::testing::TestParamInfo<StateImageCase>& info) { return "Case" + std::to_string(info.index); });

// Both attributes name the same missing file, but only the pushed one is drawn. The lookup happens
// on drawing, so the hot image keeps its name while the pushed one is emptied.
TEST_F(ButtonPaintTest, AnImageThatCannotBeLoadedIsClearedAndNotTriedAgain) {
  button_->ApplyAttributeString(u"normalimage=\"normal.png\" pushedimage=\"gone.png\" hotimage=\"gone.png\"");
  Perform(Action::kPress);
  EXPECT_TRUE(button_->GetPushedImage().IsEmpty());
  EXPECT_EQ(Utf8(button_->GetHotImage()), "gone.png") << "never drawn, so never found missing";
  // Written now, the file is not looked for any more.
  skin_.Write("gone.png", test_support::SolidPng(4, 4, Rgba{0, 0, 255, 255}));
  MoveMouse(kInside.x + 1, kInside.y);
  PumpManaged();
  // Red is the colour of normal.png; the file just written is blue.
  EXPECT_EQ(Shown(35, 25), kRed);
}

TEST_F(ButtonPaintTest, TheHotColourFillsThePaintRectangleInsteadOfTheNormalImage) {
  // A normal image smaller than the button shows where the hot colour does
  // not reach.
  button_->ApplyAttributeString(u"normalimage=\"file='normal.png' dest='0,0,10,10'\" hotbkcolor=\"#FF00FF00\"");
  PumpManaged();
  // The dest rectangle is relative to the button, so the image covers client (10, 10) to (20, 20):
  // (12, 12) lies in it, and (40, 30) shows the root through the button.
  ASSERT_EQ(Shown(12, 12), kRed);
  ASSERT_EQ(Shown(40, 30), kRootFill);
  Perform(Action::kHover);
  EXPECT_EQ(Shown(12, 12), kGreen);
  EXPECT_EQ(Shown(kPlace.left, kPlace.top), kGreen);
  // The right and bottom edges are exclusive: (59, 39) is the last pixel filled and (60, 40)
  // already belongs to the root.
  EXPECT_EQ(Shown(kPlace.right - 1, kPlace.bottom - 1), kGreen);
  EXPECT_EQ(Shown(kPlace.right, kPlace.bottom), kRootFill);
  MoveMouse(kFarAway.x, kFarAway.y);
  PumpManaged();
  // Leaving takes the fill away again, so the colour belongs to the hot state and is not kept.
  EXPECT_EQ(Shown(40, 30), kRootFill);
}

TEST_F(ButtonPaintTest, TheForeImageIsDrawnOverTheStateImage) {
  button_->ApplyAttributeString(
      u"normalimage=\"normal.png\" hotimage=\"hot.png\" foreimage=\"file='fore.png' dest='0,0,10,10'\"");
  // The order matters, since a hover is not taken back by a later kNone. At (12, 12) the fore
  // image covers both state images; at (40, 30), outside its dest, they show.
  for (const Action action : {Action::kNone, Action::kHover}) {
    Perform(action);
    EXPECT_EQ(Shown(12, 12), kWhite);
    EXPECT_EQ(Shown(40, 30), action == Action::kNone ? kRed : kGreen);
  }
  // The mouse still rests on the button from the loop, so the new image shows without further
  // input.
  button_->ApplyAttributeString(u"hotforeimage=\"file='focused.png' dest='0,0,10,10'\"");
  PumpManaged();
  EXPECT_EQ(Shown(12, 12), kYellow) << "the hot fore image replaces the fore image while hot";
}

// Whether the button shows any pixel of exactly `colour`.
bool ShowsColour(HWND window, std::uint32_t colour) {
  // One snapshot serves the whole search, so all 50 x 30 pixels come from the same frame.
  const test_support::PixelImage image = PresentedImage(window);
  for (int y = kPlace.top; y < kPlace.bottom; ++y) {
    for (int x = kPlace.left; x < kPlace.right; ++x) {
      // The match is exact, so edge pixels blended with the background do not count; at least one
      // pixel must have the pure text colour.
      if (Rgb(image.At(x, y)) == colour) return true;
    }
  }
  return false;
}

struct TextColourCase {
  const char* what;
  Action action;
  std::uint32_t colour;
};

class ButtonTextColourTest : public ButtonPaintTest, public ::testing::WithParamInterface<TextColourCase> {};

// Every state has its own text colour, and the other four must be absent. That also catches text
// drawn twice, or a state that falls back to the normal colour.
TEST_P(ButtonTextColourTest, DrawsTheTextInTheColourOfTheState) {
  const TextColourCase& c = GetParam();
  // Bold enough for its stems to be drawn at full coverage.
  ASSERT_NE(manager().RegisterFont(u"Arial", 20, true, false, false), nullptr);
  button_->ApplyAttributeString(
      u"text=\"HH\" font=\"0\" textcolor=\"#FF0000FF\" hottextcolor=\"#FFFF0000\" pushedtextcolor=\"#FF00FF00\" "
      u"focusedtextcolor=\"#FFFFFF00\" disabledtextcolor=\"#FF808080\"");
  Perform(c.action);
  EXPECT_TRUE(ShowsColour(window(), c.colour)) << c.what;
  for (const std::uint32_t other : {kBlue, kRed, kGreen, kYellow, kGrey}) {
    if (other == c.colour) continue;
    EXPECT_FALSE(ShowsColour(window(), other)) << c.what << " shows " << std::hex << other;
  }
}

// A press also makes the button hot, so that case has two colours to choose from and pushed must
// win.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonTextColourTest,
                         ::testing::Values(TextColourCase{"normal", Action::kNone, kBlue},
                                           TextColourCase{"hot", Action::kHover, kRed},
                                           TextColourCase{"pushed wins over hot", Action::kPress, kGreen},
                                           TextColourCase{"focused", Action::kFocus, kYellow},
                                           TextColourCase{"disabled", Action::kDisable, kGrey}),
                         [](const ::testing::TestParamInfo<TextColourCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace SkinUI::manager_test
