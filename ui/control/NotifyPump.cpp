/*
 * Routes a notification to a handler through static tables, starting at the map the virtual
 * NotificationMap returns and following base_map towards the root. A match in a nearer map hides
 * the maps behind it, so a derived entry for any sender beats a base entry that names the sender.
 */
#include "ui/control/NotifyPump.h"

#include "ui/control/Control.h"

namespace SkinUI {

namespace {

// Within one map: the first entry for the type that names the sender wins at
// once; otherwise the last entry for the type with an empty name.
const NotifyMapEntry* FindEntry(const NotifyMap& map, const TUINotify& notification,
                                const CUIString& sender_name) {
  const NotifyMapEntry* any_sender = nullptr;
  for (const NotifyMapEntry* entry = map.entries; entry->kind != kNotifyMapEnd; ++entry) {
    if (entry->type != notification.type.Data()) continue;
    // A missing or unnamed sender has an empty name, which equals an empty control_name here, so
    // for it the first such entry wins instead of the last.
    if (entry->control_name == sender_name.Data()) return entry;
    if (entry->control_name.IsEmpty()) any_sender = entry;
  }
  return any_sender;
}

}  // namespace

const NotifyMap* CNotifyPump::OwnNotificationMap() {
  // The root holds just the end marker, so it adds no handler, and its null base_map ends the
  // walk.
  static const NotifyMapEntry entries[] = {{u"", u"", kNotifyMapEnd, nullptr, nullptr}};
  static const NotifyMap map{nullptr, entries};
  return &map;
}

const NotifyMap* CNotifyPump::NotificationMap() const { return OwnNotificationMap(); }

bool CNotifyPump::DispatchNotification(TUINotify& notification) {
  const CUIString sender_name =
      notification.sender != nullptr ? notification.sender->GetControlName() : CUIString();
  for (const NotifyMap* map = NotificationMap(); map != nullptr;
       map = map->base_map != nullptr ? map->base_map() : nullptr) {
    const NotifyMapEntry* entry = FindEntry(*map, notification, sender_name);
    if (entry == nullptr) continue;
    switch (entry->kind) {
      // Handlers return nothing and so cannot decline: once one has run, base maps are not
      // searched.
      case kNotifyHandlerParams:
        (this->*entry->params_handler)(notification.wparam, notification.lparam);
        return true;
      case kNotifyHandlerRecord:
        (this->*entry->record_handler)(notification);
        return true;
      default:
        return false;
    }
  }
  return false;
}

}  // namespace SkinUI
