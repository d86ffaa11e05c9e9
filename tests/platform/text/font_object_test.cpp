// Fonts as GDI objects: creating, describing, selecting and deleting them,
// the stock fonts, and which faces the skins' face names find.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/utf.h"
#include "tests/support/GdiLeakCheck.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/TestHooks.h"
#include "text_test_support.h"
#include "win32/gdi.h"

namespace {

using test_support::Canvas;
using GdiTest = test_support::GdiLeakCheckedTest;
using text_test::FontChoice;
using text_test::MakeLogFont;

// Checks through the GDI calls that a font handle keeps the record it was made from, that it can't
// be deleted while a context uses it, and that its face name leads to the expected installed
// family. The object tests create a font, read it back with GetObjectW or GetObjectA and delete
// it. Where selection matters, a Canvas lends its device context, and the font has to leave that
// context before DeleteObject accepts it. The face and glyph tests put the handle to the plat
// helpers, so their results depend on the fonts installed on the machine.
class FontObjectTest : public GdiTest {};

TEST_F(FontObjectTest, GetObjectGivesBackTheRecordInBothForms) {
  LOGFONTW logical = MakeLogFont({u"微软雅黑", -13, FW_BOLD, true, true, false});
  logical.lfCharSet = GB2312_CHARSET;
  HFONT font = CreateFontIndirectW(&logical);
  ASSERT_NE(font, nullptr);

  EXPECT_EQ(GetObjectW(font, 0, nullptr), static_cast<int>(sizeof(LOGFONTW)));
  LOGFONTW wide{};
  ASSERT_EQ(GetObjectW(font, sizeof wide, &wide), static_cast<int>(sizeof wide));
  // Compares the whole record, the unused tail of lfFaceName included, so the round trip has to be
  // exact to the byte.
  EXPECT_EQ(std::memcmp(&wide, &logical, sizeof wide), 0);

  LOGFONTA narrow{};
  ASSERT_EQ(GetObjectA(font, sizeof narrow, &narrow), static_cast<int>(sizeof narrow));
  EXPECT_STREQ(narrow.lfFaceName, "微软雅黑") << "the face passes through the active code page, UTF-8";
  EXPECT_EQ(narrow.lfHeight, -13);
  EXPECT_EQ(narrow.lfWeight, FW_BOLD);
  EXPECT_EQ(narrow.lfItalic, 1);
  EXPECT_EQ(narrow.lfUnderline, 1);
  EXPECT_EQ(narrow.lfCharSet, GB2312_CHARSET);

  LOGFONTW partial{};
  partial.lfWeight = -7;
  // Four bytes cover lfHeight alone. The -7 put in lfWeight beforehand shows that nothing past the
  // given size is written.
  EXPECT_EQ(GetObjectW(font, 4, &partial), 4) << "a short buffer takes what fits";
  EXPECT_EQ(partial.lfHeight, -13);
  EXPECT_EQ(partial.lfWeight, -7);
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_EQ(GetObjectW(font, sizeof wide, &wide), 0) << "a deleted font is gone";
}

TEST_F(FontObjectTest, NarrowFaceNamesAreCutAtACharacterBoundary) {
  // Eleven three-byte characters: 33 bytes, more than the 31 that fit.
  LOGFONTW logical = MakeLogFont({u"微软雅黑微软雅黑微软雅"});
  HFONT font = CreateFontIndirectW(&logical);
  LOGFONTA narrow{};
  GetObjectA(font, sizeof narrow, &narrow);
  // Ten characters take 30 bytes. Byte 31 could hold only the first third of the eleventh, so it
  // stays unused and the terminator follows the tenth.
  EXPECT_EQ(std::strlen(narrow.lfFaceName), 30u);
  EXPECT_EQ(plat::Utf8ToUtf16String(narrow.lfFaceName), u"微软雅黑微软雅黑微软");
  DeleteObject(font);
}

TEST_F(FontObjectTest, DefaultGuiFontIsTheRecordSkinFontsStartFrom) {
  HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), stock);
  LOGFONTW logical{};
  ASSERT_EQ(GetObjectW(stock, sizeof logical, &logical), static_cast<int>(sizeof logical));
  EXPECT_LT(logical.lfHeight, 0) << "a character height";
  EXPECT_EQ(logical.lfWeight, FW_NORMAL);
  EXPECT_NE(logical.lfFaceName[0], 0);
  // The call reports success, yet the stock font has to survive it: the next read still returns
  // the full record.
  EXPECT_TRUE(DeleteObject(stock)) << "stock objects ignore DeleteObject";
  EXPECT_EQ(GetObjectW(stock, sizeof logical, &logical), static_cast<int>(sizeof logical));

  // What the window manager does with it: the face replaced, weight raised
  // by 700 for bold (1100), a character height of 12.
  std::u16string face = u"微软雅黑";
  // The copy below brings no terminator: four characters fill 8 bytes, and without this clearing
  // the rest of the stock face name would follow them.
  std::memset(logical.lfFaceName, 0, sizeof logical.lfFaceName);
  std::memcpy(logical.lfFaceName, face.data(), face.size() * sizeof(WCHAR));
  logical.lfCharSet = DEFAULT_CHARSET;
  logical.lfHeight = -12;
  logical.lfWeight += 700;
  HFONT bold = CreateFontIndirectW(&logical);
  ASSERT_NE(bold, nullptr);
  Canvas canvas(4, 4);
  SelectObject(canvas.dc(), bold);
  TEXTMETRICW metrics{};
  ASSERT_TRUE(GetTextMetricsW(canvas.dc(), &metrics));
  EXPECT_EQ(metrics.tmWeight, 1000) << "weights above 1000 count as the heaviest";
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 12);
  // The font has to leave the context first, or DeleteObject would refuse it.
  SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
  DeleteObject(bold);
}

TEST_F(FontObjectTest, ASelectedFontCannotBeDeletedAndSelectReturnsThePrevious) {
  Canvas canvas(4, 4);
  const LOGFONTW logical = MakeLogFont({});
  HFONT first = CreateFontIndirectW(&logical);
  HFONT second = CreateFontIndirectW(&logical);
  // Equal records still give separate objects, so deleting one can't take the other away.
  EXPECT_NE(first, second);
  HGDIOBJ original = SelectObject(canvas.dc(), first);
  EXPECT_EQ(original, GetStockObject(SYSTEM_FONT)) << "a new context has the system font";
  EXPECT_FALSE(DeleteObject(first)) << "in use";
  EXPECT_EQ(SelectObject(canvas.dc(), second), first);
  EXPECT_TRUE(DeleteObject(first));

  // The saved state records second as the current font. Selecting original frees only the live
  // state, so deletion is still refused; RestoreDC then brings second back, which the following
  // SelectObject shows by returning it.
  const int depth = SaveDC(canvas.dc());
  SelectObject(canvas.dc(), original);
  EXPECT_FALSE(DeleteObject(second)) << "a saved state still holds it";
  RestoreDC(canvas.dc(), depth);
  EXPECT_EQ(SelectObject(canvas.dc(), original), second);
  EXPECT_TRUE(DeleteObject(second));
  EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

TEST_F(FontObjectTest, TheProgramsRulesAreLoaded) { EXPECT_TRUE(plat::ProgramFontRulesLoadedForTest()); }

struct FaceCase {
  const char16_t* face;
  const char* family;  // the main face fontconfig must pick
};

// GdiTest already brings the gtest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second base.
class SkinFaceTest : public GdiTest, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(SkinFaceTest, SkinFaceNamesFindTheChineseFaces) {
  const LOGFONTW logical = MakeLogFont({GetParam().face, -12});
  HFONT font = CreateFontIndirectW(&logical);
  EXPECT_EQ(plat::MainFamilyForTest(font), GetParam().family);
  // The first check names the face chosen for the font, this one the face that really supplies a
  // Chinese character. Both must agree, or the text would be drawn from a fallback.
  EXPECT_EQ(plat::FamilyForTest(font, U'游'), GetParam().family) << "the Chinese face draws Chinese itself";
  DeleteObject(font);
}

// Chinese and English names of one face must lead to the same family, and the lower-case row shows
// that letter case doesn't matter.
INSTANTIATE_TEST_SUITE_P(Faces, SkinFaceTest,
                         ::testing::Values(FaceCase{u"微软雅黑", "WenQuanYi Micro Hei"},
                                           FaceCase{u"Microsoft YaHei", "WenQuanYi Micro Hei"},
                                           FaceCase{u"microsoft yahei", "WenQuanYi Micro Hei"},
                                           FaceCase{u"黑体", "WenQuanYi Micro Hei"},
                                           FaceCase{u"宋体", "AR PL UMing CN"}, FaceCase{u"SimSun", "AR PL UMing CN"}));

TEST_F(FontObjectTest, CharactersMissingFromTheFaceComeFromAnotherFace) {
  // A Latin face has no Chinese; a Chinese face has the Latin letters.
  const LOGFONTW latin = MakeLogFont({u"DejaVu Sans", -12});
  HFONT font = CreateFontIndirectW(&latin);
  EXPECT_EQ(plat::MainFamilyForTest(font), "DejaVu Sans");
  EXPECT_EQ(plat::FamilyForTest(font, U'A'), "DejaVu Sans");
  EXPECT_EQ(plat::FamilyForTest(font, U'欢'), "WenQuanYi Micro Hei");
  // A family name alone doesn't prove that anything is drawn, so the glyph must also leave ink.
  EXPECT_GT(plat::GlyphSummaryForTest(font, U'欢').ink, 0);
  DeleteObject(font);

  const LOGFONTW unknown = MakeLogFont({u"No Such Face At All", -12});
  font = CreateFontIndirectW(&unknown);
  EXPECT_FALSE(plat::MainFamilyForTest(font).empty()) << "fontconfig's default face";
  EXPECT_GT(plat::GlyphSummaryForTest(font, U'A').ink, 0);
  EXPECT_GT(plat::GlyphSummaryForTest(font, U'欢').ink, 0);
  DeleteObject(font);
}

TEST_F(FontObjectTest, BoldAndItalicAreMadeUpWhereTheFaceHasNone) {
  // The Chinese face has one regular style only.
  auto glyph_of = [](FontChoice choice) {
    const LOGFONTW logical = MakeLogFont(choice);
    HFONT font = CreateFontIndirectW(&logical);
    // The letter l is little more than one upright stem, so a change in its ink or width comes
    // almost wholly from the emboldening or the slant.
    const plat::GlyphSummary glyph = plat::GlyphSummaryForTest(font, U'l');
    DeleteObject(font);
    return glyph;
  };
  const plat::GlyphSummary regular = glyph_of({u"微软雅黑", -24});
  const plat::GlyphSummary bold = glyph_of({u"微软雅黑", -24, FW_BOLD});
  const plat::GlyphSummary italic = glyph_of({u"微软雅黑", -24, FW_NORMAL, true});
  // Integer bounds on both sides: with a regular ink of 40, bold must come out between 51 and 79.
  EXPECT_GT(bold.ink, regular.ink * 5 / 4) << "bold stems are thicker";
  EXPECT_LT(bold.ink, regular.ink * 2) << "but by less than a whole stem";
  EXPECT_EQ(bold.advance, regular.advance + 1) << "and each character takes a pixel more";
  EXPECT_GT(italic.width, regular.width + 2) << "a leaning stem is wider than an upright one";
  EXPECT_EQ(italic.advance, regular.advance);
  EXPECT_EQ(italic.height, regular.height);
}

}  // namespace
