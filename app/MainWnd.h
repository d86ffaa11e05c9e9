// The launcher's main window until the skinned login window takes its place:
// a plain native window of class "GatrelWnd" whose close ends the program.
#pragma once

#include "ui/core/WindowWnd.h"

class CMainWnd : public SkinUI::CWindowWnd {
 public:
  CMainWnd() = default;
  ~CMainWnd() = default;

  // CWindowWnd
  LPCWSTR WindowClassName() const override;
  LRESULT ProcessMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};
