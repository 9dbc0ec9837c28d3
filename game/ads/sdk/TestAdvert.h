#pragma once
// The full-screen advert the simulated ad SDKs show: a friendly picture marked
// "TEST AD", a countdown and a close button ("AdCloseButton"). It sits on its
// own canvas over everything and swallows taps meant for the game below. The
// countdown runs on the unscaled frame clock, so a paused game doesn't stop it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct TestAdvertOptions {
  std::string picture;       // asset name of the advert's picture
  std::string closePicture;  // asset name of the close button's picture
  std::string platePicture;  // asset name of the plate under the badge and the countdown
  std::string label = "TEST AD";
  double seconds = 5;                          // length of the countdown
  bool closeAtEnd = false;                     // closes by itself when the countdown ends
  std::function<void()> onEnded;               // the countdown reached zero
  std::function<void(bool watched)> onClosed;  // closed, after or before the end
};

class TestAdvert : public engine::Component {
 public:
  static constexpr int kCanvasOrder = 10000;  // over every scene's interface
  static constexpr float kCloseSize = 120;    // design pixels

  // Builds the advert in the persistent scene and returns its root.
  static engine::GameObject& Show(TestAdvertOptions options);
  // The advert on screen, if any.
  static TestAdvert* Current();

  double remaining() const { return remaining_; }
  bool ended() const { return ended_; }
  // Closes as the close button does.
  void Close();

  void Update() override;

 private:
  void Refresh();
  TestAdvertOptions options_;
  double remaining_ = 0;
  bool ended_ = false;
  bool closed_ = false;
  engine::Handle<engine::Text> countdown_;
};
