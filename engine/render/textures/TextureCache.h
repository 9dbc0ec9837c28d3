#pragma once
// GPU textures of pictures, made for the size they are drawn at. An SVG is
// rasterised at the pixel height it covers on screen, rounded up to a
// quarter-octave bucket, so small changes of scale reuse one texture and a
// larger drawing gets a sharper one. PNGs have one texture at their own size.
// Failed pictures draw a magenta and white checker with a dark border.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Pictures.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct PictureSource;
class RenderBackend;
class Runtime;

struct PictureTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // texture pixels
  bool standIn = false;
  uint32_t slot = 0;     // for MarkUsed
  bool uniform = false;  // one colour all over: good for any size
  int asked = 0;         // the height it was rasterised for (the rasteriser may round it up by one)
};

class TextureCache {
 public:
  // Textures are made by `backend` (none: nothing is made).
  explicit TextureCache(RenderBackend* backend);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture of the picture good for covering `drawnPixels` (width, height)
  // on screen. The pointer stays valid until Clear() (see generation()).
  PictureTexture Get(std::string_view name, Vector2 drawnPixels);
  PictureTexture Get(const PictureSource& source, Vector2 drawnPixels);
  PictureTexture StandIn();

  // Bucketed raster height for a needed pixel height.
  static int BucketHeight(float pixels);
  // Largest texture side rasterised (drawings larger than that are upscaled).
  static constexpr int kMaxSide = 4096;
  // Where the backend wants exact rasters, a picture asked for at the same
  // pixel height this many times in a row gets a raster of exactly that
  // height. A picture holds at most kMaxRastersPerPicture rasters: past
  // that, a new one replaces the one drawn longest ago (never one drawn this
  // frame).
  static constexpr int kSteadyDraws = 3;
  static constexpr size_t kMaxRastersPerPicture = 4;

  // Bumped when textures are released, so holders of texture pointers know
  // to ask again.
  uint64_t generation() const { return generation_; }
  // Whoever keeps a texture between frames instead of asking with Get marks
  // it as drawn, so it is not released as unused.
  void MarkUsed(const PictureTexture& t) {
    if (t.slot < lastUsed_.size()) lastUsed_[t.slot] = frame_;
  }
  // Get, for a scene about to come (the scene preloader): the raster stays
  // through the sweep that follows the scene change even if the new scene's
  // first frame does not draw it.
  // It is made at the picture's natural size on this output.
  PictureTexture Preload(const PictureSource& source);
  // The same, made with the other pictures queued before the next Get or
  // drawn frame (the scene preloader queues a frame's worth): the large ones
  // cut into bands, and the bands and the small ones drawn side by side on
  // worker threads as one pool.
  void QueuePreload(const PictureSource& source);
  void RunQueuedPreloads();
  // Makes, side by side, the rasters that Get would make one after another
  // for these drawings (a figure's parts on its first frame): the Gets that
  // follow find them. Preloads are kept like Preload's.
  struct Wanted {
    const PictureSource* source;
    Vector2 drawnPixels;
    bool preload = false;
  };
  void MakeTogether(const std::vector<Wanted>& wanted);
  // Between these, Get makes nothing: a drawing that would need a new
  // raster gets no texture, and EndAsking lists what was needed (a frame
  // drawn once to learn what it needs, then made together), with the queued
  // preloads it did not draw.
  void BeginAsking();
  std::vector<Wanted> EndAsking();
  // Rasters made together so far (tests, diagnostics).
  uint64_t madeTogether() const { return madeTogether_; }
  // Once per drawn frame. When a scene has gone (another became active, or
  // one was unloaded), what this frame did not draw and no preload asked
  // for goes at once: the scene left behind, handing its memory back to the
  // system. Otherwise textures not drawn for a while (10 s at 60 fps) go.
  // True when a scene went.
  bool EndFrame();
  static constexpr uint64_t kUnusedFrames = 600;
  // A raster not drawn for this long while another of its picture is drawn
  // (the picture moved to another size) goes, a preloaded one too: the
  // preload guessed the size, the drawing settled it.
  static constexpr uint64_t kSupersededFrames = 30;
  // How many times a scene change has been swept up (tests, diagnostics).
  uint64_t sceneSweeps() const { return sceneSweeps_; }
  void Clear();
  // Textures held for one picture (tests and diagnostics).
  std::vector<PictureTexture> TexturesOf(std::string_view name) const;
  size_t textureCount() const;

  // Texture from an RGBA surface with linear filtering and alpha blending.
  SDL_Texture* MakeTexture(SDL_Surface* surface) const;
  // No pixel of the surface is even slightly transparent.
  static bool Opaque(const SDL_Surface& surface);
  // Every pixel of the (32-bit) surface is the same (is `pixel`).
  static bool Uniform(const SDL_Surface& surface);
  static bool AllOf(const SDL_Surface& surface, uint32_t pixel);
  // The picture rasterised `height` pixels high into a new texture: in bands
  // straight into it where the backend takes rows, else through one
  // surface. A first raster (`mayBeUniform`) of one colour all over becomes
  // a tiny one (`uniform` set). Null on failure.
  SDL_Texture* RasterizeSvg(const PictureSource& source, int height, bool mayBeUniform, int& width, int& rows,
                            bool& uniform);
  SDL_Texture* TextureFrom(SurfacePtr surface, bool mayBeUniform, int& width, int& rows, bool& uniform);
  // Side of the raster kept for a picture of one colour.
  static constexpr int kUniformSide = 4;
  // The raster is the one for a drawing this many pixels high.
  static bool IsExact(const PictureTexture& raster, int height) {
    return raster.height == height || raster.asked == height;
  }

  // Textures made at run time, kept under a key like pictures so they go
  // with the device. A streaming texture is uploaded from `pixels` (RGBA32)
  // whenever `version` differs from the last upload; a target is drawn into
  // (cameras, masks) and starts transparent. Both are made again when the
  // size changes. Keys still registered as live pictures are never released
  // for being unused; others (scratch targets) are, like pictures. Without
  // pixels, Streaming hands out what is kept only if it is of that version.
  PictureTexture Streaming(std::string_view key, const SDL_Surface* pixels, uint64_t version);
  PictureTexture Target(std::string_view key, int width, int height);
  // The texture of a picture registered in Texture2DRegistry (made or
  // refreshed as needed), or empty for other names. A target is not handed
  // out while it is the render target itself, so nothing draws into itself.
  PictureTexture Live(std::string_view name);
  // Releases what is kept under a key, if anything.
  void Forget(std::string_view key);

 private:
  struct Entry {
    uint64_t version = 0;
    std::vector<PictureTexture> rasters;  // ascending height
    int steadyHeight = 0;                 // the height last asked for, and how many times in a row
    int steadyCount = 0;
    bool uniform = false;  // one colour all over: one tiny raster serves every size
  };
  Entry& EntryFor(const PictureSource& source);
  // What Get does short of rasterising: a raster (or stand-in, or live
  // texture) that serves the drawing, in `found`, and 0; else the height a
  // new raster should have. Add keeps the new raster `t` in the entry.
  // Only a drawing (`counts`) moves a picture towards a raster of exactly its
  // size; asking ahead for it does not.
  int Plan(const PictureSource& source, Vector2 drawnPixels, PictureTexture& found, bool counts = true);
  PictureTexture Add(const PictureSource& source, Entry& e, int height, SDL_Texture* t, int width, int rows);
  static Vector2 PreloadSize(const PictureSource& source);
  void MarkPreloaded(const PictureTexture& t);
  // Workers for rasters made together: the cores there are, up to 8.
  static size_t PreloadWorkers();
  // A picture filled band by band into a blank texture of the backend,
  // noting whether it came out opaque or one colour all over.
  class RowsIntoTexture {
   public:
    void Begin(RenderBackend& backend, int width, int height, bool mayBeUniform);
    void Take(RenderBackend& backend, int y, const SDL_Surface& band);
    void Abandon(RenderBackend& backend);
    // The texture made (a tiny one for a picture of one colour, `uniform`
    // set), or null.
    SDL_Texture* Finish(TextureCache& cache, int& width, int& rows, bool& uniform);
    SDL_Texture* texture() const { return texture_; }

   private:
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    bool opaque_ = true, same_ = false, seen_ = false;
    uint32_t colour_ = 0;
  };
  std::vector<std::string> queued_;  // picture names
  bool asking_ = false;
  std::vector<Wanted> asked_;
  uint64_t madeTogether_ = 0;
  // Releases the raster drawn longest ago, unless every one was drawn this
  // frame; false when none was released.
  bool MakeRoom(Entry& e);
  // Releases what was not drawn in the last `frames` frames (0: this
  // frame), keeping what was preloaded since the last scene sweep.
  void ReleaseUnused(uint64_t frames, bool keepPreloaded);
  void ReleaseSuperseded();
  // A scene loaded at the last frame is gone, or another is active.
  bool SceneGone(Runtime* runtime);
  PictureTexture Keep(SDL_Texture* texture, int width, int height);
  void Release(PictureTexture& t);

  struct Made {
    PictureTexture texture;
    uint64_t version = 0;
    bool target = false;
  };
  Made* FindMade(std::string_view key);
  void ReleaseMade(Made& m);

  RenderBackend* backend_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<std::string, Made> made_;
  PictureTexture standIn_;
  uint64_t generation_;
  uint64_t frame_ = 1;
  std::vector<uint64_t> lastUsed_{0};   // by slot; slot 0 is never used
  std::vector<uint64_t> preloaded_{0};  // by slot: the sweep period it was preloaded in, 0 for none
  std::vector<uint32_t> freeSlots_;
  Handle<Scene> activeScene_;
  std::vector<Handle<Scene>> loadedScenes_;
  bool scenesSeen_ = false;
  uint64_t sweepPeriod_ = 1;
  uint64_t sceneSweeps_ = 0;
};

}  // namespace engine
