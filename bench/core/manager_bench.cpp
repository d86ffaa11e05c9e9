// The window manager's layout pass and both paint paths over a tree of
// 2,000 controls on the headless display: a full layout, an incremental
// layout after one control asks for it, a full ordinary-path paint and a
// layered-path paint of a 200 x 200 update rectangle.
//
// The paints also run with the other update size and at a quarter and four
// times the window area, so that the table shows which costs follow the
// window and which follow the update rectangle; the ratios after the table
// compare them. The tree is the same at every window size (cells of a fixed
// size in the top-left corner, within the smallest window) and the update
// rectangle lies over the same cells, so that comparing window sizes
// measures what the window's size itself costs.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "tests/support/TestHooks.h"
#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/framework/ManagedWindow.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "win32/win32.h"

namespace {

using SkinUI::CContainerUI;
using SkinUI::CControlUI;
using SkinUI::CWindowManagerUI;

constexpr int kControls = 2000;
constexpr int kRows = 40;
constexpr int kCells = kControls - 1 - kRows;
constexpr int kColumns = (kCells + kRows - 1) / kRows;
constexpr int kCellWidth = 19;
constexpr int kCellHeight = 13;
constexpr int kUpdateSide = 200;
// The 200 x 200 update lies centred over the cells.
constexpr POINT kCellsCentre{kColumns * kCellWidth / 2, kRows * kCellHeight / 2};
static_assert(kColumns * kCellWidth <= 960 && kRows * kCellHeight <= 540, "the cells fit the smallest window");

// An update costs what it covers: a small one next to the whole client, and
// the same small one in a large window next to a small window.
[[maybe_unused]] const bool kRatios =
    bench_support::AddRatio({"BM_Paint/w:1920/h:1080/layered:0/update:200", "BM_Paint/w:1920/h:1080/layered:0/update:0",
                             "ordinary 200x200 update / whole client, 1920x1080", 0.1}) &&
    bench_support::AddRatio({"BM_Paint/w:1920/h:1080/layered:1/update:200", "BM_Paint/w:1920/h:1080/layered:1/update:0",
                             "layered 200x200 update / whole client, 1920x1080", 0.1}) &&
    bench_support::AddRatio({"BM_Paint/w:3840/h:2160/layered:0/update:200", "BM_Paint/w:960/h:540/layered:0/update:200",
                             "ordinary 200x200 update, 3840x2160 / 960x540", 1.5}) &&
    bench_support::AddRatio({"BM_Paint/w:3840/h:2160/layered:1/update:200", "BM_Paint/w:960/h:540/layered:1/update:200",
                             "layered 200x200 update, 3840x2160 / 960x540", 1.5});

// A floating control of the given rectangle inside its parent.
void Place(CControlUI* control, int x, int y, int width, int height, DWORD colour) {
  control->SetFloating(true);
  control->SetFloatOffset(x, y);
  control->SetDeclaredWidth(width);
  control->SetDeclaredHeight(height);
  control->SetBackgroundColor(colour);
}

// A managed window and its tree: a root filling the window, 40 rows of
// fixed height and width, and the remaining 1,959 controls spread over the
// rows as cells of a fixed size.
struct Scene {
  test_support::ManagedWindow window;
  CControlUI* root = nullptr;
  CControlUI* one_cell = nullptr;
};

using SceneMap = std::map<std::pair<std::pair<int, int>, bool>, std::unique_ptr<Scene>>;

// Emptied before main's session ends: the scenes' managers and GDI objects
// must go while their windows still exist.
SceneMap& Scenes() {
  static SceneMap scenes;
  return scenes;
}

Scene* SceneFor(int width, int height, bool layered) {
  auto& slot = Scenes()[{{width, height}, layered}];
  if (slot != nullptr) return slot.get();
  auto scene = std::make_unique<Scene>();
  if (scene->window.Create(RECT{0, 0, width, height}, WS_POPUP) == nullptr) return nullptr;
  scene->window.manager().SetLayered(layered);

  auto root = std::make_unique<CContainerUI>();
  root->SetBackgroundColor(0xFF202020);
  for (int r = 0; r < kRows; ++r) {
    auto* row = new CContainerUI;
    Place(row, 0, r * kCellHeight, kColumns * kCellWidth, kCellHeight, 0xFF303030 + static_cast<DWORD>(r));
    root->AddChild(row);
    const int in_row = kCells / kRows + (r < kCells % kRows ? 1 : 0);
    for (int c = 0; c < in_row; ++c) {
      auto* cell = new CControlUI;
      Place(cell, c * kCellWidth + 1, 1, kCellWidth - 2, kCellHeight - 2, 0xFF8040A0 + static_cast<DWORD>(c));
      row->AddChild(cell);
      if (r == kRows / 2 && c == in_row / 2) scene->one_cell = cell;
    }
  }
  scene->root = scene->window.Attach(std::move(root));
  ShowWindow(scene->window.hwnd(), SW_SHOWNOACTIVATE);
  UpdateWindow(scene->window.hwnd());
  slot = std::move(scene);
  return slot.get();
}

void BM_FullLayout(benchmark::State& state) {
  Scene* scene = SceneFor(1920, 1080, false);
  if (scene == nullptr) {
    state.SkipWithError("no managed window");
    return;
  }
  for (auto _ : state) {
    scene->root->RequestLayout();
    scene->window.manager().LayOutIfNeeded();
  }
  ValidateRect(scene->window.hwnd(), nullptr);
  state.SetLabel("2000 controls, 1920x1080");
}
BENCHMARK(BM_FullLayout);

void BM_IncrementalLayout(benchmark::State& state) {
  Scene* scene = SceneFor(1920, 1080, false);
  if (scene == nullptr) {
    state.SkipWithError("no managed window");
    return;
  }
  for (auto _ : state) {
    scene->one_cell->RequestLayout();
    scene->window.manager().LayOutIfNeeded();
  }
  ValidateRect(scene->window.hwnd(), nullptr);
  state.SetLabel("one control asked, 2000 controls");
}
BENCHMARK(BM_IncrementalLayout);

// Args: window width, height, layered (0/1), update side (0: the whole client).
void BM_Paint(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const bool layered = state.range(2) != 0;
  const int side = static_cast<int>(state.range(3));
  Scene* scene = SceneFor(width, height, layered);
  if (scene == nullptr) {
    state.SkipWithError("no managed window");
    return;
  }
  RECT client{};
  GetClientRect(scene->window.hwnd(), &client);
  if (client.right != width || client.bottom != height) {
    state.SkipWithError("the window did not get its size");
    return;
  }
  const RECT update = side == 0 ? RECT{0, 0, width, height}
                                : RECT{kCellsCentre.x - side / 2, kCellsCentre.y - side / 2,
                                       kCellsCentre.x + side / 2, kCellsCentre.y + side / 2};
  for (auto _ : state) {
    InvalidateRect(scene->window.hwnd(), &update, FALSE);
    UpdateWindow(scene->window.hwnd());
  }
  state.SetLabel(std::string(layered ? "layered" : "ordinary") + ", " + std::to_string(width) + "x" +
                 std::to_string(height) + ", update " + (side == 0 ? "whole client" : "200x200"));
}
BENCHMARK(BM_Paint)
    ->ArgNames({"w", "h", "layered", "update"})
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 0, kUpdateSide})
    ->Args({960, 540, 0, kUpdateSide})
    ->Args({3840, 2160, 0, kUpdateSide})
    ->Args({1920, 1080, 1, kUpdateSide})
    ->Args({1920, 1080, 1, 0})
    ->Args({960, 540, 1, kUpdateSide})
    ->Args({3840, 2160, 1, kUpdateSide})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const test_support::FrameworkSession session;
  // Top-level windows are kept within the screen: one screen as large as
  // the largest scene.
  plat::SetScreenForTest(RECT{0, 0, 3840, 2160}, RECT{0, 0, 3840, 2160});
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool goals_met = reporter.PrintRatios();
  benchmark::Shutdown();
  Scenes().clear();
  return goals_met ? 0 : 1;
}
