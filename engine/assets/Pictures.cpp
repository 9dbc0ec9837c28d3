/*
 * Loads pictures on first request into a process-wide library and hands out references to the
 * stored entries. Get resolves the name, looks it up and otherwise runs Load, which keeps SVG text
 * for later rasterising but decodes other images straight to RGBA. Failed loads are stored as
 * well, with ok false and the default size, so they are neither retried nor logged again before
 * Clear. Two counters serve caches: a source's version tells that its contents changed, and the
 * generation tells that references may be dead.
 */
#include "engine/assets/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/SvgRaster.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::unique_ptr<PictureSource>>& Library() {
  static std::unordered_map<std::string, std::unique_ptr<PictureSource>> library;
  return library;
}

uint64_t& Generation() {
  static uint64_t generation = 1;
  return generation;
}

// Not reset by Clear(), so a picture loaded again gets a number that no earlier source had.
uint64_t NextVersion() {
  static uint64_t version = 0;
  return ++version;
}

// Just the text is lowered, so the suffix must be given in lower case: "SUN.SVG" matches ".svg".
bool EndsWith(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) != suffix[i]) return false;
  return true;
}

void LogFailure(std::string_view name, std::string_view reason) {
  Log::Error("Asset: cannot load picture '" + std::string(name) + "': " + std::string(reason));
}

// Value of attribute `name` inside one tag, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Requires white space before the name, so that a search for "width" passes over
    // stroke-width="2" and goes on to the real attribute.
    bool startsWord = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t eq = pos + name.size();
    while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
    if (startsWord && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        size_t end = tag.find(tag[q], q + 1);
        // The closing quote must be the same character as the opening one, so a value in double
        // quotes may contain single ones.
        if (end != std::string_view::npos) return tag.substr(q + 1, end - q - 1);
      }
    }
    pos += name.size();
  }
  return {};
}

// A length in CSS pixels; percentages and unknown units count as absent.
bool ParseLength(std::string_view text, float& out) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  if (text.empty()) return false;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return false;
  std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  // Zero marks an unknown unit, so "100%" and "2em" are refused below. With 96 pixels to the inch,
  // "72pt" and "2.54cm" both come to 96.
  float scale = 0;
  if (unit.empty() || unit == "px")
    scale = 1;
  else if (unit == "pt")
    scale = 96.0f / 72.0f;
  else if (unit == "in")
    scale = 96.0f;
  else if (unit == "cm")
    scale = 96.0f / 2.54f;
  else if (unit == "mm")
    scale = 96.0f / 25.4f;
  // from_chars reads "inf" and "nan" too: neither is a length.
  if (scale == 0 || !(value > 0) || !std::isfinite(value * scale)) return false;
  out = value * scale;
  return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Fills a source whose name and key are set. Each early return leaves ok false, which is what
// marks the picture as failed; ok is set last, once the size and the data are in place.
void Load(PictureSource& p) {
  if (p.key.empty()) return LogFailure(p.name, "not a valid asset name");
  auto bytes = ReadFile(p.key);
  if (!bytes) return LogFailure(p.name, "file not found");
  if (EndsWith(p.name, ".svg")) {
    p.svg = true;
    if (bytes->find("<svg") == std::string::npos) return LogFailure(p.name, "not an SVG document");
    if (!Pictures::ParseSvgSize(*bytes, p.size)) {
      p.size = {100, 100};
      return LogFailure(p.name, "the SVG has no width/height or viewBox");
    }
    p.svgText = std::move(*bytes);
    p.ok = true;
    return;
  }
  // The stream reads from bytes without copying, so bytes must outlive the decode. The 1 makes
  // IMG_Load_RW close the stream, even on failure, and a null result passes through ToRgba to the
  // check below.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SurfacePtr surface = ToRgba(IMG_Load_RW(rw, 1));
  if (!surface) return LogFailure(p.name, IMG_GetError());
  p.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  p.pixels = std::move(surface);
  p.ok = true;
}

}  // namespace

SurfacePtr ToRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* rgba =
      s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  // The input is consumed on every path: it is either returned itself or freed after conversion,
  // including when the conversion failed and the result is null. The caller must not touch it
  // afterwards.
  if (rgba != s) SDL_FreeSurface(s);
  return SurfacePtr(rgba);
}

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

const PictureSource& Pictures::Get(std::string_view name) {
  std::string key = AssetPaths::Resolve(name);
  auto& lib = Library();
  // Keying by resolved path lets different names for the same path share one entry. Pictures from
  // Add() are stored under their plain name, hence the second lookup.
  if (auto it = lib.find(key); it != lib.end()) return *it->second;
  if (auto it = lib.find(std::string(name)); it != lib.end()) return *it->second;  // added at run time
  auto p = std::make_unique<PictureSource>();
  p->name = std::string(name);
  p->key = key;
  p->version = NextVersion();
  Load(*p);
  // A name that does not resolve has an empty key, so it is filed under the name itself, where the
  // second lookup finds it next time.
  auto& slot = lib[key.empty() ? p->name : key];
  slot = std::move(p);
  return *slot;
}

// The caller keeps its surface, since the pixels are converted into a new one. A null surface or a
// failed conversion still registers the name, as a failed picture with the default size and no log
// line.
void Pictures::Add(std::string_view name, SDL_Surface* surface) {
  auto p = std::make_unique<PictureSource>();
  p->name = std::string(name);
  p->key = p->name;
  p->version = NextVersion();
  if (surface) {
    p->pixels = SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    p->ok = p->pixels != nullptr;
    if (p->ok) p->size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  }
  Library()[p->key] = std::move(p);
  // Replacing an entry frees the old source, so anyone holding a pointer to it has to look it up
  // again.
  ++Generation();
}

void Pictures::MarkBroken(const PictureSource& source, std::string_view reason) {
  auto it = Library().find(source.key);
  // The ok test makes a second report of the same picture do nothing, which keeps the log to one
  // line. The entry is changed in place and its address stays valid, so the version moves but the
  // generation does not.
  if (it == Library().end() || !it->second->ok) return;
  it->second->ok = false;
  it->second->version = NextVersion();
  LogFailure(source.name, reason);
}

SurfacePtr Pictures::RasterizeSvg(const PictureSource& source, int width, int height) {
  if (!source.svg || source.svgText.empty()) return nullptr;
  return SvgRaster::Rasterize(source.svgText, width, height);
}

// Frees every source, so references obtained from Get() must not be used after this; the raised
// generation tells their holders.
void Pictures::Clear() {
  Library().clear();
  ++Generation();
}

uint64_t Pictures::generation() { return Generation(); }

// Looks at the first <svg> tag alone. An explicit width and height win, then the viewBox fills in
// what is missing. On failure size is left as it was.
bool Pictures::ParseSvgSize(std::string_view document, Vector2& size) {
  size_t start = document.find("<svg");
  if (start == std::string_view::npos) return false;
  size_t end = document.find('>', start);
  if (end == std::string_view::npos) return false;
  std::string_view tag = document.substr(start, end - start);
  float w = 0, h = 0;
  bool hasW = ParseLength(Attribute(tag, "width"), w);
  bool hasH = ParseLength(Attribute(tag, "height"), h);
  float vbW = 0, vbH = 0;
  bool hasViewBox = false;
  if (std::string_view vb = Attribute(tag, "viewBox"); !vb.empty()) {
    std::string text(vb);
    // The viewBox numbers may be separated by commas or spaces; turning commas into spaces lets
    // the stream read "0,0,200,100" and "0 0 200 100" alike.
    for (char& c : text)
      if (c == ',') c = ' ';
    std::istringstream in(text);
    float x = 0, y = 0;
    hasViewBox = static_cast<bool>(in >> x >> y >> vbW >> vbH) && vbW > 0 && vbH > 0;
  }
  // With a viewBox of 200 by 100, a width of 50 alone gives 50 by 25, a height of 50 alone gives
  // 100 by 50, and neither gives 200 by 100. One side without a usable viewBox is not enough and
  // fails.
  if (hasW && hasH) {
    size = {w, h};
  } else if (hasViewBox) {
    // One given side keeps the viewBox's proportions.
    if (hasW)
      size = {w, w * vbH / vbW};
    else if (hasH)
      size = {h * vbW / vbH, h};
    else
      size = {vbW, vbH};
  } else {
    return false;
  }
  return true;
}

}  // namespace engine
