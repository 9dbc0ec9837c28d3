#include "engine/render/textures/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Pictures.h"
#include "engine/assets/SvgRaster.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Workers.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/textures/Texture2DRegistry.h"

namespace engine {

// Generations are unique across caches, so a texture remembered from a cache
// that was replaced (a new device) is never mistaken for a current one.
static uint64_t NextGeneration() {
  static uint64_t generation = 0;
  return ++generation;
}

TextureCache::TextureCache(RenderBackend* backend) : backend_(backend), generation_(NextGeneration()) {}

TextureCache::~TextureCache() { Clear(); }

PictureTexture TextureCache::Keep(SDL_Texture* texture, int width, int height) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(lastUsed_.size());
    lastUsed_.push_back(0);
    preloaded_.push_back(0);
  }
  lastUsed_[slot] = frame_;
  preloaded_[slot] = 0;
  return {texture, width, height, false, slot, false};
}

void TextureCache::Release(PictureTexture& t) {
  if (backend_) backend_->DestroyTexture(t.texture);
  if (t.slot > 0 && t.slot < lastUsed_.size()) freeSlots_.push_back(t.slot);
  t = {};
}

Vector2 TextureCache::PreloadSize(const PictureSource& source) {
  // The world is drawn at the output's height over the design height (the
  // camera keeps its height), the interface at the design scale, which is
  // never larger: the world's serves both.
  const float scale = std::max(Graphics::CurrentOutputSize().y / Graphics::kDesignHeight, 1e-4f);
  return source.size * scale;
}

void TextureCache::MarkPreloaded(const PictureTexture& t) {
  if (t.texture && t.slot > 0 && t.slot < preloaded_.size()) preloaded_[t.slot] = sweepPeriod_;
}

PictureTexture TextureCache::Preload(const PictureSource& source) {
  PictureTexture t = Get(source, PreloadSize(source));
  MarkPreloaded(t);
  return t;
}

void TextureCache::QueuePreload(const PictureSource& source) {
  if (std::find(queued_.begin(), queued_.end(), source.name) == queued_.end()) queued_.push_back(source.name);
}

size_t TextureCache::PreloadWorkers() { return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4); }

void TextureCache::RunQueuedPreloads() {
  if (queued_.empty()) return;
  std::vector<Wanted> wanted;
  // Looked up again: a picture added since may have replaced its source.
  for (const std::string& name : queued_) {
    const PictureSource& source = Pictures::Get(name);
    wanted.push_back({&source, PreloadSize(source), true});
  }
  queued_.clear();
  MakeTogether(wanted);
}

void TextureCache::BeginAsking() {
  asking_ = true;
  asked_.clear();
}

std::vector<TextureCache::Wanted> TextureCache::EndAsking() {
  asking_ = false;
  std::vector<Wanted> out = std::move(asked_);
  asked_.clear();
  // Queued preloads join them; one the frame draws is made at the size it
  // is drawn, not at the size the preload guessed.
  const size_t drawn = out.size();
  for (const std::string& name : queued_) {
    const PictureSource& source = Pictures::Get(name);
    bool asked = false;
    for (size_t i = 0; i < drawn && !asked; ++i) asked = out[i].source == &source;
    if (!asked) out.push_back({&source, PreloadSize(source), true});
  }
  queued_.clear();
  return out;
}

void TextureCache::MakeTogether(const std::vector<Wanted>& wanted) {
  if (asking_) {
    asked_.insert(asked_.end(), wanted.begin(), wanted.end());
    return;
  }
  struct Picture {
    const PictureSource* source;
    int height;
    bool mayBeUniform;
    bool preload;
    std::optional<SvgRaster::Bands> bands;
    RowsIntoTexture rows;  // bands straight into a texture, where the backend takes rows
    SurfacePtr surface;    // else the whole raster of a small one
    bool failed = false;
    bool oneByOne = false;
    size_t jobsLeft = 0;
  };
  std::vector<Picture> pictures;
  struct Job {
    size_t picture;
    size_t band;  // of a banded picture
  };
  std::vector<Job> jobs;
  const bool intoTexture = backend_ && backend_->takesRows();
  for (const Wanted& w : wanted) {
    const PictureSource* source = w.source;
    PictureTexture found;
    const int height = Plan(*source, w.drawnPixels, found, w.preload);
    if (height == 0) {
      if (w.preload) MarkPreloaded(found);
      continue;
    }
    // Asked twice in one batch: the first one's raster serves.
    bool twice = false;
    for (const Picture& other : pictures) twice = twice || (other.source == source && other.height == height);
    if (twice) continue;
    Picture p{source, height, EntryFor(*source).rasters.empty(), w.preload, {}, {}, {}};
    p.bands = SvgRaster::CutIntoBands(source->svgText, 0, height);
    // Where a picture must be whole before it becomes a texture (our
    // rasteriser's store), large ones are made one after another after the
    // pool, so no two are held whole at once.
    p.oneByOne = p.bands && !intoTexture;
    const size_t index = pictures.size();
    p.jobsLeft = p.oneByOne ? 0 : p.bands ? p.bands->count() : 1;
    pictures.push_back(std::move(p));
    for (size_t b = 0; b < pictures.back().jobsLeft; ++b) jobs.push_back({index, b});
  }
  auto Finish = [&](Picture& p) {
    Entry& e = EntryFor(*p.source);
    int width = 0, rows = 0;
    SDL_Texture* t = nullptr;
    if (p.oneByOne || (p.bands && p.failed)) {
      // One by one, or a band that did not come out: the picture made by
      // itself (in bands of its own where it is large).
      if (backend_) p.rows.Abandon(*backend_);
      p.surface.reset();
      t = RasterizeSvg(*p.source, p.height, p.mayBeUniform, width, rows, e.uniform);
    } else if (p.bands && intoTexture) {
      t = p.rows.Finish(*this, width, rows, e.uniform);
    } else {
      t = TextureFrom(std::move(p.surface), p.mayBeUniform, width, rows, e.uniform);
    }
    const PictureTexture made = Add(*p.source, e, p.height, t, width, rows);
    if (p.preload) MarkPreloaded(made);
    if (made.texture && !made.standIn) ++madeTogether_;
  };
  // Every band and every small picture in one pool, so no worker waits for
  // a large picture to finish while others are left; bands reach their
  // texture here, on the device's thread, as they come.
  RunOnWorkers(
      jobs.size(), PreloadWorkers(),
      [&](size_t j) {
        const Picture& p = pictures[jobs[j].picture];
        return p.bands ? SvgRaster::RasterizeBand(*p.bands, jobs[j].band)
                       : Pictures::RasterizeSvg(*p.source, 0, p.height);
      },
      [&](size_t j, SurfacePtr made) {
        Picture& p = pictures[jobs[j].picture];
        if (!p.bands) {
          p.surface = std::move(made);
        } else if (!made) {
          p.failed = true;
        } else if (!p.failed) {
          // Its texture is made when its first band comes (the bands of one
          // picture are drawn one after another), so a batch fills about one
          // large picture at a time.
          if (!p.rows.texture()) p.rows.Begin(*backend_, p.bands->width, p.bands->height, p.mayBeUniform);
          p.failed = !p.rows.texture();
          if (!p.failed) p.rows.Take(*backend_, p.bands->firstRow[jobs[j].band], *made);
        }
        // Each picture becomes a texture as soon as it is whole, so its pixels
        // are not held beside the rest of the batch.
        if (--p.jobsLeft == 0) Finish(p);
      });
  for (Picture& p : pictures)
    if (p.oneByOne) Finish(p);
}

bool TextureCache::SceneGone(Runtime* runtime) {
  if (!runtime) return false;
  const SceneManager::State& state = runtime->scenes();
  bool gone = scenesSeen_ && state.active && activeScene_.get() != state.active;
  scenesSeen_ = true;
  for (const Handle<Scene>& h : loadedScenes_)
    if (!h.get() || !h->isLoaded()) gone = true;
  bool same = loadedScenes_.size() == state.scenes.size();
  for (size_t i = 0; same && i < state.scenes.size(); ++i) same = loadedScenes_[i].get() == state.scenes[i].get();
  if (!same) {
    loadedScenes_.clear();
    for (const auto& scene : state.scenes) loadedScenes_.emplace_back(*scene);
  }
  if (state.active) activeScene_ = Handle<Scene>(*state.active);
  return gone;
}

bool TextureCache::EndFrame() {
  // The frame drawn now shows the scenes as they are: when one went since
  // the last frame, what it alone drew goes with it.
  const bool swept = SceneGone(Runtime::TryCurrent());
  if (swept) {
    ++sceneSweeps_;
    ReleaseUnused(0, true);
    ++sweepPeriod_;
  }
  ++frame_;
  if (frame_ % kSupersededFrames == 0) ReleaseSuperseded();
  if (frame_ % 120 == 0) ReleaseUnused(kUnusedFrames, false);
  return swept;
}

void TextureCache::ReleaseSuperseded() {
  bool released = false;
  for (auto& [key, e] : entries_) {
    if (e.rasters.size() < 2) continue;
    bool drawnNow = false;
    for (const PictureTexture& r : e.rasters) drawnNow = drawnNow || frame_ - lastUsed_[r.slot] <= 1;
    if (!drawnNow) continue;
    for (PictureTexture& r : e.rasters)
      if (frame_ - lastUsed_[r.slot] > kSupersededFrames) {
        Release(r);
        released = true;
      }
    std::erase_if(e.rasters, [](const PictureTexture& r) { return r.texture == nullptr; });
  }
  if (released) generation_ = NextGeneration();
}

void TextureCache::ReleaseUnused(uint64_t frames, bool keepPreloaded) {
  auto unused = [&](uint32_t slot) {
    return frame_ - lastUsed_[slot] > frames && !(keepPreloaded && preloaded_[slot] == sweepPeriod_);
  };
  bool released = false;
  for (auto& [key, e] : entries_) {
    for (PictureTexture& r : e.rasters)
      if (unused(r.slot)) {
        Release(r);
        released = true;
      }
    std::erase_if(e.rasters, [](const PictureTexture& r) { return r.texture == nullptr; });
  }
  // Live pictures stay while their owner lives; scratch targets go when unused.
  for (auto it = made_.begin(); it != made_.end();) {
    if (Texture2DRegistry::Find(it->first) || !unused(it->second.texture.slot)) {
      ++it;
      continue;
    }
    Release(it->second.texture);
    released = true;
    it = made_.erase(it);
  }
  if (released) generation_ = NextGeneration();
}

void TextureCache::Clear() {
  queued_.clear();
  for (auto& [key, e] : entries_)
    for (auto& r : e.rasters) Release(r);
  entries_.clear();
  for (auto& [key, m] : made_) Release(m.texture);
  made_.clear();
  if (backend_) backend_->DestroyTexture(standIn_.texture);
  standIn_ = {};
  generation_ = NextGeneration();
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface) const {
  if (!backend_ || !surface) return nullptr;
  SDL_Texture* t = backend_->MakePicture(*surface);
  if (!t) return nullptr;
  if (Opaque(*surface)) {
    const bool white = surface->w == 1 && surface->h == 1 && surface->format->BytesPerPixel == 4 &&
                       *static_cast<const Uint32*>(surface->pixels) == SDL_MapRGBA(surface->format, 255, 255, 255, 255);
    SDL_SetTextureUserData(t, white ? &kPlainWhiteTextureTag : &kOpaqueTextureTag);
  }
  return t;
}

bool TextureCache::Uniform(const SDL_Surface& surface) {
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface) || surface.w <= 0 || surface.h <= 0) return false;
  return AllOf(surface, *static_cast<const Uint32*>(surface.pixels));
}

bool TextureCache::AllOf(const SDL_Surface& surface, uint32_t pixel) {
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if (row[x] != pixel) return false;
  }
  return true;
}

SDL_Texture* TextureCache::RasterizeSvg(const PictureSource& source, int height, bool mayBeUniform, int& width,
                                        int& rows, bool& uniform) {
  if (!backend_) return nullptr;
  if (backend_->takesRows()) {
    // Straight into the texture, band by band as they are drawn.
    RowsIntoTexture into;
    const bool ok = SvgRaster::RasterizeInRows(
        source.svgText, 0, height,
        [&](int w, int h) {
          into.Begin(*backend_, w, h, mayBeUniform);
          return into.texture() != nullptr;
        },
        [&](int y, const SDL_Surface& band) { into.Take(*backend_, y, band); });
    if (!ok) {
      into.Abandon(*backend_);
      return nullptr;
    }
    return into.Finish(*this, width, rows, uniform);
  }
  return TextureFrom(Pictures::RasterizeSvg(source, 0, height), mayBeUniform, width, rows, uniform);
}

SDL_Texture* TextureCache::TextureFrom(SurfacePtr surface, bool mayBeUniform, int& width, int& rows, bool& uniform) {
  if (surface && mayBeUniform && Uniform(*surface)) {
    SurfacePtr few(SDL_CreateRGBSurfaceWithFormat(0, kUniformSide, kUniformSide, 32, surface->format->format));
    if (few && SDL_FillRect(few.get(), nullptr, *static_cast<const Uint32*>(surface->pixels)) == 0) {
      surface = std::move(few);
      uniform = true;
    }
  }
  SDL_Texture* t = MakeTexture(surface.get());
  if (t) {
    width = surface->w;
    rows = surface->h;
  }
  return t;
}

void TextureCache::RowsIntoTexture::Begin(RenderBackend& backend, int width, int height, bool mayBeUniform) {
  width_ = width;
  height_ = height;
  same_ = mayBeUniform;
  texture_ = backend.MakeBlankPicture(width, height);
}

void TextureCache::RowsIntoTexture::Take(RenderBackend& backend, int y, const SDL_Surface& band) {
  if (!texture_) return;
  backend.UploadRows(texture_, y, band);
  opaque_ = opaque_ && Opaque(band);
  if (!same_ || band.w <= 0 || band.h <= 0) return;
  if (!seen_) colour_ = *static_cast<const Uint32*>(band.pixels);
  seen_ = true;
  same_ = AllOf(band, colour_);
}

void TextureCache::RowsIntoTexture::Abandon(RenderBackend& backend) {
  if (texture_) backend.DestroyTexture(texture_);
  texture_ = nullptr;
}

SDL_Texture* TextureCache::RowsIntoTexture::Finish(TextureCache& cache, int& width, int& rows, bool& uniform) {
  if (!texture_) return nullptr;
  SDL_Texture* t = std::exchange(texture_, nullptr);
  if (!(same_ && seen_)) {
    if (opaque_) SDL_SetTextureUserData(t, &kOpaqueTextureTag);
    width = width_;
    rows = height_;
    return t;
  }
  // A full-bleed plain colour (a veil, a tint): a few pixels of it look
  // the same at every size.
  cache.backend_->DestroyTexture(t);
  SurfacePtr few(SDL_CreateRGBSurfaceWithFormat(0, kUniformSide, kUniformSide, 32, SDL_PIXELFORMAT_RGBA32));
  if (!few || SDL_FillRect(few.get(), nullptr, colour_) != 0) return nullptr;
  uniform = true;
  width = rows = kUniformSide;
  return cache.MakeTexture(few.get());
}

bool TextureCache::Opaque(const SDL_Surface& surface) {
  if (!surface.format->Amask) return true;
  if (surface.format->BytesPerPixel != 4 || SDL_MUSTLOCK(&surface)) return false;
  const Uint32 mask = surface.format->Amask;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] & mask) != mask) return false;
  }
  return true;
}

int TextureCache::BucketHeight(float pixels) {
  if (!(pixels > 8)) return 8;
  // The smallest quarter-octave step (rounded up to whole pixels) that holds it.
  int q = static_cast<int>(std::floor(std::log2(pixels) * 4));
  auto height = [](int step) { return static_cast<int>(std::ceil(std::exp2(step / 4.0))); };
  while (height(q) < pixels) ++q;
  return height(q);
}

TextureCache::Entry& TextureCache::EntryFor(const PictureSource& source) {
  Entry& e = entries_[source.key];
  if (e.version != source.version) {
    for (auto& r : e.rasters) Release(r);
    e.rasters.clear();
    e.version = source.version;
    e.uniform = false;
  }
  return e;
}

PictureTexture TextureCache::Get(std::string_view name, Vector2 drawnPixels) {
  return Get(Pictures::Get(name), drawnPixels);
}

PictureTexture TextureCache::Get(const PictureSource& source, Vector2 drawnPixels) {
  if (!asking_) RunQueuedPreloads();  // a picture queued for preloading is made once
  PictureTexture found;
  const int height = Plan(source, drawnPixels, found, !asking_);
  if (height == 0) return found;
  if (asking_) {
    asked_.push_back({&source, drawnPixels});
    return {};
  }
  Entry& e = EntryFor(source);
  int width = 0, rows = 0;
  SDL_Texture* t = RasterizeSvg(source, height, e.rasters.empty(), width, rows, e.uniform);
  return Add(source, e, height, t, width, rows);
}

int TextureCache::Plan(const PictureSource& source, Vector2 drawnPixels, PictureTexture& found, bool counts) {
  if (!source.svg && Texture2DRegistry::Find(source.key)) {
    found = Live(source.key);
    return 0;
  }
  if (!source.ok) {
    found = StandIn();
    return 0;
  }
  Entry& e = EntryFor(source);
  auto use = [&](const PictureTexture& r) {
    MarkUsed(r);
    found = r;
    return 0;
  };
  if (e.uniform && !e.rasters.empty()) return use(e.rasters.front());
  if (!source.svg) {
    if (e.rasters.empty()) {
      SDL_Texture* t = MakeTexture(source.pixels.get());
      if (!t) {
        found = StandIn();
        return 0;
      }
      e.rasters.push_back(Keep(t, source.pixels->w, source.pixels->h));
    }
    return use(e.rasters.front());
  }
  // The raster must cover the drawing on both axes; the picture keeps its
  // aspect, so the taller of the two needs decides.
  float aspect = source.size.x / std::max(source.size.y, 1e-3f);
  float needed = std::max(std::fabs(drawnPixels.y), std::fabs(drawnPixels.x) / std::max(aspect, 1e-3f));
  float maxHeight = std::min<float>(kMaxSide, kMaxSide / std::max(aspect, 1e-3f));
  needed = std::clamp(needed, 1.0f, maxHeight);
  // Where the backend copies unscaled pictures far faster, a picture drawn
  // at one size frame after frame gets a raster of exactly that size; sizes
  // that keep changing (a popping button) share the bucketed rasters.
  const int exact = static_cast<int>(std::lround(needed));
  const bool exactWanted = backend_ && backend_->exactRasters();
  if (exactWanted)
    for (const PictureTexture& r : e.rasters)
      if (IsExact(r, exact)) return use(r);
  const float slack = backend_ ? backend_->rasterSlack() : 1.25f;
  bool steady = false;
  if (!exactWanted) {
    // no exact-size rasters: the bucket's raster serves every size near it
  } else if (!counts) {
    steady = exact == e.steadyHeight && e.steadyCount + 1 >= kSteadyDraws;
  } else if (exact == e.steadyHeight) {
    steady = ++e.steadyCount >= kSteadyDraws;
  } else {
    e.steadyHeight = exact;
    e.steadyCount = 1;
  }
  // Reuse a raster that is big enough but not so big that it shimmers or
  // wastes memory; the bucket's own height always qualifies, or tiny
  // drawings (a bucket of 8 for a need of 2) would get a new raster on every
  // request.
  const int bucket = std::min(BucketHeight(needed), static_cast<int>(maxHeight));
  const float largest = std::max(needed * slack + 1, static_cast<float>(bucket));
  if (!steady)
    for (const PictureTexture& r : e.rasters)
      if (r.height + 0.5f >= needed && r.height <= largest) return use(r);
  if (e.rasters.size() >= kMaxRastersPerPicture && !MakeRoom(e)) {
    // Every raster is drawn this frame: the closest one that covers the
    // drawing, else the largest.
    for (const PictureTexture& r : e.rasters)
      if (r.height + 0.5f >= needed || &r == &e.rasters.back()) return use(r);
  }
  // Without exact rasters, a picture's first raster is the size it is drawn
  // at: most are drawn at one size all along, so memory is what the screen
  // needs. One that grows past it gets the bucket's height, with room to
  // grow on.
  const bool first = e.rasters.empty();
  return steady || (!exactWanted && first) ? exact : bucket;
}

PictureTexture TextureCache::Add(const PictureSource& source, Entry& e, int height, SDL_Texture* t, int width,
                                 int rows) {
  if (!t) {
    Pictures::MarkBroken(source, SDL_GetError());
    return StandIn();
  }
  PictureTexture r = Keep(t, width, rows);
  r.uniform = e.uniform;
  r.asked = height;
  auto at = std::lower_bound(e.rasters.begin(), e.rasters.end(), r.height,
                             [](const PictureTexture& a, int h) { return a.height < h; });
  e.rasters.insert(at, r);
  return r;
}

bool TextureCache::MakeRoom(Entry& e) {
  auto oldest = e.rasters.end();
  for (auto it = e.rasters.begin(); it != e.rasters.end(); ++it)
    if (lastUsed_[it->slot] < frame_ && (oldest == e.rasters.end() || lastUsed_[it->slot] < lastUsed_[oldest->slot]))
      oldest = it;
  if (oldest == e.rasters.end()) return false;
  Release(*oldest);
  e.rasters.erase(oldest);
  // Holders of the released pointer must ask again.
  generation_ = NextGeneration();
  return true;
}

TextureCache::Made* TextureCache::FindMade(std::string_view key) {
  auto it = made_.find(std::string(key));
  return it == made_.end() ? nullptr : &it->second;
}

void TextureCache::ReleaseMade(Made& m) {
  Release(m.texture);
  m.version = 0;
  // Holders of the old pointer must ask again.
  generation_ = NextGeneration();
}

PictureTexture TextureCache::Streaming(std::string_view key, const SDL_Surface* pixels, uint64_t version) {
  if (!pixels) {
    // Only asking whether that version is already there.
    Made* m = FindMade(key);
    if (!m || m->target || m->version != version || !m->texture.texture) return {};
    MarkUsed(m->texture);
    return m->texture;
  }
  if (!backend_ || pixels->w <= 0 || pixels->h <= 0) return {};
  Made& m = made_[std::string(key)];
  if (m.texture.texture && (m.target || m.texture.width != pixels->w || m.texture.height != pixels->h)) ReleaseMade(m);
  if (!m.texture.texture) {
    SDL_Texture* t = backend_->MakeStreaming(pixels->w, pixels->h);
    if (!t) return {};
    m.texture = Keep(t, pixels->w, pixels->h);
    m.target = false;
    m.version = version - 1;  // not uploaded yet
  }
  if (m.version != version) {
    backend_->Upload(m.texture.texture, *pixels);
    m.version = version;
  }
  MarkUsed(m.texture);
  return m.texture;
}

PictureTexture TextureCache::Target(std::string_view key, int width, int height) {
  if (!backend_ || width <= 0 || height <= 0) return {};
  Made& m = made_[std::string(key)];
  if (m.texture.texture && (!m.target || m.texture.width != width || m.texture.height != height)) ReleaseMade(m);
  if (!m.texture.texture) {
    SDL_Texture* t = backend_->MakeTarget(width, height);
    if (!t) return {};
    m.texture = Keep(t, width, height);
    m.target = true;
  }
  MarkUsed(m.texture);
  return m.texture;
}

PictureTexture TextureCache::Live(std::string_view name) {
  const LivePicture* live = Texture2DRegistry::Find(name);
  if (!live) return {};
  if (live->kind == LivePicture::Kind::Pixels) return Streaming(name, live->pixels, live->version);
  PictureTexture t = Target(name, live->width, live->height);
  if (!t.texture || backend_->target() == t.texture) return {};
  // What a camera drew is colour already multiplied by coverage; where the
  // renderer can say so it is shown that way, else with plain blending.
  static const SDL_BlendMode kPremultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(t.texture, kPremultiplied) != 0) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  return t;
}

void TextureCache::Forget(std::string_view key) {
  auto it = made_.find(std::string(key));
  if (it == made_.end()) return;
  ReleaseMade(it->second);
  made_.erase(it);
}

PictureTexture TextureCache::StandIn() {
  if (standIn_.texture) return standIn_;
  constexpr int kSide = 64, kCell = 8, kBorder = 3;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  auto* px = static_cast<uint32_t*>(s->pixels);
  const uint32_t magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const uint32_t white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  const uint32_t border = SDL_MapRGBA(s->format, 40, 0, 40, 255);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      bool edge = x < kBorder || y < kBorder || x >= kSide - kBorder || y >= kSide - kBorder;
      bool odd = ((x / kCell) + (y / kCell)) % 2 == 1;
      px[y * (s->pitch / 4) + x] = edge ? border : (odd ? white : magenta);
    }
  SDL_Texture* t = MakeTexture(s);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_FreeSurface(s);
  standIn_ = {t, kSide, kSide, true};
  return standIn_;
}

std::vector<PictureTexture> TextureCache::TexturesOf(std::string_view name) const {
  auto it = entries_.find(AssetPaths::Resolve(name));
  if (it == entries_.end()) it = entries_.find(std::string(name));
  return it == entries_.end() ? std::vector<PictureTexture>{} : it->second.rasters;
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (auto& [key, e] : entries_) n += e.rasters.size();
  return n;
}

}  // namespace engine
