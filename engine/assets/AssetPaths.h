#pragma once
// Where assets live. The app sets the root once (next to the executable, or
// the installed share folder); names are paths relative to it, such as
// "art/demo/sun.svg" or "data/settings.json".
#include <string>
#include <string_view>

namespace engine {

class AssetPaths {
 public:
  static void SetRoot(std::string root);
  static const std::string& Root();
  // Full path of an asset name. Names that would leave the root ("..",
  // absolute paths) resolve to an empty string.
  static std::string Resolve(std::string_view name);
  static bool Exists(std::string_view name);
  // Finds the asset folder for an executable: <exe dir>/assets, else
  // <exe dir>/../share/sunvale/assets. Empty when neither exists.
  static std::string FindRootNear(const std::string& executableDir);
};

}  // namespace engine
