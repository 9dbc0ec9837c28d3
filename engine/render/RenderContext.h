#pragma once
// What a renderer is handed when it draws: the backend, the batch to add
// triangles to, the picture and text caches, and the mapping from its space
// to output pixels.
#include <SDL_render.h>

#include "engine/core/Math.h"

namespace engine {

class GeometryBatch;
class RenderBackend;
class TextureCache;
class TextCache;

struct RenderContext {
  RenderBackend* backend = nullptr;
  GeometryBatch* batch = nullptr;
  TextureCache* textures = nullptr;
  TextCache* text = nullptr;
  Vector2 outputSize;
  // World units to output pixels (the main camera's view).
  Affine2D worldToScreen;
  // Output pixels per UI design pixel.
  float designScale = 1;
  // Drawing for a camera's target texture: pictures take the raster they
  // already hold (drawn scaled) rather than one of the target's size, so a
  // picture seen by two cameras does not swap rasters every frame and the
  // main view keeps its exact-size ones.
  bool cameraTarget = false;

  // The output rectangle grown by a margin: drawings outside it are skipped.
  bool Visible(const Vector2 (&screenCorners)[4]) const;
};

// Vertex in output pixels with a colour and texture coordinate.
inline SDL_Vertex MakeVertex(Vector2 p, SDL_Color c, float u, float v) { return {{p.x, p.y}, c, {u, v}}; }
inline SDL_Color ToSdl(Color c) { return {c.R8(), c.G8(), c.B8(), c.A8()}; }

}  // namespace engine
