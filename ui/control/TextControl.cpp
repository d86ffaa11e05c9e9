// CTextUI: running text with links: measuring, painting, and the link
// cursor, hover and clicks.
#include "ui/control/Text.h"

#include <algorithm>
#include <cstdint>

#include "ui/control/ControlAttributes.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIEvent.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

// Deeper than any text: measuring walks all of it.
constexpr LONG kMeasureDepth = 9999;

}  // namespace

CTextUI::CTextUI() {
  // DT_LEFT and DT_TOP are 0, so word breaking alone also gives top-left text.
  text_style_ = DT_WORDBREAK;
  text_padding_ = CUIRect(2, 0, 2, 0);
}

LPCWSTR CTextUI::GetClassName() const { return u"TextUI"; }

LPVOID CTextUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"Text")) return this;
  return CLabelUI::FindInterface(name);
}

// The label's flags are replaced, not extended. The count comes from the last paint, so no cursor
// event is asked for before links have been drawn.
UINT CTextUI::GetBehaviorFlags() const { return IsControlEnabled() && link_count_ > 0 ? kBehaviorSetCursor : 0; }

const CUIString* CTextUI::GetLinkText(int index) const {
  return index >= 0 && index < link_count_ ? &link_texts_[index] : nullptr;
}

const CUIRect* CTextUI::GetLinkRect(int index) const {
  return index >= 0 && index < link_count_ ? &link_rects_[index] : nullptr;
}

int CTextUI::LinkAt(POINT point) const {
  for (int i = 0; i < link_count_; ++i) {
    // PtInRect leaves out the right and bottom edges: a link from x 10 to 50 is hit at 49 but not
    // at 50.
    if (PtInRect(&link_rects_[i], point)) return i;
  }
  return -1;
}

CUISize CTextUI::MeasureSize(SIZE available) {
  if (manager_ == nullptr) return CControlUI::MeasureSize(available);
  // The 64-bit width keeps the padding subtraction from overflowing. With no declared width, 200
  // available and the default padding, the text is measured between 2 and 198.
  const std::int64_t width = std::max<std::int64_t>(GetDeclaredWidth(), available.cx);
  CUIRect rect = ClampedRect(text_padding_.left, 0, width - text_padding_.right, kMeasureDepth);
  const UINT format = text_style_ | DT_CALCRECT;
  if (show_formatted_) {
    // Null link arguments keep measuring from touching the links recorded by the last paint, which
    // mouse events still use.
    CSkinRenderer::PaintFormattedText(manager_->PaintDC(), manager_, rect, text_.Data(), text_color_, nullptr,
                                      nullptr, nullptr, format);
  } else {
    CSkinRenderer::PaintPlainText(manager_->PaintDC(), manager_, rect, text_.Data(), text_color_, font_, format);
  }
  // The rectangle starts at the left padding, so its right edge already includes it and just the
  // right padding is added: an edge at 120 gives 122. The height starts at 0 and needs both top
  // and bottom padding.
  const int measured_width = std::max(0, ClampEdge(std::int64_t{rect.right} + text_padding_.right));
  const int measured_height = std::max(
      0, ClampEdge(std::int64_t{rect.bottom} - rect.top + text_padding_.top + text_padding_.bottom));
  return CUISize(measured_width, GetDeclaredHeight() > 0 ? GetDeclaredHeight() : measured_height);
}

void CTextUI::PaintTextContent(HDC dc) {
  if (text_.IsEmpty()) {
    // A zero count is enough to hide the old links, because LinkAt and the getters stop at it.
    link_count_ = 0;
    return;
  }
  TakeManagerTextColors();
  CUIRect rect = TextRect();
  const DWORD color = IsControlEnabled() ? text_color_ : disabled_text_color_;
  if (show_formatted_) {
    // In: the capacity, with the links of the last paint, which the
    // renderer matches against the mouse for the hover colour.
    int count = kMaxLinks;
    CSkinRenderer::PaintFormattedText(dc, manager_, rect, text_.Data(), color, link_rects_, link_texts_, &count,
                                      text_style_);
    // The count bounds later indexing of the link arrays, so it must stay within their size: 10
    // becomes 8 and -1 becomes 0.
    link_count_ = std::clamp(count, 0, kMaxLinks);
  } else {
    CSkinRenderer::PaintPlainText(dc, manager_, rect, text_.Data(), color, font_, text_style_);
    link_count_ = 0;
  }
  // Links of an earlier paint must not be found under the mouse again.
  for (int i = link_count_; i < kMaxLinks; ++i) {
    link_rects_[i] = CUIRect();
    link_texts_[i].Clear();
  }
}

void CTextUI::ReactToEvent(TUIEvent& event) {
  if (PassOnRefusedMouseEvent<CLabelUI>(event)) return;
  const int link = LinkAt(event.mouse_point);
  const bool enabled = IsControlEnabled();
  switch (event.kind) {
    case EventSetCursor:
      if (link >= 0) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return;
      }
      break;
    case EventButtonDown:
    case EventDoubleClick:
      // A single press on a link is kept from the label even while disabled; a double click only
      // while enabled.
      if (link >= 0 && (event.kind == EventButtonDown || enabled)) {
        RequestRepaint();
        return;
      }
      break;
    case EventButtonUp:
      if (enabled && link >= 0) {
        // The notification goes out at once and a listener may destroy this control, so no member
        // is touched afterwards. Without a manager the release is still consumed.
        if (manager_ != nullptr) manager_->SendNotify(this, u"link", static_cast<WPARAM>(link), 0, false);
        return;
      }
      break;
    case EventContextMenu:
      return;
    case EventMouseMove:
      if (enabled && link_count_ > 0) {
        // Repainting only when the index changes, for example from 0 to 1 or to -1, avoids a
        // repaint for every mouse move. Moves off the links are consumed too while links exist.
        if (link != hovered_link_) {
          hovered_link_ = link;
          RequestRepaint();
        }
        return;
      }
      break;
    case EventMouseLeave:
      if (enabled && link_count_ > 0 && hovered_link_ != -1) {
        hovered_link_ = -1;
        RequestRepaint();
        return;
      }
      break;
    default:
      break;
  }
  CLabelUI::ReactToEvent(event);
}

}  // namespace SkinUI
