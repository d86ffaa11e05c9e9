// CTextUI: a label for running text. It wraps at word boundaries, measures
// its height from its content and, with formatted text, makes the first
// kMaxLinks links clickable: the hand cursor over a link, the link hover
// colour under the mouse, and the notification "link" with the link's
// index. UI thread only.
#pragma once

#include "ui/control/Label.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

class CTextUI : public CLabelUI {
 public:
  // Links recorded per paint; the ones after them are drawn, not clickable.
  static constexpr int kMaxLinks = 8;

  // Top-left, wrapping text, 2 pixels of padding left and right.
  CTextUI();

  // ---- CControlUI ---------------------------------------------------------------
  LPCWSTR GetClassName() const override;
  // "Text": the text control; otherwise as the label.
  LPVOID FindInterface(LPCWSTR name) override;
  // The cursor event while enabled with links; never a Tab stop.
  UINT GetBehaviorFlags() const override;
  // The cursor, hover, press and release over links; other events as the
  // label.
  void ReactToEvent(TUIEvent& event) override;
  // The text measured in the larger of the declared and the available
  // width, less the padding; a declared height wins over the measured one.
  CUISize MeasureSize(SIZE available) override;
  // Records the links drawn.
  void PaintTextContent(HDC dc) override;

  // ---- Links ------------------------------------------------------------------------
  // Those of the last paint.
  int GetLinkCount() const { return link_count_; }
  // Null outside 0 to the link count - 1.
  const CUIString* GetLinkText(int index) const;
  const CUIRect* GetLinkRect(int index) const;
  // -1 when the mouse is over none.
  int GetHoveredLink() const { return hovered_link_; }

 private:
  // The index of the first link whose rectangle holds `point`, or -1.
  int LinkAt(POINT point) const;

  int link_count_ = 0;
  CUIRect link_rects_[kMaxLinks];
  CUIString link_texts_[kMaxLinks];
  int hovered_link_ = -1;
};

}  // namespace SkinUI
