#pragma once
// The shared finish screen laid over a game when it ends. Main hands it the
// level that just ended before opening the scene "FinishScreen".
//
// After a victory the game's hero celebrates with its dinosaur, the next
// album sticker spins in and is saved, then the reward panel offers the plain
// reward or, when a rewarded video was ready, the bigger one after the
// video. After a defeat the sad figure shows with the replay panel at once.
// The replay panel restarts the game or returns to the hero's hub.
//
// The hero panel and the figures are world objects of a stage that follows
// the game's camera (so the wallet's star bursts draw over them); the title,
// the sticker and the three panels of buttons are interface.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/Sprite.h"

class Level;
namespace engine {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace engine

class FinishScreen : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  // The play that ended last in this run (the hub sets it).
  static engine::Handle<Level>& level();

  Clip audioBg;                                                    // played as the victory screen opens
  engine::Handle<engine::ParticleSystem> starsPS;                  // played after the star burst
  engine::Handle<engine::GameObject> stickerParent;                // the won sticker's panel; animator state "Out"
  engine::Handle<engine::SpriteRenderer> bgImage;                  // the hero panel's picture; its object has "Out"
  std::vector<engine::Sprite> characterBackgrounds;                // per hero (character - 1)
  std::vector<engine::Handle<engine::GameObject>> characterAnims;  // 0-2 victory, 3-5 defeat figures
  engine::Handle<engine::Text> text;                               // the title, coloured per hero
  std::vector<engine::Color> charactersColors;                     // per hero
  std::vector<Clip> wonStickers;                                   // one is spoken when a sticker is won
  std::vector<engine::Sprite> stickers;                            // the album's pictures in album order
  engine::Handle<engine::Image> stickerImg, stickerBg;
  float rotation = 2;       // full turns of the sticker while it comes in
  float animationTime = 1;  // seconds it takes to come in
  float initialCharacterPosX = 0;
  engine::Handle<engine::GameObject> coinsParent;  // child 0 plain reward, child 1 video reward; "Out"
  engine::Handle<engine::Text> reward, adReward;
  engine::Handle<engine::GameObject> replayParent;  // replay and return buttons; "Out"
  std::vector<engine::Sprite> characterScreens;     // per hero, for screenImg
  engine::Handle<engine::Image> backBg, screenImg, replayBg, decoration;
  bool hasAD = false;
  bool coinGot = false;

  void Start() override;

  // Bound to the buttons.
  void GetCoins(bool isAd);
  void RestartCallback();
  void ReturnCallback();

  // Steps of the screen.
  void NoAd();
  void ShowCoins();
  void ActiveLastObj();
  void HideObj(engine::GameObject* obj);
  void FinishStickerAnimation(bool win);
  engine::Routine MoveCharacter(engine::Handle<engine::GameObject> character, float animTime);
  engine::Routine PuzleAnimation();

  // The hub a hero's games return to; empty for any other value.
  static std::string HubOf(int character);

  static constexpr double kStickerHold = 4.0;
  static constexpr double kReplayDelay = 0.25;
  static constexpr float kHideDelay = 0.5f;
  static constexpr int kVictoryStars = 100;

 private:
  engine::Routine Run();
  engine::GameObject* HeroPanel() const;
  // Entry `character - 1` of a per-hero list, clamped into it.
  int HeroIndex() const;
  bool Victory() const;
  void PlayOut(engine::GameObject* obj);

  bool leaving_ = false;  // replay or return was tapped
};
