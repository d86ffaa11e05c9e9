// CControlUI, the base of every control: identity, geometry, appearance,
// text, state flags and the delegate lists through which other code watches
// the control. The virtual operations below keep their slot order (the
// numbers in the comments); subclasses override single operations and leave
// the rest to the base.
//
// A control belongs to at most one window manager and one parent; it owns
// neither. Without a manager a control still stores every value; repaint and
// layout requests and notifications are then skipped. UI thread only.
#pragma once

#include <memory>

#include "ui/core/Delegate.h"
#include "ui/core/UIEvent.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

class CControlUI;
class CGifHandler;
class CUIImage;
class CWindowManagerUI;

// Called by FindControlBy for every control that passes the flags; answers
// the control to return, or null to search on. `data` is the caller's (with
// kFindHitTest a POINT* in client coordinates).
using FindControlProc = CControlUI* (*)(CControlUI* control, LPVOID data);

// FindControlBy flags.
inline constexpr UINT kFindVisible = 0x00000001;
inline constexpr UINT kFindEnabled = 0x00000002;
inline constexpr UINT kFindHitTest = 0x00000004;
inline constexpr UINT kFindTopFirst = 0x00000008;
inline constexpr UINT kFindMeFirst = 0x80000000;

// GetBehaviorFlags bits.
inline constexpr UINT kBehaviorTabStop = 0x00000001;
inline constexpr UINT kBehaviorSetCursor = 0x00000002;

// The timer number of the animated background's frame timer.
inline constexpr UINT kFrameTimerNumber = 1;

// Placement of a floating control relative to its parent's size changes.
// The percentages are shares of the change since the base size was recorded.
struct RelativeLayout {
  bool on = false;
  int base_width = 0;  // 0: no placement recorded yet
  int base_height = 0;
  int move_x = 0;
  int move_y = 0;
  int zoom_x = 0;
  int zoom_y = 0;
};

class CControlUI {
 public:
  CControlUI();
  CControlUI(const CControlUI&) = delete;
  CControlUI& operator=(const CControlUI&) = delete;

  // ---- Virtual operations, in slot order ------------------------------------
  /* 0 */ virtual ~CControlUI();
  /* 1 */ virtual CUIString GetControlName() const;
  // The manager's name map is not updated.
  /* 2 */ virtual void SetControlName(LPCWSTR name);
  /* 3 */ virtual LPCWSTR GetClassName() const;
  // The control itself for "Control", else null. Subclasses answer their own
  // names and fall back to the base.
  /* 4 */ virtual LPVOID FindInterface(LPCWSTR name);
  // kBehaviorTabStop, kBehaviorSetCursor; 0 for the base.
  /* 5 */ virtual UINT GetBehaviorFlags() const;
  // True when shown and enabled.
  /* 6 */ virtual bool PerformAction();
  /* 7 */ virtual CWindowManagerUI* GetWindowManager() const;
  // Stores both; with `initialize` and a parent, runs Initialize.
  /* 8 */ virtual void AttachManager(CWindowManagerUI* manager, CControlUI* parent, bool initialize);
  /* 9 */ virtual CControlUI* GetParentControl() const;
  /* 10 */ virtual CUIString GetText() const;
  /* 11 */ virtual void SetText(LPCWSTR text);
  // Window client coordinates.
  /* 12 */ virtual const CUIRect& GetPosition() const;
  /* 13 */ virtual void SetPosition(const RECT& rect);
  /* 14 */ virtual int GetCurrentWidth() const;
  /* 15 */ virtual int GetCurrentHeight() const;
  /* 16 */ virtual int GetCurrentLeft() const;
  /* 17 */ virtual int GetCurrentTop() const;
  // The outer margin layouts keep free around the control.
  /* 18 */ virtual CUIRect GetPaddingRect() const;
  /* 19 */ virtual void SetPaddingRect(const RECT& padding);
  // A floating control's place in its parent; negative values count from the
  // right or bottom edge.
  /* 20 */ virtual CUISize GetFloatOffset() const;
  /* 21 */ virtual void SetFloatOffset(int x, int y);
  // 0: none declared, the layout decides. Negative values are ignored.
  /* 22 */ virtual int GetDeclaredWidth() const;
  /* 23 */ virtual void SetDeclaredWidth(int width);
  /* 24 */ virtual int GetDeclaredHeight() const;
  /* 25 */ virtual void SetDeclaredHeight(int height);
  // The limit setters ignore negative and unchanged values.
  /* 26 */ virtual int GetMinimumWidth() const;
  /* 27 */ virtual void SetMinimumWidth(int width);
  /* 28 */ virtual int GetMaximumWidth() const;
  /* 29 */ virtual void SetMaximumWidth(int width);
  /* 30 */ virtual int GetMinimumHeight() const;
  /* 31 */ virtual void SetMinimumHeight(int height);
  /* 32 */ virtual int GetMaximumHeight() const;
  /* 33 */ virtual void SetMaximumHeight(int height);
  // Turns relative layout on; no relayout.
  /* 34 */ virtual void SetRelativeLayout(int move_x, int move_y, int zoom_x, int zoom_y);
  /* 35 */ virtual void SetRelativeBaseSize(int width, int height);
  /* 36 */ virtual RelativeLayout GetRelativeLayout() const;
  /* 37 */ virtual bool HasRelativeLayout() const;
  /* 38 */ virtual CUIString GetTooltipText() const;
  // Every "<n>" becomes a line break (CR LF); no repaint.
  /* 39 */ virtual void SetTooltipText(LPCWSTR text);
  /* 40 */ virtual void SetTooltipMaxWidth(int width);
  /* 41 */ virtual int GetTooltipMaxWidth() const;
  /* 42 */ virtual WCHAR GetAccessKey() const;
  /* 43 */ virtual void SetAccessKey(WCHAR key);
  /* 44 */ virtual bool UsesContextMenu() const;
  /* 45 */ virtual void SetUsesContextMenu(bool uses);
  // The animated background shows its next frame at the next paint.
  /* 46 */ virtual void SetFrameAdvance(bool advance);
  /* 47 */ virtual CUIString GetUserText() const;
  /* 48 */ virtual void SetUserText(LPCWSTR text);
  /* 49 */ virtual UINT_PTR GetTagValue() const;
  /* 50 */ virtual void SetTagValue(UINT_PTR tag);
  /* 51 */ virtual void SetSpareValue(int value);
  /* 52 */ virtual int GetSpareValue() const;
  // Shown by itself and by its parent.
  /* 53 */ virtual bool IsShown() const;
  /* 54 */ virtual void SetShown(bool shown);
  // Visibility granted by the parent; hiding drops the manager's focus when
  // it is this control. No repaint or relayout.
  /* 55 */ virtual void SetShownByParent(bool shown);
  /* 56 */ virtual bool IsControlEnabled() const;
  /* 57 */ virtual void SetControlEnabled(bool enabled);
  /* 58 */ virtual bool AcceptsMouse() const;
  /* 59 */ virtual void SetAcceptsMouse(bool accepts);
  /* 60 */ virtual bool AcceptsKeyboard() const;
  /* 61 */ virtual void SetAcceptsKeyboard(bool accepts);
  /* 62 */ virtual bool HasFocus() const;
  // Asks the manager for the keyboard focus.
  /* 63 */ virtual void TakeFocus();
  /* 64 */ virtual bool IsFloating() const;
  /* 65 */ virtual void SetFloating(bool floating);
  // Hit testing uses the background image's shape region.
  /* 66 */ virtual bool HasShapeHitTest() const;
  /* 67 */ virtual void SetShapeHitTest(bool shape);
  // The control, when it passes `flags` (kFind*), handed to `finder`, whose
  // answer is returned. Containers extend the search to their children.
  /* 68 */ virtual CControlUI* FindControlBy(FindControlProc finder, LPVOID data, UINT flags);
  // InitializeSelf, then the init delegates.
  /* 69 */ virtual void Initialize();
  /* 70 */ virtual void InitializeSelf();
  // The event delegates first; ReactToEvent only when all of them agree.
  /* 71 */ virtual void HandleEvent(TUIEvent& event);
  /* 72 */ virtual void ReactToEvent(TUIEvent& event);
  // Unknown names are ignored.
  /* 73 */ virtual void ApplyAttribute(LPCWSTR name, LPCWSTR value);
  // The declared size, whatever is available.
  /* 74 */ virtual CUISize MeasureSize(SIZE available);
  // Background colour, background image, state image, text, borders, each
  // limited to `paint` within the position.
  /* 75 */ virtual void Paint(HDC dc, const RECT& paint);
  /* 76 */ virtual void PaintBackgroundColor(HDC dc);
  /* 77 */ virtual void PaintBackgroundImage(HDC dc);
  /* 78 */ virtual void PaintStateImage(HDC dc);
  /* 79 */ virtual void PaintTextContent(HDC dc);
  /* 80 */ virtual void PaintBorderLines(HDC dc);
  // Called by containers after their children, and by the manager for its
  // overlay painters.
  /* 81 */ virtual void PaintOverlay(HDC dc, const RECT& paint);
  // Paints the control into the snapshot bitmap, as large as the control.
  /* 82 */ virtual void CaptureSnapshot();

  // ---- Repaint and layout requests ------------------------------------------
  // Invalidates the position clipped by every ancestor; nothing when hidden.
  void RequestRepaint();
  // Marks this control's layout dirty, repaints and tells the manager.
  void RequestLayout();
  // Lays out the parent (or, without one, this control) again.
  void RequestParentLayout();
  bool IsLayoutDirty() const { return layout_dirty_; }

  // ---- Attributes -------------------------------------------------------------
  // Applies name="value" pairs separated by single blanks; reading stops at
  // the first malformed pair, keeping the pairs before it. Returns this.
  CControlUI* ApplyAttributeString(LPCWSTR attributes);

  // ---- Appearance ---------------------------------------------------------------
  // Colours are 0xAARRGGBB; 0 means not set.
  // `color` through the process-wide colour adjustment when colour adjust is
  // on, else unchanged.
  DWORD AdjustedColor(DWORD color) const;
  // Draws an image string into the position, clipped to the paint
  // rectangle; false when the image could not be loaded.
  bool DrawSkinImage(HDC dc, LPCWSTR image, LPCWSTR modifier);

  void SetVirtualWindowName(LPCWSTR name);
  // The own name when not empty, else the nearest ancestor's.
  CUIString GetVirtualWindowName() const;

  DWORD GetBackgroundColor() const { return background_color_; }
  DWORD GetBackgroundColor2() const { return background_color2_; }
  DWORD GetBackgroundColor3() const { return background_color3_; }
  DWORD GetBorderLineColor() const { return border_color_; }
  DWORD GetFocusBorderLineColor() const { return focus_border_color_; }
  void SetBackgroundColor(DWORD color);
  void SetBackgroundColor2(DWORD color);
  void SetBackgroundColor3(DWORD color);
  void SetBorderLineColor(DWORD color);
  void SetFocusBorderLineColor(DWORD color);

  bool HasColorAdjust() const { return color_adjust_; }
  void SetColorAdjust(bool adjust);

  int GetBorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);
  // Left, top, right and bottom line widths.
  CUIRect GetBorderSides() const { return border_sides_; }
  void SetBorderSides(int left, int top, int right, int bottom);
  int GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(int style);
  CUISize GetCornerSize() const { return corner_size_; }
  void SetCornerSize(int width, int height);

  const CUIString& GetBackgroundImage() const { return background_image_; }
  void SetBackgroundImage(LPCWSTR image);
  // Drawn by buttons over their state image; the base never draws it.
  const CUIString& GetForeImage() const { return fore_image_; }
  void SetForeImage(LPCWSTR image);

  // The region of the visible pixels of the image `name`, shifted by the
  // offsets; null when the image is not found. The caller owns the region.
  HRGN BuildShapeRegion(LPCWSTR name, DWORD key_color, int tolerance, int x_offset, int y_offset) const;
  // Not owned by the caller; null until built.
  HRGN ShapeRegion() const { return shape_region_; }

  // The part of the position the current Paint draws.
  const CUIRect& PaintRect() const { return paint_rect_; }
  // Without a bitmap until CaptureSnapshot; owned by the control.
  CUIImage* Snapshot() const { return snapshot_.get(); }

  // ---- Delegate lists -----------------------------------------------------------
  // Init: by Initialize, with the control. Destroy: by the destructor, with
  // the control. Size: by SetPosition, with the control. Event: by
  // HandleEvent, with the TUIEvent. Notify: by the manager's SendNotify, with
  // the TUINotify this control sends.
  CDelegateList& InitDelegates() { return init_delegates_; }
  CDelegateList& DestroyDelegates() { return destroy_delegates_; }
  CDelegateList& SizeDelegates() { return size_delegates_; }
  CDelegateList& EventDelegates() { return event_delegates_; }
  CDelegateList& NotifyDelegates() { return notify_delegates_; }

  // The floating placement inside `parent_rect`, as a container applies it;
  // with relative layout on, records the parent's size as the base size.
  CUIRect FloatingPlacementIn(const RECT& parent_rect);

 protected:
  // A control that does not accept the mouse passes its mouse events on: to
  // its parent, or without one to the reaction of `Base`, the calling
  // class's base. True when it passed `event` on.
  template <class Base>
  bool PassOnRefusedMouseEvent(TUIEvent& event) {
    if (AcceptsMouse() || !IsMouseEventKind(event.kind)) return false;
    if (parent_ != nullptr) {
      parent_->ReactToEvent(event);
    } else {
      static_cast<Base*>(this)->Base::ReactToEvent(event);
    }
    return true;
  }

  // Where the animated background is drawn from; null while none is loaded.
  CGifHandler* Animation() const { return animation_.get(); }

  // The delegate lists, the place in the tree, geometry and size limits,
  // state flags, texts, colours and images, then animation and shape.
  CDelegateList init_delegates_;
  CDelegateList destroy_delegates_;
  CDelegateList size_delegates_;
  CDelegateList event_delegates_;
  CDelegateList notify_delegates_;
  CWindowManagerUI* manager_ = nullptr;
  CControlUI* parent_ = nullptr;
  CUIString virtual_window_name_;
  CUIString name_;
  bool layout_dirty_ = true;
  bool uses_context_menu_ = false;
  CUIRect position_;
  CUIRect padding_;
  CUISize float_offset_;
  int declared_width_ = 0;
  int declared_height_ = 0;
  int minimum_width_ = 0;
  int minimum_height_ = 0;
  int maximum_width_ = 9999;
  int maximum_height_ = 9999;
  bool shown_ = true;
  bool shown_by_parent_ = true;
  bool enabled_ = true;
  bool accepts_mouse_ = true;
  bool accepts_keyboard_ = true;
  bool focused_ = false;
  bool floating_ = false;
  bool in_size_notification_ = false;
  RelativeLayout relative_layout_;
  CUIString text_;
  CUIString tooltip_text_;
  WCHAR access_key_ = 0;
  CUIString user_text_;
  UINT_PTR tag_value_ = 0;
  int spare_value_ = 0;
  DWORD background_color_ = 0;
  DWORD background_color2_ = 0;
  DWORD background_color3_ = 0;
  CUIString background_image_;
  CUIString fore_image_;
  DWORD border_color_ = 0;
  DWORD focus_border_color_ = 0;
  bool color_adjust_ = false;
  int border_width_ = 0;
  int border_style_ = 0;  // pen style of the side lines, PS_SOLID = 0
  int tooltip_max_width_ = 300;
  CUISize corner_size_;
  CUIRect paint_rect_;
  CUIRect border_sides_;  // left, top, right, bottom widths
  bool advance_frame_ = false;
  int frame_delay_ = 0;  // ms of the running frame timer
  std::unique_ptr<CGifHandler> animation_;
  bool shape_hit_test_ = false;
  bool shape_stale_ = false;
  HRGN shape_region_ = nullptr;  // owned
  std::unique_ptr<CUIImage> snapshot_;

 private:
  // Stops the frame timer and drops the animation, keeping nothing of it.
  void DropAnimation();
  // Relayout when floating, parent relayout otherwise.
  void RequestLayoutForSizeChange();

  // The calls into the manager (ControlManagerCalls.cpp); each does nothing
  // without a manager.
  void InvalidateArea(const RECT& area);
  void MarkManagerLayoutNeeded();
  void SetManagerTimer(UINT number, UINT interval);
  void KillManagerTimer(UINT number);
  void DropManagerFocusIfMine();
  void SendManagerNotify(LPCWSTR type, WPARAM wparam, LPARAM lparam);
  void ForgetInManager();
};

}  // namespace SkinUI
