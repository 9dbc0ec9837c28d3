// Gathering drawings into batches: triangles sharing a texture, upright
// quads turned into copies, and what callers draw directly (clears, copies,
// drawings of their own). The recorded frame is in GeometryBatchFrame.cpp,
// drawing a command in GeometryBatchDraw.cpp.
#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GeometryBatchParts.h"
#include "engine/render/software/TextureVersions.h"

namespace engine {

using namespace batch;

namespace {
// SDL takes vertex indices as int; batches stay far below this.
constexpr size_t kMaxVertices = 1 << 16;
// The software rasteriser multiplies four times a triangle's pixel area by a
// texel coordinate in an int; keep well inside that.
constexpr double kSoftwareBudget = 2.0e8;

float Cross(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  return (b.position.x - a.position.x) * (c.position.y - a.position.y) -
         (b.position.y - a.position.y) * (c.position.x - a.position.x);
}

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto avg = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {avg(a.color.r, b.color.r), avg(a.color.g, b.color.g), avg(a.color.b, b.color.b), avg(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

void SetDrawTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (texture) TextureVersions::Changing(texture);
  SDL_SetRenderTarget(renderer, texture);
}

void GeometryBatch::SetOwnCompositor(bool on) { gOwnCompositor = on; }

bool GeometryBatch::ownCompositor() { return gOwnCompositor; }

GeometryBatch::~GeometryBatch() { TextureVersions::ClearListener(this); }

void GeometryBatch::SetTarget(SDL_Surface* surface) {
  Flush();
  target_ = surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 ? surface : nullptr;
  wholeNext_ = true;
}

void GeometryBatch::SetRenderer(SDL_Renderer* renderer) {
  Flush();
  renderer_ = renderer;
  software_ = false;
  wholeNext_ = true;
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void GeometryBatch::Switch(SDL_Texture* texture) {
  if (texture != texture_ || vertices_.size() >= kMaxVertices) {
    Flush();
    texture_ = texture;
  }
}

void GeometryBatch::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  Switch(texture);
  if (software_ && texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    float texels = static_cast<float>(std::max({w, h, 1}));
    for (int i = 0; i + 2 < indexCount; i += 3)
      AddSplit(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texels, 0);
    return;
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

// Halves a triangle across its longest side until the software rasteriser
// can take it.
void GeometryBatch::AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texels, int depth) {
  double area = std::fabs(Cross(a, b, c)) / 2;
  if (depth < 16 && 4.0 * area * 2 * texels > kSoftwareBudget) {
    auto len = [](const SDL_Vertex& p, const SDL_Vertex& q) {
      float dx = p.position.x - q.position.x, dy = p.position.y - q.position.y;
      return dx * dx + dy * dy;
    };
    float ab = len(a, b), bc = len(b, c), ca = len(c, a);
    if (ab >= bc && ab >= ca) {
      SDL_Vertex m = Mid(a, b);
      AddSplit(a, m, c, texels, depth + 1);
      AddSplit(m, b, c, texels, depth + 1);
    } else if (bc >= ca) {
      SDL_Vertex m = Mid(b, c);
      AddSplit(a, b, m, texels, depth + 1);
      AddSplit(a, m, c, texels, depth + 1);
    } else {
      SDL_Vertex m = Mid(c, a);
      AddSplit(a, b, m, texels, depth + 1);
      AddSplit(m, b, c, texels, depth + 1);
    }
    return;
  }
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  indices_.insert(indices_.end(), {base, base + 1, base + 2});
}

// An upright quad with one colour and an upright texture rectangle is a
// plain (possibly mirrored) texture copy.
bool GeometryBatch::CopyUpright(SDL_Texture* texture, const SDL_Vertex (&c)[4]) {
  auto eq = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
  for (int i = 1; i < 4; ++i)
    if (!SameColor(c[0].color, c[i].color)) return false;
  // Either edge 0-1 is horizontal (and 1-2 vertical) or the other way round.
  bool horizontalFirst = eq(c[0].position.y, c[1].position.y) && eq(c[1].position.x, c[2].position.x) &&
                         eq(c[2].position.y, c[3].position.y) && eq(c[3].position.x, c[0].position.x);
  bool verticalFirst = eq(c[0].position.x, c[1].position.x) && eq(c[1].position.y, c[2].position.y) &&
                       eq(c[2].position.x, c[3].position.x) && eq(c[3].position.y, c[0].position.y);
  if (!horizontalFirst && !verticalFirst) return false;
  // Texture coordinates must follow the same edges.
  bool uvOk = horizontalFirst ? eq(c[0].tex_coord.y, c[1].tex_coord.y) && eq(c[1].tex_coord.x, c[2].tex_coord.x)
                              : eq(c[0].tex_coord.x, c[1].tex_coord.x) && eq(c[1].tex_coord.y, c[2].tex_coord.y);
  if (!uvOk) return false;
  // Corner 0 and its opposite corner 2 span the rectangle.
  float x0 = c[0].position.x, y0 = c[0].position.y, x1 = c[2].position.x, y1 = c[2].position.y;
  float u0 = c[0].tex_coord.x, v0 = c[0].tex_coord.y, u1 = c[2].tex_coord.x, v1 = c[2].tex_coord.y;
  if (eq(x0, x1) || eq(y0, y1)) return true;  // nothing to draw
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(u0, u1);
  }
  if (y1 < y0) {
    std::swap(y0, y1);
    std::swap(v0, v1);
  }
  int flip = SDL_FLIP_NONE;
  if (u1 < u0) {
    std::swap(u0, u1);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (v1 < v0) {
    std::swap(v0, v1);
    flip |= SDL_FLIP_VERTICAL;
  }
  if (c[0].color.a == 0) return true;  // a covered-up cover: nothing to blend
  Flush();
  Command cmd;
  cmd.texture = texture;
  cmd.color = c[0].color;
  cmd.toF = {x0, y0, x1 - x0, y1 - y0};
  if (SDL_GetTextureUserData(texture) == &kPlainWhiteTextureTag) {
    // Stretching one pixel over a panel is the slowest copy there is.
    cmd.kind = Command::Kind::Fill;
    cmd.texture = nullptr;
    cmd.blend = cmd.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    Submit(std::move(cmd));
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
  src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
  src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
  // The rectangle a plain copy goes to: pictures are rasterised at the size
  // they are drawn, so a copy within a pixel of it is taken as unscaled.
  SDL_Rect whole{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                 static_cast<int>(std::lround(x1)) - static_cast<int>(std::lround(x0)),
                 static_cast<int>(std::lround(y1)) - static_cast<int>(std::lround(y0))};
  if (std::abs(whole.w - src.w) <= 1 && std::abs(whole.h - src.h) <= 1) {
    whole.w = src.w;
    whole.h = src.h;
  }
  cmd.kind = Command::Kind::Copy;
  cmd.source = src;
  cmd.to = whole;
  cmd.flip = flip;
  SDL_GetTextureBlendMode(texture, &cmd.blend);
  Submit(std::move(cmd));
  return true;
}

void GeometryBatch::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& to) {
  if (!texture || !renderer_) return;
  Flush();
  Command cmd;
  cmd.kind = Command::Kind::Copy;
  cmd.texture = texture;
  cmd.source = source;
  cmd.to = to;
  cmd.toF = {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w), static_cast<float>(to.h)};
  SDL_GetTextureBlendMode(texture, &cmd.blend);
  SDL_GetTextureColorMod(texture, &cmd.color.r, &cmd.color.g, &cmd.color.b);
  SDL_GetTextureAlphaMod(texture, &cmd.color.a);
  Submit(std::move(cmd));
}

void GeometryBatch::Clear(SDL_Color color) {
  if (!renderer_) return;
  Flush();
  Command cmd;
  cmd.kind = Command::Kind::Clear;
  cmd.color = color;
  Submit(std::move(cmd));
}

void GeometryBatch::Custom(uint64_t signature, const SDL_Rect& bounds, std::vector<SDL_Texture*> uses, CustomDraw draw,
                           bool cuttable) {
  if (!renderer_ || !draw) return;
  Flush();
  Command cmd;
  cmd.kind = Command::Kind::Custom;
  cmd.signature = signature;
  cmd.bounds = bounds;
  cmd.uses = std::move(uses);
  cmd.custom = std::move(draw);
  cmd.cuttable = cuttable;
  Submit(std::move(cmd));
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  if (software_ && texture && renderer_ && CopyUpright(texture, corners)) return;
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, 4, kQuad, 6);
}

void GeometryBatch::Flush() {
  if (!vertices_.empty() && renderer_) {
    Command cmd;
    cmd.kind = Command::Kind::Geometry;
    cmd.texture = texture_;
    if (texture_)
      SDL_GetTextureBlendMode(texture_, &cmd.blend);
    else
      SDL_GetRenderDrawBlendMode(renderer_, &cmd.blend);
    cmd.vertexBegin = frameVertices_.size();
    cmd.vertexCount = vertices_.size();
    cmd.indexBegin = frameIndices_.size();
    cmd.indexCount = indices_.size();
    frameVertices_.insert(frameVertices_.end(), vertices_.begin(), vertices_.end());
    frameIndices_.insert(frameIndices_.end(), indices_.begin(), indices_.end());
    vertices_.clear();
    indices_.clear();
    if (deferring_ && SDL_GetRenderTarget(renderer_) == nullptr) {
      // Scattered triangles (particles, sparks) go as groups that lie close
      // together, so a change marks only the groups that moved rather than
      // the box around them all.
      const size_t end = cmd.indexBegin + cmd.indexCount;
      for (size_t first = cmd.indexBegin; first < end;) {
        const size_t last = GroupEnd(cmd.vertexBegin, first, end);
        Command part = cmd;
        part.indexBegin = first;
        part.indexCount = last - first;
        Submit(std::move(part));
        first = last;
      }
      return;
    }
    Submit(std::move(cmd));
  }
  vertices_.clear();
  indices_.clear();
}

// Where the group of triangles starting at index `first` ends: triangles
// join while the box around the group exceeds the sum of its triangles'
// boxes by at most a quarter (or is small), so overlapping shapes stay one
// group while scattered ones, and long thin strokes, part.
size_t GeometryBatch::GroupEnd(size_t vertexBase, size_t first, size_t end) const {
  constexpr float kSmall = 32.f * 32.f;
  const SDL_Vertex* v = frameVertices_.data() + vertexBase;
  const int* idx = frameIndices_.data();
  float minX = 0, minY = 0, maxX = 0, maxY = 0, covered = 0;
  size_t i = first;
  for (; i + 2 < end; i += 3) {
    float tx0 = v[idx[i]].position.x, tx1 = tx0, ty0 = v[idx[i]].position.y, ty1 = ty0;
    for (size_t k = 1; k < 3; ++k) {
      const SDL_FPoint& p = v[idx[i + k]].position;
      tx0 = std::min(tx0, p.x), tx1 = std::max(tx1, p.x), ty0 = std::min(ty0, p.y), ty1 = std::max(ty1, p.y);
    }
    const float own = (tx1 - tx0 + 2) * (ty1 - ty0 + 2);
    if (i == first) {
      minX = tx0, maxX = tx1, minY = ty0, maxY = ty1, covered = own;
      continue;
    }
    const float ux0 = std::min(minX, tx0), ux1 = std::max(maxX, tx1), uy0 = std::min(minY, ty0),
                uy1 = std::max(maxY, ty1);
    const float joined = (ux1 - ux0 + 2) * (uy1 - uy0 + 2);
    if (joined > kSmall && joined > 1.25f * (covered + own)) break;
    minX = ux0, maxX = ux1, minY = uy0, maxY = uy1, covered += own;
  }
  return i >= end ? end : std::max(i, first + 3);
}

}  // namespace engine
