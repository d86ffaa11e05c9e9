// Keyboard input and the message loop's translation, driven by SendInput:
// key events for the focus, Tab travel and the rich-edit exception, Alt
// shortcuts with labels, which manager sees a child window's messages, the
// accelerator translators, the message filters, and the reflection of
// command, notify and control-colour messages to child windows.
#include <gtest/gtest.h>

#include "tests/ui/control/WindowManagerProbe.h"

namespace SkinUI::manager_test {
namespace {

// Records the messages offered to it and consumes those it is told to.
class RecordingFilter : public IMessageFilterUI {
 public:
  LRESULT FilterMessage(UINT message, WPARAM wparam, LPARAM /*lparam*/, bool& handled) override {
    seen.push_back({message, wparam});
    if (message == consume) {
      handled = true;
      return answer;
    }
    return 0;
  }
  struct Entry {
    UINT message;
    WPARAM wparam;
  };
  bool Saw(UINT message, WPARAM wparam) const {
    for (const Entry& entry : seen) {
      if (entry.message == message && entry.wparam == wparam) return true;
    }
    return false;
  }
  std::vector<Entry> seen;
  UINT consume = 0;
  LRESULT answer = 0;
};

class RecordingTranslator : public ITranslateAccelerator {
 public:
  HRESULT TranslateKeyMessage(const MSG* message) override {
    seen.push_back(message->message);
    return message->message == consume ? S_OK : S_FALSE;
  }
  std::vector<UINT> seen;
  UINT consume = 0;
};

// A plain child window class that records what reaches it and answers 7.
std::vector<MSG>& ChildLog() {
  static std::vector<MSG> log;
  return log;
}

LRESULT CALLBACK RecordingChildProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  ChildLog().push_back(MSG{hwnd, message, wparam, lparam, 0, {}});
  if (message >= 0x2000 && message < 0x3000) return 7;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

class ManagerKeyboardTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ChildLog().clear();
    ASSERT_TRUE(RegisterWindowClass(u"RecordingChild", RecordingChildProc));
    CreateManagedWindow();
  }

  HWND MakeChild(HWND parent, DWORD style = WS_CHILD | WS_VISIBLE) {
    return CreateWindowExW(0, u"RecordingChild", u"child", style, 200, 100, 50, 40, parent, nullptr, nullptr,
                           nullptr);
  }

  static bool ChildGot(HWND child, UINT message) {
    for (const MSG& entry : ChildLog()) {
      if (entry.hwnd == child && entry.message == message) return true;
    }
    return false;
  }

  // Three Tab stops in tree order and one control that is none.
  void AttachTabStops() {
    auto root = std::make_unique<ProbeRoot>();
    first_ = AddProbe(root.get(), "first", RECT{0, 0, 10, 10});
    AddProbe(root.get(), "plain", RECT{20, 0, 30, 10});
    second_ = AddProbe(root.get(), "second", RECT{40, 0, 50, 10});
    third_ = AddProbe(root.get(), "third", RECT{60, 0, 70, 10});
    for (ProbeControl* stop : {first_, second_, third_}) stop->SetBehavior(kBehaviorTabStop);
    Attach(std::move(root));
    PumpManaged();
  }

  ProbeControl* first_ = nullptr;
  ProbeControl* second_ = nullptr;
  ProbeControl* third_ = nullptr;
};

TEST_F(ManagerKeyboardTest, KeysGoToTheFocusAndTheKeyUpToTheControlThatHadTheKeyDown) {
  AttachTabStops();
  manager().SetFocus(first_);
  events_.clear();
  Key('K', true);
  PumpManaged();
  manager().SetFocus(second_);
  Key('K', false);
  PumpManaged();
  const std::vector<std::string> expected{"first:3", "first:5", "first:20", "second:21", "first:4"};
  EXPECT_EQ(Summary(events_), expected);
  EXPECT_EQ(events_[0].key, u'K');
  EXPECT_EQ(events_[1].key, u'k');
}

TEST_F(ManagerKeyboardTest, TabMovesTheFocusBackwardsAndWraps) {
  AttachTabStops();
  manager().SetFocus(second_);
  Tap(VK_TAB);
  PumpManaged();
  EXPECT_EQ(manager().Focus(), first_);
  Tap(VK_TAB);
  PumpManaged();
  EXPECT_EQ(manager().Focus(), third_);
  // Consumed: the focused controls never saw the Tab key.
  for (const Seen& seen : events_) EXPECT_NE(seen.kind, EventKeyDown);
}

TEST_F(ManagerKeyboardTest, TabStaysInARichEditThatWantsIt) {
  AttachTabStops();
  struct Case {
    LPCWSTR class_name;
    bool wants_tab;
    bool keeps_focus;
  };
  for (const Case& c : {Case{u"RichEditUI", true, true}, Case{u"RichEditUI", false, false},
                        Case{u"EditUI", true, false}}) {
    second_->SetClassNameForTest(c.class_name);
    second_->SetWantsTab(c.wants_tab);
    manager().SetFocus(second_);
    events_.clear();
    Tap(VK_TAB);
    PumpManaged();
    EXPECT_EQ(manager().Focus() == second_, c.keeps_focus) << Utf8(c.class_name) << " " << c.wants_tab;
    bool saw_tab = false;
    for (const Seen& seen : events_) saw_tab |= seen.kind == EventKeyDown && seen.key == VK_TAB;
    EXPECT_EQ(saw_tab, c.keeps_focus);
  }
}

TEST_F(ManagerKeyboardTest, AltKeyOfALabelSelectsTheNextControlOfTheWalk) {
  // The walk runs from the top, so the control after the label in the walk
  // comes before it among the children.
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* lonely = AddProbe(root.get(), "lonely", RECT{40, 0, 50, 10});
  ProbeControl* button = AddProbe(root.get(), "button", RECT{0, 0, 10, 10});
  ProbeControl* label = AddProbe(root.get(), "label", RECT{20, 0, 30, 10});
  label->SetClassNameForTest(u"LabelUI");
  label->SetAccessKey(u'N');
  lonely->SetClassNameForTest(u"LabelUI");
  lonely->SetAccessKey(u'Q');
  button->SetAccessKey(u'B');
  Attach(std::move(root));
  PumpManaged();

  NotifyRecorder recorder;
  manager().AddListener(&recorder);
  Key(VK_MENU, true);
  Tap('N');
  Key(VK_MENU, false);
  PumpManaged();
  EXPECT_EQ(manager().Focus(), button);
  EXPECT_EQ(button->actions, 1);
  EXPECT_EQ(label->actions, 0);
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"setfocus:button", "click:button"}));

  // A label with nothing after it in the walk selects nothing.
  Key(VK_MENU, true);
  Tap('Q');
  Key(VK_MENU, false);
  PumpManaged();
  EXPECT_EQ(button->actions, 1);
  EXPECT_EQ(lonely->actions, 0);

  // Any other control answers its own key, in either case.
  manager().SetFocus(nullptr);
  Key(VK_MENU, true);
  Tap('B');
  Key(VK_MENU, false);
  PumpManaged();
  EXPECT_EQ(manager().Focus(), button);
  EXPECT_EQ(button->actions, 2);
  manager().RemoveListener(&recorder);
}

TEST_F(ManagerKeyboardTest, SystemKeysReachTheFocusWithoutBeingConsumed) {
  AttachTabStops();
  manager().SetFocus(first_);
  RecordingFilter filter;
  manager().AddMessageFilter(&filter);
  events_.clear();
  Key(VK_MENU, true);
  Tap('Z');
  Key(VK_MENU, false);
  PumpManaged();
  bool sys_key = false;
  for (const Seen& seen : events_) sys_key |= seen.who == "first" && seen.kind == EventSysKey && seen.key == u'Z';
  EXPECT_TRUE(sys_key);
  // Not consumed: the window procedure got the key as well.
  EXPECT_TRUE(filter.Saw(WM_SYSKEYDOWN, 'Z'));
  manager().RemoveMessageFilter(&filter);
}

TEST_F(ManagerKeyboardTest, ChildWindowMessagesReachTheNearestAncestorsManager) {
  RecordingFilter filter;
  manager().AddPreTranslateFilter(&filter);
  HWND child = MakeChild(window());
  HWND grandchild = MakeChild(child);
  for (HWND target : {child, grandchild}) {
    filter.seen.clear();
    ::SetFocus(target);
    Tap('A');
    PumpManaged();
    EXPECT_TRUE(filter.Saw(WM_KEYDOWN, 'A'));
    EXPECT_TRUE(ChildGot(target, WM_KEYDOWN));
  }

  // A consuming filter keeps the key from the child.
  filter.consume = WM_KEYDOWN;
  ChildLog().clear();
  ::SetFocus(child);
  Tap('B');
  PumpManaged();
  EXPECT_FALSE(ChildGot(child, WM_KEYDOWN));
  EXPECT_TRUE(ChildGot(child, WM_KEYUP));
  filter.consume = 0;

  // An owned pop-up is not a child: its keys are not this manager's.
  HWND popup = CreateWindowExW(0, u"RecordingChild", u"popup", WS_POPUP | WS_VISIBLE, 500, 500, 50, 50, window(),
                               nullptr, nullptr, nullptr);
  HWND inside_popup = MakeChild(popup);
  filter.seen.clear();
  SetActiveWindow(popup);
  ::SetFocus(inside_popup);
  Tap('C');
  PumpManaged();
  EXPECT_TRUE(ChildGot(inside_popup, WM_KEYDOWN));
  EXPECT_FALSE(filter.Saw(WM_KEYDOWN, 'C'));
  manager().RemovePreTranslateFilter(&filter);
}

TEST_F(ManagerKeyboardTest, AcceleratorTranslatorsComeBeforeThePreTranslateFilters) {
  RecordingTranslator translator;
  RecordingFilter filter;
  manager().AddTranslator(&translator);
  manager().AddPreTranslateFilter(&filter);
  translator.consume = WM_KEYDOWN;
  Tap('D');
  PumpManaged();
  EXPECT_FALSE(filter.Saw(WM_KEYDOWN, 'D'));
  EXPECT_TRUE(filter.Saw(WM_KEYUP, 'D'));
  ASSERT_FALSE(translator.seen.empty());
  EXPECT_EQ(translator.seen.front(), static_cast<UINT>(WM_KEYDOWN));
  manager().RemoveTranslator(&translator);
  translator.seen.clear();
  Tap('D');
  PumpManaged();
  EXPECT_TRUE(translator.seen.empty());
  EXPECT_TRUE(filter.Saw(WM_KEYDOWN, 'D'));
  manager().RemovePreTranslateFilter(&filter);
}

TEST_F(ManagerKeyboardTest, MessageFilterThatHandlesAMessageAnswersForTheManager) {
  RecordingFilter ignoring;
  RecordingFilter answering;
  answering.consume = WM_USER + 5;
  answering.answer = 42;
  manager().AddMessageFilter(&ignoring);
  manager().AddMessageFilter(&answering);
  EXPECT_EQ(SendMessageW(window(), WM_USER + 5, 1, 2), 42);
  EXPECT_TRUE(ignoring.Saw(WM_USER + 5, 1));
  // Unhandled by the filters: the platform answers.
  EXPECT_EQ(SendMessageW(window(), WM_USER + 6, 0, 0), 0);
  EXPECT_TRUE(manager().RemoveMessageFilter(&answering));
  EXPECT_FALSE(manager().RemoveMessageFilter(&answering));
  EXPECT_EQ(SendMessageW(window(), WM_USER + 5, 1, 2), 0);
  manager().RemoveMessageFilter(&ignoring);
}

TEST_F(ManagerKeyboardTest, ChildWindowMessagesAreReflectedToTheirSender) {
  HWND child = MakeChild(window());
  struct Header {
    HWND from;
    UINT_PTR id;
    UINT code;
  } header{child, 3, 99};
  struct Case {
    UINT message;
    LPARAM lparam;
  };
  for (const Case& c : {Case{WM_COMMAND, reinterpret_cast<LPARAM>(child)},
                        Case{WM_CTLCOLOREDIT, reinterpret_cast<LPARAM>(child)},
                        Case{WM_CTLCOLORSTATIC, reinterpret_cast<LPARAM>(child)},
                        Case{WM_NOTIFY, reinterpret_cast<LPARAM>(&header)}}) {
    ChildLog().clear();
    EXPECT_EQ(SendMessageW(window(), c.message, 0x1234, c.lparam), 7) << c.message;
    ASSERT_EQ(ChildLog().size(), 1u) << c.message;
    EXPECT_EQ(ChildLog()[0].message, c.message + 0x2000);
    EXPECT_EQ(ChildLog()[0].wParam, 0x1234u);
    EXPECT_EQ(ChildLog()[0].lParam, c.lparam);
  }
  // Without a sender nothing is reflected; a notify is still answered.
  ChildLog().clear();
  EXPECT_EQ(SendMessageW(window(), WM_NOTIFY, 0, 0), 0);
  EXPECT_EQ(SendMessageW(window(), WM_COMMAND, 5, 0), 0);
  EXPECT_TRUE(ChildLog().empty());
}

}  // namespace
}  // namespace SkinUI::manager_test
