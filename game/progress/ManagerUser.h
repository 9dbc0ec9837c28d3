#pragma once
// The player's profile in memory and on disk. Loaded (or created) once at
// start-up; every part of the game changes `UserInfo` directly and then calls
// DataSave(), which rewrites the whole save file.
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "game/progress/User.h"

class ManagerUser {
 public:
  // The one profile of the run (Main::UserInfo points here); each engine run
  // starts with the defaults.
  static User& UserInfo();
  // Raised with the new code once ChangeLanguage has switched and saved (the
  // top bar relabels itself).
  static engine::Event<const std::string&>& OnLanguageChanged();

  // Loads the saved profile, or makes a new one in the device language and
  // saves it at once. A file that cannot be read is kept aside as ".bad" and
  // replaced by a new profile. Logs "LANGUAGE: <code>".
  static User& DataLoad();
  // Rewrites the save file with `UserInfo`; false when it failed. Only the
  // first of a run of failed saves is logged; each save tries again.
  static bool DataSave();
  // Deletes the save file if there is one; the profile in memory stays.
  static void DataErase();
  // The supported code for the device's language; logs "Final language: <code>".
  static std::string GetUserLanguage();
  // Switches to one of Main::Languages (exact match), saves, reloads the
  // narrations and raises OnLanguageChanged. Anything else is refused with
  // "Language not found!" and changes nothing.
  static void ChangeLanguage(const std::string& lang);
  // The profile to the log, one line per field.
  static void PrintUserInfo();

  // <data folder>/Saves/UserInfo_Sunvale.binary; empty without a data folder.
  static std::filesystem::path SavePath();
};
