// Our software triangles and scaled copies (engine/render/software/SoftwareTriangles.h,
// SoftwareScaledCopy.h) against SDL's software renderer drawing the same
// geometry into the same kind of surface, per pixel covered:
// a turned 400 x 400 picture with soft edges, 200 small turned quads, a
// full-screen see-through veil without texture, and a 497 x 109 picture
// stretched to 460 x 100. Google Benchmark times each; the summary lines
// ("name: value unit") are what bench/run collects.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/software/SoftwareScaledCopy.h"
#include "engine/render/software/SoftwareTriangles.h"

using namespace engine;

namespace {

// Both renderers draw into a surface of this size. kScreen is also the clip for our drawing and
// for the coverage count, so pixels cut off at the edge are not counted as drawn.
constexpr int kW = 1334, kH = 750;
constexpr SDL_Rect kScreen{0, 0, kW, kH};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which lets Disc
// and Covered address the channels as bytes.
SurfacePtr NewSurface(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
}

// A round picture with a soft rim and transparent corners, colours changing
// across it: what a sprite looks like.
SurfacePtr Disc(int w, int h) {
  SurfacePtr s = NewSurface(w, h);
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The distance is measured as a share of each half side, then scaled to the shorter one, so
      // a picture that is not square gets an ellipse. For 497 x 109 the rim is 3 pixels soft along
      // the height but about 13.7 along the width (3 * 248.5 / 54.5).
      const double d = std::hypot((x + 0.5 - cx) / (w / 2.0), (y + 0.5 - cy) / (h / 2.0)) * (std::min(w, h) / 2.0);
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 160;
      // For 400 x 400, r is 198: alpha is 0 from d = 198 outwards, 85 at 197 and 255 from 195
      // inwards.
      p[3] = static_cast<uint8_t>(std::clamp((r - d) * 85.0, 0.0, 255.0));  // a rim 3 pixels soft
    }
  return s;
}

struct Geometry {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Appends to what the geometry already holds, so many quads can share one draw call. A positive
// angle turns clockwise on screen, since y points down.
void AddQuad(Geometry& g, float cx, float cy, float w, float h, float degrees, SDL_Color colour) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f, c = std::cos(a), s = std::sin(a);
  // Taken before the corners are pushed: the second quad starts at 4 and gets the indices 4, 5, 6,
  // 4, 6, 7.
  const int first = static_cast<int>(g.vertices.size());
  // Each row is the corner's side in x and y, then its texture coordinates from 0 to 1.
  const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
  for (const auto& k : corners) {
    const float x = k[0] * w / 2, y = k[1] * h / 2;
    g.vertices.push_back({{cx + x * c - y * s, cy + x * s + y * c}, colour, {k[2], k[3]}});
  }
  for (int i : {0, 1, 2, 0, 2, 3}) g.indices.push_back(first + i);
}

struct Case {
  std::string name;
  // The deleter is a function pointer, so the empty pointer must name it too. The pointer also
  // makes a Case move-only.
  SurfacePtr picture{nullptr, &SDL_FreeSurface};  // null: untextured
  Geometry geometry;                              // or, when empty, a stretched copy:
  SDL_Rect source{};
  SDL_FRect to{};
  long covered = 0;  // pixels one draw covers
};

// How many pixels one draw covers, overlaps counted as often as drawn: the
// geometry added as one level of red into an empty surface, then summed.
long Covered(const Case& c) {
  // The stretched case lies wholly on screen with whole sizes, so its count is simply 460 * 100 =
  // 46,000.
  if (c.geometry.vertices.empty()) return static_cast<long>(c.to.w) * static_cast<long>(c.to.h);
  SurfacePtr s = NewSurface(kW, kH);
  SDL_FillRect(s.get(), nullptr, 0);
  // A copy, because the recolouring below must not reach the geometry that is timed.
  Geometry one = c.geometry;
  for (auto& v : one.vertices) v.color = {255, 0, 0, 1};  // premultiplied by alpha: red 1
  // Drawn without the picture, so transparent texels count as covered too. The count is kept in
  // one byte per pixel: 200 quads fit even if all overlap, but a case with more than 255 layers
  // would not.
  RasterizeTriangles(nullptr, one.vertices.data(), static_cast<int>(one.vertices.size()), one.indices.data(),
                     static_cast<int>(one.indices.size()), SDL_BLENDMODE_ADD, kScreen, *s);
  long n = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) n += static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4];
  return n;
}

// Built on the first call and not resized afterwards: the registered benchmarks hold pointers into
// this vector.
std::vector<Case>& Cases() {
  static std::vector<Case> cases = [] {
    std::vector<Case> out;
    // A fixed seed, set before the random quads are made, keeps their layout the same from run to
    // run.
    Random::InitState(7);
    {
      Case c;
      c.name = "turned_quad";
      c.picture = Disc(400, 400);
      AddQuad(c.geometry, kW / 2.0f, kH / 2.0f, 400, 400, 30, {255, 255, 255, 255});
      out.push_back(std::move(c));
    }
    {
      Case c;
      c.name = "small_quads";
      c.picture = Disc(64, 64);
      for (int i = 0; i < 200; ++i)
        AddQuad(c.geometry, Random::Range(30.0f, kW - 30.0f), Random::Range(30.0f, kH - 30.0f),
                Random::Range(24.0f, 56.0f), Random::Range(24.0f, 56.0f), Random::Range(0.0f, 360.0f),
                {255, 255, 255, 255});
      out.push_back(std::move(c));
    }
    {
      Case c;
      c.name = "veil";
      AddQuad(c.geometry, kW / 2.0f, kH / 2.0f, kW, kH, 0, {20, 30, 60, 120});
      out.push_back(std::move(c));
    }
    {
      Case c;
      c.name = "stretched";
      c.picture = Disc(497, 109);
      c.source = {0, 0, 497, 109};
      // Centred on the screen: (1334 - 460) / 2 = 437 and (750 - 100) / 2 = 325.
      c.to = {437, 325, 460, 100};
      out.push_back(std::move(c));
    }
    for (Case& c : out) c.covered = Covered(c);
    return out;
  }();
  return cases;
}

SurfacePtr Backdrop() {
  SurfacePtr s = NewSurface(kW, kH);
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 90, 140, 200, 255));
  return s;
}

// The target and the view are set up before the loop, so their cost is not timed. The view borrows
// the picture's pixels, which the Case must keep alive.
void Ours(benchmark::State& state, const Case* c) {
  SurfacePtr target = Backdrop();
  const SDL_Surface* p = c->picture.get();
  const TexelView view{p ? static_cast<const uint8_t*>(p->pixels) : nullptr, p ? p->pitch : 0, p ? p->w : 0,
                       p ? p->h : 0, false};
  const Geometry& g = c->geometry;
  for (auto _ : state) {
    bool drawn;
    if (g.vertices.empty()) {
      drawn =
          CopyScaled(view, c->source, c->to, {255, 255, 255, 255}, false, false, SDL_BLENDMODE_BLEND, kScreen, *target);
    } else {
      drawn = RasterizeTriangles(p ? &view : nullptr, g.vertices.data(), static_cast<int>(g.vertices.size()),
                                 g.indices.data(), static_cast<int>(g.indices.size()), SDL_BLENDMODE_BLEND, kScreen,
                                 *target);
    }
    // A run marked as failed is left out by Collecting, so its summary lines are not printed
    // either.
    if (!drawn) state.SkipWithError("not drawn");
    // Together with the clobber below, this makes the compiler treat the pixels as used, so the
    // drawing cannot be optimised away.
    benchmark::DoNotOptimize(target->pixels);
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(c->covered);
}

void Sdl(benchmark::State& state, const Case* c) {
  SurfacePtr target = Backdrop();
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target.get());
  SDL_Texture* t = c->picture ? SDL_CreateTextureFromSurface(r, c->picture.get()) : nullptr;
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // The veil has no texture, and SDL then blends geometry by the renderer's draw mode instead of
  // the texture's. Both modes are set so that every case blends as ours does.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const Geometry& g = c->geometry;
  for (auto _ : state) {
    if (g.vertices.empty()) {
      SDL_RenderCopyF(r, t, &c->source, &c->to);
    } else {
      SDL_RenderGeometry(r, t, g.vertices.data(), static_cast<int>(g.vertices.size()), g.indices.data(),
                         static_cast<int>(g.indices.size()));
    }
    // SDL may queue draw commands. Without the flush the loop could time the queueing rather than
    // the drawing.
    SDL_RenderFlush(r);
    benchmark::ClobberMemory();
  }
  state.counters["pixels"] = static_cast<double>(c->covered);
  // The texture goes before its renderer, which would otherwise free it first, and the target
  // surface outlives both.
  if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
}

// Keeps each run's time per iteration, by name, beside the usual table.
class Collecting : public benchmark::ConsoleReporter {
 public:
  Collecting() : ConsoleReporter(OO_Tabular) {}  // no colours: bench/run reads the lines after the table
  std::map<std::string, double> nsPerDraw;
  void ReportRuns(const std::vector<Run>& runs) override {
    // The accumulated time is in seconds over all iterations: 0.5 s over 1,000 iterations gives
    // 500,000 ns per draw. A later run of the same name replaces the earlier one.
    for (const Run& run : runs)
      if (!run.error_occurred && run.iterations > 0)
        nsPerDraw[run.benchmark_name()] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  benchmark::Initialize(&argc, argv);
  for (const Case& c : Cases()) {
    benchmark::RegisterBenchmark(("ours/" + c.name).c_str(), Ours, &c);
    benchmark::RegisterBenchmark(("sdl/" + c.name).c_str(), Sdl, &c);
  }
  Collecting reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Case& c : Cases()) {
    // A case is missing here when a filter left it out or its run failed; each line below is
    // printed only if its figures exist.
    const auto ours = reporter.nsPerDraw.find("ours/" + c.name), sdl = reporter.nsPerDraw.find("sdl/" + c.name);
    const bool haveOurs = ours != reporter.nsPerDraw.end(), haveSdl = sdl != reporter.nsPerDraw.end();
    const auto pixels = static_cast<double>(c.covered);
    if (haveOurs) std::printf("raster_%s_ns_per_pixel: %.2f ns\n", c.name.c_str(), ours->second / pixels);
    if (haveSdl) std::printf("raster_%s_sdl_ns_per_pixel: %.2f ns\n", c.name.c_str(), sdl->second / pixels);
    // Both sides cover the same pixels, so the count cancels out: 6 ms against 2 ms gives 3.0 x,
    // and above 1 ours is quicker.
    if (haveOurs && haveSdl) std::printf("raster_%s_speedup: %.1f x\n", c.name.c_str(), sdl->second / ours->second);
  }
  benchmark::Shutdown();
  return 0;
}
