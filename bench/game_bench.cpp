// Whole-game figures, headless at 1334 x 750 on the shipped assets:
//   scene_frame_cost_max  the highest median update-and-draw cost of a frame over every scene
//   scene_change_ms       the slowest load of a scene on a tour of them all, first visits
//   peak_rss_mb           the most memory the process held on that tour
//   startup_to_menu_ms    from starting the game executable (--skip-splash) to its first menu frame
// With --whole-frames every frame is drawn whole rather than where it changed.
// With --sdl-blitter every copy goes through SDL's software blitter instead of
// our compositor, for comparison.
// Goals are in bench/README.md.
#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/app/App.h"
#include "engine/app/TestHarness.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/software/SoftwareBackend.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;
using WallClock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

constexpr int kWarmupFrames = 30;
constexpr int kMeasuredFrames = 120;
constexpr int kStartups = 5;

double Since(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

std::string FigureName(const std::string& scene) {
  std::string out;
  for (char c : scene) out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
  return out;
}

struct SceneFigures {
  std::string name;
  double loadMs = 0;
  double frameUs = 0;
};

double KeptMb(const Graphics& g) {
  const auto* software = dynamic_cast<const SoftwareBackend*>(g.backend());
  return software ? static_cast<double>(software->pictures().keptBytes()) / 1e6 : 0;
}

// Loads the scene, lets it settle, then times single frames.
bool Measure(TestHarness& h, SceneFigures& f) {
  auto start = WallClock::now();
  if (!h.LoadScene(f.name)) return false;
  f.loadMs = Since(start);
  h.Step(kWarmupFrames);
  std::vector<double> frames;
  std::vector<double> drawn;
  Graphics* g = Graphics::Current();
  for (int i = 0; i < kMeasuredFrames; ++i) {
    auto t = WallClock::now();
    h.Step();
    frames.push_back(Since(t) * 1000.0);
    if (g) drawn.push_back(static_cast<double>(g->lastCoveredPixels()));
  }
  f.frameUs = bench::Median(frames);
  if (g)
    std::fprintf(stderr,
                 "%s: %d draw calls, %d by our own code; %.2f covered pixels per output pixel (median); %.1f MB of "
                 "pixel runs kept\n",
                 f.name.c_str(), g->lastDrawCalls(), g->lastComposited(),
                 bench::Median(drawn) / (g->outputSize().x * g->outputSize().y), KeptMb(*g));
  return true;
}

// Process start to the first menu frame: the executable runs a script that
// quits as soon as the menu is the active scene.
double StartupMs(const std::string& exe) {
  const fs::path dir = fs::temp_directory_path() / ("sunvale-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path script = dir / "to-menu.txt";
  std::ofstream(script) << "wait-scene Menu 30\nquit\n";
  std::vector<double> runs;
  for (int i = 0; i < kStartups; ++i) {
    const fs::path data = dir / ("data" + std::to_string(i));  // a first start: a new profile
    auto start = WallClock::now();
    pid_t pid = fork();
    if (pid == 0) {
      if (!std::freopen("/dev/null", "w", stderr)) _exit(126);
      execl(exe.c_str(), exe.c_str(), "--headless", "--skip-splash", "--data-dir", data.c_str(), "--script",
            script.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    runs.push_back(Since(start));
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return bench::Median(runs);
}

}  // namespace

int main() {
  bench::UseBuiltAssets();
  game::RegisterScenes();

  std::vector<SceneFigures> figures;
  {
    TestHarness h;
    // The start-up scene first, so Main and the top bar are there for the
    // rest, as in the game.
    std::vector<std::string> names = {"Boot"};
    for (const std::string& n : SceneRegistry::Instance().Names())
      if (n != "Boot") names.push_back(n);
    for (const std::string& n : names) {
      SceneFigures f{n};
      if (!Measure(h, f)) {
        std::fprintf(stderr, "game_bench: scene '%s' did not load\n", n.c_str());
        return 1;
      }
      figures.push_back(f);
    }
  }

  const SceneFigures* slowFrame = &figures.front();
  const SceneFigures* slowLoad = &figures.front();
  for (const SceneFigures& f : figures) {
    std::printf("scene_frame_cost_%s: %.0f us\n", FigureName(f.name).c_str(), f.frameUs);
    if (f.frameUs > slowFrame->frameUs) slowFrame = &f;
    if (f.loadMs > slowLoad->loadMs) slowLoad = &f;
  }
  std::printf("scene_frame_cost_max: %.0f us (%s)\n", slowFrame->frameUs, slowFrame->name.c_str());
  std::printf("scene_change_ms: %.1f ms (%s)\n", slowLoad->loadMs, slowLoad->name.c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);

  char* base = SDL_GetBasePath();
  const std::string exe = (base ? std::string(base) : std::string("./")) + "../sunvale";
  SDL_free(base);
  const double startup = StartupMs(exe);
  if (startup < 0) {
    std::fprintf(stderr, "game_bench: %s did not reach the menu\n", exe.c_str());
    return 1;
  }
  std::printf("startup_to_menu_ms: %.0f ms\n", startup);
  return 0;
}
