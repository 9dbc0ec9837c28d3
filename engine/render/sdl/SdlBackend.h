#pragma once
// Drawing through SDL's renderer: the GPU path players use, and SDL's own
// software renderer where a device has no GPU driver. Calls go straight to
// SDL; nothing is recorded or summed per drawing.
//
// SDL's software renderer maps textures onto triangles in 32-bit fixed
// point, which overflows (wrong pixels, even crashes) for large triangles
// with large textures. On that renderer upright quads are drawn as copies and
// other triangles are halved until they are small enough.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class SdlBackend : public RenderBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer);

  SDL_Texture* MakePicture(const SDL_Surface& rgba) override;
  SDL_Texture* MakeStreaming(int width, int height) override;
  void Upload(SDL_Texture* texture, const SDL_Surface& rgba) override;
  SDL_Texture* MakeTarget(int width, int height) override;
  bool takesRows() const override { return true; }
  SDL_Texture* MakeBlankPicture(int width, int height) override;
  void UploadRows(SDL_Texture* texture, int y, const SDL_Surface& rows) override;
  void DestroyTexture(SDL_Texture* texture) override;

  void SetTarget(SDL_Texture* texture) override;
  void SetClip(const SDL_Rect* clip) override;

  void Clear(SDL_Color color) override;
  void Fill(const SDL_FRect& rect, SDL_Color color, SDL_BlendMode blend) override;
  void Geometry(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount) override;
  void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, int flip) override;
  void DrawMasked(const MaskedQuad& drawing, TextureCache& scratch) override;
  bool wantsUprightCopies() const override { return softwareRenderer_; }
  // SDL's software renderer scales pictures several times slower than it
  // copies them.
  bool exactRasters() const override { return softwareRenderer_; }
  float rasterSlack() const override { return softwareRenderer_ ? 2.0f : RenderBackend::rasterSlack(); }

  bool ReadPixels(const SDL_Rect& rect, void* rgba, int pitch) override;
  void Present() override;

  // A copy with the texture's own blend mode replaced for this call (the
  // mask passes mix with MOD and ADD).
  void CopyBlended(SDL_Texture* texture, const SDL_Rect& rect, SDL_BlendMode blend);

 private:
  void DrawColor(SDL_Color color, SDL_BlendMode blend);
  void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texels, int depth);

  bool softwareRenderer_ = false;
  SDL_Color drawColor_{0, 0, 0, 255};
  SDL_BlendMode drawBlend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> split_;
};

}  // namespace engine
