// CNotifyPump routes notifications to handler operations of the class that
// derives from it, through a chain of static notification maps keyed by
// notification type and sender name.
//
// A class declares its map with SKINUI_DECLARE_NOTIFY_MAP() in its body and
// defines it in its source file:
//
//   SKINUI_BEGIN_NOTIFY_MAP(CMyWnd, WindowImplBase)
//     SKINUI_NOTIFY_ON(u"click", u"btn_ok", OnOkClick)        // (TUINotify&)
//     SKINUI_NOTIFY_ON_PARAMS(u"timer", u"", OnTimerParams)   // (WPARAM, LPARAM)
//   SKINUI_END_NOTIFY_MAP()
#pragma once

#include "ui/core/UINotify.h"
#include "ui/core/UIString.h"

namespace SkinUI {

class CNotifyPump;

enum NotifyHandlerKind : UINT {
  kNotifyMapEnd = 0,
  kNotifyHandlerParams = 1,  // handler(wParam, lParam)
  kNotifyHandlerRecord = 2,  // handler(TUINotify&)
};

using NotifyHandlerParams = void (CNotifyPump::*)(WPARAM, LPARAM);
using NotifyHandlerRecord = void (CNotifyPump::*)(TUINotify&);

struct NotifyMapEntry {
  CUIString type;          // compared case-sensitively
  CUIString control_name;  // empty answers every sender
  UINT kind;               // a NotifyHandlerKind: which of the two handlers is set
  NotifyHandlerParams params_handler;
  NotifyHandlerRecord record_handler;
};

struct NotifyMap {
  const NotifyMap* (*base_map)();  // null at the root
  const NotifyMapEntry* entries;   // ended by an entry of kind 0
};

class CNotifyPump {
 public:
  // Slot 0: the map of the most derived class that declares one.
  virtual const NotifyMap* NotificationMap() const;

  // Calls the handler that the map chain gives for the notification; false
  // when no map has one.
  bool DispatchNotification(TUINotify& notification);

  static const NotifyMap* OwnNotificationMap();

 protected:
  ~CNotifyPump() = default;
};

}  // namespace SkinUI

#define SKINUI_DECLARE_NOTIFY_MAP()                                \
 public:                                                           \
  static const ::SkinUI::NotifyMap* OwnNotificationMap();          \
  const ::SkinUI::NotifyMap* NotificationMap() const override;

#define SKINUI_BEGIN_NOTIFY_MAP(Class, Base)                                                    \
  const ::SkinUI::NotifyMap* Class::NotificationMap() const { return OwnNotificationMap(); }    \
  const ::SkinUI::NotifyMap* Class::OwnNotificationMap() {                                      \
    using ThisClass = Class;                                                                    \
    static const ::SkinUI::NotifyMap* (*const base_map)() = &Base::OwnNotificationMap;          \
    static const ::SkinUI::NotifyMapEntry entries[] = {

#define SKINUI_NOTIFY_ON(type, name, handler)                                                   \
  {type, name, ::SkinUI::kNotifyHandlerRecord, nullptr,                                         \
   static_cast<::SkinUI::NotifyHandlerRecord>(&ThisClass::handler)},

#define SKINUI_NOTIFY_ON_PARAMS(type, name, handler)                                            \
  {type, name, ::SkinUI::kNotifyHandlerParams,                                                  \
   static_cast<::SkinUI::NotifyHandlerParams>(&ThisClass::handler), nullptr},

#define SKINUI_END_NOTIFY_MAP()                                                                 \
  {u"", u"", ::SkinUI::kNotifyMapEnd, nullptr, nullptr}};                                                \
    static const ::SkinUI::NotifyMap map{base_map, entries};                                    \
    return &map;                                                                                \
  }
