/*
 * Loads, saves and deletes the player's profile, with AtomicFile doing the disk work and
 * SerializeUser and DeserializeUser the conversion. Load gives back a usable profile in every
 * case, and its status tells a first run from a damaged file.
 */
#include "game/progress/UserFile.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

using engine::AtomicFile;
using engine::FileReadResult;
using engine::Log;

std::filesystem::path UserFile::PathIn(const std::filesystem::path& dataFolder, std::string_view gameName) {
  return dataFolder / kFolder / ("UserInfo_" + std::string(gameName) + ".binary");
}

UserFile::LoadResult UserFile::Load(const std::filesystem::path& file) {
  LoadResult result;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) Log::Error("UserFile: cannot create " + file.parent_path().string() + ": " + ec.message());

  FileReadResult read = AtomicFile::Read(file);
  // The untouched result already means Missing with a default profile, so a first run logs no
  // error here.
  if (read.status == FileReadResult::Status::Missing) return result;
  if (read.status == FileReadResult::Status::Ok) {
    UserParseResult parsed = DeserializeUser(read.bytes);
    if (parsed.user) {
      result.status = Status::Loaded;
      result.user = std::move(*parsed.user);
      return result;
    }
    // From here a file that was read but not understood is treated like one that could not be
    // read.
    read.error = parsed.error;
  }

  result.status = Status::Unreadable;
  result.error = read.error;
  // This comes before the log call because the message names the new place.
  result.keptAside = AtomicFile::KeepAside(file, kBadSuffix);
  Log::Error("UserFile: " + file.string() + " is unreadable (" + result.error + "); " +
             (result.keptAside.empty() ? "it could not be moved aside" : "kept as " + result.keptAside.string()) +
             "; starting a new profile");
  return result;
}

bool UserFile::Save(const std::filesystem::path& file, const User& user, std::string* error) {
  std::error_code ec;
  // A folder error is not looked at here; the return value and `error` come from the write alone.
  std::filesystem::create_directories(file.parent_path(), ec);
  return AtomicFile::Write(file, SerializeUser(user), error);
}

bool UserFile::Erase(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error code this overload does not throw, so false means either no file or one that
  // could not be deleted.
  return std::filesystem::remove(file, ec);
}
