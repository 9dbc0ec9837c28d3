#pragma once
// The language screen, laid over the current scene: a tint over everything,
// a panel of language buttons and a close button. Choosing a language changes
// the profile and reloads the menu, so every label is rebuilt in it; closing
// (the close button or the back key) fades the screen out and removes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/drawables/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

class Language : public engine::Component {
 public:
  using LanguageEvent = engine::Event<const std::string&>;
  // Raised with the chosen code once the profile has changed (or refused it);
  // the run's.
  static LanguageEvent& OnLanguageChange();

  engine::Handle<engine::GameObject> subsceneParent;  // removed on close; this object when unset
  std::shared_ptr<engine::AudioClip> narration;       // spoken when the screen opens
  engine::Handle<engine::Animator> animator;          // plays "Out" on close
  engine::Handle<engine::Image> tintImage;
  engine::Color color1{0, 0, 0, 0};  // tint when hidden
  engine::Color color2{0, 0, 0, 0};  // tint when shown: the tint picture's colour at start
  float tintTime = 0.3f;
  float removeDelay = 0.42f;  // real seconds from the close to the removal

  // A language button, and the mark it shows while its language is the profile's.
  struct Choice {
    std::string code;
    engine::Handle<engine::Image> button;
    engine::Handle<engine::GameObject> mark;
  };
  std::vector<Choice> choices;
  engine::Sprite currentButton;  // the picture of the button of the language in use

  void Start() override;
  void Update() override;

  // Clears the shared flag at once, then fades out and removes the screen.
  // Later calls while it is closing do nothing.
  void Close();
  void CallbackClose() { Close(); }
  void CallbackLenguageButton(const std::string& code);
  bool closing() const { return closing_; }

  // Blends the tint once a frame on game time, ending on exactly the target.
  engine::Routine TintRoutineIn(float time);
  engine::Routine TintRoutineOut(float time);

 private:
  engine::Routine TintRoutine(engine::Color from, engine::Color to, float time);
  void PlayClick();
  // The button of the profile's language wears `currentButton` and its mark.
  void MarkCurrent();
  // Nothing on the screen takes touches once it is closing.
  void StopTouches();

  engine::RoutineHandle tint_;
  bool closing_ = false;
};
