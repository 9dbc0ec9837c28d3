/*
 * Turns asset names into paths under one process-wide root, which Resolve reads afresh on every
 * call, so a changed root affects later lookups only.
 */
#include "engine/assets/AssetPaths.h"

#include <filesystem>

namespace engine {
namespace {
std::string& RootRef() {
  static std::string root = "assets";
  return root;
}
}  // namespace

void AssetPaths::SetRoot(std::string root) { RootRef() = std::move(root); }

const std::string& AssetPaths::Root() { return RootRef(); }

std::string AssetPaths::Resolve(std::string_view name) {
  std::filesystem::path rel(name);
  if (name.empty() || rel.is_absolute()) return {};
  // Parts are compared whole, so "a..b.svg" passes while "art/../x.svg" gives an empty string.
  for (const auto& part : rel)
    if (part == "..") return {};
  return (std::filesystem::path(RootRef()) / rel).string();
}

bool AssetPaths::Exists(std::string_view name) {
  std::string p = Resolve(name);
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::string AssetPaths::FindRootNear(const std::string& executableDir) {
  namespace fs = std::filesystem;
  // The error_code overloads make a failed disk query read as "not there" instead of throwing.
  std::error_code ec;
  for (fs::path candidate :
       {fs::path(executableDir) / "assets", fs::path(executableDir) / ".." / "share" / "sunvale" / "assets"})
    if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
  return {};
}

}  // namespace engine
