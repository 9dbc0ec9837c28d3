#pragma once
// Counting dinosaurs. A scene shows some dinosaurs (big, middle-sized and
// small, one size after the other) and three number signs; tapping the sign
// with their count says the number, and the camera pans to the other scene
// with a new count. The two scenes take turns until `iterations` counts are
// right. A wrong sign only costs the wrong-answer reaction.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/drawables/TextRenderer.h"
#include "game/frame/Level.h"

class Hand;
class ProgressBar;

namespace Counting {

class Controller : public Level {
 public:
  // One of the two scenes.
  struct DinosScreen {
    engine::Handle<engine::GameObject> root;                       // placed at the camera's stop for this scene
    std::vector<engine::Handle<engine::GameObject>> answerFields;  // the signs; child 0 shows the number
    std::vector<engine::Handle<engine::GameObject>> smallDinos, midDinos, bigDinos;
  };

  // Scene data.
  engine::Handle<Hand> hand;
  engine::Handle<ProgressBar> progressBar;
  int maxNum = 9;
  std::vector<Clip> numbers;  // entry n - 1 says n
  DinosScreen firstScreen, secondScreen;
  float minY = 0, maxY = 0;
  float animationTime = 1;
  float maxAspectRatio = 2.16f;
  float maxBgX = 21;

  // Play state.
  int answer = -1;
  int indexLenght = 3;
  std::vector<int> answers;
  std::vector<int> positionUsed;
  std::vector<engine::Vector3> dinosPosition;
  float finalX = 0;
  bool initialNextScreen = true;
  bool canClick = false;

  void Awake() override;

  // Handler of sign i of the scene in view.
  void CheckAnswer(int i);
  void NextCount(bool needHand = false);
  void InitPos(const std::vector<engine::Handle<engine::GameObject>>& obj, int startIndex);
  void WriteAnswers(DinosScreen& screen);
  void ResetDinos(DinosScreen& screen);
  void SetDinos(DinosScreen& screen);
  bool IsPositionUsed(int index) const;

  engine::Routine MoveCamera();
  engine::Routine SetAnimation();

  // The scene whose signs are in view now.
  DinosScreen& ScreenInView() { return initialNextScreen ? secondScreen : firstScreen; }

 protected:
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void Restart2() override;

 private:
  // The largest count the standing places and the distinct signs allow.
  void ClampMaxNum();
  int DrawNumber() const;
};

}  // namespace Counting
