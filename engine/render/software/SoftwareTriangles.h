#pragma once
// Triangles drawn straight into an RGBA32 surface we own, as SDL's software
// renderer draws SDL_RenderGeometry, but quickly and without its 32-bit
// overflow for large triangles.
//
// Pixels whose centres lie inside a triangle are drawn, with a top-left rule
// on the edges, so two triangles sharing an edge neither both draw nor both
// skip a pixel; and drawing in pieces (clip rectangles tiling the target)
// gives exactly the pixels drawn whole. Texels are sampled nearest (the
// texel under the pixel centre, texture coordinates 0..1 across the
// texture, clamped at its border), times the vertex colour (interpolated
// when the corners differ). Two consecutive triangles forming a convex quad
// on one texture plane (a sprite) are drawn as one quad, a run per row.
// Blend modes mix as SDL 2.26's software renderer does for straight-alpha
// textures (products rounded down as its blitters do, soft edges within a
// level):
//   BLEND  rgb = src.rgb * src.a + dst.rgb * (1 - src.a), a = src.a + dst.a * (1 - src.a)
//   ADD    rgb = src.rgb * src.a + dst.rgb (saturated), a = dst.a
//   MOD    rgb = src.rgb * dst.rgb, a = dst.a
//   NONE   dst = src
// Premultiplied texels blend as dst = src + dst * (1 - src.a) and add as
// dst = src + dst; they are not drawn with MOD or NONE.
#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/render/software/TexelView.h"

struct SDL_Surface;

namespace engine {

// Draws the triangles `indices` pick from `vertices` (three by three; without
// indices, the vertices themselves three by three, `indexCount` ignored),
// textured from `texture` or, when it is null, in the vertex colours alone.
// Only pixels inside `clip` and the surface change. `target` must be an
// unlocked RGBA32 surface. Returns false, having drawn nothing, for what this
// does not draw (another surface format or blend mode, premultiplied texels
// with MOD or NONE, an index out of range, coordinates that are not finite or
// are beyond a million pixels), so the caller can hand it to SDL.
bool RasterizeTriangles(const TexelView* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, SDL_BlendMode blend, const SDL_Rect& clip, SDL_Surface& target);

}  // namespace engine
