// The image-string language of skins: key='value' pairs that name an image
// and say where and how to draw it, for example
//   file='title\btn_cz_nor.png' dest='0,0,28,28'
// A plain name ("title\bk.jpg", also one with blanks) has no pairs and is its
// own image name.
//
// Reading rules: blanks (codes 1 to 32) before a key are skipped; the key
// runs up to "=" or a character below 33; blanks may stand around the "=",
// and a single quote must follow; the value runs up to the next single
// quote; another pair is read only when a blank (code 32) follows that
// quote. Whatever breaks these rules ends the reading, and the pairs read
// before it stay in force. A pair with an empty value is dropped.
#pragma once

#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

// The pairs of one string, in order.
class ImageStringReader {
 public:
  // Null reads no pairs. The text must outlive the reader.
  explicit ImageStringReader(LPCWSTR text) : cursor_(text) {}

  // The next pair whose value is not empty; false when reading has ended.
  bool Next(CUIString* key, CUIString* value);

 private:
  // One pair, empty values included; false ends the reading.
  bool ReadPair(CUIString* key, CUIString* value);

  LPCWSTR cursor_;
};

// What an image string has described so far. Keys other than those that
// name an image only set their field, so an image inherits them from the
// images before it in the same call.
struct ImageDrawSpec {
  CUIString image_name;     // "file", "res"; starts as the whole string
  CUIString resource_type;  // "restype"
  CUIRect dest;             // "dest", made absolute; starts as the item
  CUIRect source;           // "source"; 0,0,0,0 is the whole image
  CUIRect corners;          // "corner": border widths of a nine-part image
  DWORD mask = 0;           // "mask"
  BYTE fade = 255;          // "fade"
  bool hole = false;        // "hole"
  bool tile_x = false;      // "xtiled"
  bool tile_y = false;      // "ytiled"
};

// Sets the field `key` names from `value`, with "dest" taken relative to
// `item`: its left and top are moved by the item's, its right and bottom
// also but cut back to the item's. False for keys that are not fields
// ("file", "res" and "restype" begin images; unknown keys are ignored).
bool ApplyImageStringField(ImageDrawSpec& spec, const CUIString& key, LPCWSTR value, const RECT& item);

// "l,t,r,b": each number is read from the character after the one that
// ended the previous number; numbers missing at the end are 0.
CUIRect ReadImageStringRect(LPCWSTR value);
// An optional "#" and hexadecimal digits, 0xAARRGGBB.
DWORD ReadImageStringColor(LPCWSTR value);

}  // namespace SkinUI
