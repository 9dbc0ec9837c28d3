/*
 * Runs the game's central flow around levels, sounds and stars. OnAwakeCallback loads the profile,
 * subscribes to the events and starts the services; from then on the handlers drive everything. A
 * finished level is recorded and saved, handed to FinishScreen, and a routine then loads that
 * scene. Balance changes go through AddAmount or ChargeStars, which change and save the profile
 * first and animate the label afterwards. Subscriptions use this object as their owner, so
 * StopListening can remove them together.
 */
#include "game/progress/Main.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/ads/Analytics.h"
#include "game/ads/RemoteConfig.h"
#include "game/frame/Fade.h"
#include "game/frame/Level.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/progress/FinishScreen.h"
#include "game/progress/ManagerUser.h"
#include "game/services/ManagerSound.h"
#include "game/services/Ratios.h"
#include "game/services/Routines.h"
#include "game/services/TopBar.h"

namespace {

// Lives as a runtime service, so the three static accessors of Main return references into one
// shared instance and a write through them is seen by every later reader.
struct RunSettings {
  bool adsEnabled = true;
  int baseReward = 250;
  int bonusReward = 1000;
};

RunSettings& Settings() { return engine::Runtime::Current().Service<RunSettings>(); }

// One uniformly chosen clip of a list, played as an effect; nothing for an
// empty list. The heroes' voices are speech, so the player's language is used
// when the narrations hold a clip of that name.
void PlayRandomEffect(const std::vector<Main::Clip>& clips) {
  if (clips.empty()) return;
  // The index relies on Range leaving out its upper bound: with three clips it has to be 0, 1 or
  // 2.
  const Main::Clip& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
  Main::Clip spoken = ManagerSound::FindNarration(clip);
  ManagerSound::PlayEffect(spoken ? spoken : clip);
}

// These lists are matched against scene names exactly, including case and punctuation, so a
// renamed scene must be renamed here too.
const std::vector<std::string> kOrrinGames = {"DinoRace", "EatRaddish",   "Jumping",  "MazeCatch",
                                              "Platform", "RopeThrowing", "RushHour", "SubwaySurfer"};
const std::vector<std::string> kHollisGames = {"Build",    "Counting", "Memory", "Operations", "Puzzle",
                                               "Rotation", "Tetris",   "Safari", "Tic-Tac-Toe"};
const std::vector<std::string> kLilaGames = {"Dentist", "SaveEggs", "Tamagochi", "PumbleHealing", "Teeth",
                                             "Medical", "Areas",    "Pizza",     "TidyUp&Clean"};

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace

bool& Main::ads_enabled() { return Settings().adsEnabled; }
int& Main::base_reward() { return Settings().baseReward; }
int& Main::bonus_reward() { return Settings().bonusReward; }

// Searches the three lists in turn. "Memory" is in the second one and gives "Hollis&Pumble"; a
// name in none of them, such as that of a hero's own scene, gives "Menu".
std::string Main::BackTarget(const std::string& activeScene) {
  if (Has(kOrrinGames, activeScene)) return "Orrin&Sprocket";
  if (Has(kHollisGames, activeScene)) return "Hollis&Pumble";
  if (Has(kLilaGames, activeScene)) return "Lila&Nutmeg";
  return "Menu";
}

// Speech left from before is stopped first so that it does not run over the instruction. The music
// is replaced only when the level brings its own; otherwise whatever is playing goes on.
void Main::OnStartLevel(Level* level) {
  if (!level) return;
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  if (level->backgroundSound) {
    ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
    ManagerSound::PlayBackground(level->backgroundSound);
  }
  if (level->playInstructionOnEnter) ManagerSound::PlayNarration(level->instructionSound);
}

void Main::WinOrrinVoice() { PlayRandomEffect(congratLevelVoiceOrrin); }
void Main::WinLilaVoice() { PlayRandomEffect(congratLevelVoiceLila); }
void Main::WinHollisVoice() { PlayRandomEffect(congratLevelVoiceHollis); }

namespace {
// Main's win-voice methods are public, so this helper can stay out of the class. A level without a
// character gets no voice.
void WinVoiceFor(Main& main, Level::Character character) {
  switch (character) {
    case Level::Character::Orrin: main.WinOrrinVoice(); break;
    case Level::Character::Lila: main.WinLilaVoice(); break;
    case Level::Character::Hollis: main.WinHollisVoice(); break;
    case Level::Character::None: break;
  }
}
}  // namespace

// The answer effect plays in either case; `sound` only adds the hero's voice on top of it.
void Main::OnAnswerGoodLevel(Level* level, bool sound) {
  ManagerSound::PlayEffect(goodAnswer);
  if (sound && level) WinVoiceFor(*this, level->character);
}

// Here the hero's voice takes the place of the effect instead of joining it. A null level takes
// the effect branch even with `sound` true, which is how ChargeStars signals a refused payment.
void Main::OnAnswerWrongLevel(Level* level, bool sound) {
  if (sound && level) {
    switch (level->character) {
      case Level::Character::Orrin: PlayRandomEffect(wrongLevelVoiceOrrin); break;
      case Level::Character::Lila: PlayRandomEffect(wrongLevelVoiceLila); break;
      case Level::Character::Hollis: PlayRandomEffect(wrongLevelVoiceHollis); break;
      case Level::Character::None: break;
    }
  } else {
    ManagerSound::PlayEffect(wrongAnswer);
  }
  if (Fade* fade = Fade::Instance())
    fade->Routine(Fade::Option::Standard, nullptr, nullptr, nullptr, wrongColorStart, wrongColor, 0.05f, 0);
}

// Removing this owner's handlers before adding them keeps one handler per button if this runs
// again; otherwise one click would act twice.
void Main::CreateDesplegable() {
  ManagerScenes::LoadSceneAdditiveMerge("Desplegable");
  TopBar& bar = TopBar::Current();
  bar.clickLanguage.RemoveOwner(this);
  bar.clickBack.RemoveOwner(this);
  bar.clickLanguage.Add(this, [this] { OnClickLanguage(); });
  bar.clickBack.Add(this, [this] { OnClickBack(); });
}

// Starts from a clean slate, so calling it again does not double the handlers. StopListening also
// drops the top bar's clicks, so CreateDesplegable has to run after this, as it does in
// OnAwakeCallback.
void Main::ListenToPlays() {
  StopListening();
  Level::OnStart().Add(this, [this](Level& level) {
    EnableStars(false);
    OnStartLevel(&level);
  });
  Level::OnEnd().Add(this, [this](Level& level) { OnEndLevel(&level); });
  // Passing false leaves out the heroes' voices: a good answer gives its effect alone, a wrong one
  // its effect and the colour fade.
  Level::OnAnswer().Add(this, [this](Level& level, bool good) {
    if (good)
      OnAnswerGoodLevel(&level, false);
    else
      OnAnswerWrongLevel(&level, false);
  });
  Level::OnDisabled().Add(this, [this](Level&) { EnableStars(true); });
  // What the server says replaces the hub's values; it can turn ads off, not on.
  RemoteConfig::OnApplied().Add(this, [] {
    ads_enabled() = RemoteConfig::ads_enabled() && ads_enabled();
    base_reward() = RemoteConfig::base_reward();
    bonus_reward() = RemoteConfig::bonus_reward();
  });
}

// The handlers capture this object directly, so they must be gone before it is. The three level
// events of one type share a loop; OnAnswer carries an extra bool and is handled apart. A new
// subscription made with this owner needs its removal here.
void Main::StopListening() {
  for (Level::LevelEvent* event : {&Level::OnStart(), &Level::OnEnd(), &Level::OnDisabled()}) event->RemoveOwner(this);
  Level::OnAnswer().RemoveOwner(this);
  RemoteConfig::OnApplied().RemoveOwner(this);
  TopBar& bar = TopBar::Current();
  bar.clickLanguage.RemoveOwner(this);
  bar.clickBack.RemoveOwner(this);
}

void Main::OnDestroy() { StopListening(); }

void Main::OnClickLanguage() { ManagerScenes::LoadSceneAdditiveMerge("Language"); }

// Effects are stopped before the click is played; in the opposite order the stop could cut off the
// click itself.
void Main::OnClickBack() {
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  ManagerSound::PlayEffect(clickButtonMenu);
  Transition::Load(BackTarget(ManagerScenes::activeScene().value_or("")));
}

void Main::ShowStars(int amount) {
  if (auto* t = starsText.get()) t->text = std::to_string(amount);
}

// Moves the label from `from` towards the balance and rounds down: from 100 with a balance of 75,
// halfway gives 87.5 and shows 87. The routine holds a handle, not this pointer, and does nothing
// once the object or the profile is gone.
void Main::CountTo(int from, float duration) {
  if (!UserInfo) return;
  engine::Handle<Main> self(this);
  // Counts run side by side, as each change starts its own; each follows the
  // balance as it is now, so the last one to finish shows the true balance.
  StartRoutine(Lumora::Routines::DoWhile(duration, [self, from](float p) {
    Main* m = self.get();
    if (!m || !m->UserInfo) return;
    float shown =
        static_cast<float>(from) + std::clamp(p, 0.0f, 1.0f) * static_cast<float>(m->UserInfo->starsAmount - from);
    m->ShowStars(static_cast<int>(std::floor(shown)));
  }));
  // With no time to animate, the final number is shown at once instead of waiting for the routine.
  if (duration <= 0) ShowStars(UserInfo->starsAmount);
}

// The order matters. The profile comes first because the ads flag, the mute setting and the label
// read it. Listening starts before RemoteConfig is initialised, so settings applied during that
// call already find their handler. The sound manager is initialised before it may be muted.
void Main::OnAwakeCallback() {
  engine::Log::Info("####### MAIN AWAKE #######");
  engine::Log::Info("BUG-HUNTING A");
  Analytics::Instance().SetCollectionEnabled(true);
  engine::Log::Info("BUG-HUNTING B");
  UserInfo = &ManagerUser::DataLoad();
  ListenToPlays();
  RemoteConfig::Initialize(base_reward(), bonus_reward());
  // Changes the profile in memory only; this step does not save it.
  if (!ads_enabled()) UserInfo->Advertisement = false;
  ManagerSound::Init(SoundSource, backgroundMusic, effects, narrations, globalSound);
  if (UserInfo->Muted) ManagerSound::Mute();
  Ratios::Initialize();
  ManagerScenes::Initialize();
  engine::Device::KeepScreenOn(true);
  // The fade's start is the same colour fully transparent, so it follows whatever wrongColor is
  // set to: {1, 0, 0, 1} gives {1, 0, 0, 0}.
  wrongColorStart = wrongColor;
  wrongColorStart.a = 0;
  CreateDesplegable();
  ShowStars(UserInfo->starsAmount);
}

// Records and sounds the result at once, then leaves the change to the finish screen to a routine.
void Main::OnEndLevel(Level* level) {
  engine::Log::Info("OnEndLevel");
  if (!level) return;
  engine::Log::Info("OnEndLevel 2");
  // Copied because the routine below needs the result and must not depend on the level still
  // existing.
  bool won = level->victory;
  if (won && UserInfo) {
    auto& done = UserInfo->gamesCompleted;
    // The search keeps each name in the list once, however often the game is won.
    if (std::find(done.begin(), done.end(), level->gameName) == done.end()) done.push_back(level->gameName);
    ManagerUser::DataSave();
  }
  if (won) {
    WinVoiceFor(*this, level->character);
    ManagerSound::PlaySound(crowd, false, 1, ManagerSound::FLAG_PRIORITY_LOW, ManagerSound::TYPE_EFFECT);
  } else {
    PlayRandomEffect(loseGame);
  }
  // Set before the routine loads the finish scene, so the level is already there for it.
  FinishScreen::level() = engine::Handle<Level>(level);
  engine::Handle<Main> self(this);
  StartRoutine(Lumora::Routines::Do(1.0f, [self, won] {
    Main* m = self.get();
    if (!m) return;
    // Must come before the congratulation, which is itself a narration and would be stopped too.
    // The crowd is played as an effect, so these two stops leave it alone.
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
    if (won && !m->congratLevelVoice.empty())
      ManagerSound::PlayNarration(m->congratLevelVoice[static_cast<size_t>(
          engine::Random::Range(0, static_cast<int>(m->congratLevelVoice.size())))]);
    ManagerScenes::LoadSceneAdditiveMerge("FinishScreen");
    // Brings back the counter that the level's start had hidden.
    m->EnableStars(true);
  }));
}

// The new balance is saved before the count starts, so an interrupted animation loses nothing.
// Adding 50 to 100 stores 150 and counts from 100.
void Main::AddAmount(int amount, float duration) {
  if (!UserInfo) return;
  int old = UserInfo->starsAmount;
  UserInfo->starsAmount += amount;
  ManagerUser::DataSave();
  CountTo(old, duration);
  PlayStarsTextGet();
}

// The same charge without the starsUse sound; the caller is not told whether it went through.
void Main::Substract(int amount, float duration) { ChargeStars(amount, duration); }

bool Main::SubstractAmount(int amount, float duration) {
  if (!ChargeStars(amount, duration)) return false;
  ManagerSound::PlayEffect(starsUse);
  return true;
}

// Takes the whole amount or nothing. A balance of 50 pays a price of 50 and ends at 0; a price of
// 51 is refused, leaving the balance and the file untouched.
bool Main::ChargeStars(int amount, float duration) {
  if (!UserInfo) return false;
  if (UserInfo->starsAmount < amount) {
    OnAnswerWrongLevel(nullptr, true);
    return false;
  }
  int old = UserInfo->starsAmount;
  UserInfo->starsAmount -= amount;
  ManagerUser::DataSave();
  CountTo(old, duration);
  return true;
}
