#pragma once
// What every benchmark program starts with: no window, the build's assets,
// and the median of a run of samples.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"

namespace bench {

// Headless video, and the asset folder next to the build's bench/ folder.
inline void UseBuiltAssets() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  char* base = SDL_GetBasePath();
  std::string root = engine::AssetPaths::FindRootNear(base ? std::string(base) + ".." : ".");
  SDL_free(base);
  if (root.empty()) root = engine::AssetPaths::FindRootNear(".");
  engine::AssetPaths::SetRoot(root);
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace bench
