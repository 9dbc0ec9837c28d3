#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/render/SoftwareCompositor.h"
#include "engine/render/SoftwarePixels.h"
#include "engine/render/SoftwareScaledCopy.h"
#include "engine/render/SoftwareTriangles.h"
#include "engine/render/TargetTexels.h"
#include "engine/render/TextureVersions.h"

namespace engine {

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

bool gOwnCompositor = true;
bool gDamageTracking = true;
bool gVerifyDamage = false;
int gDamageMismatches = 0;

// A 64-bit summary of bytes, a word at a time (drawings are summed every
// frame, so this must be cheap; collisions only need to be unlikely).
class Signature {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      Mix(w);
      p += 8;
      size -= 8;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, size);
    Mix(tail ^ (static_cast<uint64_t>(size) << 56));
  }
  template <class T>
  void Value(const T& v) {
    Add(&v, sizeof v);
  }
  uint64_t value() const { return h_ ^ (h_ >> 29); }

 private:
  void Mix(uint64_t w) {
    h_ ^= w + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xff51afd7ed558ccdull;
    h_ ^= h_ >> 32;
  }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

SDL_Rect PixelBox(float minX, float minY, float maxX, float maxY) {
  // One pixel of slack each way: rasterisers round at edges.
  const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
  const int x1 = static_cast<int>(std::ceil(maxX)) + 1, y1 = static_cast<int>(std::ceil(maxY)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return false;
  return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}
}  // namespace

void SetDrawTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (texture) TextureVersions::Changing(texture);
  SDL_SetRenderTarget(renderer, texture);
}

void GeometryBatch::SetOwnCompositor(bool on) { gOwnCompositor = on; }
bool GeometryBatch::ownCompositor() { return gOwnCompositor; }
void GeometryBatch::SetDamageTracking(bool on) { gDamageTracking = on; }
bool GeometryBatch::damageTracking() { return gDamageTracking; }
void GeometryBatch::SetVerifyDamage(bool on) {
  gVerifyDamage = on;
  gDamageMismatches = 0;
}
int GeometryBatch::damageMismatches() { return gDamageMismatches; }

GeometryBatch::~GeometryBatch() { TextureVersions::ClearListener(this); }

void GeometryBatch::SetTarget(SDL_Surface* surface) {
  Flush();
  target_ = surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 ? surface : nullptr;
  wholeNext_ = true;
}

void GeometryBatch::Invalidate() { wholeNext_ = true; }

bool GeometryBatch::Composite(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& to, SDL_Color tint, int flip) {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || SDL_GetRenderTarget(renderer_)) return false;
  const SoftwarePixels* picture = SoftwarePixels::Find(texture);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!picture || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
  float sx = 1, sy = 1;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return false;
  if (!picture->uniform() && (to.w != src.w || to.h != src.h)) return false;
  // Where SDL's software renderer would let the copy draw: the viewport,
  // narrowed by the clip rectangle (given relative to the viewport).
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  CompositeCopy copy{src,
                     {to.x + viewport.x, to.y + viewport.y, to.w, to.h},
                     tint,
                     (flip & SDL_FLIP_HORIZONTAL) != 0,
                     (flip & SDL_FLIP_VERTICAL) != 0,
                     viewport};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += viewport.x;
    clip.y += viewport.y;
    if (!SDL_IntersectRect(&viewport, &clip, &copy.clip)) return true;
  }
  // What SDL still has queued lies under this copy.
  SDL_RenderFlush(renderer_);
  return engine::Composite(*picture, copy, *target_);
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

// Where the texels a camera's canvas changed since the last frame land in
// this copy of them (all of it when that is not known).
void GeometryBatch::MarkChangedTexels(const Command& cmd, const TargetTexels::Published& published) {
  nextSeenSerial_[cmd.texture] = published.serial;
  auto seen = seenSerial_.find(cmd.texture);
  if (seen == seenSerial_.end() || seen->second + 1 < published.serial) {
    extraDamage_.push_back(cmd.bounds);
    return;
  }
  if (seen->second == published.serial) return;
  const SDL_FRect to = cmd.flip == SDL_FLIP_NONE ? SDL_FRect{static_cast<float>(cmd.to.x), static_cast<float>(cmd.to.y),
                                                             static_cast<float>(cmd.to.w), static_cast<float>(cmd.to.h)}
                                                 : cmd.toF;
  const SDL_Rect& src = cmd.source;
  if (src.w <= 0 || src.h <= 0) return;
  const float sx = to.w / static_cast<float>(src.w), sy = to.h / static_cast<float>(src.h);
  for (const SDL_Rect& t : published.changed) {
    float u0 = static_cast<float>(t.x - src.x), u1 = static_cast<float>(t.x + t.w - src.x);
    float v0 = static_cast<float>(t.y - src.y), v1 = static_cast<float>(t.y + t.h - src.y);
    if (cmd.flip & SDL_FLIP_HORIZONTAL)
      std::tie(u0, u1) = std::pair{static_cast<float>(src.w) - u1, static_cast<float>(src.w) - u0};
    if (cmd.flip & SDL_FLIP_VERTICAL)
      std::tie(v0, v1) = std::pair{static_cast<float>(src.h) - v1, static_cast<float>(src.h) - v0};
    SDL_Rect box = PixelBox(
        to.x + u0 * sx + static_cast<float>(cmd.viewport.x), to.y + v0 * sy + static_cast<float>(cmd.viewport.y),
        to.x + u1 * sx + static_cast<float>(cmd.viewport.x), to.y + v1 * sy + static_cast<float>(cmd.viewport.y));
    if (Overlap(box, cmd.bounds, box)) extraDamage_.push_back(box);
  }
}

void GeometryBatch::Submit(Command&& cmd) {
  SDL_Point output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  SDL_RenderGetViewport(renderer_, &cmd.viewport);
  cmd.clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (cmd.clipped) SDL_RenderGetClipRect(renderer_, &cmd.clip);
  const bool onOutput = SDL_GetRenderTarget(renderer_) == nullptr;
  if (!onOutput || !inFrame_) {
    // Drawn at once; the output behind a frame's back means the next frame
    // cannot trust what is there.
    if (onOutput) wholeNext_ = true;
    if (cmd.kind != Command::Kind::Clear) ++drawCalls_;
    if (cmd.kind == Command::Kind::Custom)
      cmd.custom(cmd.bounds);
    else
      Execute(cmd);
    if (cmd.kind == Command::Kind::Geometry) {
      frameVertices_.resize(cmd.vertexBegin);
      frameIndices_.resize(cmd.indexBegin);
    }
    return;
  }

  // What it may touch, in output pixels.
  const SDL_Rect whole{0, 0, output.x, output.y};
  SDL_Rect box{0, 0, 0, 0};
  switch (cmd.kind) {
    case Command::Kind::Clear: box = whole; break;
    case Command::Kind::Custom: box = cmd.bounds; break;
    case Command::Kind::Copy:
      box = PixelBox(static_cast<float>(std::min<float>(cmd.to.x, cmd.toF.x)),
                     static_cast<float>(std::min<float>(cmd.to.y, cmd.toF.y)),
                     std::max<float>(static_cast<float>(cmd.to.x + cmd.to.w), cmd.toF.x + cmd.toF.w),
                     std::max<float>(static_cast<float>(cmd.to.y + cmd.to.h), cmd.toF.y + cmd.toF.h));
      break;
    case Command::Kind::Fill: box = PixelBox(cmd.toF.x, cmd.toF.y, cmd.toF.x + cmd.toF.w, cmd.toF.y + cmd.toF.h); break;
    case Command::Kind::Geometry: {
      // Over the corners its triangles use (a group uses some of the batch's).
      const SDL_Vertex* v = frameVertices_.data() + cmd.vertexBegin;
      const int* idx = frameIndices_.data() + cmd.indexBegin;
      float minX = v[idx[0]].position.x, maxX = minX, minY = v[idx[0]].position.y, maxY = minY;
      for (size_t i = 1; i < cmd.indexCount; ++i) {
        const SDL_FPoint& p = v[idx[i]].position;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
      box = PixelBox(minX, minY, maxX, maxY);
      break;
    }
  }
  if (cmd.kind != Command::Kind::Clear && cmd.kind != Command::Kind::Custom) {
    box.x += cmd.viewport.x;
    box.y += cmd.viewport.y;
    SDL_Rect limit = cmd.viewport;
    if (cmd.clipped) {
      SDL_Rect c{cmd.clip.x + cmd.viewport.x, cmd.clip.y + cmd.viewport.y, cmd.clip.w, cmd.clip.h};
      if (!Overlap(limit, c, limit)) limit = {0, 0, 0, 0};
    }
    if (!Overlap(box, limit, box)) box = {0, 0, 0, 0};
  }
  if (!Overlap(box, whole, box)) box = {0, 0, 0, 0};
  cmd.bounds = box;

  Signature sig;
  sig.Value(cmd.kind);
  // A camera's texture drawn by our own canvas is known by its canvas; what
  // changed in it is marked where it lands instead.
  const TargetTexels::Published* published =
      cmd.kind == Command::Kind::Copy ? TargetTexels::Find(cmd.texture) : nullptr;
  if (published) {
    sig.Value(published->content);
    MarkChangedTexels(cmd, *published);
  } else {
    sig.Value(TextureVersions::Of(cmd.texture));
  }
  sig.Value(cmd.blend);
  sig.Value(cmd.color);
  sig.Value(cmd.source);
  sig.Value(cmd.to);
  sig.Value(cmd.toF);
  sig.Value(cmd.flip);
  sig.Value(cmd.viewport);
  sig.Value(cmd.clipped);
  if (cmd.clipped) sig.Value(cmd.clip);
  sig.Value(cmd.bounds);
  if (cmd.kind == Command::Kind::Custom) {
    sig.Value(cmd.signature);
    for (SDL_Texture* t : cmd.uses) sig.Value(TextureVersions::Of(t));
  }
  if (cmd.kind == Command::Kind::Geometry) {
    const SDL_Vertex* v = frameVertices_.data() + cmd.vertexBegin;
    const int* idx = frameIndices_.data() + cmd.indexBegin;
    for (size_t i = 0; i < cmd.indexCount; ++i) sig.Value(v[idx[i]]);
  }
  cmd.signature = sig.value();
  cmd.splittable = Splittable(cmd);
  if ((cmd.kind == Command::Kind::Copy || cmd.kind == Command::Kind::Geometry) && cmd.splittable) ++composited_;
  drawn_.push_back({cmd.signature, cmd.bounds});
  if (cmd.kind != Command::Kind::Clear) ++drawCalls_;

  if (deferring_) {
    if (cmd.texture) pendingTextures_.push_back(cmd.texture);
    pendingTextures_.insert(pendingTextures_.end(), cmd.uses.begin(), cmd.uses.end());
    commands_.push_back(std::move(cmd));
    return;
  }
  if (cmd.kind == Command::Kind::Custom)
    cmd.custom(cmd.bounds);
  else
    Execute(cmd);
}

bool GeometryBatch::Splittable(const Command& cmd) const {
  switch (cmd.kind) {
    case Command::Kind::Clear:
    case Command::Kind::Fill: return true;
    case Command::Kind::Copy:
    case Command::Kind::Geometry: return OwnDrawing(cmd, nullptr);
    case Command::Kind::Custom: return cmd.cuttable && gOwnCompositor && target_;
  }
  return false;
}

// Our own code draws it (compositor, rasteriser or scaled copy), straight
// into the output: each pixel then depends only on where it is, so the
// drawing may be cut anywhere.
bool GeometryBatch::OwnDrawing(const Command& cmd, TexelView* texels) const {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || !renderer_) return false;
  if (cmd.blend != SDL_BLENDMODE_BLEND && cmd.blend != SDL_BLENDMODE_ADD && cmd.blend != SDL_BLENDMODE_MOD &&
      cmd.blend != SDL_BLENDMODE_NONE)
    return false;
  float sx = 1, sy = 1;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return false;
  if (cmd.kind == Command::Kind::Geometry && !cmd.texture) return true;
  const SoftwarePixels* picture = SoftwarePixels::Find(cmd.texture);
  TexelView view;
  if (picture) {
    view = picture->texels();
  } else if (const TargetTexels::Published* published = TargetTexels::Find(cmd.texture)) {
    view = published->texels;
  } else {
    return false;
  }
  if (cmd.kind == Command::Kind::Geometry) {
    // SDL multiplies texels by the texture's own modulation too; ours are
    // always left neutral, but a texture that is not cannot be ours.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(cmd.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(cmd.texture, &a);
    if ((r & g & b & a) != 255) return false;
  }
  if (view.premultiplied && cmd.blend != SDL_BLENDMODE_BLEND && cmd.blend != SDL_BLENDMODE_ADD) return false;
  if (texels) *texels = view;
  return true;
}

std::vector<SDL_Rect> GeometryBatch::DamageAreas(const SDL_Rect& full) const {
  if (wholeNext_) return {full};
  std::vector<SDL_Rect> areas = FrameDamage(lastDrawn_, drawn_, full.w, full.h, extraDamage_);
  if (areas.empty()) return areas;
  // A drawing that must not be cut goes whole into one rectangle: grow the
  // rectangle it reaches over it, and join whatever the grown one then
  // overlaps, until every such drawing lies in one rectangle or in none
  // and no two rectangles overlap.
  SDL_Rect reach;
  for (bool changed = true; changed;) {
    changed = false;
    for (const Command& cmd : commands_) {
      if (cmd.splittable) continue;
      for (size_t i = 0; i < areas.size(); ++i) {
        if (!Overlap(cmd.bounds, areas[i], reach)) continue;
        if (reach.w == cmd.bounds.w && reach.h == cmd.bounds.h) break;  // already inside
        SDL_UnionRect(&areas[i], &cmd.bounds, &areas[i]);
        changed = true;
        break;
      }
    }
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size();) {
        if (Overlap(areas[i], areas[j], reach)) {
          SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
          j = i + 1;
        } else {
          ++j;
        }
      }
  }
  return areas;
}

void GeometryBatch::Execute(Command& cmd) {
  switch (cmd.kind) {
    case Command::Kind::Geometry: {
      if (RasterizeOwn(cmd)) break;
      SDL_BlendMode before = SDL_BLENDMODE_BLEND;
      if (cmd.texture) {
        SDL_GetTextureBlendMode(cmd.texture, &before);
        if (before != cmd.blend) SDL_SetTextureBlendMode(cmd.texture, cmd.blend);
      } else {
        SDL_GetRenderDrawBlendMode(renderer_, &before);
        if (before != cmd.blend) SDL_SetRenderDrawBlendMode(renderer_, cmd.blend);
      }
      SDL_RenderGeometry(renderer_, cmd.texture, frameVertices_.data() + cmd.vertexBegin,
                         static_cast<int>(cmd.vertexCount), frameIndices_.data() + cmd.indexBegin,
                         static_cast<int>(cmd.indexCount));
      if (before != cmd.blend) {
        if (cmd.texture)
          SDL_SetTextureBlendMode(cmd.texture, before);
        else
          SDL_SetRenderDrawBlendMode(renderer_, before);
      }
      break;
    }
    case Command::Kind::Fill:
    case Command::Kind::Clear: {
      Uint8 r, g, b, a;
      SDL_BlendMode mode;
      SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
      SDL_GetRenderDrawBlendMode(renderer_, &mode);
      const SDL_Color k = cmd.color;
      SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
      if (cmd.kind == Command::Kind::Fill && FillOwn(cmd)) {
        // drawn by our rasteriser
      } else if (cmd.kind == Command::Kind::Fill) {
        SDL_SetRenderDrawBlendMode(renderer_, cmd.blend);
        SDL_RenderFillRectF(renderer_, &cmd.toF);
      } else if (replaying_ && ClearOwn(cmd)) {
        // filled by us
      } else if (replaying_) {
        // Within the clip rectangle only, which SDL_RenderClear ignores.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, nullptr);
      } else {
        SDL_RenderClear(renderer_);
      }
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_SetRenderDrawBlendMode(renderer_, mode);
      break;
    }
    case Command::Kind::Copy: ExecuteCopy(cmd); break;
    case Command::Kind::Custom: break;  // run by the caller with its area
  }
}

SDL_Surface* GeometryBatch::OutputForOwnDrawing() {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || !renderer_ || SDL_GetRenderTarget(renderer_))
    return nullptr;
  float sx = 1, sy = 1;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return nullptr;
  SDL_RenderFlush(renderer_);
  return target_;
}

// The current clip rectangle in output pixels (the viewport, narrowed).
SDL_Rect GeometryBatch::CurrentClip() const {
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  if (!SDL_RenderIsClipEnabled(renderer_)) return viewport;
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer_, &clip);
  clip.x += viewport.x;
  clip.y += viewport.y;
  SDL_Rect out{0, 0, 0, 0};
  if (!Overlap(viewport, clip, out)) return {0, 0, 0, 0};
  return out;
}

bool GeometryBatch::RasterizeOwn(const Command& cmd) {
  TexelView texels;
  if (SDL_GetRenderTarget(renderer_) || !OwnDrawing(cmd, &texels)) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect clip = CurrentClip();
  if (clip.w <= 0 || clip.h <= 0) return true;
  const SDL_Vertex* v = frameVertices_.data() + cmd.vertexBegin;
  std::vector<SDL_Vertex> moved;
  if (viewport.x != 0 || viewport.y != 0) {
    moved.assign(v, v + cmd.vertexCount);
    for (SDL_Vertex& p : moved) {
      p.position.x += static_cast<float>(viewport.x);
      p.position.y += static_cast<float>(viewport.y);
    }
    v = moved.data();
  }
  // What SDL still has queued lies under these triangles.
  SDL_RenderFlush(renderer_);
  return RasterizeTriangles(cmd.texture ? &texels : nullptr, v, static_cast<int>(cmd.vertexCount),
                            frameIndices_.data() + cmd.indexBegin, static_cast<int>(cmd.indexCount), cmd.blend, clip,
                            *target_);
}

// The clip rectangle of our own output set to one colour.
bool GeometryBatch::ClearOwn(const Command& cmd) {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || SDL_GetRenderTarget(renderer_)) return false;
  SDL_Rect area = CurrentClip();
  const SDL_Rect whole{0, 0, target_->w, target_->h};
  if (!Overlap(area, whole, area)) return true;
  const uint32_t colour = static_cast<uint32_t>(cmd.color.r) | (static_cast<uint32_t>(cmd.color.g) << 8) |
                          (static_cast<uint32_t>(cmd.color.b) << 16) | (static_cast<uint32_t>(cmd.color.a) << 24);
  SDL_RenderFlush(renderer_);
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) +
                                            static_cast<ptrdiff_t>(y) * target_->pitch) +
                area.x;
    std::fill(row, row + area.w, colour);
  }
  return true;
}

// A filled rectangle as two untextured triangles of our rasteriser.
bool GeometryBatch::FillOwn(const Command& cmd) {
  if (!gOwnCompositor || !target_ || SDL_MUSTLOCK(target_) || SDL_GetRenderTarget(renderer_)) return false;
  float sx = 1, sy = 1;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect clip = CurrentClip();
  if (clip.w <= 0 || clip.h <= 0) return true;
  const float x0 = cmd.toF.x + static_cast<float>(viewport.x), y0 = cmd.toF.y + static_cast<float>(viewport.y);
  const float x1 = x0 + cmd.toF.w, y1 = y0 + cmd.toF.h;
  const SDL_Vertex corners[4] = {{{x0, y0}, cmd.color, {0, 0}},
                                 {{x1, y0}, cmd.color, {0, 0}},
                                 {{x1, y1}, cmd.color, {0, 0}},
                                 {{x0, y1}, cmd.color, {0, 0}}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderFlush(renderer_);
  return RasterizeTriangles(nullptr, corners, 4, kQuad, 6, cmd.blend, clip, *target_);
}

bool GeometryBatch::CopyOwn(const Command& cmd) {
  TexelView texels;
  if (SDL_GetRenderTarget(renderer_) || !OwnDrawing(cmd, &texels)) return false;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const SDL_Rect clip = CurrentClip();
  if (clip.w <= 0 || clip.h <= 0) return true;
  // As SDL: a plain copy goes to whole pixels, a mirrored one to its float rectangle.
  SDL_FRect to = cmd.flip == SDL_FLIP_NONE ? SDL_FRect{static_cast<float>(cmd.to.x), static_cast<float>(cmd.to.y),
                                                       static_cast<float>(cmd.to.w), static_cast<float>(cmd.to.h)}
                                           : cmd.toF;
  to.x += static_cast<float>(viewport.x);
  to.y += static_cast<float>(viewport.y);
  // Opaque pictures at full opacity overwrite: no per-pixel blending.
  const SDL_BlendMode blend = cmd.blend == SDL_BLENDMODE_BLEND && cmd.color.a == 255 &&
                                      SDL_GetTextureUserData(cmd.texture) == &kOpaqueTextureTag && !texels.premultiplied
                                  ? SDL_BLENDMODE_NONE
                                  : cmd.blend;
  SDL_RenderFlush(renderer_);
  return CopyScaled(texels, cmd.source, to, cmd.color, (cmd.flip & SDL_FLIP_HORIZONTAL) != 0,
                    (cmd.flip & SDL_FLIP_VERTICAL) != 0, blend, clip, *target_);
}

void GeometryBatch::ExecuteCopy(Command& cmd) {
  SDL_Texture* texture = cmd.texture;
  SDL_BlendMode before = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &before);
  if (before != cmd.blend) SDL_SetTextureBlendMode(texture, cmd.blend);
  const int flip = cmd.flip;
  // SDL truncates a mirrored copy's float rectangle to whole pixels.
  const SDL_Rect mirrored{static_cast<int>(cmd.toF.x), static_cast<int>(cmd.toF.y), static_cast<int>(cmd.toF.w),
                          static_cast<int>(cmd.toF.h)};
  // Unscaled, or a picture of one colour at any scale (a full-screen tint).
  if (!Composite(texture, cmd.source, flip == SDL_FLIP_NONE ? cmd.to : mirrored, cmd.color, flip) && !CopyOwn(cmd)) {
    // Opaque pictures at full opacity overwrite: no per-pixel blending.
    const bool overwrite =
        cmd.blend == SDL_BLENDMODE_BLEND && cmd.color.a == 255 && SDL_GetTextureUserData(texture) == &kOpaqueTextureTag;
    if (overwrite) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, cmd.color.r, cmd.color.g, cmd.color.b);
    SDL_SetTextureAlphaMod(texture, cmd.color.a);
    if (flip == SDL_FLIP_NONE) {
      // SDL's software renderer sends every CopyEx through a scratch surface;
      // a plain copy blits straight, and unscaled it takes the fast path.
      SDL_RenderCopy(renderer_, texture, &cmd.source, &cmd.to);
    } else {
      SDL_RenderCopyExF(renderer_, texture, &cmd.source, &cmd.toF, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    if (overwrite) SDL_SetTextureBlendMode(texture, cmd.blend);
    // The modulation and blending were taken with the command; the texture stays neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  if (before != cmd.blend) SDL_SetTextureBlendMode(texture, before);
}

// Draws every waiting command that reaches `area`, clipped to it.
// The first drawing over `area` after the clear is an opaque picture at
// full opacity covering all of it, so clearing first changes nothing.
bool GeometryBatch::CoveredAfterClear(size_t clear, const SDL_Rect& area) const {
  for (size_t i = clear + 1; i < commands_.size(); ++i) {
    const Command& cmd = commands_[i];
    SDL_Rect reach;
    if (!Overlap(cmd.bounds, area, reach)) continue;
    if (cmd.kind != Command::Kind::Copy || !cmd.splittable || cmd.clipped || cmd.color.a != 255 ||
        cmd.blend != SDL_BLENDMODE_BLEND || SDL_GetTextureUserData(cmd.texture) != &kOpaqueTextureTag)
      return false;
    const SDL_Rect to{(cmd.flip == SDL_FLIP_NONE ? cmd.to.x : static_cast<int>(std::ceil(cmd.toF.x))) + cmd.viewport.x,
                      (cmd.flip == SDL_FLIP_NONE ? cmd.to.y : static_cast<int>(std::ceil(cmd.toF.y))) + cmd.viewport.y,
                      cmd.flip == SDL_FLIP_NONE ? cmd.to.w : static_cast<int>(cmd.toF.w) - 1,
                      cmd.flip == SDL_FLIP_NONE ? cmd.to.h : static_cast<int>(cmd.toF.h) - 1};
    SDL_Rect inside;
    return Overlap(to, area, inside) && inside.x == area.x && inside.y == area.y && inside.w == area.w &&
           inside.h == area.h;
  }
  return false;
}

void GeometryBatch::Replay(const SDL_Rect& area) {
  for (size_t index = 0; index < commands_.size(); ++index) {
    Command& cmd = commands_[index];
    SDL_Rect reach;
    if (!Overlap(cmd.bounds, area, reach)) continue;
    if (cmd.kind == Command::Kind::Clear && CoveredAfterClear(index, area)) continue;
    if (cmd.kind == Command::Kind::Custom) {
      SDL_RenderSetViewport(renderer_, &cmd.viewport);
      cmd.custom(reach);
      SDL_SetRenderTarget(renderer_, nullptr);
      continue;
    }
    const bool clear = cmd.kind == Command::Kind::Clear;
    SDL_RenderSetViewport(renderer_, clear ? nullptr : &cmd.viewport);
    SDL_Rect viewport = cmd.viewport;
    if (clear) SDL_RenderGetViewport(renderer_, &viewport);
    SDL_Rect limit = viewport;
    if (cmd.clipped && !clear) {
      SDL_Rect c{cmd.clip.x + viewport.x, cmd.clip.y + viewport.y, cmd.clip.w, cmd.clip.h};
      if (!Overlap(limit, c, limit)) continue;
    }
    if (!Overlap(limit, area, limit)) continue;
    const SDL_Rect relative{limit.x - viewport.x, limit.y - viewport.y, limit.w, limit.h};
    SDL_RenderSetClipRect(renderer_, &relative);
    Execute(cmd);
  }
}

void GeometryBatch::DrawDeferredWhole() {
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (target) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect clip{0, 0, 0, 0};
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_Point output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  replaying_ = true;
  Replay({0, 0, output.x, output.y});
  replaying_ = false;
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (target) SDL_SetRenderTarget(renderer_, target);
}

void GeometryBatch::OnTextureChanging(SDL_Texture* texture, void* self) {
  auto* batch = static_cast<GeometryBatch*>(self);
  if (!batch->deferring_ || batch->replaying_) return;
  // Geometry still being gathered with it must take the old pixels.
  if (texture == batch->texture_) batch->Flush();
  const auto& pending = batch->pendingTextures_;
  if (std::find(pending.begin(), pending.end(), texture) == pending.end()) return;
  // Waiting drawings would show the new pixels: draw the frame so far
  // whole, now, and the rest of it as it comes.
  batch->DrawDeferredWhole();
  batch->deferring_ = false;
  batch->commands_.clear();
  batch->pendingTextures_.clear();
}

void GeometryBatch::BeginFrame() {
  Flush();
  inFrame_ = true;
  drawn_.clear();
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  pendingTextures_.clear();
  extraDamage_.clear();
  nextSeenSerial_.clear();
  deferring_ = gDamageTracking && gOwnCompositor && software_ && target_ && renderer_;
  if (deferring_)
    TextureVersions::SetListener(&GeometryBatch::OnTextureChanging, this);
  else
    wholeNext_ = true;
}

void GeometryBatch::EndFrame() {
  Flush();
  if (!inFrame_) return;
  inFrame_ = false;
  SDL_Point output{0, 0};
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  const SDL_Rect full{0, 0, output.x, output.y};
  damagedPixels_ = static_cast<long long>(output.x) * output.y;
  lastAreas_.assign(1, full);
  if (deferring_) {
    const bool whole = wholeNext_;
    const std::vector<SDL_Rect> areas = DamageAreas(full);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    replaying_ = true;
    damagedPixels_ = 0;
    for (const SDL_Rect& area : areas) {
      Replay(area);
      damagedPixels_ += static_cast<long long>(area.w) * area.h;
    }
    lastAreas_ = areas;
    if (gVerifyDamage && !whole && target_) {
      SDL_RenderFlush(renderer_);
      const size_t bytes = static_cast<size_t>(target_->pitch) * target_->h;
      std::vector<uint8_t> partial(static_cast<uint8_t*>(target_->pixels),
                                   static_cast<uint8_t*>(target_->pixels) + bytes);
      Replay(full);
      SDL_RenderFlush(renderer_);
      if (std::memcmp(partial.data(), target_->pixels, bytes) != 0) ++gDamageMismatches;
    }
    replaying_ = false;
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    TextureVersions::ClearListener(this);
    deferring_ = false;
  }
  wholeNext_ = false;
  seenSerial_.swap(nextSeenSerial_);
  nextSeenSerial_.clear();
  lastDrawn_.swap(drawn_);
  drawn_.clear();
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  pendingTextures_.clear();
}

}  // namespace engine
