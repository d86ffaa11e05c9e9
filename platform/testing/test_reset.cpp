#include <mutex>

#include "comctl/common_control_classes.h"
#include "core/core_state.h"
#include "core/window_dc_provider.h"
#include "platform/testing/test_hooks.h"

namespace plat {

void BindUiThreadForTest() { BindUiThread(); }

void ResetWindowSystemForTest() {
  BindUiThread();
  CoreState& core = Core();
  // Out of the table under the lock, let go after it, as DestroyWindow does.
  std::vector<std::shared_ptr<Window>> windows;
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    windows = core.handles.Clear();
    core.queue.Clear();
    core.cursor_for_posts = POINT{0, 0};
  }
  for (const auto& window : windows) {
    window->display.reset();
    window->surface.reset();
    window->children.clear();
    window->parent = nullptr;
    window->owner = nullptr;
  }
  windows.clear();
  core.desktop.reset();
  core.classes.Clear();
  core.active = nullptr;
  core.focus = nullptr;
  core.capture = nullptr;
  core.input = InputState{};
  core.timers.Clear();
  core.hooks.Clear();
  core.dcs.Clear();
  core.cursor = nullptr;
  core.default_placements = 0;
  core.in_move_size_loop = false;
  // What the program has before wWinMain: the GDI's window contexts (a
  // test may have installed its own provider, or none) and the common
  // control classes.
  InstallGdiWindowDcProvider();
  RegisterCommonControlClasses();
}

}  // namespace plat
