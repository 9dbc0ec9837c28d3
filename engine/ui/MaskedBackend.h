#pragma once
// What the canvas walk draws a Mask's children through: a backend that
// hands every triangle, copy and fill it is given to the device's backend as
// a masked quad inside the mask's shape (RenderBackend::DrawMasked), so
// shaped masks work the same on the players' GPU and headless. Everything
// else (textures, target, clip, reading back) goes straight to the device.
#include <SDL_render.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class GeometryBatch;
class Mask;
struct RenderContext;

// A mask's shape drawn with `toScreen` (its element's local space to output
// pixels) over `rect`: coverage quads for MaskedQuad. False without an
// Image; an empty list when nothing of it is filled.
bool MaskCoverage(const Mask& mask, RenderContext& context, const Affine2D& toScreen, const Rect& rect,
                  std::vector<MaskedQuad::Mask>& out);

class MaskedBackend final : public RenderBackend {
 public:
  // `outputBatch` is flushed before each masked drawing, so what was batched
  // for the output before it is drawn first.
  MaskedBackend(RenderBackend& output, GeometryBatch& outputBatch, TextureCache& textures, Vector2 outputSize);

  void SetShape(std::vector<MaskedQuad::Mask> shape);
  const std::vector<MaskedQuad::Mask>& shape() const { return shape_; }

  SDL_Texture* MakePicture(const SDL_Surface& rgba) override { return output_.MakePicture(rgba); }
  SDL_Texture* MakeStreaming(int w, int h) override { return output_.MakeStreaming(w, h); }
  void Upload(SDL_Texture* texture, const SDL_Surface& rgba) override { output_.Upload(texture, rgba); }
  SDL_Texture* MakeTarget(int w, int h) override { return output_.MakeTarget(w, h); }
  void DestroyTexture(SDL_Texture* texture) override { output_.DestroyTexture(texture); }
  float rasterSlack() const override { return output_.rasterSlack(); }
  bool exactRasters() const override { return output_.exactRasters(); }

  void SetTarget(SDL_Texture* texture) override;
  void SetClip(const SDL_Rect* clip) override;

  void Clear(SDL_Color color) override { output_.Clear(color); }
  void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) override;
  void Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount) override;
  void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, int flip) override;
  void DrawMasked(const MaskedQuad& drawing, TextureCache& scratch) override { output_.DrawMasked(drawing, scratch); }

  bool ReadPixels(const SDL_Rect& rect, void* rgba, int pitch) override {
    return output_.ReadPixels(rect, rgba, pitch);
  }
  void Present() override { output_.Present(); }

 private:
  void DrawPiece(SDL_Texture* texture, const SDL_Vertex (&quad)[4]);

  RenderBackend& output_;
  GeometryBatch& outputBatch_;
  TextureCache& textures_;
  SDL_Rect outputBox_;
  std::vector<MaskedQuad::Mask> shape_;
  SDL_Rect shapeBox_{0, 0, 0, 0};  // within the output
};

}  // namespace engine
