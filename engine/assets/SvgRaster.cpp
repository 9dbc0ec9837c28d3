/*
 * Draws SVG text into RGBA surfaces, splitting a large picture into strips that are documents in
 * their own right. CutIntoBands checks the root tag through PlainRoot, works out the final size
 * and writes one document per strip. RasterizeInRows has RasterizeBand draw them on workers and
 * passes the results to the caller's sinks, while Rasterize is a caller whose sinks fill one
 * surface. Both routes end in Whole, which also takes over when a document cannot be cut or a
 * strip fails.
 */
#include "engine/assets/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Workers.h"

namespace engine::SvgRaster {
namespace {

// Below kBandedPixels a raster is quick enough that threads cost more.
// More bands than workers, handed on as they come: a large raster is never
// held twice over, in bands and whole.
constexpr int kMaxWorkers = 4;
constexpr int kBands = 8;

// The stream reads `document` in place, so the text has to outlive the load. IMG_LoadSizedSVG_RW
// leaves the stream open, hence the close here.
SurfacePtr Whole(std::string_view document, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return ToRgba(s);
}

// A plain unitless number (or px) attribute of the root tag.
std::optional<float> Number(std::string_view text) {
  if (text.size() >= 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // All of the text must be used up: "120" and "120px" give 120, while "10mm" and "50%" give
  // nothing. !(value > 0) turns away NaN as well.
  if (ec != std::errc() || end != text.data() + text.size() || !(value > 0)) return std::nullopt;
  return value;
}

// Value of `name` in the root tag; `found` says whether it is there at all.
std::string_view Attribute(std::string_view tag, std::string_view name, bool& found) {
  found = false;
  for (size_t pos = tag.find(name); pos != std::string_view::npos; pos = tag.find(name, pos + 1)) {
    // The name must follow whitespace, so a search for width passes over stroke-width="2".
    if (pos == 0 || !std::isspace(static_cast<unsigned char>(tag[pos - 1]))) continue;
    size_t eq = pos + name.size();
    if (eq >= tag.size() || tag[eq] != '=' || eq + 1 >= tag.size()) continue;
    const char quote = tag[eq + 1];
    if (quote != '"' && quote != '\'') continue;
    size_t end = tag.find(quote, eq + 2);
    if (end == std::string_view::npos) return {};
    found = true;
    return tag.substr(eq + 2, end - eq - 2);
  }
  return {};
}

// The root tag of a document simple enough to cut: one <svg> with numeric
// width, height and a viewBox of the same proportions, default alignment,
// and no percentages (they would resolve against each band's box).
struct Root {
  size_t tagStart = 0, tagEnd = 0;  // "<svg" .. '>'
  float width = 0, height = 0;
  float vbX = 0, vbY = 0, vbW = 0, vbH = 0;
};

// Plain text searches, stricter than they need be: a '%' or a second "<svg" counts even inside a
// comment. Refusing only means the document is drawn whole.
std::optional<Root> PlainRoot(std::string_view doc) {
  Root r;
  r.tagStart = doc.find("<svg");
  if (r.tagStart == std::string_view::npos || doc.find("<svg", r.tagStart + 1) != std::string_view::npos) return {};
  if (doc.find('%') != std::string_view::npos) return {};
  r.tagEnd = doc.find('>', r.tagStart);
  if (r.tagEnd == std::string_view::npos) return {};
  std::string_view tag = doc.substr(r.tagStart, r.tagEnd - r.tagStart);
  bool has = false;
  Attribute(tag, "preserveAspectRatio", has);
  if (has) return {};
  auto w = Number(Attribute(tag, "width", has));
  auto h = Number(Attribute(tag, "height", has));
  std::string box(Attribute(tag, "viewBox", has));
  if (!w || !h || !has) return {};
  std::replace(box.begin(), box.end(), ',', ' ');
  std::istringstream in(box);
  if (!(in >> r.vbX >> r.vbY >> r.vbW >> r.vbH) || !(r.vbW > 0) || !(r.vbH > 0)) return {};
  r.width = *w;
  r.height = *h;
  const float sx = r.width / r.vbW, sy = r.height / r.vbH;
  // CutIntoBands uses the horizontal scale for rows too, so both must agree. 200 x 100 with
  // viewBox 0 0 100 50 gives 2 and 2; with 0 0 100 100 it gives 2 and 1 and is refused.
  if (std::abs(sx - sy) > 1e-5f * std::max(sx, sy)) return {};
  return r;
}

// The root tag, less the attributes a band replaces.
std::string Without(std::string_view tag, std::initializer_list<std::string_view> names) {
  std::string out(tag);
  for (std::string_view name : names) {
    bool has = false;
    std::string_view value = Attribute(out, name, has);
    if (!has) continue;
    // `value` points into `out`, so its offset finds the attribute. In <svg width="40" the value
    // sits at 12, so start is 12 - 5 - 2 = 5 and 10 characters go. The erase invalidates `value`.
    const size_t start = static_cast<size_t>(value.data() - out.data()) - name.size() - 2;
    out.erase(start, name.size() + 2 + value.size() + 1);
  }
  return out;
}

// Nine significant digits bring a float back unchanged from text, so printing does not shift a
// strip's edges.
std::string Format(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
  return buffer;
}

}  // namespace

SurfacePtr RasterizeWhole(std::string_view document, int width, int height) { return Whole(document, width, height); }

std::optional<Bands> CutIntoBands(std::string_view document, int width, int height) {
  const std::optional<Root> root = PlainRoot(document);
  if (!root) return std::nullopt;
  // The size SDL_image picks for this request (it rounds up).
  float scale = 1;
  // The smaller ratio keeps the picture inside both limits. A 100 x 50 root asked for at 800 x 0
  // gets scale 8 and comes out 800 x 400.
  if (width > 0 && height > 0)
    scale = std::min(static_cast<float>(width) / root->width, static_cast<float>(height) / root->height);
  else if (width > 0)
    scale = static_cast<float>(width) / root->width;
  else if (height > 0)
    scale = static_cast<float>(height) / root->height;
  const float outWidth = root->width * scale;
  Bands out;
  out.width = static_cast<int>(std::ceil(outWidth));
  out.height = static_cast<int>(std::ceil(root->height * scale));
  // An unknown core count is reported as 0 and also means no bands. The height test leaves at
  // least 8 rows to a band.
  if (std::thread::hardware_concurrency() < 2 || static_cast<long>(out.width) * out.height < kBandedPixels ||
      out.height < kBands * 8)
    return std::nullopt;
  const float perUnit = outWidth / root->vbW;
  const std::string tail(document.substr(root->tagEnd));
  const std::string head(document.substr(0, root->tagStart));
  // `tag` stops before the '>' and `tail` starts with it, so new attributes fit between them. The
  // old ones must go first, as XML forbids repeating an attribute.
  const std::string tag =
      Without(document.substr(root->tagStart, root->tagEnd - root->tagStart), {"width", "height", "viewBox"});
  // Multiplying before dividing spreads the spare rows and ends exactly at the height: 405 rows
  // give 0, 50, 101, 151, 202, 253, 303, 354, 405.
  for (int b = 0; b <= kBands; ++b) out.firstRow.push_back(out.height * b / kBands);
  for (int b = 0; b < kBands; ++b) {
    const int y0 = out.firstRow[static_cast<size_t>(b)];
    const int count = out.firstRow[static_cast<size_t>(b) + 1] - y0;
    // Turns pixel rows back into viewBox units. For 800 x 400 from viewBox 0 0 100 50, perUnit is
    // 8, so band 3 starts at row 150, which is 18.75, and its 50 rows span 6.25.
    const float top = root->vbY + static_cast<float>(y0) / perUnit;
    out.documents.push_back(head + tag + " width=\"" + Format(outWidth) + "\" height=\"" + std::to_string(count) +
                            "\" viewBox=\"" + Format(root->vbX) + " " + Format(top) + " " + Format(root->vbW) + " " +
                            Format(static_cast<float>(count) / perUnit) + "\"" + tail);
  }
  return out;
}

SurfacePtr RasterizeBand(const Bands& bands, size_t band) {
  if (band >= bands.count()) return nullptr;
  SurfacePtr part = Whole(bands.documents[band], 0, 0);
  // A strip of another size would leave a gap or run over its neighbour, so it counts as failed.
  if (part && (part->w != bands.width || part->h != bands.firstRow[band + 1] - bands.firstRow[band])) part.reset();
  return part;
}

bool RasterizeInRows(std::string_view document, int width, int height, const SizeSink& size, const RowSink& rows) {
  auto whole = [&] {
    SurfacePtr s = Whole(document, width, height);
    if (!s || !size(s->w, s->h)) return false;
    rows(0, *s);
    return true;
  };
  const std::optional<Bands> bands = CutIntoBands(document, width, height);
  if (!bands) return whole();
  if (!size(bands->width, bands->height)) return false;
  bool failed = false;
  RunOnWorkers(
      bands->count(), static_cast<size_t>(kMaxWorkers), [&](size_t b) { return RasterizeBand(*bands, b); },
      [&](size_t b, SurfacePtr part) {
        // After a failure later strips are dropped; those already given are covered by the whole
        // picture from row 0.
        if (!part) failed = true;
        if (!failed) rows(bands->firstRow[b], *part);
      });
  if (!failed) return true;
  // A band that did not come out: the whole picture in one piece instead.
  SurfacePtr s = Whole(document, width, height);
  // `size` was answered for the bands' dimensions and is not asked again, so a picture of any
  // other size is refused.
  if (!s || s->w != bands->width || s->h != bands->height) return false;
  rows(0, *s);
  return true;
}

SurfacePtr Rasterize(std::string_view document, int width, int height) {
  SurfacePtr out;
  const bool ok = RasterizeInRows(
      document, width, height,
      [&](int w, int h) {
        out.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        return out != nullptr;
      },
      [&](int y, const SDL_Surface& rows) {
        // Copied row by row because the two surfaces may have different pitches.
        for (int r = 0; r < rows.h && y + r < out->h; ++r)
          std::memcpy(static_cast<Uint8*>(out->pixels) + static_cast<size_t>(y + r) * static_cast<size_t>(out->pitch),
                      static_cast<const Uint8*>(rows.pixels) + static_cast<size_t>(r) * static_cast<size_t>(rows.pitch),
                      static_cast<size_t>(std::min(rows.w, out->w)) * 4);
      });
  return ok ? std::move(out) : nullptr;
}

}  // namespace engine::SvgRaster
