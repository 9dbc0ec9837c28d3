#pragma once
// Loading assets by name (paths under the asset root, see AssetPaths):
// preloading ahead of a scene, whole files, and clearing the caches.
// Pictures, JSON data and fonts have their own headers (Pictures.h, Json.h,
// Fonts.h); other subsystems add preloaders for their own file kinds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Assets {

// Loads an asset so that its first use does not stall: pictures (.svg,
// .png), data (.json) and fonts (.ttf) here, other kinds through the
// preloader registered for their extension. Fits SceneManager::SetPreloader.
// Returns false (the loader logs why) when the asset cannot be loaded.
bool Preload(const std::string& name);
// `extension` with its dot, lower case: ".ogg". A registered preloader takes
// the place of the built-in one (drawing adds one that also makes textures);
// an empty function removes it.
void AddPreloader(const std::string& extension, std::function<bool(const std::string&)> preload);

// The whole file; nullopt when it cannot be read (not logged: callers know
// whether absence is an error).
std::optional<std::string> ReadFile(std::string_view name);

// Forgets every cached picture, document and font.
void Clear();
// Bumped by every Clear(), so caches built from assets know to start again.
uint64_t generation();

}  // namespace engine::Assets
