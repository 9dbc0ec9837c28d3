#include "engine/render/sdl/SdlMaskPasses.h"

#include <string>

#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {
namespace {

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

void Recolor(const SDL_Vertex (&in)[4], SDL_Color color, bool keepAlpha, SDL_Vertex (&out)[4]) {
  for (int i = 0; i < 4; ++i) {
    out[i] = in[i];
    out[i].color = {color.r, color.g, color.b, keepAlpha ? in[i].color.a : color.a};
  }
}

// The scratch targets are the size of the region rounded up to 64 pixels,
// so they are reused from frame to frame and stay small beside the screen.
int Rounded(int v) { return (v + 63) / 64 * 64; }

}  // namespace

void DrawMaskedWithPasses(SdlBackend& backend, const MaskedQuad& d, TextureCache& scratch) {
  const SDL_Rect& region = d.region;
  if (region.w <= 0 || region.h <= 0) return;
  const int w = Rounded(region.w), h = Rounded(region.h);
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  SDL_Texture* k = scratch.Target("#mask-k-" + size, w, h).texture;
  SDL_Texture* ik = scratch.Target("#mask-ik-" + size, w, h).texture;
  SDL_Texture* p = scratch.Target("#mask-p-" + size, w, h).texture;
  SDL_Texture* q = scratch.Target("#mask-q-" + size, w, h).texture;
  if (!k || !ik || !p || !q) return;
  SDL_Texture* output = backend.target();
  SDL_Rect outputClip;
  const bool outputClipped = backend.clip(outputClip);

  // Scratch space starts at the region's corner.
  const SDL_Rect local{0, 0, region.w, region.h};
  auto moved = [&region](const SDL_Vertex(&in)[4], SDL_Vertex(&out)[4]) {
    for (int i = 0; i < 4; ++i) {
      out[i] = in[i];
      out[i].position.x -= static_cast<float>(region.x);
      out[i].position.y -= static_cast<float>(region.y);
    }
  };
  auto use = [&](SDL_Texture* target) {
    backend.SetTarget(target);
    backend.SetClip(&local);
  };
  auto fill = [&](SDL_Texture* target, Uint8 value) {
    use(target);
    backend.Fill({0, 0, static_cast<float>(region.w), static_cast<float>(region.h)}, {value, value, value, 255},
                 SDL_BLENDMODE_NONE);
  };
  auto quad = [&](SDL_Texture* target, SDL_Texture* texture, const SDL_Vertex(&corners)[4]) {
    use(target);
    SDL_Vertex v[4];
    moved(corners, v);
    backend.Geometry(texture, SDL_BLENDMODE_BLEND, v, 4, kQuad, 6);
  };
  auto copy = [&](SDL_Texture* from, SDL_Texture* to, SDL_BlendMode mode) {
    use(to);
    backend.CopyBlended(from, local, mode);
  };

  // K and IK: coverage (white masks over black) and its complement (black
  // masks over white); which is which depends on inside or outside.
  const SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
  auto coverage = [&](SDL_Texture* target, bool covered) {
    fill(target, covered ? 0 : 255);
    for (const MaskedQuad::Mask& m : d.masks) {
      SDL_Vertex v[4];
      Recolor(m.corners, covered ? white : black, false, v);
      quad(target, m.texture, v);
    }
  };
  coverage(k, d.inside);
  coverage(ik, !d.inside);

  // P = sprite over black, times K.
  fill(p, 0);
  quad(p, d.texture, d.quad);
  copy(k, p, SDL_BLENDMODE_MOD);

  // Q = K x (1 - a) + IK = 1 - a K.
  copy(k, q, SDL_BLENDMODE_NONE);
  SDL_Vertex dark[4];
  Recolor(d.quad, black, true, dark);
  quad(q, d.texture, dark);
  copy(ik, q, SDL_BLENDMODE_ADD);

  // The output keeps what the sprite does not cover, then gets the sprite.
  backend.SetTarget(output);
  if (outputClipped) backend.SetClip(&outputClip);
  const SDL_FRect to{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.w),
                     static_cast<float>(region.h)};
  SDL_SetTextureBlendMode(q, SDL_BLENDMODE_MOD);
  backend.Copy(q, local, to, white, SDL_FLIP_NONE);
  SDL_SetTextureBlendMode(p, SDL_BLENDMODE_ADD);
  backend.Copy(p, local, to, white, SDL_FLIP_NONE);
  SDL_SetTextureBlendMode(q, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(p, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
