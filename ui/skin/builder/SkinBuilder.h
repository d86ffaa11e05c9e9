// CSkinBuilder: a layout of the skin (markup) into a control tree. It
// registers the layout's resources (images, fonts, default attribute lists,
// language texts) with a window manager, applies the root Window element's
// attributes to it, and makes one control per element, children before
// their parent's own attributes, each added to the control of its parent
// element once its own attributes are applied. Included layouts (ChildLayout, Language) are built by nested
// builders that share this one's bounds (BuildLimits.h). UI thread only.
#pragma once

#include <memory>

#include "ui/skin/XmlDocument.h"
#include "ui/skin/XmlNode.h"
#include "win32/types.h"

namespace SkinUI {

class CControlUI;
class CWindowManagerUI;
class IDialogBuilderCallback;
struct SkinBuilderTesting;

class CSkinBuilder {
 public:
  CSkinBuilder();
  ~CSkinBuilder();
  CSkinBuilder(const CSkinBuilder&) = delete;
  CSkinBuilder& operator=(const CSkinBuilder&) = delete;

  // `layout` is a program resource number below 65536 (MAKEINTRESOURCEW) of
  // `resource_type`, read from the process settings' resource module; a
  // text beginning with "<", parsed as it stands; or the name of a skin
  // file, read as UTF-8. Null when the layout cannot be loaded or parsed
  // (nothing is then registered or made).
  //
  // Without a parent: the first control made at the top level, owned by the
  // caller; further top-level controls have no one to own them and are
  // deleted. `manager` (may be null) gets the resources and window
  // attributes; the controls come back detached from it, for AttachRoot.
  std::unique_ptr<CControlUI> Create(LPCWSTR layout, LPCWSTR resource_type, IDialogBuilderCallback* callback,
                                     CWindowManagerUI* manager);
  // Under `parent`, which owns every control added to it; the first of
  // them, not owned. Null when nothing was added, or when `parent` is no
  // container. The controls keep the manager and parent that adding gave
  // them.
  CControlUI* Create(LPCWSTR layout, LPCWSTR resource_type, IDialogBuilderCallback* callback,
                     CWindowManagerUI* manager, CControlUI& parent);

 private:
  friend struct SkinBuilderTesting;

  // What a build and the builds it includes share.
  struct Budget {
    int includes_left;
    int controls_left;
    int resources_left;
  };
  // Where a builder stands in a chain of includes.
  struct Place {
    Budget* budget;
    int include_depth;
    int element_depth;  // of the top-level elements
  };
  // The first control made at one level: added to a parent (not owned), or
  // kept while there is no parent.
  struct LevelResult {
    CControlUI* first = nullptr;
    std::unique_ptr<CControlUI> owned;
  };

  // A nested builder, continuing `place`.
  explicit CSkinBuilder(const Place& place);

  LevelResult Build(LPCWSTR layout, LPCWSTR resource_type, IDialogBuilderCallback* callback,
                    CWindowManagerUI* manager, CControlUI* parent);
  bool Load(LPCWSTR layout, LPCWSTR resource_type);
  bool LoadFromResource(LPCWSTR number, LPCWSTR resource_type);

  // The root's direct children that are resource elements
  // (SkinBuilderResources.cpp); among controls they are skipped. Each but
  // Language spends the build's budget of them.
  static bool IsResourceElement(LPCWSTR name);
  void RegisterResources(CXmlNode root, CWindowManagerUI& manager, CControlUI* parent);
  void LoadLanguage(CXmlNode element, CWindowManagerUI& manager, CControlUI* parent);
  // The root Window element's attributes (SkinBuilderWindow.cpp).
  static void ApplyWindowAttributes(CXmlNode root, CWindowManagerUI& manager);

  // The children of `node`, at `depth`, added to `parent` (may be null).
  LevelResult BuildChildren(CXmlNode node, CControlUI* parent, CWindowManagerUI* manager, int depth);
  // A ChildLayout element: its layout built "count" times in place.
  void Include(CXmlNode element, CControlUI* parent, CWindowManagerUI* manager, int depth);
  // Builds `layout` with a nested builder at `depth`; what it makes goes to
  // `parent`, or is deleted without one.
  void BuildNested(LPCWSTR layout, CControlUI* parent, CWindowManagerUI* manager, int depth);
  // The table, then the control factories, then the callback.
  std::unique_ptr<CControlUI> MakeControl(LPCWSTR element_name);
  static void ApplyAttributes(CControlUI& control, CXmlNode element, CWindowManagerUI* manager);

  // Whether a Language element was processed in this process.
  static bool& LanguageLoaded();

  CXmlDocument document_;
  IDialogBuilderCallback* callback_ = nullptr;
  // Set when the layout came from a program resource: nested layouts come
  // from resources of this type too.
  LPCWSTR resource_type_ = nullptr;
  Budget own_budget_{};
  Place place_{};
};

}  // namespace SkinUI
