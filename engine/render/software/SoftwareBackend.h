#pragma once
// Headless drawing: our own rasteriser, compositor, scaled copies and masked
// quads draw straight into an RGBA32 surface we own, every frame whole. It
// serves tests and CI, where SDL's software renderer would be the only other
// choice and is many times slower.
//
// Its textures are ones our code can read: pictures are streaming textures
// whose own pixels it keeps runs of (SoftwarePixels), and targets are
// streaming textures it draws into itself (the texel store). What our code
// cannot draw onto the output is left to SDL's software renderer on the same
// surface; into a target it is left out, with one warning.
//
// It also counts the pixels every drawing covers, which is what a GPU's fill
// rate pays for.
#include <memory>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/software/SoftwarePixels.h"
#include "engine/render/software/TexelView.h"

namespace engine {

class SoftwareBackend : public RenderBackend {
 public:
  // An off-screen output of that size; check ok().
  SoftwareBackend(int width, int height);
  ~SoftwareBackend() override;
  SoftwareBackend(const SoftwareBackend&) = delete;
  SoftwareBackend& operator=(const SoftwareBackend&) = delete;

  bool ok() const { return output_ && renderer_; }
  SDL_Surface* output() const { return output_; }

  SDL_Texture* MakePicture(const SDL_Surface& rgba) override;
  SDL_Texture* MakeStreaming(int width, int height) override;
  void Upload(SDL_Texture* texture, const SDL_Surface& rgba) override;
  SDL_Texture* MakeTarget(int width, int height) override;
  void DestroyTexture(SDL_Texture* texture) override;
  // Exact sizes let most copies take the compositor's unscaled path.
  bool exactRasters() const override { return true; }
  float rasterSlack() const override { return 2.0f; }

  void SetTarget(SDL_Texture* texture) override;
  void SetClip(const SDL_Rect* clip) override;

  void Clear(SDL_Color color) override;
  void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) override;
  void Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount) override;
  void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, int flip) override;
  void DrawMasked(const MaskedQuad& drawing, TextureCache& scratch) override;
  bool wantsUprightCopies() const override { return true; }

  bool ReadPixels(const SDL_Rect& rect, void* rgba, int pitch) override;
  void Present() override;

  // The texels of a texture this backend made; false for others.
  bool Texels(SDL_Texture* texture, TexelView& out) const;
  // Drawings in the last frame our own code made, and those left to SDL.
  int ownDrawings() const { return own_; }
  int sdlDrawings() const { return sdl_; }
  void ResetCounts() { own_ = sdl_ = 0; }
  const SoftwarePixelStore& pictures() const { return pictures_; }

 private:
  struct Target {
    SDL_Surface* surface = nullptr;  // over the texture's own pixels
  };
  // Where drawing goes now, and the pixels it may change there.
  SDL_Surface* Surface() const { return surface_; }
  SDL_Rect DrawClip() const;
  // SDL draws onto the output instead (null target only); false when it cannot.
  bool ToSdl();
  void CountRect(const SDL_FRect& rect, const SDL_Rect& clip);
  void CountTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount, const SDL_Rect& clip);
  void WarnLeftOut(const char* what);

  SoftwarePixelStore pictures_;
  SDL_Surface* output_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::unordered_map<SDL_Texture*, Target> targets_;
  int own_ = 0, sdl_ = 0;
  bool warned_ = false;
};

}  // namespace engine
