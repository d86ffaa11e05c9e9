// CSkinBuilder: the resource elements among the root's direct children.
// Each reads its attributes in written order (ElementAttributes.h), so that
// a repeated attribute counts with its last value.
#include <algorithm>

#include "ui/control/ControlAttributes.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/BuildLimits.h"
#include "ui/skin/builder/ElementAttributes.h"
#include "ui/skin/builder/SkinBuilder.h"

namespace SkinUI {

namespace {

void RegisterImage(CXmlNode element, CWindowManagerUI& manager) {
  LPCWSTR name = nullptr;
  LPCWSTR resource_type = nullptr;
  DWORD mask = 0;
  ForEachAttribute(element, [&](LPCWSTR attribute, LPCWSTR value) {
    if (AttributeNameIs(attribute, u"name")) {
      name = value;
    } else if (AttributeNameIs(attribute, u"restype")) {
      resource_type = value;
    } else if (AttributeNameIs(attribute, u"mask")) {
      mask = ParseAttributeColor(value);
    }
  });
  if (name != nullptr) manager.RegisterImage(name, resource_type, mask);
}

void RegisterFont(CXmlNode element, CWindowManagerUI& manager) {
  LPCWSTR face = nullptr;
  int size = 12;
  bool bold = false;
  bool underline = false;
  bool italic = false;
  bool replaces_default = false;
  ForEachAttribute(element, [&](LPCWSTR attribute, LPCWSTR value) {
    if (AttributeNameIs(attribute, u"name")) {
      face = value;
    } else if (AttributeNameIs(attribute, u"size")) {
      size = ParseAttributeInteger(value);
    } else if (AttributeNameIs(attribute, u"bold")) {
      bold = ParseAttributeBoolean(value);
    } else if (AttributeNameIs(attribute, u"underline")) {
      underline = ParseAttributeBoolean(value);
    } else if (AttributeNameIs(attribute, u"italic")) {
      italic = ParseAttributeBoolean(value);
    } else if (AttributeNameIs(attribute, u"default")) {
      replaces_default = ParseAttributeBoolean(value);
    }
  });
  if (face == nullptr) return;
  size = std::clamp(size, 0, kMaxFontSize);
  manager.RegisterFont(face, size, bold, underline, italic);
  if (replaces_default) manager.ReplaceDefaultFont(size, bold, underline, italic);
}

// Default lists and language texts: a name and a value.
template <class Register>
void RegisterNamedValue(CXmlNode element, Register register_value) {
  LPCWSTR name = nullptr;
  LPCWSTR value = u"";
  ForEachAttribute(element, [&](LPCWSTR attribute, LPCWSTR text) {
    if (AttributeNameIs(attribute, u"name")) {
      name = text;
    } else if (AttributeNameIs(attribute, u"value")) {
      value = text;
    }
  });
  if (name != nullptr) register_value(name, value);
}

}  // namespace

bool CSkinBuilder::IsResourceElement(LPCWSTR name) {
  return AttributeNameIs(name, u"Image") || AttributeNameIs(name, u"Font") || AttributeNameIs(name, u"Default") ||
         AttributeNameIs(name, u"lang");
}

void CSkinBuilder::RegisterResources(CXmlNode root, CWindowManagerUI& manager, CControlUI* parent) {
  for (CXmlNode element = root.FirstChild(); element.IsBound(); element = element.NextSibling()) {
    LPCWSTR name = element.ElementName();
    if (IsResourceElement(name)) {
      if (place_.budget->resources_left <= 0) continue;
      --place_.budget->resources_left;
    }
    if (AttributeNameIs(name, u"Image")) {
      RegisterImage(element, manager);
    } else if (AttributeNameIs(name, u"Font")) {
      RegisterFont(element, manager);
    } else if (AttributeNameIs(name, u"Default")) {
      RegisterNamedValue(element, [&manager](LPCWSTR element_name, LPCWSTR attributes) {
        manager.RegisterDefaultAttributes(element_name, attributes);
      });
    } else if (AttributeNameIs(name, u"Language")) {
      LoadLanguage(element, manager, parent);
    } else if (AttributeNameIs(name, u"lang")) {
      RegisterNamedValue(element, [](LPCWSTR key, LPCWSTR text) { CWindowManagerUI::RegisterLanguageText(key, text); });
    }
  }
}

void CSkinBuilder::LoadLanguage(CXmlNode element, CWindowManagerUI& manager, CControlUI* parent) {
  if (LanguageLoaded()) return;
  LPCWSTR file = IncludedLayoutName(element);
  if (file == nullptr) return;
  // Set before the file is built, so that a Language element inside it
  // loads nothing either.
  LanguageLoaded() = true;
  BuildNested(file, parent, &manager, place_.element_depth);
}

}  // namespace SkinUI
