// CHorizontalLayoutUI places its children from left to right. Children with
// a width keep it; those without share what is left, the last of them taking
// the remainder; each child's height is its declared height or fills the
// layout. A separator strip ("sepwidth") lets the user drag the layout's own
// width. UI thread only.
#pragma once

#include "ui/control/BoxLayoutSeparator.h"
#include "ui/control/Container.h"

namespace SkinUI {

class CHorizontalLayoutUI : public CContainerUI {
 public:
  CHorizontalLayoutUI();

  // ---- CControlUI ---------------------------------------------------------------
  /* 3 */ LPCWSTR GetClassName() const override;
  // "HorizontalLayout": the layout; then the container's answers.
  /* 4 */ LPVOID FindInterface(LPCWSTR name) override;
  // kBehaviorSetCursor while enabled with a separator.
  /* 5 */ UINT GetBehaviorFlags() const override;
  /* 13 */ void SetPosition(const RECT& rect) override;
  /* 72 */ void ReactToEvent(TUIEvent& event) override;
  // "sepwidth", "sepimm", then the container's.
  /* 73 */ void ApplyAttribute(LPCWSTR name, LPCWSTR value) override;
  /* 81 */ void PaintOverlay(HDC dc, const RECT& paint) override;

  const CBoxLayoutSeparator& Separator() const { return separator_; }

 private:
  CBoxLayoutSeparator separator_;
};

}  // namespace SkinUI
