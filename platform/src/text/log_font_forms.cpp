#include "text/log_font_forms.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "kernel/utf.h"

namespace plat {

namespace {

// The fields before the face name, which both forms lay out alike.
template <class To, class From>
void CopyNumbers(const From& from, To* to) {
  to->lfHeight = from.lfHeight;
  to->lfWidth = from.lfWidth;
  to->lfEscapement = from.lfEscapement;
  to->lfOrientation = from.lfOrientation;
  to->lfWeight = from.lfWeight;
  to->lfItalic = from.lfItalic;
  to->lfUnderline = from.lfUnderline;
  to->lfStrikeOut = from.lfStrikeOut;
  to->lfCharSet = from.lfCharSet;
  to->lfOutPrecision = from.lfOutPrecision;
  to->lfClipPrecision = from.lfClipPrecision;
  to->lfQuality = from.lfQuality;
  to->lfPitchAndFamily = from.lfPitchAndFamily;
}

// A face name fills at most LF_FACESIZE units and need not be terminated.
template <class Char>
std::basic_string_view<Char> FaceNameOf(const Char (&name)[LF_FACESIZE]) {
  std::size_t length = 0;
  while (length < LF_FACESIZE && name[length] != 0) ++length;
  return std::basic_string_view<Char>(name, length);
}

}  // namespace

LOGFONTA NarrowLogFont(const LOGFONTW& wide) {
  LOGFONTA narrow{};
  CopyNumbers(wide, &narrow);
  const std::string face = Utf16ToUtf8String(FaceNameOf(wide.lfFaceName));
  std::size_t cut = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  while (cut > 0 && cut < face.size() && (static_cast<unsigned char>(face[cut]) & 0xC0) == 0x80) --cut;
  std::memcpy(narrow.lfFaceName, face.data(), cut);
  return narrow;
}

LOGFONTW WideLogFont(const LOGFONTA& narrow) {
  LOGFONTW wide{};
  CopyNumbers(narrow, &wide);
  const std::u16string face = Utf8ToUtf16String(FaceNameOf(narrow.lfFaceName));
  // The cut never splits a surrogate pair: 30 units before a pair take at
  // least 30 bytes and the pair 4, more than a narrow name's 32.
  const std::size_t cut = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  std::memcpy(wide.lfFaceName, face.data(), cut * sizeof(WCHAR));
  return wide;
}

}  // namespace plat
