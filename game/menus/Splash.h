#pragma once
// The start-up splash: the maker's page with its jingle, then the title page
// with its narration, then a burst of stars and the way into the menu.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Menu {

class Splash : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  engine::Handle<engine::SpriteRenderer> foreground;  // a white cover over everything
  engine::Handle<engine::GameObject> panel1;
  engine::Handle<engine::GameObject> panel2;
  Clip lumoraJingle;
  Clip introAudio;
  Clip bg;

  void Start() override;
  void LoadMenu();

 private:
  engine::Routine TheSplash();
  engine::Routine Uncover(float fadeTime);
  void Cover(float alpha);
};

}  // namespace Menu
