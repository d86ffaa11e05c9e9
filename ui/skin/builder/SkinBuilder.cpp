// CSkinBuilder: loading a layout and building its control tree.
#include "ui/skin/builder/SkinBuilder.h"

#include <algorithm>

#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/ControlAttributes.h"
#include "ui/control/WindowManager.h"
#include "ui/control/WindowManagerTypes.h"
#include "ui/skin/builder/BuildLimits.h"
#include "ui/skin/builder/ControlTable.h"
#include "ui/skin/builder/DialogBuilderCallback.h"
#include "ui/skin/builder/ElementAttributes.h"
#include "win32/kernel.h"
#include "win32/resource.h"

namespace SkinUI {

CSkinBuilder::CSkinBuilder() : place_{&own_budget_, 0, 1} {}

CSkinBuilder::CSkinBuilder(const Place& place) : place_(place) {}

CSkinBuilder::~CSkinBuilder() = default;

bool& CSkinBuilder::LanguageLoaded() {
  static bool loaded = false;
  return loaded;
}

std::unique_ptr<CControlUI> CSkinBuilder::Create(LPCWSTR layout, LPCWSTR resource_type,
                                                 IDialogBuilderCallback* callback, CWindowManagerUI* manager) {
  return Build(layout, resource_type, callback, manager, nullptr).owned;
}

CControlUI* CSkinBuilder::Create(LPCWSTR layout, LPCWSTR resource_type, IDialogBuilderCallback* callback,
                                 CWindowManagerUI* manager, CControlUI& parent) {
  return Build(layout, resource_type, callback, manager, &parent).first;
}

CSkinBuilder::LevelResult CSkinBuilder::Build(LPCWSTR layout, LPCWSTR resource_type,
                                              IDialogBuilderCallback* callback, CWindowManagerUI* manager,
                                              CControlUI* parent) {
  // A builder of its own starts every build with a full budget; a nested
  // one spends its includer's.
  if (place_.budget == &own_budget_) {
    own_budget_ = Budget{kMaxIncludesPerBuild, kMaxControlsPerBuild, kMaxResourceElementsPerBuild};
  }
  resource_type_ = nullptr;
  callback_ = callback;
  if (!Load(layout, resource_type)) return {};
  const CXmlNode root = document_.RootNode();
  if (!root.IsBound()) return {};
  if (manager != nullptr) {
    RegisterResources(root, *manager, parent);
    if (manager->Window() != nullptr && AttributeNameIs(root.ElementName(), u"Window") && root.HasAnyAttribute()) {
      ApplyWindowAttributes(root, *manager);
    }
  }
  return BuildChildren(root, parent, manager, place_.element_depth);
}

bool CSkinBuilder::Load(LPCWSTR layout, LPCWSTR resource_type) {
  if (layout == nullptr) return false;
  if (IS_INTRESOURCE(layout)) return LoadFromResource(layout, resource_type);
  if (layout[0] == u'<') return document_.LoadText(layout);
  return document_.LoadSkinFile(layout, XmlEncodingUtf8);
}

bool CSkinBuilder::LoadFromResource(LPCWSTR number, LPCWSTR resource_type) {
  HMODULE module = CWindowManagerUI::ResourceModule();
  HRSRC resource = FindResourceW(module, number, resource_type);
  if (resource == nullptr) return false;
  HGLOBAL loaded = LoadResource(module, resource);
  if (loaded == nullptr) return false;
  const void* bytes = LockResource(loaded);
  const DWORD size = SizeofResource(module, resource);
  const bool parsed = bytes != nullptr && document_.LoadBytes(bytes, size, XmlEncodingUtf8);
  FreeResource(loaded);
  if (parsed) resource_type_ = resource_type;
  return parsed;
}

CSkinBuilder::LevelResult CSkinBuilder::BuildChildren(CXmlNode node, CControlUI* parent, CWindowManagerUI* manager,
                                                      int depth) {
  LevelResult result;
  IContainerUI* container = nullptr;
  bool container_fetched = false;
  for (CXmlNode element = node.FirstChild(); element.IsBound(); element = element.NextSibling()) {
    LPCWSTR name = element.ElementName();
    if (IsResourceElement(name)) continue;
    if (AttributeNameIs(name, u"ChildLayout")) {
      Include(element, parent, manager, depth);
      continue;
    }
    if (depth > kMaxElementDepth || place_.budget->controls_left <= 0) continue;
    std::unique_ptr<CControlUI> control = MakeControl(name);
    if (control == nullptr) continue;
    --place_.budget->controls_left;
    // Children first, then the control's own attributes, then its parent:
    // adding registers its name with the manager (and initialises it), so
    // its attributes must have given it one. A control its parent refuses
    // just wasted them.
    if (element.HasChild()) BuildChildren(element, control.get(), manager, depth + 1);
    if (parent != nullptr && !container_fetched) {
      container = static_cast<IContainerUI*>(parent->FindInterface(u"IContainer"));
      container_fetched = true;
    }
    if (parent != nullptr && container == nullptr) return {};

    // Lent the manager while its attributes are applied, so that setters
    // reach the manager's fonts, images and colours; then detached again,
    // for its parent to attach (or AttachRoot, for a tree still being
    // built).
    CControlUI* made = control.get();
    if (manager != nullptr) made->AttachManager(manager, nullptr, false);
    ApplyAttributes(*made, element, manager);
    if (manager != nullptr) made->AttachManager(nullptr, nullptr, false);
    if (parent != nullptr) {
      if (!container->AddChild(made)) continue;
      control.release();
    }

    if (result.first == nullptr) {
      result.first = made;
      result.owned = std::move(control);
    }
    // Without a parent, the later controls of the level have no owner and
    // go with `control`.
  }
  return result;
}

void CSkinBuilder::Include(CXmlNode element, CControlUI* parent, CWindowManagerUI* manager, int depth) {
  LPCWSTR file = IncludedLayoutName(element);
  if (file == nullptr) return;
  LPCWSTR count_text = LastAttributeValue(element, u"count");
  const int count = std::clamp(count_text != nullptr ? ParseAttributeInteger(count_text) : 1, 0, kMaxIncludeCount);
  for (int i = 0; i < count && place_.budget->includes_left > 0; ++i) BuildNested(file, parent, manager, depth);
}

void CSkinBuilder::BuildNested(LPCWSTR layout, CControlUI* parent, CWindowManagerUI* manager, int depth) {
  if (place_.include_depth >= kMaxIncludeDepth || place_.budget->includes_left <= 0) return;
  --place_.budget->includes_left;
  // With a resource type the name is the decimal number of a resource.
  if (resource_type_ != nullptr) {
    const int number = ParseAttributeInteger(layout);
    if (number <= 0 || number > 0xFFFF) return;
    layout = MAKEINTRESOURCEW(number);
  }
  CSkinBuilder nested(Place{place_.budget, place_.include_depth + 1, depth});
  // Without a parent, what the nested builder made has no owner and goes
  // with its result.
  nested.Build(layout, resource_type_, callback_, manager, parent);
}

std::unique_ptr<CControlUI> CSkinBuilder::MakeControl(LPCWSTR element_name) {
  if (std::unique_ptr<CControlUI> control = MakeTableControl(element_name)) return control;
  const CUIPtrArray& factories = CWindowManagerUI::ControlFactories();
  for (int i = 0; i < factories.Count(); ++i) {
    auto factory = reinterpret_cast<ControlFactoryFunction>(factories.ItemAt(i));
    if (factory == nullptr) continue;
    if (CControlUI* control = factory(element_name)) return std::unique_ptr<CControlUI>(control);
  }
  if (callback_ != nullptr) return std::unique_ptr<CControlUI>(callback_->CreateCustomControl(element_name));
  return nullptr;
}

void CSkinBuilder::ApplyAttributes(CControlUI& control, CXmlNode element, CWindowManagerUI* manager) {
  if (manager != nullptr) {
    if (LPCWSTR defaults = manager->DefaultAttributesFor(element.ElementName())) control.ApplyAttributeString(defaults);
  }
  const int count = element.AttributeCount();
  for (int i = 0; i < count; ++i) control.ApplyAttribute(element.AttributeNameAt(i), element.AttributeValueAt(i));
}

}  // namespace SkinUI
