#include "ui/skin/builder/ControlTable.h"

#include "ui/control/Button.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/ControlAttributes.h"
#include "ui/control/HorizontalLayout.h"
#include "ui/control/Label.h"
#include "ui/control/ScrollBar.h"
#include "ui/control/Text.h"
#include "ui/control/VerticalLayout.h"

namespace SkinUI {

namespace {

template <class Control>
std::unique_ptr<CControlUI> Make() {
  return std::make_unique<Control>();
}

struct TableEntry {
  LPCWSTR element_name;
  std::unique_ptr<CControlUI> (*make)();
};

// One line per control class the framework has. The skins' other names
// (Edit, List, Combo, TreeNode and the rest) have no class here: like any
// unknown name they go to the factories and the callback.
constexpr TableEntry kTable[] = {
    {u"Control", Make<CControlUI>},
    {u"Container", Make<CContainerUI>},
    {u"Label", Make<CLabelUI>},
    {u"Button", Make<CButtonUI>},
    {u"Text", Make<CTextUI>},
    {u"VerticalLayout", Make<CVerticalLayoutUI>},
    {u"HorizontalLayout", Make<CHorizontalLayoutUI>},
    {u"ScrollBar", Make<CScrollBarUI>},
};

}  // namespace

std::unique_ptr<CControlUI> MakeTableControl(LPCWSTR element_name) {
  if (element_name == nullptr) return nullptr;
  for (const TableEntry& entry : kTable) {
    if (AttributeNameIs(element_name, entry.element_name)) return entry.make();
  }
  return nullptr;
}

}  // namespace SkinUI
