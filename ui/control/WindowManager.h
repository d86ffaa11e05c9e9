// CWindowManagerUI: one per skinned window. The manager is the root of what
// the framework does for its window: it holds the control tree and owns the
// window's resources (fonts, images, default attribute lists), its colours
// and the window properties the skin's Window element sets. Input, focus,
// timers, notifications and painting build on the fields kept here.
//
// The static members are the state shared by the whole process. All of it
// belongs to the UI thread and is not locked.
//
// The manager and the control base (CControlUI) call each other by design,
// so they share a layer; the manager is also the IRenderResources the
// renderer draws with.
//
// A manager may name another as its resource parent: fonts looked up, default
// attribute lists, the default font and the default colours then come from,
// or fall back to, the chain of parents; images and control names never do.
#pragma once

#include <memory>
#include <optional>

#include "ui/control/WindowManagerTypes.h"
#include "ui/core/MessageFilter.h"
#include "ui/core/OwnedPtrArray.h"
#include "ui/core/OwnedStringMap.h"
#include "ui/core/SkinFont.h"
#include "ui/core/UIEvent.h"
#include "ui/core/UIImage.h"
#include "ui/core/UINotify.h"
#include "ui/core/UIPtrArray.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "ui/core/UIStringMap.h"
#include "ui/render/RenderResources.h"
#include "ui/skin/SkinArchiveSelection.h"
#include "win32/commctrl.h"
#include "win32/gdi.h"
#include "win32/types.h"
#include "win32/user.h"

namespace SkinUI {

class CControlUI;
class SkinArchive;
struct SkinImage;

// A control whose class name contains "RichEditUI" and that answers this
// interface name (FindInterface) with non-null keeps the Tab key while it
// has the focus.
inline constexpr WCHAR kWantsTabInterface[] = u"WantsTab";

class CWindowManagerUI : public IRenderResources {
 public:
  // Posted to the window to delete the controls waiting for deletion.
  static constexpr UINT kDelayedDeletionMessage = WM_APP + 1;

  // ---- Construction ----------------------------------------------------------
  // Makes the default font; the first manager of the process also makes the
  // repaint outline pen.
  CWindowManagerUI();
  // Frees, in this order: the off-screen image, controls waiting for
  // deletion, queued notifications, the name map, the control tree, fonts,
  // images, default attribute lists, groups and timers, the tooltip window
  // and the back buffers; then releases the paint DC and leaves the live
  // managers.
  ~CWindowManagerUI() override;
  CWindowManagerUI(const CWindowManagerUI&) = delete;
  CWindowManagerUI& operator=(const CWindowManagerUI&) = delete;

  // Serves `window` from now on: takes its device context as the paint DC
  // and joins the live managers (once), which also puts TranslateMessage
  // before the message loop's dispatch.
  void AttachWindow(HWND window);
  HWND Window() const { return window_; }
  HDC PaintDC() const { return paint_dc_; }

  // Takes ownership of the tree: removes the focus, forgets the hovered,
  // pressed and key-target controls, attaches the tree to this manager (with
  // initialisation) and registers its names. A previous root is detached and
  // deleted when the posted deletion message arrives. The next paint lays
  // the tree out and then sends "windowinit". False for null.
  bool AttachRoot(std::unique_ptr<CControlUI> root);
  CControlUI* Root() const { return root_.get(); }

  // False, changing nothing, when this manager is already in the chain of
  // `parent` (which would close a cycle). Null clears the parent.
  bool SetResourceParent(CWindowManagerUI* parent);
  CWindowManagerUI* ResourceParent() const { return resource_parent_; }

  // ---- Window properties (the skin's Window element) ------------------------
  // Stores the size; while no root is attached and the window exists, also
  // resizes the window to it without moving, reordering or activating it.
  void SetInitialSize(int cx, int cy);
  CUISize InitialSize() const { return initial_size_; }
  // Widths of the left, top, right and bottom sizing borders.
  void SetSizingBorder(const RECT& border) { sizing_border_ = border; }
  const CUIRect& SizingBorder() const { return sizing_border_; }
  // Insets of the draggable caption from the client's left, top, right and
  // bottom.
  void SetCaptionArea(const RECT& area) { caption_area_ = area; }
  const CUIRect& CaptionArea() const { return caption_area_; }
  void SetCornerRounding(int c1, int c2, int c3, int c4);
  TCornerRounding CornerRounding() const;
  void SetMinimumTrackSize(int cx, int cy) { minimum_track_size_ = CUISize(cx, cy); }
  CUISize MinimumTrackSize() const { return minimum_track_size_; }
  void SetMaximumTrackSize(int cx, int cy) { maximum_track_size_ = CUISize(cx, cy); }
  CUISize MaximumTrackSize() const { return maximum_track_size_; }
  // Outline each repainted area in red.
  void SetShowDirty(bool show) { show_repaints_ = show; }
  bool ShowsDirty() const { return show_repaints_; }
  // Stores `value` clamped to 0..255. With a window and the platform's
  // SetLayeredWindowAttributes: a value within 0..255 makes the window
  // layered, any other removes the layered style; then the window's
  // constant alpha becomes the stored value.
  void SetOpacity(int value);
  int Opacity() const { return opacity_; }
  // Paint with per-pixel alpha through the layered-window path.
  void SetLayered(bool layered) { layered_ = layered; }
  bool IsLayered() const { return layered_; }
  // Stored only.
  void SetCloseOnEscape(bool close) { close_on_escape_ = close; }
  bool ClosesOnEscape() const { return close_on_escape_; }
  void SetGlassFrame(bool glass) { glass_frame_ = glass; }
  bool HasGlassFrame() const { return glass_frame_; }
  void SetFrameMargins(const RECT& margins) { frame_margins_ = margins; }
  const CUIRect& FrameMargins() const { return frame_margins_; }
  void SetShadow(bool shadow) { shadow_ = shadow; }
  bool HasShadow() const { return shadow_; }
  void SetShadowImage(LPCWSTR image) { shadow_image_ = image; }
  const CUIString& ShadowImage() const { return shadow_image_; }
  void SetShadowBorder(const RECT& border) { shadow_border_ = border; }
  const CUIRect& ShadowBorder() const { return shadow_border_; }

  // ---- Default colours ------------------------------------------------------
  // The getters answer the value of the last manager in the resource-parent
  // chain; the setters store this manager's own.
  DWORD DisabledTextColor() const;
  DWORD DefaultTextColor() const;
  DWORD LinkTextColor() const override;
  DWORD LinkHoverTextColor() const override;
  DWORD SelectedBackColor() const override;
  void SetDisabledTextColor(DWORD color) { disabled_text_color_ = color; }
  void SetDefaultTextColor(DWORD color) { default_text_color_ = color; }
  void SetLinkTextColor(DWORD color) { link_text_color_ = color; }
  void SetLinkHoverTextColor(DWORD color) { link_hover_text_color_ = color; }
  void SetSelectedBackColor(DWORD color) { selected_back_color_ = color; }

  // ---- Fonts ------------------------------------------------------------------
  // Records are measured on first use with the paint DC of the manager that
  // owns them (not while that manager has none). References stay valid while
  // the owning manager lives; a default font record changes in place when
  // ReplaceDefaultFont succeeds.

  // Face of the default font and of every registered font above size 10:
  // "微软雅黑" on platform versions from 6 on, "宋体" before.
  const CUIString& SystemFaceName() const { return system_face_name_; }
  // The default font of the last manager in the resource-parent chain.
  const SkinFont& DefaultFontInfo() override;
  // Makes a new default font of the system face; false, keeping the old one,
  // when it cannot be created.
  bool ReplaceDefaultFont(int size, bool bold, bool underline, bool italic);
  // Makes a font and gives it the next index; a size above 10 takes the
  // system face in place of `face`. Null when the font cannot be made.
  HFONT RegisterFont(LPCWSTR face, int size, bool bold, bool underline, bool italic) override;
  int FontCount() const { return fonts_.Count(); }
  // This manager's font at `index`; out of range: the default font.
  HFONT FontAt(int index) override;
  const SkinFont& FontInfoAt(int index) override;
  // A font of this manager or a resource parent with exactly this face (as
  // stored, so after the size substitution), size and styles; null if none.
  HFONT LookupFont(LPCWSTR face, int size, bool bold, bool underline, bool italic) const override;
  // The face RegisterFont stores for `face` at `size`: what LookupFont must
  // be asked for to find that font again.
  CUIString RegisteredFaceFor(LPCWSTR face, int size) const override;
  // The record of `font` among this manager's and its parents' fonts; the
  // default font's when it is none of them.
  const SkinFont& FontInfoFor(HFONT font) override;

  // ---- Images -----------------------------------------------------------------
  // Images are keyed by name alone and belong to this manager (no resource
  // parent is asked). With a resource type the name is the decimal number
  // of a program resource of that type.

  // Loads and registers an image; null when loading fails, when the name is
  // already registered (the first image stays), and, with a type, when the
  // name does not begin with a decimal digit or its number is not a
  // resource number.
  SkinImage* RegisterImage(LPCWSTR name, LPCWSTR resource_type, DWORD mask);
  // The registered image of that name, else RegisterImage's.
  SkinImage* ImageFor(LPCWSTR name, LPCWSTR resource_type, DWORD mask) override;

  // ---- Default attribute lists ----------------------------------------------
  // Keeps a copy of `attributes` for the element name; a name already
  // present keeps its first list.
  void RegisterDefaultAttributes(LPCWSTR element_name, LPCWSTR attributes);
  // This manager's list for the name, else a resource parent's; null if none.
  LPCWSTR DefaultAttributesFor(LPCWSTR element_name);

  // ---- Option and hot-key groups ----------------------------------------------
  // Groups hold controls (not owned) by group name. Joining creates a missing
  // group and is false when the control is already in it; leaving deletes a
  // group that becomes empty.
  bool JoinOptionGroup(LPCWSTR group, CControlUI* control);
  CUIPtrArray* OptionGroup(LPCWSTR group);
  void LeaveOptionGroup(LPCWSTR group, CControlUI* control);
  bool JoinHotKeyGroup(LPCWSTR group, CControlUI* control);
  CUIPtrArray* HotKeyGroup(LPCWSTR group);
  void LeaveHotKeyGroup(LPCWSTR group, CControlUI* control);

  // ---- Messages and input (WindowManagerMessages.cpp, ...Input.cpp) ---------
  // The window passes every message here first. True when the manager
  // handled it, with the answer in `result`; the window lets the platform
  // handle the others. Mouse and keyboard messages become TUIEvents for the
  // controls; paint, size and print-client messages paint the tree. Nothing
  // is handled before a window is attached.
  bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // This manager's part of TranslateMessage: the pre-translate filters, Tab
  // (moves the focus backwards, unless a rich edit that wants Tab has it),
  // system keys and Alt shortcuts. True when the message is consumed.
  bool PreTranslate(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // True at the first accelerator translator that consumes the message.
  bool TranslateAccelerator(const MSG* message);
  // The topmost shown control that takes the mouse at a client point.
  CControlUI* FindControlAt(POINT point) const;
  // The add operations append; the remove operations drop the first equal
  // entry. False when the array cannot grow or the entry is not there.
  bool AddMessageFilter(IMessageFilterUI* filter);
  bool RemoveMessageFilter(IMessageFilterUI* filter);
  bool AddPreTranslateFilter(IMessageFilterUI* filter);
  bool RemovePreTranslateFilter(IMessageFilterUI* filter);
  bool AddTranslator(ITranslateAccelerator* translator);
  bool RemoveTranslator(ITranslateAccelerator* translator);
  void SetCapture();
  void ReleaseCapture();
  bool IsCapturing() const { return capturing_; }
  // Client coordinates of the last mouse message; (-1, -1) before any.
  POINT LastMousePoint() const override { return last_mouse_point_; }
  // The modifier and button bits (kKeyState*) as the keyboard is now.
  static WORD KeyState();
  // Made the first time a control with a tooltip text is hovered.
  HWND TooltipWindow() const { return tooltip_window_; }

  // ---- Notifications, focus and timers (WindowManagerNotify.cpp, ...) -------
  bool AddListener(INotifyUI* listener);
  bool RemoveListener(INotifyUI* listener);
  // Stamps the record with the last mouse point, the tick count and (when
  // enabled) the sender's virtual-window name. At once: the sender's notify
  // delegates, then every listener in order; when a delegate deletes the
  // sender, the rest of its delegates are not called and the listeners get
  // a null sender. Queued: a copy waits until the manager next handles a
  // message; nothing is posted.
  void SendNotify(TUINotify& notification, bool queue);
  void SendNotify(CControlUI* sender, LPCWSTR type, WPARAM wparam, LPARAM lparam, bool queue);
  void EnableVirtualWindowNames(bool enable) { virtual_window_names_ = enable; }
  // Gives the window the native focus when it lacks it (unless the call
  // clears a focus that is clear already), then moves the focus: the old control gets EventKillFocus and "killfocus", the new one
  // (when it is shown, enabled and this manager's) EventSetFocus and
  // "setfocus". Nothing is sent when `control` has the focus already.
  void SetFocus(CControlUI* control);
  CControlUI* Focus() const { return focus_; }
  // To the next (or previous) Tab stop, wrapping around. Forward while a
  // layout is pending, the move waits for the next layered paint. Always true.
  bool MoveFocusToNextTabStop(bool forward);
  // Takes the focus away (with events) and sets it, without events, to the
  // Tab stop before `control`; the move happens at the next layered paint.
  void FocusBefore(CControlUI* control);
  // A timer of the control's own `number`, arriving as EventTimer. False
  // when that timer is running already, when the window's records (running
  // or killed) hold every native identifier, or when the platform refuses
  // it; a killed one starts again with its old native identifier.
  bool SetTimer(CControlUI* control, UINT number, UINT interval);
  // Stops the timer and keeps its record for SetTimer; false when no such
  // timer runs.
  bool KillTimer(CControlUI* control, UINT number);
  void KillTimersOf(CControlUI* control);
  void RemoveAllTimers();
  CControlUI* FindControlByName(LPCWSTR name);
  // Drops every reference to the control (focus, hover, pressed, key
  // target, timers, its name, overlay painting, option and hot-key groups,
  // queued senders) without events; called by the control's destructor.
  void ForgetControl(CControlUI* control);

  // ---- Control tree, layout and painting (WindowManagerLayout.cpp, ...Paint.cpp)
  // The control's AttachManager with this manager, `parent` (or else its own
  // parent) and initialisation on; then its subtree's names are registered.
  // False for null.
  bool AttachSubtree(CControlUI* control, CControlUI* parent);
  // Every control of the subtree forgotten (ForgetControl), then the
  // control's AttachManager with no manager and no parent: what a container
  // does to a child it gives back. Nothing for null.
  void DetachSubtree(CControlUI* control);
  // Some control asked for layout; its RequestLayout calls this.
  void MarkLayoutNeeded() { layout_needed_ = true; }
  // The layout pass that every paint starts with, run now: the whole tree
  // when the root asked for layout, else each control that asked, in its
  // current rectangle. Sends "windowinit" after a root's first layout.
  void LayOutIfNeeded();
  // The window's rectangle (null: all of it) is invalidated without erasing.
  void Invalidate(const RECT* rect);
  // Invalidates everything with erasing and repaints at once, child windows
  // included.
  void Redraw();
  // Controls whose PaintOverlay runs after the tree, on the ordinary path.
  bool AddOverlayPainter(CControlUI* control);
  bool RemoveOverlayPainter(CControlUI* control);
  // Detaches the control (this manager, no parent) and deletes it when the
  // posted deletion message arrives, so that a control can be removed from
  // inside its own event.
  void AddDelayedDeletion(CControlUI* control);
  // The off-screen image's context while the image has a bitmap, else null;
  // each acquire needs its release.
  HDC AcquireOffscreenDC();
  void ReleaseOffscreenDC();
  void SetUseOffscreenImage(bool use) { use_offscreen_image_ = use; }
  bool UsesOffscreenImage() const { return use_offscreen_image_; }

  // ---- Process-wide settings ----------------------------------------------
  // Forwarded to the settings store (ui/core/ProcessSettings.h) and the skin
  // archive selection (ui/skin/SkinArchiveSelection.h); the live managers,
  // control factories and repaint pen are the manager's own.
  // The module that window classes and resources come from; set at start-up.
  static void SetModuleInstance(HINSTANCE instance);
  static HINSTANCE ModuleInstance();
  static HINSTANCE ResourceModule();
  // Folder of the program file with its trailing separator (the module file
  // name cut after its last backslash or slash); empty without a module
  // instance or when the file name does not fit MAX_PATH.
  static CUIString ModuleDirectory();

  // Stores the folder prefix of skin files; a non-empty path that ends in
  // neither a backslash nor a slash gets a backslash.
  static void SetSkinFolder(LPCWSTR path);
  static CUIString SkinFolder();

  // Selects the archive file `file_name` in the skin folder. Nothing happens
  // when name and flag equal the current ones; otherwise a held archive is
  // closed and, with `keep_open`, the new one is opened and held.
  static void UseSkinArchiveFile(LPCWSTR file_name, bool keep_open);
  // Selects an archive over `length` bytes that must stay valid while it is
  // in use. Once a memory archive is selected, later calls change nothing.
  static void UseSkinArchiveMemory(const void* bytes, DWORD length);
  // At program end: closes a held archive and returns to reading the skin
  // folder, so a later selection opens its archive again.
  static void CloseSkinArchive();
  // Empty: the skin is the folder; kMemorySkinArchiveName: in memory.
  static CUIString SkinArchiveName();
  // Whether an opened archive is held (the keep-open flag of the selection).
  static bool IsSkinArchiveOpen();
  // The held archive; null when none is held or opening it failed.
  static SkinArchive* SkinArchiveHandle();

  // Face of every new manager's default font when not empty.
  static CUIString DefaultFaceOverride();
  static TColorAdjustment ColorAdjustment();

  // The text registered for `key`, or null. The pointer stays valid for the
  // rest of the run: texts are never replaced, and only a test's reset of
  // the process settings frees them.
  static LPCWSTR LanguageText(LPCWSTR key);
  // Stores a copy of `text`; a key already present keeps its first text.
  static void RegisterLanguageText(LPCWSTR key, LPCWSTR text);

  // Every manager attached to a window, in order of attachment
  // (CWindowManagerUI*, not owned).
  static CUIPtrArray& LiveManagers();
  // ControlFactoryFunction values tried by the skin builder.
  static CUIPtrArray& ControlFactories();

  // The pen that outlines repainted areas; made by the first manager.
  static HPEN RepaintOutlinePen();
  static void SetRepaintOutlinePen(HPEN pen);

  // ---- Message translation -------------------------------------------------
  // Offers a queued message to the manager it belongs to before the
  // platform translates and dispatches it: the manager of its window, or
  // for a child window the manager of its nearest ancestor. True when that
  // manager's accelerator translators or PreTranslate consumed it.
  static bool TranslateMessage(const MSG* message);

 private:
  friend struct WindowManagerTesting;

  // A timer a control started through the manager.
  struct TimerRecord {
    CControlUI* control;
    UINT number;       // the control's own timer number
    HWND window;       // the manager's window when the timer was made
    UINT native_id;    // the platform timer on that window
    bool killed;       // stopped, kept for re-arming
  };

  // The last manager of the resource-parent chain (this one without parent).
  const CWindowManagerUI& ChainTop() const;
  CWindowManagerUI& ChainTop();
  // Measures `info` with `dc` unless it is measured or there is no context.
  static void Measure(SkinFont& info, HDC dc);
  // The record of `font` in this manager's own list, or null.
  SkinFont* OwnFontRecord(HFONT font) const;
  bool JoinGroup(TOwnedStringMap<CUIPtrArray>& groups, LPCWSTR group, CControlUI* control);
  void LeaveGroup(TOwnedStringMap<CUIPtrArray>& groups, LPCWSTR group, CControlUI* control);
  // Takes the control out of every option and hot-key group.
  void LeaveEveryGroup(CControlUI* control);

  // ---- Input (WindowManagerInput.cpp, WindowManagerKeyboard.cpp) --------
  // Controls and listeners may destroy the window, and the manager with it,
  // from inside any event or notification. Code that calls out to them
  // checks the life token afterwards and touches nothing once it expired.
  // Static: once the manager is gone even calling a member on it is wrong.
  static bool IsAlive(const std::weak_ptr<int>& token) { return !token.expired(); }
  // The message table; true when the message is handled.
  bool HandleByKind(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  TUIEvent MakeEvent(int kind, CControlUI* target) const;
  // False when the manager did not survive the event.
  bool SendEvent(CControlUI* target, TUIEvent& event);
  // Each answers whether the message is handled.
  bool OnMouseMove(POINT point);
  bool OnMouseHover(POINT point);
  bool OnMouseLeave();
  bool OnButtonDown(int kind, POINT point, WPARAM wparam, LPARAM lparam);
  bool OnLeftDoubleClick(POINT point, WPARAM wparam, LPARAM lparam);
  bool OnLeftButtonUp(POINT point, WPARAM wparam, LPARAM lparam);
  bool OnContextMenu(POINT point, WPARAM wparam);
  bool OnMouseWheel(POINT point, WPARAM wparam, LPARAM lparam);
  bool OnSetCursor(WPARAM wparam, LPARAM lparam);
  bool OnClose();
  void StartMouseTracking();
  void ShowTooltipFor(CControlUI* control);
  void HideTooltip();
  void SendKeyEvent(int kind, CControlUI* target, WCHAR key);
  bool OnKeyDown(WPARAM wparam);
  bool OnKeyUp(WPARAM wparam);
  bool OnChar(WPARAM wparam);
  bool OnAltShortcut(WCHAR key);
  // Whether the focused control is a rich edit that keeps Tab for itself.
  bool FocusKeepsTab() const;

  // ---- Notifications and timers (WindowManagerNotify.cpp, ...Timers.cpp) -
  // Both false when the manager did not survive the delivery.
  bool Deliver(TUINotify& notification);
  bool DeliverQueuedNotifications();
  void OnTimer(WPARAM wparam);
  TimerRecord* FindTimer(CControlUI* control, UINT number) const;
  // The next native identifier after the counter that no record of the
  // window holds, which the counter moves to; none when all are held.
  std::optional<UINT> FreeNativeTimerId();

  // ---- Tree, layout and painting (WindowManagerLayout.cpp, ...Paint.cpp) -
  void RegisterNames(CControlUI* subtree);
  void LayoutPass(bool layered);
  bool OnPaint(LRESULT& result);
  void PaintOrdinary(HDC image_dc);
  void PaintLayered(HDC image_dc);
  // The tree (and with `overlays` the overlay painters) into `dc`, clipped
  // to `area`.
  void PaintArea(HDC dc, const RECT& area, bool overlays);
  void OnSize();
  void OnPrintClient(HDC dc, LPARAM flags);
  void DeleteDelayedControls();
  // The off-screen image's bitmap at the client size (none for an empty
  // client).
  void FitOffscreenImageToClient();
  void DropBackBuffers();
  void DropLayeredBuffers();

  // The platform major version new managers take instead of asking; 0 asks.
  static DWORD& PlatformMajorVersionOverride();
  // The live managers, the control factories and the repaint pen back to
  // their initial state.
  static void ResetProcessState();

  void MakeDefaultFont();
  void FreeFonts();
  void FreeImages();
  void FreeResources();
  void FreeTimers();
  void FreeNativeObjects();

  // The native window and its drawing surfaces, the control tree and its
  // input state, window geometry and flags, the registries (listeners,
  // timers, filters, names, groups), then the resources controls share.
  HWND window_ = nullptr;
  int opacity_ = 255;
  HDC paint_dc_ = nullptr;  // the window's own context, released at the end
  DWORD* layered_pixels_ = nullptr;
  HDC back_dc_ = nullptr;
  HDC layered_dc_ = nullptr;
  HBITMAP back_bitmap_ = nullptr;
  HBITMAP layered_bitmap_ = nullptr;  // 32-bit bottom-up section
  HWND tooltip_window_ = nullptr;     // created on first use
  TTTOOLINFOW tool_{};                // the tooltip window's one tool
  bool show_repaints_ = false;
  std::unique_ptr<CControlUI> root_;
  CControlUI* focus_ = nullptr;
  CControlUI* hover_ = nullptr;
  CControlUI* pressed_ = nullptr;  // holds the mouse capture
  CControlUI* key_target_ = nullptr;
  POINT last_mouse_point_{-1, -1};
  CUISize minimum_track_size_;
  CUISize maximum_track_size_;
  CUISize initial_size_;
  CUIRect sizing_border_;
  LONG corner_rounding_[4] = {0, 0, 0, 0};  // c1 to c4 as written
  CUIRect caption_area_;
  UINT last_timer_id_ = 4096;
  bool first_layout_pending_ = true;
  bool layout_needed_ = false;
  bool focus_needed_ = false;
  const bool double_buffered_ = true;
  bool layered_ = false;
  bool tracking_mouse_ = false;
  bool capturing_ = false;
  bool virtual_window_names_ = false;
  bool active_ = false;
  bool close_on_escape_ = true;
  bool glass_frame_ = false;
  CUIRect frame_margins_;
  CUIPtrArray listeners_;                 // INotifyUI*
  TOwnedPtrArray<TimerRecord> timers_;
  CUIPtrArray pre_translate_filters_;     // IMessageFilterUI*
  CUIPtrArray message_filters_;           // IMessageFilterUI*
  CUIPtrArray overlay_painters_;          // CControlUI*
  TOwnedPtrArray<CControlUI> delayed_deletions_;
  TOwnedPtrArray<TUINotify> queued_notifications_;  // copies
  CUIStringMap name_map_{CUIStringMap::kDefaultBucketCount};        // CControlUI*
  TOwnedStringMap<CUIPtrArray> option_groups_;   // members not owned
  TOwnedStringMap<CUIPtrArray> hot_key_groups_;  // members not owned
  CWindowManagerUI* resource_parent_ = nullptr;
  DWORD disabled_text_color_ = 0xFFA7A6AA;
  DWORD default_text_color_ = 0xFF000000;
  DWORD link_text_color_ = 0xFF0000FF;
  DWORD link_hover_text_color_ = 0xFFD3215F;
  DWORD selected_back_color_ = 0xFFBAE4FF;
  SkinFont default_font_;
  TOwnedPtrArray<SkinFont> fonts_;
  TOwnedStringMap<SkinImage> images_;
  TOwnedStringMap<CUIString> default_attributes_;
  bool use_offscreen_image_ = true;
  std::unique_ptr<CUIImage> offscreen_image_ = std::make_unique<CUIImage>();
  bool shadow_ = false;
  CUIString shadow_image_;
  CUIRect shadow_border_;
  CUIString system_face_name_;
  CUIPtrArray accelerator_translators_;  // ITranslateAccelerator*

  // Bookkeeping of the fields above:
  CUIString tool_text_;  // the text tool_ points to
  // The off-screen image holds the whole picture: false while it is new.
  bool offscreen_image_complete_ = false;
  // Expires with the manager, so that code which called out to controls or
  // listeners can tell whether the manager still exists.
  std::shared_ptr<int> life_token_ = std::make_shared<int>(0);
};

}  // namespace SkinUI
