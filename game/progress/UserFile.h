#pragma once
// The profile's save file: <data folder>/Saves/UserInfo_<game>.binary, written
// whole and crash-safely on every save.
#include <filesystem>
#include <string>
#include <string_view>

#include "game/progress/User.h"

class UserFile {
 public:
  enum class Status {
    Loaded,      // `user` is the stored profile
    Missing,     // no save yet: `user` has the defaults
    Unreadable,  // the file was moved aside (see `keptAside`) and `user` has the defaults
  };

  struct LoadResult {
    Status status = Status::Missing;
    User user;
    std::string error;                // why the file could not be read
    std::filesystem::path keptAside;  // where the unreadable file now is; empty if it could not be moved
  };

  static constexpr std::string_view kFolder = "Saves";
  static constexpr std::string_view kBadSuffix = ".bad";

  static std::filesystem::path PathIn(const std::filesystem::path& dataFolder, std::string_view gameName);

  // Creates the folder when it is missing. An unreadable file is logged as an
  // error and renamed to <file>.bad, so the next save cannot overwrite it.
  static LoadResult Load(const std::filesystem::path& file);

  // Replaces the file with `user` (creating its folder); false on failure,
  // with the reason in `error`. The caller decides what to tell the player.
  static bool Save(const std::filesystem::path& file, const User& user, std::string* error = nullptr);

  // Deletes the file if it exists; true when it was there.
  static bool Erase(const std::filesystem::path& file);
};
