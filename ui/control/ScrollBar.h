// CScrollBarUI: the scroll bar a container owns. It keeps a scroll position
// within 0 and its range, knows its owner and orientation, and paints a
// plain track (its background colour) with a thumb whose length shows how
// much of the content is in view. It reacts to no input of its own; events
// go on to its parent. UI thread only.
#pragma once

#include "ui/control/Control.h"
#include "win32/types.h"

namespace SkinUI {

class CContainerUI;

class CScrollBarUI : public CControlUI {
 public:
  // Thickness of a bar across its axis unless "width" or "height" says
  // otherwise.
  static constexpr int kDefaultThickness = 16;
  // The thumb never gets shorter than this while the bar is long enough.
  static constexpr int kMinimumThumbLength = 10;
  static constexpr DWORD kDefaultTrackColor = 0xFFE8E8E8;
  static constexpr DWORD kDefaultThumbColor = 0xFFA8A8A8;

  CScrollBarUI();

  // ---- CControlUI ---------------------------------------------------------------
  LPCWSTR GetClassName() const override;
  // "ScrollBar": the bar; otherwise the base.
  LPVOID FindInterface(LPCWSTR name) override;
  // "thumbcolor", then the base.
  void ApplyAttribute(LPCWSTR name, LPCWSTR value) override;
  // The thumb, over the track the background colour paints.
  void PaintStateImage(HDC dc) override;

  // ---- Scrolling ------------------------------------------------------------------
  // The owner is not owned; it is the container whose content scrolls.
  CContainerUI* GetOwner() const { return owner_; }
  void SetOwner(CContainerUI* owner) { owner_ = owner; }
  bool IsHorizontal() const { return horizontal_; }
  // Also swaps the declared thickness to the new axis.
  void SetHorizontal(bool horizontal);
  // How far the content can scroll; negative values count as 0. The position
  // is kept within the new range.
  int GetScrollRange() const { return range_; }
  void SetScrollRange(int range);
  // Kept within 0 and the range.
  int GetScrollPosition() const { return position_value_; }
  void SetScrollPosition(int position);
  DWORD GetThumbColor() const { return thumb_color_; }
  void SetThumbColor(DWORD color);

  // The thumb's rectangle inside the position; empty without a range.
  CUIRect ThumbRect() const;

 private:
  CContainerUI* owner_ = nullptr;
  bool horizontal_ = false;
  int range_ = 0;
  int position_value_ = 0;
  DWORD thumb_color_ = kDefaultThumbColor;
};

}  // namespace SkinUI
