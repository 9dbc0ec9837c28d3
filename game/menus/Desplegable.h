#pragma once
// The top bar over every scene: an options button that slides out a bar with
// the language and sound buttons (main menu), a back button (hubs, album,
// games), or nothing (splash). It shows its back button when a play starts
// (Level::OnStart) and relabels itself when the profile's language changes;
// its clicks and its back button are the run's TopBar, for the layers below.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/drawables/Sprite.h"
#include "game/frame/Singleton.h"

class Level;
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class Desplegable : public Singleton<Desplegable> {
 public:
  enum DesplegableMode { OPTIONS = 0, BACK = 1, INVISIBLE = 2 };
  using DesplegableEvent = engine::Event<>;

  // The run's TopBar clicks.
  static DesplegableEvent& ClickLanguage();
  static DesplegableEvent& ClickBack();

  engine::Handle<engine::RectTransform> backgroundBar;
  engine::Handle<engine::RectTransform> backgroundBarOpened;
  engine::Handle<engine::Image> languageButtonImage;
  engine::Handle<engine::Image> soundButtonimage;
  float desplegableTime = 0.3f;
  float xPos = 0;
  engine::Sprite musicOnSprite;
  engine::Sprite musicOffSprite;
  engine::Handle<engine::Text> languageText;
  engine::Handle<engine::GameObject> backButton;
  engine::Handle<engine::GameObject> optionsButton;
  bool moving = false;
  bool opened = false;

  void Start() override;
  // The device's back key does what the back button does, where a tap could
  // reach the button: decided before the scene's overlays take the key (they
  // close on it; the bar lives in the persistent scene, which updates first),
  // acted on after every Update (a game stops its sounds first).
  void Update() override;
  void LateUpdate() override;
  void SetMode(int mode);
  void CallbackOptions();
  void CallbackSound();
  void CallbackBack();
  void CallbackLanguage();
  // The language button shows the profile's code, as it does from the start.
  void UpdateLanguageText();
  void OnStartLevel(Level*) { SetMode(BACK); }
  void OnEndLevel(Level*) {}

 private:
  engine::Routine Slide();
  void PlaceBar(engine::Vector2 position);
  void TintButtons(engine::Color color);
  void ShowSound(bool muted);
  void OnAwakeCallback() override;
  void OnDestroy() override;

  bool BackButtonReachable() const;

  bool backKeyPressed_ = false;
};
