#pragma once
// Rasterising an SVG document at a size. Large rasters of plain documents are
// cut into horizontal bands drawn side by side on worker threads (the
// rasteriser is single-threaded and the cost grows with the pixel count);
// anything else is drawn in one piece. Both give the picture at the size
// SDL_image chooses for (width, height).
#include <string_view>

#include "engine/assets/Pictures.h"

namespace engine::SvgRaster {

// Fits the document into width x height pixels keeping its aspect (one of
// them may be 0 to follow the other). Null on failure.
SurfacePtr Rasterize(std::string_view document, int width, int height);

// The same, always in one piece (what the bands are compared against).
SurfacePtr RasterizeWhole(std::string_view document, int width, int height);

}  // namespace engine::SvgRaster
