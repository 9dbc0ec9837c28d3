// Whole-game figures on the shipped assets, each part in a fresh process of
// its own so that memory peaks and caches do not mix:
//   scene_cpu_cost_max    the highest median cost of a frame (update, animation, physics,
//                         batching, submission) over every scene, drawing into the null backend
//   scene_change_ms       the slowest change to a scene on that tour, first visits: from asking
//                         for it to its first frame drawn
//   scene_frame_cost_max  the same frames drawn whole by our software backend (CI's speed)
//   overdraw_max          covered pixels per output pixel on the worst scene (software backend)
//   peak_rss_mb           the most memory over a tour of every scene, headless at 1334 x 750,
//   peak_rss_tablet_mb    and at 2560 x 1600
//   peak_rss_window_mb    the same tours in a real window (SDL's renderer, and the real mixer on
//   peak_rss_window_tablet_mb  whatever audio driver there is), under a virtual display when there
//                         is no display
//   window_renderer_only_mb, window_renderer_only_tablet_mb
//                         a window of each size and SDL's renderer alone, with the same driver
//   startup_to_menu_ms    from starting the game executable (--skip-splash) to its first menu frame
// One part alone: --frames null|software|sdl, --tour FIGURE [--size WxH] [--window], or
// --bare-window FIGURE --size WxH.
// Goals are in bench/README.md.
#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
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
constexpr int kTourFrames = 60;  // a memory tour's frames per scene after the warm-up
constexpr int kStartups = 5;
constexpr double kLoadTimeout = 10;

double Since(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

std::string FigureName(const std::string& scene) {
  std::string out;
  for (char c : scene) out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
  return out;
}

// Resident memory now, from the kernel's status of this process.
double RssMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string SelfPath() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "game_bench";
  buffer[n] = '\0';
  return buffer;
}

struct SceneFigures {
  std::string name;
  double loadMs = 0;
  double frameUs = 0;
  double overdraw = 0;
};

double KeptMb(const Graphics& g) {
  const auto* software = dynamic_cast<const SoftwareBackend*>(g.backend());
  return software ? static_cast<double>(software->pictures().keptBytes()) / 1e6 : 0;
}

// The start-up scene first, so Main and the top bar are there for the rest,
// as in the game.
std::vector<std::string> TourScenes() {
  std::vector<std::string> names = {"Boot"};
  for (const std::string& n : SceneRegistry::Instance().Names())
    if (n != "Boot") names.push_back(n);
  return names;
}

// Loads the scene as the game does (its assets preloaded first), lets it
// settle, then times single frames.
bool Measure(TestHarness& h, SceneFigures& f, int frames) {
  auto start = WallClock::now();
  SceneManager::LoadSceneAsync(f.name);
  if (!h.RunUntil([&] { return SceneManager::GetActiveScene().name() == f.name; }, kLoadTimeout)) return false;
  // A scene becomes active at the end of a frame: the change is over when
  // its first frame has been drawn.
  h.Step();
  f.loadMs = Since(start);
  h.Step(kWarmupFrames);
  std::vector<double> times;
  std::vector<double> covered;
  Graphics* g = Graphics::Current();
  for (int i = 0; i < frames; ++i) {
    auto t = WallClock::now();
    h.Step();
    times.push_back(Since(t) * 1000.0);
    if (g) covered.push_back(static_cast<double>(g->lastCoveredPixels()));
  }
  f.frameUs = bench::Median(times);
  if (g) {
    f.overdraw = bench::Median(covered) / (g->outputSize().x * g->outputSize().y);
    std::fprintf(stderr,
                 "%s: loaded in %.1f ms; %d draw calls; %.2f covered pixels per output pixel (median); %.1f MB of pixel runs; %.1f MB "
                 "resident, %.1f MB at most so far\n",
                 f.name.c_str(), f.loadMs, g->lastDrawCalls(), f.overdraw, KeptMb(*g), RssMb(), PeakRssMb());
  }
  return true;
}

bool Tour(const HarnessOptions& options, int frames, std::vector<SceneFigures>& out) {
  TestHarness h(options);
  for (const std::string& n : TourScenes()) {
    SceneFigures f{n};
    if (!Measure(h, f, frames)) {
      std::fprintf(stderr, "game_bench: scene '%s' did not load\n", n.c_str());
      return false;
    }
    out.push_back(f);
  }
  return true;
}

const SceneFigures& Worst(const std::vector<SceneFigures>& figures, double SceneFigures::*by) {
  const SceneFigures* worst = &figures.front();
  for (const SceneFigures& f : figures)
    if (f.*by > worst->*by) worst = &f;
  return *worst;
}

// Frame costs of every scene drawn by one backend.
int Frames(const std::string& backend) {
  HarnessOptions options;
  options.backend = backend == "null"  ? DrawingBackend::Null
                    : backend == "sdl" ? DrawingBackend::Sdl
                                       : DrawingBackend::Software;
  std::vector<SceneFigures> figures;
  if (!Tour(options, kMeasuredFrames, figures)) return 1;
  if (options.backend == DrawingBackend::Software) {
    for (const SceneFigures& f : figures) {
      std::printf("scene_frame_cost_%s: %.0f us\n", FigureName(f.name).c_str(), f.frameUs);
      std::printf("overdraw_%s: %.2f x\n", FigureName(f.name).c_str(), f.overdraw);
    }
    const SceneFigures& slow = Worst(figures, &SceneFigures::frameUs);
    std::printf("scene_frame_cost_max: %.0f us (%s)\n", slow.frameUs, slow.name.c_str());
    const SceneFigures& over = Worst(figures, &SceneFigures::overdraw);
    std::printf("overdraw_max: %.2f x (%s)\n", over.overdraw, over.name.c_str());
    return 0;
  }
  const std::string prefix = options.backend == DrawingBackend::Null ? "scene_cpu_cost" : "scene_sdl_frame_cost";
  for (const SceneFigures& f : figures)
    std::printf("%s_%s: %.0f us\n", prefix.c_str(), FigureName(f.name).c_str(), f.frameUs);
  const SceneFigures& slow = Worst(figures, &SceneFigures::frameUs);
  std::printf("%s_max: %.0f us (%s)\n", prefix.c_str(), slow.frameUs, slow.name.c_str());
  if (options.backend == DrawingBackend::Null) {
    const SceneFigures& load = Worst(figures, &SceneFigures::loadMs);
    std::printf("scene_change_ms: %.1f ms (%s)\n", load.loadMs, load.name.c_str());
  }
  return 0;
}

// The most memory over one tour of every scene, headless or in a window.
int MemoryTour(const std::string& figure, int width, int height, bool window) {
  HarnessOptions options;
  options.width = width;
  options.height = height;
  options.window = window;
  std::vector<SceneFigures> figures;
  if (!Tour(options, kTourFrames, figures)) return 1;
  std::printf("%s: %.1f MB\n", figure.c_str(), PeakRssMb());
  return 0;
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

// Runs a command and passes on what it prints; false when it failed.
bool Pass(const std::string& command, std::string* printed = nullptr) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  char line[1024];
  while (std::fgets(line, sizeof line, pipe)) {
    if (printed) *printed += line;
    std::fputs(line, stdout);
  }
  std::fflush(stdout);
  const int status = pclose(pipe);
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool OnPath(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The windowed tours: on the display there is, else under a virtual one.
void WindowTours(const std::string& self) {
  const struct {
    const char* figure;
    const char* size;
    const char* bare;
  } kTours[] = {{"peak_rss_window_mb", "1334x750", "window_renderer_only_mb"},
                {"peak_rss_window_tablet_mb", "2560x1600", "window_renderer_only_tablet_mb"}};
  const char* display = std::getenv("DISPLAY");
  std::string runner;
  if (display && *display)
    runner = "env SDL_VIDEODRIVER=x11 ";
  else if (OnPath("xvfb-run"))
    runner = "xvfb-run -a -s '-screen 0 2560x1600x24' env SDL_VIDEODRIVER=x11 ";
  for (const auto& t : kTours) {
    if (runner.empty()) {
      std::printf("%s: skipped (no display, and no xvfb-run: scripts/install-deps installs xvfb)\n", t.figure);
      continue;
    }
    const std::string command = runner + "'" + self + "' --tour " + t.figure + " --size " + t.size + " --window";
    std::string printed;
    if (!Pass(command, &printed) && printed.empty()) {
      std::printf("%s: skipped (no window could be opened on the display)\n", t.figure);
      continue;
    }
    Pass(runner + "'" + self + "' --bare-window " + t.bare + " --size " + t.size);
  }
}

// What the window and SDL's renderer alone hold, with the same driver: a
// window of the size drawing a texture for a few frames, no game. The
// windowed tours' figures less this are the game's own.
int BareWindow(const std::string& figure, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return 1;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 240, 160, 40, 200));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_FreeSurface(picture);
  const SDL_Vertex corner[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                {{200, 0}, {255, 255, 255, 128}, {1, 0}},
                                {{0, 200}, {255, 255, 255, 255}, {0, 1}}};
  for (int i = 0; i < kWarmupFrames; ++i) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderGeometry(renderer, texture, corner, 3, nullptr, 0);
    SDL_RenderPresent(renderer);
  }
  std::printf("%s: %.1f MB\n", figure.c_str(), PeakRssMb());
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

int All() {
  const std::string self = SelfPath();
  bool ok = true;
  ok = Pass("'" + self + "' --frames null") && ok;
  ok = Pass("'" + self + "' --frames software") && ok;
  ok = Pass("'" + self + "' --tour peak_rss_mb --size 1334x750") && ok;
  ok = Pass("'" + self + "' --tour peak_rss_tablet_mb --size 2560x1600") && ok;
  WindowTours(self);

  const std::string exe = fs::path(self).parent_path().parent_path() / "sunvale";
  const double startup = StartupMs(exe);
  if (startup < 0) {
    std::fprintf(stderr, "game_bench: %s did not reach the menu\n", exe.c_str());
    return 1;
  }
  std::printf("startup_to_menu_ms: %.0f ms\n", startup);
  return ok ? 0 : 1;
}

bool ParseSize(const char* text, int& width, int& height) {
  return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::UseBuiltAssets();
  game::RegisterScenes();
  std::string frames, tour, bare;
  int width = 1334, height = 750;
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      frames = argv[++i];
    } else if (arg == "--tour" && i + 1 < argc) {
      tour = argv[++i];
    } else if (arg == "--bare-window" && i + 1 < argc) {
      bare = argv[++i];
    } else if (arg == "--size" && i + 1 < argc) {
      if (!ParseSize(argv[++i], width, height)) {
        std::fprintf(stderr, "game_bench: bad size '%s' (WxH)\n", argv[i]);
        return 2;
      }
    } else if (arg == "--window") {
      window = true;
    }
    // Anything else (bench/run's --benchmark_min_time) is not ours.
  }
  if (!frames.empty()) return Frames(frames);
  if (!tour.empty()) return MemoryTour(tour, width, height, window);
  if (!bare.empty()) return BareWindow(bare, width, height);
  return All();
}
