// The text control: its links driven through SendInput and the manager (the
// hand cursor, the hover colour, "link" on release, the eight that are
// recorded, right clicks), and its size from its wrapped text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/control/ControlTestSupport.h"
#include "tests/ui/control/WindowManagerProbe.h"
#include "ui/control/Text.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI::manager_test {
namespace {

// The window's client area starts at screen (100, 50); the text control is
// at client (10, 10)-(290, 190).
constexpr RECT kPlace{10, 10, 290, 190};
constexpr POINT kClientOrigin{100, 50};
constexpr DWORD kLinkColour = 0xFF0000FF;
constexpr DWORD kHoverColour = 0xFFFF0000;

bool Reddish(std::uint32_t p) { return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x40 && (p & 0xFF) < 0x40; }
bool Bluish(std::uint32_t p) { return (p & 0xFF) > 0xC0 && ((p >> 16) & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40; }

class TextControlTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    CreateManagedWindow();
    // Links drawn bold and large enough for full-coverage pixels.
    ASSERT_TRUE(manager().ReplaceDefaultFont(24, true, false, false));
    manager().SetLinkTextColor(kLinkColour);
    manager().SetLinkHoverTextColor(kHoverColour);
    auto root = std::make_unique<ProbeRoot>();
    root->SetFill(RGB(255, 255, 255));
    root->events = &events_;
    text_ = control_test::PlacedAt(new CTextUI(), kPlace);
    text_->SetControlName(u"text");
    ASSERT_TRUE(root->AddChild(text_));
    Attach(std::move(root));
    links_.only_from = text_;
    manager().AddListener(&links_);
  }

  // Shows `text` as formatted text and paints it.
  void ShowLinks(LPCWSTR text) {
    text_->SetShowFormattedText(true);
    text_->SetText(text);
    PumpManaged();
  }

  // The screen point at the middle of a client rectangle.
  static POINT ScreenMiddle(const RECT& r) {
    return POINT{kClientOrigin.x + (r.left + r.right) / 2, kClientOrigin.y + (r.top + r.bottom) / 2};
  }

  // Whether the presented client pixels inside `r` include one that passes.
  bool Shows(const RECT& r, bool (*test)(std::uint32_t)) const {
    const test_support::PixelImage image = test_support::PresentedImage(window());
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (test(Rgb(image.At(x, y)))) return true;
      }
    }
    return false;
  }

  CTextUI* text_ = nullptr;
  // What the text control sends.
  NotifyRecorder links_;
};

TEST_F(TextControlTest, ALinkShowsTheHandAndTheHoverColourAndSendsItsIndexOnRelease) {
  ShowLinks(u"<a>first</a> and more");
  ASSERT_EQ(text_->GetLinkCount(), 1);
  EXPECT_EQ(text_->GetBehaviorFlags(), kBehaviorSetCursor);
  const RECT link = *text_->GetLinkRect(0);
  EXPECT_TRUE(Shows(link, Bluish));
  EXPECT_FALSE(Shows(link, Reddish));

  const POINT on_link = ScreenMiddle(link);
  MoveMouse(on_link.x, on_link.y);
  PumpManaged();
  EXPECT_EQ(text_->GetHoveredLink(), 0);
  EXPECT_EQ(test_support::KnownDisplayState(window()).cursor, LoadCursorW(nullptr, IDC_HAND));
  EXPECT_TRUE(Shows(link, Reddish)) << "repainted in the hover colour";
  EXPECT_FALSE(Shows(link, Bluish));

  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  EXPECT_TRUE(links_.seen.empty()) << "the press only repaints";
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  ASSERT_EQ(links_.seen, std::vector<std::string>{"link:text"});
  EXPECT_EQ(links_.records[0].wparam, 0u) << "the link's index";

  // Off the link, on the text's other words: the arrow and the link colour.
  MoveMouse(kClientOrigin.x + kPlace.right - 5, kClientOrigin.y + kPlace.bottom - 5);
  PumpManaged();
  EXPECT_EQ(text_->GetHoveredLink(), -1);
  EXPECT_EQ(test_support::KnownDisplayState(window()).cursor, LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_TRUE(Shows(link, Bluish));
  EXPECT_TRUE(Summary(events_, {EventMouseMove, EventButtonDown, EventButtonUp, EventSetCursor}).empty())
      << "the link's events stay with the control";
}

TEST_F(TextControlTest, OnlyTheFirstEightLinksAreRecordedAndClickable) {
  constexpr const WCHAR* kTenLinks =
      u"<a>l0</a> <a>l1</a> <a>l2</a> <a>l3</a> <a>l4</a> <a>l5</a> <a>l6</a> <a>l7</a> <a>l8</a> <a>l9</a>";
  ShowLinks(kTenLinks);
  EXPECT_EQ(text_->GetLinkCount(), CTextUI::kMaxLinks);
  EXPECT_EQ(text_->GetLinkText(8), nullptr);

  // Where the renderer draws the ninth and tenth.
  CUIRect rects[10];
  CUIString texts[10];
  int count = 10;
  CUIRect area(kPlace.left + 2, kPlace.top, kPlace.right - 2, kPlace.bottom);
  CSkinRenderer::PaintFormattedText(manager().PaintDC(), &manager(), area, kTenLinks, 0xFF000000, rects, texts, &count,
                                    DT_WORDBREAK | DT_CALCRECT);
  ASSERT_EQ(count, 10);
  for (int i = 0; i < CTextUI::kMaxLinks; ++i) EXPECT_EQ(*text_->GetLinkRect(i), rects[i]) << i;
  EXPECT_TRUE(Shows(rects[8], Bluish)) << "drawn in the link colour";
  EXPECT_TRUE(Shows(rects[9], Bluish)) << "drawn in the link colour";

  for (const int index : {8, 7}) {
    const POINT point = ScreenMiddle(rects[index]);
    Click(point.x, point.y);
    PumpManaged();
  }
  ASSERT_EQ(links_.seen, std::vector<std::string>{"link:text"});
  EXPECT_EQ(links_.records[0].wparam, 7u);
}

TEST_F(TextControlTest, ARightClickOnALinkNeitherNotifiesNorReachesTheParent) {
  text_->SetUsesContextMenu(true);
  ShowLinks(u"<a>first</a> and more");
  ASSERT_EQ(text_->GetLinkCount(), 1);
  const POINT on_link = ScreenMiddle(*text_->GetLinkRect(0));
  MoveMouse(on_link.x, on_link.y);
  Button(MOUSEEVENTF_RIGHTDOWN);
  Button(MOUSEEVENTF_RIGHTUP);
  PumpManaged();
  EXPECT_TRUE(links_.seen.empty());
  EXPECT_TRUE(Summary(events_, {EventContextMenu}).empty());
}

TEST_F(TextControlTest, ADisabledTextDoesNotSendLinks) {
  ShowLinks(u"<a>first</a> and more");
  ASSERT_EQ(text_->GetLinkCount(), 1);
  const POINT on_link = ScreenMiddle(*text_->GetLinkRect(0));
  text_->SetControlEnabled(false);
  EXPECT_EQ(text_->GetBehaviorFlags(), 0u);
  Click(on_link.x, on_link.y);
  PumpManaged();
  EXPECT_TRUE(links_.seen.empty());
}

TEST_F(TextControlTest, PlainTextHasNoLinks) {
  text_->SetText(u"<a>first</a> and more");
  PumpManaged();
  EXPECT_EQ(text_->GetLinkCount(), 0);
  EXPECT_EQ(text_->GetBehaviorFlags(), 0u);
  // Links of an earlier formatted paint go with it.
  ShowLinks(u"<a>first</a> and more");
  ASSERT_EQ(text_->GetLinkCount(), 1);
  text_->SetShowFormattedText(false);
  PumpManaged();
  EXPECT_EQ(text_->GetLinkCount(), 0);
  EXPECT_EQ(text_->GetLinkRect(0), nullptr);
}

TEST_F(TextControlTest, MeasuresItsTextWrappedInTheAvailableWidthLessThePadding) {
  text_->SetDeclaredWidth(0);
  text_->SetDeclaredHeight(0);
  text_->SetText(u"alpha beta");
  const CUISize wide = text_->MeasureSize(SIZE{9999, 0});
  ASSERT_GT(wide.cy, 0);
  // The text's width plus both paddings fits on one line; a pixel less
  // wraps it.
  EXPECT_EQ(text_->MeasureSize(SIZE{wide.cx, 0}).cy, wide.cy);
  const CUISize narrow = text_->MeasureSize(SIZE{wide.cx - 1, 0});
  EXPECT_EQ(narrow.cy, 2 * wide.cy);
  EXPECT_LT(narrow.cx, wide.cx);
  // A declared width larger than the available one is used.
  text_->SetDeclaredWidth(wide.cx);
  EXPECT_EQ(text_->MeasureSize(SIZE{10, 0}).cy, wide.cy);
  text_->SetDeclaredWidth(0);
  text_->ApplyAttribute(u"textpadding", u"2,5,2,7");
  EXPECT_EQ(text_->MeasureSize(SIZE{wide.cx, 0}).cy, wide.cy + 12);
  text_->SetDeclaredHeight(50);
  EXPECT_EQ(text_->MeasureSize(SIZE{wide.cx - 1, 0}).cy, 50);

  // Formatted text is measured as it is drawn.
  text_->SetDeclaredHeight(0);
  text_->ApplyAttribute(u"textpadding", u"2,0,2,0");
  text_->SetShowFormattedText(true);
  text_->SetText(u"alpha <x 20>beta");
  EXPECT_EQ(text_->MeasureSize(SIZE{9999, 0}).cy, wide.cy);
  EXPECT_EQ(text_->MeasureSize(SIZE{9999, 0}).cx, wide.cx + 20) << "the pen moved 20 pixels on";
}

TEST_F(TextControlTest, WrapsAtThreeHundredLessFourAndGivesTheWrappedHeight) {
  const std::u16string words(u"one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
  text_->SetDeclaredWidth(0);
  text_->SetDeclaredHeight(0);
  text_->SetText(words.c_str());
  const CUISize size = text_->MeasureSize(SIZE{300, 0});
  CUIRect expected(0, 0, 296, 9999);
  CSkinRenderer::PaintPlainText(manager().PaintDC(), &manager(), expected, words.c_str(), 0xFF000000, -1,
                                DT_WORDBREAK | DT_CALCRECT);
  EXPECT_EQ(size.cy, expected.bottom);
  EXPECT_GT(size.cy, text_->MeasureSize(SIZE{9999, 0}).cy) << "wrapped";
  EXPECT_LE(size.cx, 300);
}

}  // namespace
}  // namespace SkinUI::manager_test
