/*
 * Picks font assets from the JSON table and keeps the opened faces in one process-wide FontState,
 * one face per asset name. Get is the centre: it opens a face on first request, resizes it when
 * another size is wanted, and stamps it with the current period. Mark advances that period and
 * CloseUnaskedSince closes the faces whose stamp is older, which is how unused fonts are dropped.
 * Names that failed to open are remembered until Clear, so a missing font costs one attempt and
 * one log line.
 */
#include "engine/assets/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Json.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Used only when data/fonts.json itself is missing.
constexpr const char* kLastResort = "fonts/DejaVuSans-Bold.ttf";

struct OpenFont {
  TTF_Font* font = nullptr;
  int pixelSize = 0;    // the size it is set to now
  uint64_t period = 0;  // the mark it was last asked for under
};

struct FontState {
  // std::less<> lets Get look up a string_view without building a std::string on each call.
  std::map<std::string, OpenFont, std::less<>> open;  // by asset
  uint64_t period = 1;
  std::set<std::string> failed;
  bool ttfStarted = false;
};

FontState& State() {
  static FontState state;
  return state;
}

bool EnsureTtf() {
  FontState& s = State();
  // SDL_ttf may already have been started elsewhere; that counts as started and TTF_Init is not
  // called again.
  if (s.ttfStarted || TTF_WasInit()) return s.ttfStarted = true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Text: cannot start SDL_ttf: ") + TTF_GetError());
    return false;
  }
  return s.ttfStarted = true;
}

}  // namespace

std::string Fonts::ForScript(std::string_view scriptName) {
  const nlohmann::json& table = Assets::JsonRef("data/fonts.json");
  if (!table.is_object()) return kLastResort;
  // An entry that is missing or not a string falls through to "fallback", and then to the built-in
  // font, so a malformed table still yields a name.
  if (auto scripts = table.find("scripts"); scripts != table.end() && scripts->is_object())
    if (auto it = scripts->find(std::string(scriptName)); it != scripts->end() && it->is_string())
      return it->get<std::string>();
  if (auto fb = table.find("fallback"); fb != table.end() && fb->is_string()) return fb->get<std::string>();
  return kLastResort;
}

// A name with a slash is taken as a full asset name. Otherwise "Comfortaa-Bold" and
// "Comfortaa-Bold.ttf" both become "fonts/Comfortaa-Bold.ttf". Whether the file exists is not
// checked here.
std::string Fonts::Find(std::string_view name) {
  std::string n(name);
  if (n.find('/') != std::string::npos) return n;
  if (n.size() < 4 || (n.compare(n.size() - 4, 4, ".ttf") != 0 && n.compare(n.size() - 4, 4, ".otf") != 0)) n += ".ttf";
  return "fonts/" + n;
}

TTF_Font* Fonts::Get(std::string_view fontAsset, int pixelSize) {
  FontState& s = State();
  pixelSize = std::max(pixelSize, 1);
  if (auto it = s.open.find(fontAsset); it != s.open.end()) {
    OpenFont& open = it->second;
    open.period = s.period;
    // The face is shared by all sizes, so resizing changes it for every holder of the pointer.
    // When it fails, pixelSize keeps its old value and the next request tries again.
    if (open.pixelSize != pixelSize) {
      if (TTF_SetFontSize(open.font, pixelSize) != 0) {
        Log::Error("Asset: cannot set font '" + it->first + "' to " + std::to_string(pixelSize) +
                   " px: " + TTF_GetError());
        return nullptr;
      }
      open.pixelSize = pixelSize;
    }
    return open.font;
  }
  const std::string name(fontAsset);
  // A failure to start SDL_ttf is not put in the failed set, so the font can still be opened later
  // if the library comes up.
  if (s.failed.count(name) || !EnsureTtf()) return nullptr;
  std::string path = AssetPaths::Resolve(fontAsset);
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    s.failed.insert(name);
    Log::Error("Asset: cannot load font '" + name + "': " + (path.empty() ? "not a valid asset name" : TTF_GetError()));
    return nullptr;
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  s.open[name] = {font, pixelSize, s.period};
  return font;
}

bool Fonts::HasHarfBuzz() {
  // Holds -1 until known, then 0 or 1. When the probe font cannot be opened it stays -1, so a
  // later call asks again and the warning is not given on a guess.
  static int known = -1;
  if (known >= 0) return known == 1;
  TTF_Font* probe = Get(ForScript("Latin"), 16);
  if (!probe) return false;
  // Setting a script succeeds only when SDL_ttf was built with HarfBuzz.
  known = TTF_SetFontScriptName(probe, "Latn") == 0 ? 1 : 0;
  if (!known) Log::Warning("Text: SDL_ttf has no HarfBuzz; Arabic and Hangul will not be shaped");
  return known == 1;
}

uint64_t Fonts::Mark() { return ++State().period; }

size_t Fonts::CloseUnaskedSince(uint64_t mark) {
  FontState& s = State();
  size_t closed = 0;
  for (auto it = s.open.begin(); it != s.open.end();) {
    // If Mark() returned 5, a font last asked for under 4 is closed and one asked for since
    // carries 5 or more and stays. TTF_Font pointers to closed fonts are dead after this.
    if (it->second.period >= mark) {
      ++it;
      continue;
    }
    TTF_CloseFont(it->second.font);
    it = s.open.erase(it);
    ++closed;
  }
  return closed;
}

size_t Fonts::openCount() { return State().open.size(); }

void Fonts::Clear() {
  FontState& s = State();
  for (auto& [key, open] : s.open) TTF_CloseFont(open.font);
  s.open.clear();
  // Forgetting the failures gives each name another try, for instance under a new asset root. The
  // period is not reset, so marks already handed out stay comparable.
  s.failed.clear();
}

}  // namespace engine
