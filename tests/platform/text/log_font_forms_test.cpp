// The two forms of a logical font record, as GetObjectA and the GDI+-shaped
// fonts from narrow records convert them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kernel/utf.h"
#include "text/log_font_forms.h"

namespace {

LOGFONTW WideWithFace(const std::u16string& face) {
  LOGFONTW wide{};
  wide.lfHeight = -13;
  wide.lfWidth = 2;
  wide.lfEscapement = 3;
  wide.lfOrientation = 4;
  wide.lfWeight = FW_BOLD;
  wide.lfItalic = 1;
  wide.lfUnderline = 1;
  wide.lfStrikeOut = 1;
  wide.lfCharSet = GB2312_CHARSET;
  wide.lfOutPrecision = 5;
  wide.lfClipPrecision = 6;
  wide.lfQuality = 7;
  wide.lfPitchAndFamily = 8;
  std::memcpy(wide.lfFaceName, face.data(), face.size() * sizeof(WCHAR));
  return wide;
}

std::u16string FaceOf(const LOGFONTW& wide) {
  std::size_t length = 0;
  while (length < LF_FACESIZE && wide.lfFaceName[length] != 0) ++length;
  return std::u16string(wide.lfFaceName, length);
}

TEST(LogFontForms, EveryFieldSurvivesTheWayToNarrowAndBack) {
  // ASCII, Chinese, the longest name that fits (31 units), pairs.
  const std::u16string faces[] = {u"Arial", u"微软雅黑", u"WenQuanYi Micro Hei Mono LightX", u"𠀀𠀁 Ext B"};
  for (const std::u16string& face : faces) {
    const LOGFONTW wide = WideWithFace(face);
    const LOGFONTA narrow = plat::NarrowLogFont(wide);
    EXPECT_EQ(plat::Utf8ToUtf16String(narrow.lfFaceName), face);
    const LOGFONTW back = plat::WideLogFont(narrow);
    EXPECT_EQ(std::memcmp(&back, &wide, sizeof wide), 0) << plat::Utf16ToUtf8String(face);
  }
}

TEST(LogFontForms, FaceNamesThatDoNotFitAreCutAndTerminated) {
  // Eleven three-byte characters (33 bytes) leave ten whole ones in 31 bytes.
  const LOGFONTA cut_narrow = plat::NarrowLogFont(WideWithFace(u"微软雅黑微软雅黑微软雅"));
  EXPECT_STREQ(cut_narrow.lfFaceName, "微软雅黑微软雅黑微软");

  // A narrow name may fill all 32 bytes unterminated; the wide one keeps 31.
  LOGFONTA full{};
  std::memset(full.lfFaceName, 'a', LF_FACESIZE);
  const LOGFONTW cut_wide = plat::WideLogFont(full);
  EXPECT_EQ(FaceOf(cut_wide), std::u16string(LF_FACESIZE - 1, u'a'));
}

}  // namespace
