// The launcher's entry point, called by the platform's process entry: it
// prepares the process, shows the main window, runs the one message loop and
// tears everything down again. Arguments are ignored.
#include <memory>

#include "app/MainWnd.h"
#include "ui/core/MessageLoop.h"
#include "ui/control/WindowManager.h"
#include "win32/ole.h"
#include "win32/win32.h"

int wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  OleInitialize(nullptr);  // a failure shows later, in the parts that need OLE
  SkinUI::CWindowManagerUI::SetModuleInstance(instance);

  auto main_window = std::make_unique<CMainWnd>();
  main_window->CreateNativeWindow(nullptr, main_window->WindowClassName(), WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr);
  main_window->CenterOnOwner();
  SetWindowTextW(main_window->NativeHandle(), u"Velmora");
  main_window->ShowOrHide(true, true);

  SkinUI::RunMessageLoop();

  SkinUI::CWindowManagerUI::CloseSkinArchive();
  if (IsWindow(main_window->NativeHandle())) DestroyWindow(main_window->NativeHandle());
  main_window.reset();
  OleUninitialize();
  return 0;
}
