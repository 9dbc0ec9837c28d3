// Our triangle rasteriser and scaled copy against SDL's software renderer:
// the same drawing into copies of one starting surface must agree to within
// rounding, but for coverage along edges and a texel's difference in where
// SDL maps a texture (the pictures change slowly, so that costs little).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/software/SoftwareScaledCopy.h"
#include "engine/render/software/SoftwareTriangles.h"

using namespace engine;

namespace {

constexpr int kW = 320, kH = 240;
constexpr SDL_Rect kEverywhere{0, 0, kW, kH};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr NewSurface(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
}

uint8_t* At(SDL_Surface& s, int x, int y) { return static_cast<uint8_t*>(s.pixels) + y * s.pitch + x * 4; }

// A picture whose colours change by at most a level or two per texel, with a
// transparent border, a soft ramp and an opaque middle.
SurfacePtr Picture(int w, int h) {
  SurfacePtr s = NewSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      uint8_t* p = At(*s, x, y);
      p[0] = static_cast<uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<uint8_t>(y * 255 / (h - 1));
      p[2] = static_cast<uint8_t>(255 - (x + y) * 200 / (w + h));
      p[3] = static_cast<uint8_t>(std::clamp(2 * (edge - 8), 0, 255));
    }
  return s;
}

// A picture whose every texel differs from its neighbours, see-through in
// places: where a texel comes from shows at once.
SurfacePtr Noise(int w, int h) {
  SurfacePtr s = NewSurface(w, h);
  uint32_t state = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = At(*s, x, y);
      for (int k = 0; k < 4; ++k) {
        state = state * 1664525u + 1013904223u;
        p[k] = static_cast<uint8_t>(state >> 24);
      }
      p[3] = p[3] < 64 ? 0 : p[3] < 128 ? 255 : p[3];
    }
  return s;
}

// What is drawn over: colours and alpha changing across the surface.
SurfacePtr Backdrop() {
  SurfacePtr s = NewSurface(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      uint8_t* p = At(*s, x, y);
      p[0] = static_cast<uint8_t>(40 + x / 2);
      p[1] = static_cast<uint8_t>(200 - y / 2);
      p[2] = static_cast<uint8_t>(90 + (x + y) / 8);
      p[3] = static_cast<uint8_t>(120 + y / 2);
    }
  return s;
}

SurfacePtr Copy(SDL_Surface& s) { return SurfacePtr(SDL_DuplicateSurface(&s), &SDL_FreeSurface); }

// The same picture with its colours multiplied by alpha.
std::vector<uint8_t> Premultiplied(SDL_Surface& s) {
  std::vector<uint8_t> out(static_cast<size_t>(s.w) * s.h * 4);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) {
      const uint8_t* p = At(s, x, y);
      uint8_t* q = &out[(static_cast<size_t>(y) * s.w + x) * 4];
      for (int k = 0; k < 3; ++k) q[k] = static_cast<uint8_t>(p[k] * p[3] / 255);
      q[3] = p[3];
    }
  return out;
}

// Draws on `target` with SDL's own software renderer.
void WithSdl(SDL_Surface& target, SDL_Surface* picture, SDL_BlendMode blend, const SDL_Rect& clip,
             const std::function<void(SDL_Renderer*, SDL_Texture*)>& draw) {
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(&target);
  ASSERT_NE(r, nullptr) << SDL_GetError();
  SDL_Texture* t = picture ? SDL_CreateTextureFromSurface(r, picture) : nullptr;
  if (t) SDL_SetTextureBlendMode(t, blend);
  SDL_SetRenderDrawBlendMode(r, blend);
  SDL_RenderSetClipRect(r, &clip);
  draw(r, t);
  SDL_RenderFlush(r);
  if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
}

double SegmentDistance(double px, double py, SDL_FPoint a, SDL_FPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
  const double t = len > 0 ? std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len, 0.0, 1.0) : 0.0;
  return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// Ours against SDL's: at least 99.5 % of all pixels within 3 levels on every
// channel, and every pixel away from `edges` (segments) too. Pixels outside
// `clip` must not change at all.
void ExpectAgree(SDL_Surface& start, SDL_Surface& ours, SDL_Surface& sdl, const std::vector<SDL_FPoint>& edges,
                 const SDL_Rect& clip, const std::string& name) {
  int close = 0, strayAwayFromEdges = 0, changedOutside = 0, worst = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const uint8_t *a = At(ours, x, y), *b = At(sdl, x, y), *s = At(start, x, y);
      int diff = 0;
      for (int k = 0; k < 4; ++k) diff = std::max(diff, std::abs(a[k] - b[k]));
      const SDL_Point p{x, y};
      if (!SDL_PointInRect(&p, &clip))
        for (int k = 0; k < 4; ++k) changedOutside += a[k] != s[k];
      if (diff <= 3) {
        ++close;
        continue;
      }
      bool nearEdge = false;
      for (size_t e = 0; e + 1 < edges.size() && !nearEdge; e += 2)
        nearEdge = SegmentDistance(x + 0.5, y + 0.5, edges[e], edges[e + 1]) <= 1.5;
      if (!nearEdge) {
        ++strayAwayFromEdges;
        worst = std::max(worst, diff);
      }
    }
  EXPECT_GE(close, kW * kH * 995 / 1000) << name;
  EXPECT_EQ(strayAwayFromEdges, 0) << name << " (worst " << worst << " levels)";
  EXPECT_EQ(changedOutside, 0) << name;
}

SDL_Vertex V(float x, float y, float u, float v, SDL_Color c = {255, 255, 255, 255}) { return {{x, y}, c, {u, v}}; }

struct Shape {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;  // empty: three by three
};

// Corners clockwise from the one showing the texture's top-left, which maps
// [u0, u1] x [v0, v1].
Shape Quad(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, float u0 = 0, float v0 = 0, float u1 = 1,
           float v1 = 1, SDL_Color k = {255, 255, 255, 255}) {
  return {{V(a.x, a.y, u0, v0, k), V(b.x, b.y, u1, v0, k), V(c.x, c.y, u1, v1, k), V(d.x, d.y, u0, v1, k)},
          {0, 1, 2, 0, 2, 3}};
}

const Shape kUpright = Quad({60, 40}, {260, 40}, {260, 190}, {60, 190});
// A parallelogram turned about 20 degrees, on whole pixels as SDL rounds
// vertices down to them.
const Shape kTurned = Quad({110, 10}, {270, 70}, {210, 230}, {50, 170});

Shape Coloured(Shape s, std::vector<SDL_Color> colours) {
  for (size_t i = 0; i < s.vertices.size(); ++i) s.vertices[i].color = colours[i % colours.size()];
  return s;
}

struct TriangleCase {
  const char* name;
  Shape shape;
  bool textured = true;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  bool premultiplied = false;
  SDL_Rect clip = kEverywhere;
};

std::vector<TriangleCase> TriangleCases() {
  const SDL_Color veil{30, 90, 200, 140};
  std::vector<TriangleCase> cases = {
      {"upright", kUpright},
      {"turned", kTurned},
      {"mirrored uvs", Quad({110, 10}, {270, 70}, {210, 230}, {50, 170}, 1, 1, 0, 0)},
      {"sub-rectangle", Quad({110, 10}, {270, 70}, {210, 230}, {50, 170}, 0.2f, 0.3f, 0.6f, 0.8f)},
      {"tinted", Quad({110, 10}, {270, 70}, {210, 230}, {50, 170}, 0, 0, 1, 1, {255, 160, 60, 200})},
      {"faded", Quad({110, 10}, {270, 70}, {210, 230}, {50, 170}, 0, 0, 1, 1, {255, 255, 255, 100})},
      {"corner colours", Coloured(kTurned, {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 90}, {255, 255, 0, 255}})},
      {"corner colours, untextured",
       Coloured(kTurned, {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 90}, {255, 255, 0, 255}}), false},
      {"add", kTurned, true, SDL_BLENDMODE_ADD},
      {"mod", kTurned, true, SDL_BLENDMODE_MOD},
      {"none", kTurned, true, SDL_BLENDMODE_NONE},
      {"untextured blend", Coloured(kTurned, {veil}), false},
      {"untextured add", Coloured(kTurned, {veil}), false, SDL_BLENDMODE_ADD},
      {"untextured mod", Coloured(kTurned, {veil}), false, SDL_BLENDMODE_MOD},
      {"untextured none", Coloured(kTurned, {veil}), false, SDL_BLENDMODE_NONE},
      {"premultiplied blend", kTurned, true, SDL_BLENDMODE_BLEND, true},
      {"premultiplied add", kTurned, true, SDL_BLENDMODE_ADD, true},
      {"premultiplied, tinted", Coloured(kTurned, {{200, 255, 120, 150}}), true, SDL_BLENDMODE_BLEND, true},
      {"premultiplied, faded", Coloured(kTurned, {{255, 255, 255, 120}}), true, SDL_BLENDMODE_BLEND, true},
      {"partly outside surface and clip",
       Quad({-80, -50}, {200, 20}, {130, 300}, {-150, 230}),
       true,
       SDL_BLENDMODE_BLEND,
       false,
       {40, 30, 200, 150}},
      {"one triangle, no indices", {{V(300, 10, 1, 0), V(330, 250, 1, 1), V(20, 200, 0, 1)}, {}}},
  };
  return cases;
}

void PrintTo(const TriangleCase& c, std::ostream* os) { *os << c.name; }

class SoftwareTrianglesTest : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(SoftwareTrianglesTest, MatchesSdlRenderGeometry) {
  const TriangleCase& c = GetParam();
  SurfacePtr picture = Picture(384, 384);
  SurfacePtr start = Backdrop(), ours = Copy(*start), sdl = Copy(*start);
  const std::vector<uint8_t> premultiplied = Premultiplied(*picture);
  const TexelView view{c.premultiplied ? premultiplied.data() : static_cast<const uint8_t*>(picture->pixels),
                       c.premultiplied ? picture->w * 4 : picture->pitch, picture->w, picture->h, c.premultiplied};
  const Shape& s = c.shape;
  const int* indices = s.indices.empty() ? nullptr : s.indices.data();
  const int vertexCount = static_cast<int>(s.vertices.size()), indexCount = static_cast<int>(s.indices.size());

  ASSERT_TRUE(RasterizeTriangles(c.textured ? &view : nullptr, s.vertices.data(), vertexCount, indices, indexCount,
                                 c.blend, c.clip, *ours));
  WithSdl(*sdl, c.textured ? picture.get() : nullptr, c.blend, c.clip, [&](SDL_Renderer* r, SDL_Texture* t) {
    SDL_RenderGeometry(r, t, s.vertices.data(), vertexCount, indices, indexCount);
  });

  std::vector<SDL_FPoint> edges;
  const int count = indices ? indexCount : vertexCount;
  for (int i = 0; i < count; i += 3)
    for (int k = 0; k < 3; ++k) {
      edges.push_back(s.vertices[indices ? indices[i + k] : i + k].position);
      edges.push_back(s.vertices[indices ? indices[i + (k + 1) % 3] : i + (k + 1) % 3].position);
    }
  ExpectAgree(*start, *ours, *sdl, edges, c.clip, c.name);
}

std::string CaseName(const ::testing::TestParamInfo<TriangleCase>& param) {
  std::string n = param.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftwareTrianglesTest, ::testing::ValuesIn(TriangleCases()), CaseName);

// The two triangles of a quad share their diagonal: with a see-through
// colour, a pixel drawn twice or skipped would show there. Every pixel must
// match SDL's filled rectangle, edges included. The same for a triangle far
// larger than the surface, which covers all of it.
TEST(SoftwareTrianglesSeams, SharedEdgesAndHugeTrianglesFillAsOneRectangle) {
  const SDL_Color veil{250, 40, 90, 110};
  struct Case {
    const char* name;
    Shape shape;
    SDL_Rect filled;
  } cases[] = {
      // Diagonals through pixel centres, where the top-left rule decides.
      {"square", Coloured(Quad({60, 20}, {260, 20}, {260, 220}, {60, 220}), {veil}), {60, 20, 200, 200}},
      {"square cut the other way",
       {Coloured(Quad({60, 20}, {260, 20}, {260, 220}, {60, 220}), {veil}).vertices, {0, 1, 3, 1, 2, 3}},
       {60, 20, 200, 200}},
      {"steep, on half pixels",
       Coloured(Quad({100.5f, 10.5f}, {160.5f, 10.5f}, {160.5f, 130.5f}, {100.5f, 130.5f}), {veil}),
       {100, 10, 60, 120}},
      {"one pixel wide", Coloured(Quad({100, 7}, {101, 7}, {101, 231}, {100, 231}), {veil}), {100, 7, 1, 224}},
      {"huge triangle",
       {{V(-400000, -300000, 0, 0, veil), V(700000, -1000, 0, 0, veil), V(-2000, 600000, 0, 0, veil)}, {}},
       kEverywhere},
  };
  for (const Case& c : cases) {
    SurfacePtr start = Backdrop(), ours = Copy(*start), sdl = Copy(*start);
    const Shape& s = c.shape;
    ASSERT_TRUE(RasterizeTriangles(nullptr, s.vertices.data(), static_cast<int>(s.vertices.size()),
                                   s.indices.empty() ? nullptr : s.indices.data(), static_cast<int>(s.indices.size()),
                                   SDL_BLENDMODE_BLEND, kEverywhere, *ours));
    WithSdl(*sdl, nullptr, SDL_BLENDMODE_BLEND, kEverywhere, [&](SDL_Renderer* r, SDL_Texture*) {
      SDL_SetRenderDrawColor(r, veil.r, veil.g, veil.b, veil.a);
      SDL_RenderFillRect(r, &c.filled);
    });
    ExpectAgree(*start, *ours, *sdl, {}, kEverywhere, c.name);
  }
}

TEST(SoftwareTrianglesLimits, DrawsNothingForFlatTrianglesAndRefusesWhatItCannotDraw) {
  SurfacePtr picture = Picture(64, 64), start = Backdrop(), target = Copy(*start);
  const TexelView view{static_cast<const uint8_t*>(picture->pixels), picture->pitch, 64, 64, false};
  const TexelView premultiplied{view.pixels, view.pitch, 64, 64, true};
  const SDL_Vertex flat[] = {V(10, 10, 0, 0), V(100, 100, 1, 1), V(200, 200, 0, 1)};
  const SDL_Vertex tiny[] = {V(10.1f, 10.1f, 0, 0), V(10.2f, 10.1f, 1, 1), V(10.2f, 10.3f, 0, 1)};
  const SDL_Vertex far[] = {V(0, 0, 0, 0), V(3e6f, 0, 1, 0), V(0, 10, 0, 1)};
  const SDL_Vertex nan[] = {V(0, 0, 0, 0), V(NAN, 0, 1, 0), V(0, 10, 0, 1)};
  const int outOfRange[] = {0, 1, 3};

  EXPECT_TRUE(RasterizeTriangles(&view, flat, 3, nullptr, 0, SDL_BLENDMODE_BLEND, kEverywhere, *target));
  EXPECT_TRUE(RasterizeTriangles(&view, tiny, 3, nullptr, 0, SDL_BLENDMODE_BLEND, kEverywhere, *target));
  EXPECT_TRUE(RasterizeTriangles(&view, kTurned.vertices.data(), 4, kTurned.indices.data(), 6, SDL_BLENDMODE_BLEND,
                                 {0, 0, 0, 0}, *target));
  EXPECT_FALSE(RasterizeTriangles(&view, far, 3, nullptr, 0, SDL_BLENDMODE_BLEND, kEverywhere, *target));
  EXPECT_FALSE(RasterizeTriangles(&view, nan, 3, nullptr, 0, SDL_BLENDMODE_BLEND, kEverywhere, *target));
  EXPECT_FALSE(RasterizeTriangles(&view, flat, 3, outOfRange, 3, SDL_BLENDMODE_BLEND, kEverywhere, *target));
  EXPECT_FALSE(RasterizeTriangles(&view, flat, 2, nullptr, 0, SDL_BLENDMODE_BLEND, kEverywhere, *target));
  EXPECT_FALSE(RasterizeTriangles(&view, flat, 3, nullptr, 0, SDL_BLENDMODE_MUL, kEverywhere, *target));
  EXPECT_FALSE(RasterizeTriangles(&premultiplied, flat, 3, nullptr, 0, SDL_BLENDMODE_MOD, kEverywhere, *target));
  SurfacePtr other(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  EXPECT_FALSE(RasterizeTriangles(&view, kTurned.vertices.data(), 4, kTurned.indices.data(), 6, SDL_BLENDMODE_BLEND,
                                  kEverywhere, *other));
  EXPECT_EQ(0, std::memcmp(start->pixels, target->pixels, static_cast<size_t>(kH) * start->pitch));
}

// Drawn in pieces (clip rectangles tiling the surface) a drawing must give
// exactly the pixels it gives whole. A quad drawn in one call must cover
// exactly the pixels of its two triangles drawn one by one, whether its
// corners lie on one plane (it is then drawn whole, its texels stepped
// along whole rows, so they may round differently at a texel's border) or
// not (a trapezoid of texture, drawn as two triangles).
TEST(SoftwareTrianglesPieces, TilesAndSeparateTrianglesGiveTheSamePixels) {
  SurfacePtr sharp = Noise(128, 96), smooth = Picture(384, 384);
  const TexelView sharpView{static_cast<const uint8_t*>(sharp->pixels), sharp->pitch, 128, 96, false};
  const TexelView smoothView{static_cast<const uint8_t*>(smooth->pixels), smooth->pitch, 384, 384, false};
  Shape trapezoid = kTurned;
  trapezoid.vertices[2].tex_coord = {0.7f, 0.9f};
  const Shape shaded = Coloured(kTurned, {{255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 90}, {255, 255, 0, 255}});
  const Shape* shapes[] = {&kTurned, &trapezoid, &shaded};
  for (const Shape* s : shapes) {
    const std::string name = "shape " + std::to_string(s - shapes[0]);
    auto draw = [&](const TexelView& view, const int* indices, int count, const SDL_Rect& clip, SDL_Surface& target) {
      ASSERT_TRUE(RasterizeTriangles(&view, s->vertices.data(), 4, indices, count, SDL_BLENDMODE_BLEND, clip, target));
    };
    SurfacePtr whole = Backdrop(), tiled = Copy(*whole);
    draw(sharpView, s->indices.data(), 6, kEverywhere, *whole);
    for (int ty = 0; ty < kH; ty += 37)
      for (int tx = 0; tx < kW; tx += 53) draw(sharpView, s->indices.data(), 6, {tx, ty, 53, 37}, *tiled);
    EXPECT_EQ(0, std::memcmp(whole->pixels, tiled->pixels, static_cast<size_t>(kH) * whole->pitch)) << name;

    SurfacePtr start = Backdrop(), quad = Copy(*start), halves = Copy(*start);
    draw(smoothView, s->indices.data(), 6, kEverywhere, *quad);
    for (int t = 0; t < 2; ++t) draw(smoothView, s->indices.data() + 3 * t, 3, kEverywhere, *halves);
    ExpectAgree(*start, *quad, *halves, {}, kEverywhere, name + " as two triangles");
  }

  // The same for a stretched, mirrored copy off the pixel grid.
  SurfacePtr whole = Backdrop(), tiled = Copy(*whole);
  const SDL_Rect source{3, 5, 97, 71};
  const SDL_FRect to{-20.6f, 13.3f, 301.7f, 190.2f};
  ASSERT_TRUE(
      CopyScaled(sharpView, source, to, {255, 255, 255, 255}, true, false, SDL_BLENDMODE_BLEND, kEverywhere, *whole));
  for (int ty = 0; ty < kH; ty += 37)
    for (int tx = 0; tx < kW; tx += 53)
      ASSERT_TRUE(CopyScaled(sharpView, source, to, {255, 255, 255, 255}, true, false, SDL_BLENDMODE_BLEND,
                             {tx, ty, 53, 37}, *tiled));
  EXPECT_EQ(0, std::memcmp(whole->pixels, tiled->pixels, static_cast<size_t>(kH) * whole->pitch)) << "copy";
}

// Whatever the geometry (far outside, huge, thin, texture coordinates past
// the border), nothing outside the clip changes and nothing is read or
// written outside the pictures (the sanitiser build checks the memory).
TEST(SoftwareTrianglesLimits, StrayGeometryStaysInsideTheClip) {
  Random::InitState(99);
  SurfacePtr picture = Noise(37, 23), start = Backdrop(), target = Copy(*start);
  const TexelView view{static_cast<const uint8_t*>(picture->pixels), picture->pitch, 37, 23, false};
  const SDL_Rect clip{31, 17, 203, 151};
  const SDL_BlendMode modes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD, SDL_BLENDMODE_NONE};
  for (int i = 0; i < 400; ++i) {
    const float reach = i % 4 == 0 ? 100000.0f : 400.0f;
    std::vector<SDL_Vertex> v;
    for (int k = 0; k < 6; ++k)
      v.push_back(
          V(Random::Range(-reach, reach), Random::Range(-reach, reach), Random::Range(-2.0f, 3.0f),
            Random::Range(-2.0f, 3.0f),
            {static_cast<uint8_t>(Random::Range(0, 256)), 200, 90, static_cast<uint8_t>(Random::Range(0, 256))}));
    if (i % 3 == 0) v[4] = v[2], v[3] = v[0];  // a quad's second half
    const SDL_BlendMode mode = modes[i % 4];
    ASSERT_TRUE(RasterizeTriangles(i % 5 ? &view : nullptr, v.data(), 6, nullptr, 0, mode, clip, *target));
    const SDL_Rect source{Random::Range(0, 36), Random::Range(0, 22), 1, 1};
    const SDL_FRect to{v[0].position.x, v[0].position.y, Random::Range(0.1f, reach), Random::Range(0.1f, reach)};
    ASSERT_TRUE(CopyScaled(view, source, to, v[1].color, i % 2, i % 3, mode, clip, *target));
  }
  int changedOutside = 0, changedInside = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const SDL_Point p{x, y};
      const bool same = std::memcmp(At(*start, x, y), At(*target, x, y), 4) == 0;
      (SDL_PointInRect(&p, &clip) ? changedInside : changedOutside) += !same;
    }
  EXPECT_EQ(changedOutside, 0);
  EXPECT_GT(changedInside, clip.w * clip.h / 2);
}

struct CopyCase {
  const char* name;
  SDL_Rect source;
  SDL_FRect to;
  SDL_Color tint = {255, 255, 255, 255};
  bool flipX = false, flipY = false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Rect clip = kEverywhere;
};

TEST(SoftwareScaledCopy, MatchesSdlRenderCopy) {
  const CopyCase cases[] = {
      {"up", {100, 120, 64, 48}, {30, 20, 256, 192}},
      {"down", {0, 0, 384, 384}, {50, 40, 150, 150}},
      {"a picture's width to 460 x 100", {0, 0, 384, 96}, {-70, 60, 460, 100}},
      {"mirrored", {20, 10, 300, 200}, {30, 20, 230, 170}, {255, 255, 255, 255}, true, false},
      {"upside down", {20, 10, 300, 200}, {30, 20, 230, 170}, {255, 255, 255, 255}, false, true},
      {"both", {20, 10, 300, 200}, {30, 20, 230, 170}, {255, 255, 255, 255}, true, true},
      // Inside the opaque middle: SDL rounds the destination down to whole pixels
      // and maps the source onto that, which shifts texels on a soft ramp.
      {"off the pixel grid", {140, 150, 100, 80}, {10.3f, 20.7f, 123.4f, 77.7f}},
      {"tinted and faded", {0, 0, 384, 384}, {20, 10, 270, 210}, {120, 200, 255, 170}},
      {"add", {0, 0, 384, 384}, {20, 10, 270, 210}, {255, 255, 255, 255}, false, false, SDL_BLENDMODE_ADD},
      {"mod", {0, 0, 384, 384}, {20, 10, 270, 210}, {255, 255, 255, 255}, false, false, SDL_BLENDMODE_MOD},
      {"none", {0, 0, 384, 384}, {20, 10, 270, 210}, {255, 255, 255, 255}, false, false, SDL_BLENDMODE_NONE},
      {"clipped",
       {0, 0, 384, 384},
       {-40, -30, 400, 300},
       {255, 255, 255, 255},
       false,
       false,
       SDL_BLENDMODE_BLEND,
       {50, 40, 120, 90}},
  };
  SurfacePtr picture = Picture(384, 384);
  const TexelView view{static_cast<const uint8_t*>(picture->pixels), picture->pitch, 384, 384, false};
  for (const CopyCase& c : cases) {
    SurfacePtr start = Backdrop(), ours = Copy(*start), sdl = Copy(*start);
    ASSERT_TRUE(CopyScaled(view, c.source, c.to, c.tint, c.flipX, c.flipY, c.blend, c.clip, *ours)) << c.name;
    WithSdl(*sdl, picture.get(), c.blend, c.clip, [&](SDL_Renderer* r, SDL_Texture* t) {
      SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
      SDL_SetTextureAlphaMod(t, c.tint.a);
      const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(r, t, &c.source, &c.to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    });
    const SDL_FRect& d = c.to;
    const SDL_FPoint a{d.x, d.y}, b{d.x + d.w, d.y}, e{d.x + d.w, d.y + d.h}, f{d.x, d.y + d.h};
    ExpectAgree(*start, *ours, *sdl, {a, b, b, e, e, f, f, a}, c.clip, c.name);
  }
}

// At whole scale factors SDL's copy takes exactly the texel under each pixel
// centre, so with a sharp picture every pixel must agree, mirrored or not.
// Upright quads drawn as triangles must take the very same texels.
TEST(SoftwareScaledCopy, SharpPictureAtWholeScalesTakesTheTexelsSdlTakes) {
  const CopyCase cases[] = {
      {"twice", {0, 0, 64, 48}, {20, 10, 128, 96}},
      {"twice, mirrored", {0, 0, 64, 48}, {20, 10, 128, 96}, {255, 255, 255, 255}, true, false},
      {"twice, upside down", {0, 0, 64, 48}, {20, 10, 128, 96}, {255, 255, 255, 255}, false, true},
      {"half", {0, 0, 128, 96}, {170, 120, 64, 48}},
      {"half, mirrored", {0, 0, 128, 96}, {170, 120, 64, 48}, {255, 255, 255, 255}, true, true},
      {"own size, part", {16, 8, 40, 30}, {200, 20, 40, 30}},
  };
  SurfacePtr picture = Noise(128, 96);
  const TexelView view{static_cast<const uint8_t*>(picture->pixels), picture->pitch, 128, 96, false};
  for (const CopyCase& c : cases) {
    SurfacePtr start = Backdrop(), ours = Copy(*start), sdl = Copy(*start), quad = Copy(*start);
    ASSERT_TRUE(CopyScaled(view, c.source, c.to, c.tint, c.flipX, c.flipY, c.blend, c.clip, *ours)) << c.name;
    WithSdl(*sdl, picture.get(), c.blend, c.clip, [&](SDL_Renderer* r, SDL_Texture* t) {
      const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(r, t, &c.source, &c.to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    });
    ExpectAgree(*start, *ours, *sdl, {}, c.clip, c.name);

    const SDL_FRect& d = c.to;
    float u0 = c.source.x / 128.0f, u1 = (c.source.x + c.source.w) / 128.0f;
    float v0 = c.source.y / 96.0f, v1 = (c.source.y + c.source.h) / 96.0f;
    if (c.flipX) std::swap(u0, u1);
    if (c.flipY) std::swap(v0, v1);
    const Shape s = Quad({d.x, d.y}, {d.x + d.w, d.y}, {d.x + d.w, d.y + d.h}, {d.x, d.y + d.h}, u0, v0, u1, v1);
    ASSERT_TRUE(RasterizeTriangles(&view, s.vertices.data(), 4, s.indices.data(), 6, c.blend, c.clip, *quad));
    ExpectAgree(*start, *quad, *sdl, {}, c.clip, std::string(c.name) + " as triangles");
  }
}

// A full-surface copy of a 2048-texel picture, which SDL can only draw as a
// copy: as two triangles it must come out the same.
TEST(SoftwareTrianglesLarge, FullSurfaceQuadOfALargePictureMatchesACopy) {
  SurfacePtr picture = Picture(2048, 2048);
  const TexelView view{static_cast<const uint8_t*>(picture->pixels), picture->pitch, 2048, 2048, false};
  SurfacePtr start = Backdrop(), ours = Copy(*start), sdl = Copy(*start);
  const Shape s = Quad({0, 0}, {kW, 0}, {kW, kH}, {0, kH});
  ASSERT_TRUE(
      RasterizeTriangles(&view, s.vertices.data(), 4, s.indices.data(), 6, SDL_BLENDMODE_BLEND, kEverywhere, *ours));
  WithSdl(*sdl, picture.get(), SDL_BLENDMODE_BLEND, kEverywhere,
          [&](SDL_Renderer* r, SDL_Texture* t) { SDL_RenderCopy(r, t, nullptr, nullptr); });
  ExpectAgree(*start, *ours, *sdl, {}, kEverywhere, "2048 picture");
}

}  // namespace
