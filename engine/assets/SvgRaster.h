#pragma once
// Rasterising an SVG document at a size. Large rasters of plain documents are
// cut into horizontal bands drawn side by side on worker threads (the
// rasteriser is single-threaded and the cost grows with the pixel count);
// anything else is drawn in one piece. Both give the picture at the size
// SDL_image chooses for (width, height).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A large plain picture cut into bands at one size: each band is the
// document showing a strip of its viewBox, drawn at the final pixel scale, so
// its rows are the whole picture's rows. Bands can be drawn on any thread.
struct Bands {
  int width = 0, height = 0;
  std::vector<int> firstRow;           // one per band, and the height at the end
  std::vector<std::string> documents;  // one per band
  size_t count() const { return documents.size(); }
};
// The bands of the document at that size (as Rasterize fits it), or nothing
// where it is better drawn whole: too small, not plain enough to cut, or no
// second core to share the work.
std::optional<Bands> CutIntoBands(std::string_view document, int width, int height);
// One band (null on failure, or if it did not come out at its size).
SurfacePtr RasterizeBand(const Bands& bands, size_t band);

// The same, always in one piece (what the bands are compared against).
SurfacePtr RasterizeWhole(std::string_view document, int width, int height);

}  // namespace engine::SvgRaster
