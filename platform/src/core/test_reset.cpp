/*
 * Returns the shared core state to its starting values and makes the calling thread the UI thread.
 */
#include <mutex>

#include "core/core_state.h"
#include "win32/test_hooks.h"

namespace plat {

void BindUiThreadForTest() { BindUiThread(); }

void ResetWindowSystemForTest() {
  BindUiThread();
  CoreState& core = Core();
  std::vector<std::shared_ptr<Window>> windows;
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    // These copies keep the records alive past the handle table's clearing, so none is freed under
    // the mutex.
    windows = core.handles.All();
  }
  // Tree links are raw pointers, so they are cut before the records go.
  for (const auto& window : windows) {
    window->display.reset();
    window->surface.reset();
    window->children.clear();
    window->parent = nullptr;
    window->owner = nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(core.mutex);
    core.handles.Clear();
    core.queue.Clear();
    core.cursor_for_posts = POINT{0, 0};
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
}

}  // namespace plat
