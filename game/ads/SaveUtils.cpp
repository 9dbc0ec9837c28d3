/*
 * Writes an image into the data folder, creating the folder when it is absent, and turns each
 * failure into two warnings and a false result. The folder and the name are checked before the
 * disk is touched.
 */
#include "game/ads/SaveUtils.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "game/ads/CrossPromoManager.h"

namespace {

// For log text only; the file itself is written through the unchanged folder path.
std::string Backslashed(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

}  // namespace

bool SaveUtils::SaveImage(const std::string& id, std::string_view bytes) {
  // Views the same bytes as unsigned without copying them, then takes the other overload.
  return SaveImage(id, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool SaveUtils::SaveImage(const std::string& id, std::span<const std::uint8_t> bytes) {
  const std::string folder = engine::Device::dataFolder();
  const std::string shown = Backslashed(folder);
  auto fail = [&shown](const std::string& why) {
    engine::Log::Warning("Failed To Save Data to: " + shown);
    engine::Log::Warning("Error: " + why);
    return false;
  };
  if (folder.empty()) return fail("no data folder");
  // Must come before the join below, where a name with separators could lead outside the folder.
  if (!CrossPromoManager::IsPlainName(id)) return fail("'" + id + "' is not a plain file name");
  std::error_code ec;
  const std::filesystem::path dir(folder);
  if (!std::filesystem::exists(dir, ec)) {
    engine::Log::Info("Creating directory");
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail(ec.message());
  }
  std::string error;
  if (!engine::AtomicFile::Write(dir / id, bytes, &error)) return fail(error);
  engine::Log::Info("Saved Image to: " + shown);
  return true;
}
