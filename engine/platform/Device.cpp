/*
 * Answers questions about the device (data folder, locale) and asks it to open web addresses,
 * vibrate or keep the screen on, through SDL. The answers are worked out on first use and cached
 * in one function-local state, which the setters override and Reset clears. OpenURL and Vibrate
 * check their argument first, then look at the current Graphics: with none, or a headless one,
 * they record the request in that state and report success instead of calling SDL. Nothing here
 * takes a lock, so calls from several threads need ordering by the caller.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

struct HapticClose {
  void operator()(SDL_Haptic* haptic) const { SDL_HapticClose(haptic); }
};
using HapticPtr = std::unique_ptr<SDL_Haptic, HapticClose>;

// An unset optional means "not asked yet", while an empty dataFolder means there is none. The two
// flags mark work already tried, so a failure is remembered as well as a success.
struct DeviceState {
  std::optional<std::string> dataFolder;
  bool dataFolderReady = false;
  std::optional<std::string> locale;
  std::vector<std::string> openedURLs;
  std::vector<int> vibrations;
  HapticPtr haptic;
  bool hapticLooked = false;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// Stops at one character so that the root "/" survives; "/a/b//" becomes "/a/b".
std::string StripTrailingSeparators(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

std::string SystemDataFolder() {
  char* pref = SDL_GetPrefPath("Lumora", "Sunvale");
  if (!pref) {
    Log::Error(std::string("Device: no data folder: ") + SDL_GetError());
    return {};
  }
  std::string path = pref;
  // SDL allocated this string, so it is copied first and then released with SDL's own allocator.
  SDL_free(pref);
  return StripTrailingSeparators(path);
}

// Uses only the first entry, the user's most preferred locale. A missing list or an unusable tag
// ends up as "en", so the result is not empty.
std::string SystemLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string tag;
  if (locales && locales[0].language) {
    tag = locales[0].language;
    if (locales[0].country) tag += std::string("-") + locales[0].country;
  }
  SDL_free(locales);
  tag = Device::NormalizeLocaleTag(tag);
  return tag.empty() ? "en" : tag;
}

}  // namespace

// The returned reference is into the shared state: copy it if it must outlive a SetDataFolder or
// Reset.
const std::string& Device::dataFolder() {
  auto& s = State();
  if (!s.dataFolderReady) {
    // Set before the work, so a folder that failed is not tried again until SetDataFolder or
    // Reset.
    s.dataFolderReady = true;
    if (!s.dataFolder) {
      s.dataFolder = SystemDataFolder();  // SDL creates it
    } else if (!s.dataFolder->empty()) {
      std::error_code ec;
      std::filesystem::create_directories(*s.dataFolder, ec);
      if (ec) Log::Error("Device: cannot create the data folder " + *s.dataFolder + ": " + ec.message());
    }
  }
  return *s.dataFolder;
}

void Device::SetDataFolder(std::string path) {
  auto& s = State();
  s.dataFolder = StripTrailingSeparators(std::move(path));
  // Makes the next dataFolder() call create the new folder; nothing touches the disk here.
  s.dataFolderReady = false;
}

const std::string& Device::locale() {
  auto& s = State();
  if (!s.locale) s.locale = SystemLocale();
  return *s.locale;
}

void Device::SetLocale(std::string tag) {
  std::string normal = NormalizeLocaleTag(tag);
  if (normal.empty()) Log::Warning("Device: '" + tag + "' is not a locale tag; using en");
  State().locale = normal.empty() ? "en" : normal;
}

// Language lower case, region (two letters) upper case, script (four letters)
// title case: "zh-hant-tw" -> "zh-Hant-TW".
std::string Device::NormalizeLocaleTag(std::string_view text) {
  std::string out;
  size_t start = 0;
  int part = 0;
  // The `<=` gives a trailing separator one more, empty piece, so "en-" is refused, as is empty
  // text. Without one, start ends at size + 1 and the loop stops.
  while (start <= text.size()) {
    size_t end = text.find_first_of("-_", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(start, end - start);
    if (piece.empty() || piece.size() > 8) return {};
    std::string p;
    for (char ch : piece) {
      auto c = static_cast<unsigned char>(ch);
      // Also refuses system forms with an encoding: "en_US.UTF-8" fails at the dot, whereas
      // "EN_us" gives "en-US".
      if (!std::isalnum(c)) return {};
      p += static_cast<char>(std::tolower(c));
    }
    if (part == 0) {
      if (p.size() < 2 || p.size() > 3) return {};
    } else if (p.size() == 2) {
      for (char& ch : p) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    } else if (p.size() == 4) {
      p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
    }
    if (part > 0) out += '-';
    out += p;
    ++part;
    start = end + 1;
  }
  return out;
}

namespace {
// "http://" or "https://" (any case) followed by a host, with no spaces or
// control characters anywhere, so nothing but a web address reaches the system.
bool IsWebAddress(const std::string& url) {
  std::string lower;
  for (char ch : url) {
    auto c = static_cast<unsigned char>(ch);
    if (c <= ' ' || c == 0x7F) return false;
    lower += static_cast<char>(std::tolower(c));
  }
  for (std::string_view scheme : {"http://", "https://"}) {
    if (lower.starts_with(scheme)) {
      std::string_view rest = std::string_view(lower).substr(scheme.size());
      return !rest.empty() && rest.front() != '/';
    }
  }
  return false;
}
}  // namespace

bool Device::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Device: refused to open '" + url + "': only http and https addresses are opened");
    return false;
  }
  Graphics* g = Graphics::Current();
  if (!g || g->headless()) {
    State().openedURLs.push_back(url);
    Log::Info("Device: open URL " + url + " (recorded, headless)");
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Device: cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  Log::Info("Device: opened URL " + url);
  return true;
}

const std::vector<std::string>& Device::openedURLs() { return State().openedURLs; }

namespace {
// The first haptic device that can rumble (on phones SDL lists the vibration
// motor as one), opened once; null when there is none.
SDL_Haptic* Rumbler() {
  auto& s = State();
  if (s.hapticLooked) return s.haptic.get();
  s.hapticLooked = true;
  if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("Device: no vibration: ") + SDL_GetError());
    return nullptr;
  }
  for (int i = 0; i < SDL_NumHaptics() && !s.haptic; ++i) {
    // A candidate that cannot rumble is closed when this pointer leaves scope; only the accepted
    // one moves into the state.
    HapticPtr haptic(SDL_HapticOpen(i));
    if (haptic && SDL_HapticRumbleSupported(haptic.get()) == SDL_TRUE && SDL_HapticRumbleInit(haptic.get()) == 0)
      s.haptic = std::move(haptic);
  }
  if (!s.haptic) Log::Info("Device: no vibration: nothing on this device can shake");
  return s.haptic.get();
}
}  // namespace

bool Device::Vibrate(int milliseconds) {
  // Checked before recording, so refused lengths don't appear in vibrations(), and a negative one
  // can't become a huge unsigned duration below.
  if (milliseconds <= 0) {
    Log::Warning("Device: refused to vibrate for " + std::to_string(milliseconds) + " ms: the length must be above 0");
    return false;
  }
  Graphics* g = Graphics::Current();
  if (!g || g->headless()) {
    State().vibrations.push_back(milliseconds);
    Log::Info("Device: vibrate " + std::to_string(milliseconds) + " ms (recorded, headless)");
    return true;
  }
  SDL_Haptic* haptic = Rumbler();
  if (!haptic) return false;
  if (SDL_HapticRumblePlay(haptic, 1.0f, static_cast<Uint32>(milliseconds)) != 0) {
    Log::Warning(std::string("Device: cannot vibrate: ") + SDL_GetError());
    return false;
  }
  return true;
}

const std::vector<int>& Device::vibrations() { return State().vibrations; }

// Assigning a fresh state also closes the open haptic device. The keep-screen-on flag lives
// outside it and is unaffected.
void Device::Reset() { State() = DeviceState{}; }

namespace {
bool keepScreenOn = false;
}

void Device::KeepScreenOn(bool on) {
  keepScreenOn = on;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool Device::screenKeptOn() { return keepScreenOn; }

}  // namespace engine
