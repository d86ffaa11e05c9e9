// The game window's skin from the archive the program carries to its first
// picture, in three steps measured apart: building "GameWnd.xml" into a
// tree (parsing, fonts, images, attributes), the tree's first layout at
// 1920 x 1080, and its first paint there (the images decoded and drawn for
// the first time). Every iteration starts from a fresh window and manager,
// so that nothing is cached from the one before. The build's heap
// allocations are counted too (allocs/build).
//
// The builder should cost less than the paint it leads to: the ratio after
// the table says by how much. Each step is timed alone while the window and
// build around it are not, so the iteration counts are fixed: left to the
// library, the cheap layout would need tens of thousands of untimed builds.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <memory>

#include "bench/support/allocation_counter.h"
#include "bench/support/ratio_reporter.h"
#include "tests/support/TestHooks.h"
#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/framework/ManagedWindow.h"
#include "tests/support/framework/PackedSkin.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/SkinBuilder.h"
#include "win32/win32.h"

namespace {

using SkinUI::CControlUI;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kIterations = 200;

[[maybe_unused]] const bool kRatios = bench_support::AddRatio(
    {"BM_BuildGameWindow", "BM_FirstPaintGameWindow", "build GameWnd.xml / its first paint at 1920x1080", 1.0});

// A window with a fresh manager, and the game window's tree once built.
struct Built {
  test_support::ManagedWindow window;
  std::unique_ptr<CControlUI> root;
};

std::unique_ptr<Built> MakeWindow() {
  auto built = std::make_unique<Built>();
  if (built->window.Create(RECT{0, 0, kWidth, kHeight}, WS_POPUP) == nullptr) return nullptr;
  // Hidden windows are not painted.
  ShowWindow(built->window.hwnd(), SW_SHOWNOACTIVATE);
  return built;
}

bool Build(Built& built) {
  SkinUI::CSkinBuilder builder;
  built.root = builder.Create(u"GameWnd.xml", nullptr, nullptr, &built.window.manager());
  return built.root != nullptr;
}

// A fresh window with the game window's tree built and attached at full HD
// (the layout's "size" has made the window 900 x 600); null when that
// failed.
std::unique_ptr<Built> AttachedAtFullSize() {
  std::unique_ptr<Built> built = MakeWindow();
  if (built == nullptr || !Build(*built)) return nullptr;
  SetWindowPos(built->window.hwnd(), nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (built->window.Attach(std::move(built->root)) == nullptr) return nullptr;
  return built;
}

void BM_BuildGameWindow(benchmark::State& state) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Built> built = MakeWindow();
    if (built == nullptr) {
      state.SkipWithError("no managed window");
      return;
    }
    const std::size_t before = bench_support::AllocationCount();
    state.ResumeTiming();
    const bool ok = Build(*built);
    state.PauseTiming();
    allocations += bench_support::AllocationCount() - before;
    if (!ok) {
      state.SkipWithError("GameWnd.xml was not built");
      return;
    }
    built.reset();
    state.ResumeTiming();
  }
  state.counters["allocs/build"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BuildGameWindow)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

void BM_FirstLayoutGameWindow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Built> built = AttachedAtFullSize();
    if (built == nullptr) {
      state.SkipWithError("GameWnd.xml was not built");
      return;
    }
    state.ResumeTiming();
    built->window.manager().LayOutIfNeeded();
    state.PauseTiming();
    ValidateRect(built->window.hwnd(), nullptr);
    built.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLayoutGameWindow)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

void BM_FirstPaintGameWindow(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Built> built = AttachedAtFullSize();
    if (built == nullptr) {
      state.SkipWithError("GameWnd.xml was not built");
      return;
    }
    built->window.manager().LayOutIfNeeded();
    InvalidateRect(built->window.hwnd(), nullptr, FALSE);
    state.ResumeTiming();
    UpdateWindow(built->window.hwnd());
    state.PauseTiming();
    built.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstPaintGameWindow)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const test_support::FrameworkSession session;
  plat::SetScreenForTest(RECT{0, 0, 3840, 2160}, RECT{0, 0, 3840, 2160});
  if (!test_support::UsePackedSkinArchive()) {
    std::fprintf(stderr, "the program carries no skin archive\n");
    return 1;
  }
  bench_support::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const bool goals_met = reporter.PrintRatios();
  benchmark::Shutdown();
  return goals_met ? 0 : 1;
}
