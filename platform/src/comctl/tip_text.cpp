/*
 * Copies text while dropping single ampersands; a pair is consumed as a unit, so "&&&Go" gives
 * "&Go".
 */
#include "comctl/tip_text.h"

namespace plat {

std::u16string WithoutPrefixMarks(const std::u16string& text) {
  std::u16string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      shown += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == u'&') {
      shown += u'&';
      ++i;
    }
  }
  return shown;
}

}  // namespace plat
