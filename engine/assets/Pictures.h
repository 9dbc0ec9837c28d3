#pragma once
// Picture assets by name: SVG documents (rasterised later, at the size they
// are drawn) and PNG images (decoded once). Each name is read once and kept;
// a missing or broken picture is logged once and remembered as failed, so
// whoever draws it shows a stand-in instead. Pictures made at run time (a
// downloaded icon, a captured screen) can be added under a name of their own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes the surface and gives the same pixels as RGBA32 (null for null).
SurfacePtr ToRgba(SDL_Surface* surface);

struct PictureSource {
  std::string name;
  std::string key;  // the resolved path (or the name of a picture added at run time)
  bool ok = false;
  bool svg = false;
  // Natural size: an SVG's own width and height (or viewBox), a PNG's pixels.
  // Both are design pixels. Failed pictures take a 100 x 100 stand-in size.
  Vector2 size{100, 100};
  std::string svgText;
  SurfacePtr pixels;     // PNG and added pictures, RGBA
  uint64_t version = 0;  // changes when a picture is replaced
};

class Pictures {
 public:
  // The picture of that name, loaded on first use. Never null.
  static const PictureSource& Get(std::string_view name);
  static Vector2 NaturalSize(std::string_view name) { return Get(name).size; }
  // Reads the picture now; false when it cannot be loaded.
  static bool Preload(std::string_view name) { return Get(name).ok; }
  // Registers a picture made at run time (takes a copy of the surface).
  static void Add(std::string_view name, SDL_Surface* surface);
  // Marks a picture as failed after the fact (an SVG that would not
  // rasterise), logging the reason once.
  static void MarkBroken(const PictureSource& source, std::string_view reason);
  // Rasterises an SVG source so that it fits width x height pixels, keeping
  // its aspect (one of them may be 0 to follow the other). Null on failure.
  static SurfacePtr RasterizeSvg(const PictureSource& source, int width, int height);
  // Forgets every picture (tests, asset root changes).
  static void Clear();
  // Changes whenever a source may have been freed (Clear, Add), so holders of
  // source pointers know to look them up again.
  static uint64_t generation();

  // Natural size of an SVG document from its width/height or viewBox.
  static bool ParseSvgSize(std::string_view document, Vector2& size);
};

}  // namespace engine
