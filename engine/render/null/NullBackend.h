#pragma once
// A backend that draws nothing: textures are made as SDL's renderer makes
// them, every drawing is counted and dropped. The frame's CPU work (update,
// animation, physics, batching, submission) is then all that is measured,
// which is what a phone pays before its GPU does anything. Pictures follow
// the GPU's raster policy, so their memory and rasterising are a phone's too.
#include "engine/render/sdl/SdlSurfaceBackend.h"

namespace engine {

class NullBackend : public SdlSurfaceBackend {
 public:
  using SdlSurfaceBackend::SdlSurfaceBackend;

  void Clear(SDL_Color) override { ++drawCalls_; }
  void Fill(const SDL_FRect&, SDL_Color, SDL_BlendMode) override { ++drawCalls_; }
  void Geometry(SDL_Texture*, SDL_BlendMode, const SDL_Vertex*, int, const int*, int) override { ++drawCalls_; }
  void Copy(SDL_Texture*, const SDL_Rect&, const SDL_FRect&, SDL_Color, int) override { ++drawCalls_; }
  void DrawMasked(const MaskedQuad&, TextureCache&) override { ++drawCalls_; }
  bool wantsUprightCopies() const override { return false; }
  bool exactRasters() const override { return false; }
  float rasterSlack() const override { return RenderBackend::rasterSlack(); }
  void Present() override {}
};

}  // namespace engine
