/*
 * Keeps one profile per runtime and moves it between memory and the save file. DataLoad fills it
 * from the file or with first-run values and tells the sound manager where to read the language.
 * Changes are made in memory and written whole by DataSave, which ChangeLanguage also uses. The
 * flag for failing saves sits beside the profile, so a lasting fault is logged once and not at
 * every save.
 */
#include "game/progress/ManagerUser.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/platform/LocaleInfo.h"
#include "game/ads/Analytics.h"
#include "game/ads/AnalyticsEvents.h"
#include "game/progress/DeviceLanguage.h"
#include "game/progress/Main.h"
#include "game/progress/UserFile.h"
#include "game/services/ManagerSound.h"

using engine::Log;

namespace {

struct Profile {
  User user;
  engine::Event<const std::string&> languageChanged;
  bool savesFailing = false;  // the last save failed and said so: later failures stay quiet
};

Profile& Current() { return engine::Runtime::Current().Service<Profile>(); }

// The first save that fails says why; the progress stays in memory and every
// later save tries again, and the first one that works says so.
bool SaveFailed(const std::string& why) {
  // Returns false in every case, so DataSave can report and leave in one statement.
  Profile& profile = Current();
  if (!profile.savesFailing)
    Log::Error("ManagerUser: " + why + "; the progress is kept in memory and saved at the next save");
  profile.savesFailing = true;
  return false;
}

// Each name is followed by "; ", the last one too: A and B give "A; B; ", and an empty list gives
// an empty text.
std::string Names(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += name + "; ";
  return out;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

User& ManagerUser::UserInfo() { return Current().user; }

engine::Event<const std::string&>& ManagerUser::OnLanguageChanged() { return Current().languageChanged; }

// An empty path means there is no data folder; callers must test for it before touching the disk.
std::filesystem::path ManagerUser::SavePath() {
  const std::string& folder = engine::Device::dataFolder();
  if (folder.empty()) return {};
  return UserFile::PathIn(folder, Main::GameName);
}

// Assigns into the existing object instead of replacing it, so pointers and references to the
// profile, such as Main::UserInfo, stay valid after another load.
User& ManagerUser::DataLoad() {
  UserInfo() = User{};
  Current().savesFailing = false;
  const std::filesystem::path file = SavePath();
  UserFile::LoadResult loaded;
  if (file.empty())
    Log::Error("ManagerUser: no data folder; the profile lives in memory only");
  else
    loaded = UserFile::Load(file);  // makes the folder; an unreadable file is logged and kept aside

  if (loaded.status == UserFile::Status::Loaded) {
    UserInfo() = std::move(loaded.user);
  } else {
    UserInfo().gamesCompleted.clear();
    UserInfo().gamesUnlocked.clear();
    UserInfo().Language = GetUserLanguage();
    // Gives every sticker a slot, none placed, so the list has its full length from the start.
    UserInfo().stickerPlaced.assign(Stickers::kStickerCount, false);
    // Without a folder the problem is already logged above, and a save would only report it again.
    if (!file.empty()) DataSave();
  }
  // Reads the language at each call, so a later ChangeLanguage takes effect without registering
  // again.
  ManagerSound::LanguageProvider() = [] { return ManagerUser::UserInfo().Language; };
  Log::Info("LANGUAGE: " + UserInfo().Language);
  return UserInfo();
}

bool ManagerUser::DataSave() {
  const std::filesystem::path file = SavePath();
  if (file.empty()) return SaveFailed("no data folder; the profile is not saved");
  std::string error;
  if (!UserFile::Save(file, UserInfo(), &error)) return SaveFailed("cannot save the profile: " + error);
  Profile& profile = Current();
  if (profile.savesFailing) Log::Info("ManagerUser: the profile is saved again");
  profile.savesFailing = false;
  return true;
}

// A later DataSave writes the file again from the profile still in memory.
void ManagerUser::DataErase() {
  const std::filesystem::path file = SavePath();
  if (!file.empty()) UserFile::Erase(file);
}

std::string ManagerUser::GetUserLanguage() {
  const engine::LocaleInfo device = engine::LocaleInfo::Current();
  std::string code = DeviceLanguage::CodeFor(device.languageName, device.cultureName);
  Log::Info("Final language: " + code);
  return code;
}

// The new code is stored and saved and the narrations are swapped before the event is raised, so
// listeners already find everything in the new language.
void ManagerUser::ChangeLanguage(const std::string& lang) {
  const auto& supported = Main::Languages;
  if (std::find(supported.begin(), supported.end(), lang) == supported.end()) {
    Log::Error("Language not found!");
    return;
  }
  // A copy, because the field is overwritten below.
  const std::string old = UserInfo().Language;
  Log::Info("Changing language from " + old + " to " + lang + ".");
  Analytics::Instance().LogEvent(AnalyticsEvents::language_change, {{"from", old}, {"to", lang}});
  UserInfo().Language = lang;
  DataSave();
  ManagerSound::UnloadNarrations();
  ManagerSound::LoadNarrations(UserInfo().Language);
  OnLanguageChanged().Raise(lang);
}

void ManagerUser::PrintUserInfo() {
  Log::Info("Language: " + UserInfo().Language);
  Log::Info(std::string("FirstTime: ") + TrueFalse(UserInfo().FirstTime));
  Log::Info(std::string("Muted: ") + TrueFalse(UserInfo().Muted));
  Log::Info(std::string("Advertisement: ") + TrueFalse(UserInfo().Advertisement));
  Log::Info("Games Completed: " + Names(UserInfo().gamesCompleted));
  Log::Info("Games Unlocked: " + Names(UserInfo().gamesUnlocked));
}
