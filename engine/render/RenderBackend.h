#pragma once
// One way of drawing: what the frame, the batch and the drawables hand their
// triangles, copies and fills to. Players draw through SDL's renderer on
// their GPU (sdl/SdlBackend); headless runs draw through our own rasteriser
// into a surface we own (software/SoftwareBackend); a backend that draws
// nothing measures what the CPU pays before the GPU (NullBackend).
//
// Every backend makes its own textures, so what it needs of them (pixels our
// code can read, exact-size rasters) is its own choice.
#include <SDL_render.h>

#include <vector>

namespace engine {

class TextureCache;

// A sprite's quad shown only inside (or only outside) the masks that reach it.
struct MaskedQuad {
  struct Mask {
    SDL_Texture* texture = nullptr;  // white coverage picture
    SDL_Vertex corners[4];
  };
  SDL_Texture* texture = nullptr;
  SDL_Vertex quad[4];
  std::vector<Mask> masks;
  bool inside = true;
  SDL_Rect region{0, 0, 0, 0};  // output pixels the drawing may change
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  SDL_Renderer* renderer() const { return renderer_; }

  // Textures. Pictures come as RGBA32 surfaces; streaming textures are
  // uploaded again with Upload; targets are drawn into and start clear.
  virtual SDL_Texture* MakePicture(const SDL_Surface& rgba) = 0;
  virtual SDL_Texture* MakeStreaming(int width, int height) = 0;
  virtual void Upload(SDL_Texture* texture, const SDL_Surface& rgba) = 0;
  virtual SDL_Texture* MakeTarget(int width, int height) = 0;
  // Where takesRows(), a picture can be made blank and filled in bands of
  // rows (RGBA32) rather than from one surface, so a large raster is never
  // held whole beside its texture; other backends need the whole surface.
  virtual bool takesRows() const { return false; }
  virtual SDL_Texture* MakeBlankPicture(int /*width*/, int /*height*/) { return nullptr; }
  virtual void UploadRows(SDL_Texture* /*texture*/, int /*y*/, const SDL_Surface& /*rows*/) {}
  virtual void DestroyTexture(SDL_Texture* texture) = 0;
  // A picture's raster is reused for drawings up to this factor smaller, so
  // near sizes share one raster which the device scales; a larger drawing
  // gets a sharper raster. GPUs scale for nothing, so the default is tight
  // and memory follows the screen.
  virtual float rasterSlack() const { return 1.25f; }
  // Pictures drawn at one size frame after frame get a raster of exactly
  // that size (for backends that copy unscaled pictures far faster).
  virtual bool exactRasters() const { return false; }

  // Drawing state: the target texture (null: the output) and the clip
  // rectangle in target pixels (null: none). Setting a target clears the clip.
  virtual void SetTarget(SDL_Texture* texture) = 0;
  SDL_Texture* target() const { return target_; }
  virtual void SetClip(const SDL_Rect* clip) = 0;
  bool clip(SDL_Rect& out) const {
    out = clip_;
    return clipped_;
  }

  // Drawing into the current target.
  virtual void Clear(SDL_Color color) = 0;
  virtual void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) = 0;
  // Textured triangles draw in the texture's blend mode, plain ones in `blend`.
  virtual void Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                        const int* indices, int indexCount) = 0;
  // The source rectangle stretched over `to`, tinted, mirrored by `flip`.
  virtual void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, int flip) = 0;
  virtual void DrawMasked(const MaskedQuad& drawing, TextureCache& scratch) = 0;
  // Upright quads drawn as copies rather than triangles.
  virtual bool wantsUprightCopies() const { return false; }

  // Pixels of the current target, RGBA32, top row first; false on failure.
  virtual bool ReadPixels(const SDL_Rect& rect, void* rgba, int pitch) = 0;
  virtual void Present() = 0;

  // Figures of the frame drawn last: calls handed to the device, and the
  // pixels covered (counted by backends that can).
  void ResetStats() {
    drawCalls_ = 0;
    coveredPixels_ = 0;
  }
  int drawCalls() const { return drawCalls_; }
  long long coveredPixels() const { return coveredPixels_; }

 protected:
  explicit RenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}
  SDL_Renderer* renderer_;
  SDL_Texture* target_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipped_ = false;
  int drawCalls_ = 0;
  long long coveredPixels_ = 0;
};

}  // namespace engine
