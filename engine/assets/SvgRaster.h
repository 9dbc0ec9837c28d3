#pragma once
// Rasterising an SVG document at a size. Large rasters of plain documents are
// cut into horizontal bands drawn side by side on worker threads (the
// rasteriser is single-threaded and the cost grows with the pixel count);
// anything else is drawn in one piece. Both give the picture at the size
// SDL_image chooses for (width, height).
#include <functional>
#include <string_view>

#include "engine/assets/Pictures.h"

namespace engine::SvgRaster {

// Pictures of this many pixels or more are cut into bands (when plain enough).
inline constexpr long kBandedPixels = 400 * 400;

// Fits the document into width x height pixels keeping its aspect (one of
// them may be 0 to follow the other). Null on failure.
SurfacePtr Rasterize(std::string_view document, int width, int height);

// The same, handed over in bands of whole rows as they are drawn (in any
// order, on the calling thread), so the picture need never be held whole:
// `size(width, height)` once first (false stops), then `rows(y, band)` until
// every row is given (a band that failed is made up by the whole picture,
// given as one band from row 0). False when the picture could not be drawn.
using SizeSink = std::function<bool(int width, int height)>;
using RowSink = std::function<void(int y, const SDL_Surface& rows)>;
bool RasterizeInRows(std::string_view document, int width, int height, const SizeSink& size, const RowSink& rows);

// The same, always in one piece (what the bands are compared against).
SurfacePtr RasterizeWhole(std::string_view document, int width, int height);

}  // namespace engine::SvgRaster
