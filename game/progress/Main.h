#pragma once
// The persistent hub of the running game: brings the services up at start-up,
// reacts to the start and end of every play, plays the answer sounds and the
// heroes' voices, owns the stars counter and the balance changes, and maps
// the top bar's back button to the right scene. It listens to the plays'
// events (Level), the top bar's clicks (TopBar) and the remote settings.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/frame/Singleton.h"

class Level;
class CollectJackpot;
struct User;
namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

class Main : public Singleton<Main> {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // Settings shared by the whole run (remote settings may change the rewards):
  // true, 250 and 1000 when a run starts.
  static bool& ads_enabled();
  static int& base_reward();
  static int& bonus_reward();
  static inline const std::string GameName = "Sunvale";
  static inline const std::vector<std::string> Languages = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"};

  float globalSound = 1, backgroundMusic = 1, narrations = 1, effects = 1;
  Clip goodAnswer, wrongAnswer, crowd;
  std::vector<Clip> loseGame;
  std::vector<Clip> congratLevelVoice;
  std::vector<Clip> congratLevelVoiceOrrin, congratLevelVoiceLila, congratLevelVoiceHollis;
  std::vector<Clip> wrongLevelVoiceOrrin, wrongLevelVoiceLila, wrongLevelVoiceHollis;
  Clip clickButtonMenu, starsUse;
  engine::Handle<engine::Text> starsText;
  engine::Handle<engine::Animator> starsTextAnim;  // carries the state "StarsTextGet"
  engine::Handle<engine::Animator> starsCloud;     // "Popup_In", "Popup_Out", "ScaleInStars", "EnergyCounter"
  engine::Handle<CollectJackpot> jackpot;
  User* UserInfo = nullptr;  // the profile owned by ManagerUser
  engine::Handle<engine::GameObject> SoundSource;
  float gamePrice = 0;
  engine::Color wrongColor{1, 0, 0, 1};
  engine::Color wrongColorStart{1, 0, 0, 0};

  void OnAwakeCallback() override;
  void OnDestroy() override;

  void OnStartLevel(Level* level);
  void OnEndLevel(Level* level);
  void OnAnswerGoodLevel(Level* level, bool sound = true);
  void OnAnswerWrongLevel(Level* level, bool sound = true);
  void WinOrrinVoice();
  void WinLilaVoice();
  void WinHollisVoice();
  void CreateDesplegable();
  void OnClickLanguage();
  void OnClickBack();
  void AddAmount(int amount, float duration = 0.1f);
  void Substract(int amount, float duration = 0.1f);
  bool SubstractAmount(int amount, float duration);
  void Collect(int ammount, engine::Vector2 pixelPos);
  void PayStars(int ammount);
  void EnableStars(bool enabled);

  // Where the back button leads from a scene.
  static std::string BackTarget(const std::string& activeScene);

 private:
  void ListenToPlays();
  void StopListening();
  void CountTo(int from, float duration);
  void ShowStars(int amount);
  bool ChargeStars(int amount, float duration);
  void PlayStarsTextGet();
};
