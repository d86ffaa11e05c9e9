/*
 * Gives the window manager tests controls that log what happens to them. Probes and the root
 * append the events they receive to a log before handling them, and they count layouts and paints.
 * They paint plain colours, so a pixel tells who drew it. The recorder turns notifications into
 * short lines, and the fixture helpers build the tree and share one event log among its probes.
 */
#include "tests/ui/control/WindowManagerProbe.h"

#include <algorithm>

namespace SkinUI::manager_test {

std::vector<std::string> Summary(const std::vector<Seen>& seen, const std::vector<int>& kinds) {
  std::vector<std::string> lines;
  for (const Seen& entry : seen) {
    // An empty list of kinds lets all entries through.
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), entry.kind) == kinds.end()) continue;
    lines.push_back(entry.who + ":" + std::to_string(entry.kind));
  }
  return lines;
}

ProbeControl::ProbeControl(std::vector<Seen>* log, std::string who, const RECT& place)
    : log_(log), who_(std::move(who)) {
  // Widens the name character by character, which is right for ASCII names only.
  SetControlName(std::u16string(who_.begin(), who_.end()).c_str());
  SetFloating(true);
  // The place becomes an offset and a size: (10, 10)-(60, 40) gives offset (10, 10) and 50 x 30.
  SetFloatOffset(place.left, place.top);
  SetDeclaredWidth(place.right - place.left);
  SetDeclaredHeight(place.bottom - place.top);
}

LPVOID ProbeControl::FindInterface(LPCWSTR name) {
  if (wants_tab_ && CUIString(kWantsTabInterface) == name) return this;
  return CControlUI::FindInterface(name);
}

bool ProbeControl::PerformAction() {
  // A refused action is neither counted nor announced.
  if (!CControlUI::PerformAction()) return false;
  ++actions;
  if (GetWindowManager() != nullptr) GetWindowManager()->SendNotify(this, u"click", 0, 0, false);
  return true;
}

ProbeControl::~ProbeControl() {
  if (deleted != nullptr) *deleted = true;
}

void ProbeControl::SetPosition(const RECT& rect) {
  ++positions;
  CControlUI::SetPosition(rect);
  // Called after the base class, so the callback sees the new position.
  if (on_position) on_position(*this);
}

void ProbeControl::ReactToEvent(TUIEvent& event) {
  if (log_ != nullptr) {
    log_->push_back(Seen{who_, event.kind, event.mouse_point, event.key, event.key_state, event.wparam, event.lparam,
                         event.sender});
  }
  // A release outside the control is logged but does not click.
  if (clicks_ && event.kind == EventButtonUp && PtInRect(&GetPosition(), event.mouse_point)) PerformAction();
  CControlUI::ReactToEvent(event);
}

void FillPart(HDC dc, const RECT& area, const RECT& paint, COLORREF colour) {
  RECT part{};
  // Painting stays inside the update: area (10, 10)-(60, 40) with paint (40, 15)-(80, 35) fills
  // (40, 15)-(60, 35).
  if (!IntersectRect(&part, &paint, &area)) return;
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &part, brush);
  DeleteObject(brush);
}

void ProbeControl::Paint(HDC dc, const RECT& paint) {
  ++paints;
  if (has_fill_) FillPart(dc, GetPosition(), paint, fill_);
}

void ProbeControl::PaintOverlay(HDC dc, const RECT& paint) {
  if (has_overlay_fill_) FillPart(dc, GetPosition(), paint, overlay_fill_);
}

void ProbeRoot::SetPosition(const RECT& rect) {
  ++positions;
  CContainerUI::SetPosition(rect);
  if (on_position) on_position(*this);
}

void ProbeRoot::Paint(HDC dc, const RECT& paint) {
  ++paints;
  // The fill goes before the children, or it would cover them.
  if (has_fill_) FillPart(dc, GetPosition(), paint, fill_);
  CContainerUI::Paint(dc, paint);
}

void ProbeRoot::ReactToEvent(TUIEvent& event) {
  if (events != nullptr) {
    events->push_back(Seen{"root", event.kind, event.mouse_point, event.key, event.key_state, event.wparam,
                           event.lparam, event.sender});
  }
  CContainerUI::ReactToEvent(event);
}

void NotifyRecorder::Notify(TUINotify& notification) {
  // With a sender chosen, focus notifications are dropped even when they come from it.
  if (only_from != nullptr &&
      (notification.sender != only_from || notification.type == u"setfocus" || notification.type == u"killfocus")) {
    return;
  }
  std::string line = Utf8(notification.type) + ":";
  if (notification.sender != nullptr) line += Utf8(notification.sender->GetControlName());
  seen.push_back(line);
  records.push_back(notification);
  if (on_notify) on_notify(notification);
}

ProbeControl* ManagerTest::AddProbe(CContainerUI* parent, const std::string& who, const RECT& place) {
  auto* probe = new ProbeControl(&events_, who, place);
  EXPECT_TRUE(parent->AddChild(probe));
  return probe;
}

ProbeRoot* ManagerTest::CreateWindowWithTwoProbes() {
  CreateManagedWindow();
  auto root = std::make_unique<ProbeRoot>();
  a_ = AddProbe(root.get(), "a", RECT{10, 10, 60, 40});
  b_ = AddProbe(root.get(), "b", RECT{70, 10, 120, 40});
  return Attach(std::move(root));
}

}  // namespace SkinUI::manager_test
