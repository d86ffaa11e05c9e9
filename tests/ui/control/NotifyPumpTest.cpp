#include "ui/control/NotifyPump.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/control/Control.h"

namespace SkinUI {
namespace {

// Records which handler ran, so each case can name the entry it expects.
class RecordingPump : public CNotifyPump {
 public:
  std::string called;
  WPARAM seen_wparam = 0;
  LPARAM seen_lparam = 0;

  void OnAnyClickFirst(TUINotify&) { called = "any-first"; }
  void OnAnyClickLast(TUINotify&) { called = "any-last"; }
  void OnOkClick(TUINotify&) { called = "ok"; }
  void OnTimer(WPARAM wparam, LPARAM lparam) {
    called = "timer";
    seen_wparam = wparam;
    seen_lparam = lparam;
  }
  void OnBaseSelect(TUINotify&) { called = "base-select"; }

  SKINUI_DECLARE_NOTIFY_MAP()
};

SKINUI_BEGIN_NOTIFY_MAP(RecordingPump, CNotifyPump)
  SKINUI_NOTIFY_ON(u"click", u"", OnAnyClickFirst)
  SKINUI_NOTIFY_ON(u"click", u"btn_ok", OnOkClick)
  SKINUI_NOTIFY_ON(u"click", u"", OnAnyClickLast)
  SKINUI_NOTIFY_ON_PARAMS(u"timer", u"", OnTimer)
  SKINUI_NOTIFY_ON(u"selectchanged", u"", OnBaseSelect)
SKINUI_END_NOTIFY_MAP()

// A derived class whose own map is searched first and falls back to its base's.
class DerivedPump : public RecordingPump {
 public:
  void OnDerivedCancel(TUINotify&) { called = "derived-cancel"; }
  SKINUI_DECLARE_NOTIFY_MAP()
};

SKINUI_BEGIN_NOTIFY_MAP(DerivedPump, RecordingPump)
  SKINUI_NOTIFY_ON(u"click", u"btn_cancel", OnDerivedCancel)
SKINUI_END_NOTIFY_MAP()

struct DispatchCase {
  const char16_t* type;
  const char16_t* sender;  // null: a notification without sender
  bool dispatched;
  const char* handler;
};

class NotifyPumpDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(NotifyPumpDispatch, PicksTheEntryTheMapChainGives) {
  const DispatchCase& c = GetParam();
  DerivedPump pump;
  CControlUI sender;
  TUINotify notification;
  notification.type = c.type;
  if (c.sender != nullptr) {
    sender.SetControlName(c.sender);
    notification.sender = &sender;
  }
  EXPECT_EQ(pump.DispatchNotification(notification), c.dispatched);
  EXPECT_EQ(pump.called, c.handler);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotifyPumpDispatch,
    ::testing::Values(
        // The named entry wins over an empty-name entry that comes before it.
        DispatchCase{u"click", u"btn_ok", true, "ok"},
        // Without a named match the last empty-name entry is taken.
        DispatchCase{u"click", u"btn_other", true, "any-last"},
        // A sender without a name equals the first empty-name entry's name.
        DispatchCase{u"click", nullptr, true, "any-first"},
        // Names compare case-sensitively.
        DispatchCase{u"click", u"BTN_OK", true, "any-last"},
        // The derived map is searched first...
        DispatchCase{u"click", u"btn_cancel", true, "derived-cancel"},
        // ...and the base map only when the derived one yields nothing.
        DispatchCase{u"selectchanged", u"list", true, "base-select"},
        // Types compare case-sensitively too; an unknown type reaches no handler.
        DispatchCase{u"Click", u"btn_ok", false, ""},
        DispatchCase{u"itemclick", u"btn_ok", false, ""}));

TEST(NotifyPump, ParameterHandlerReceivesWParamAndLParam) {
  RecordingPump pump;
  TUINotify notification;
  notification.type = u"timer";
  notification.wparam = 7;
  notification.lparam = -3;
  ASSERT_TRUE(pump.DispatchNotification(notification));
  EXPECT_EQ(pump.called, "timer");
  EXPECT_EQ(pump.seen_wparam, 7u);
  EXPECT_EQ(pump.seen_lparam, -3);
}

TEST(NotifyPump, BarePumpHandlesNothing) {
  struct Bare : CNotifyPump {} pump;
  TUINotify notification;
  notification.type = u"click";
  EXPECT_FALSE(pump.DispatchNotification(notification));
}

}  // namespace
}  // namespace SkinUI
