// CVerticalLayoutUI stacks its children from top to bottom. Children with a
// height keep it; those without share what is left, the last of them taking
// the remainder; each child's width is its declared width or fills the
// layout. Children taller together than the layout show its vertical scroll
// bar when it has one. A separator strip ("sepheight") lets the user drag
// the layout's own height. UI thread only.
#pragma once

#include "ui/control/BoxLayoutSeparator.h"
#include "ui/control/Container.h"

namespace SkinUI {

class CVerticalLayoutUI : public CContainerUI {
 public:
  CVerticalLayoutUI();

  // ---- CControlUI ---------------------------------------------------------------
  /* 3 */ LPCWSTR GetClassName() const override;
  // "VerticalLayout": the layout; then the container's answers.
  /* 4 */ LPVOID FindInterface(LPCWSTR name) override;
  // kBehaviorSetCursor while enabled with a separator.
  /* 5 */ UINT GetBehaviorFlags() const override;
  /* 13 */ void SetPosition(const RECT& rect) override;
  /* 72 */ void ReactToEvent(TUIEvent& event) override;
  // "sepheight", "sepimm", then the container's.
  /* 73 */ void ApplyAttribute(LPCWSTR name, LPCWSTR value) override;
  /* 81 */ void PaintOverlay(HDC dc, const RECT& paint) override;

  const CBoxLayoutSeparator& Separator() const { return separator_; }

 private:
  CBoxLayoutSeparator separator_;
};

}  // namespace SkinUI
