#pragma once
// Tooth brushing: the child helps Nutmeg clean its teeth in six steps. Hose
// the germs off, choose a paste and a brush, squeeze the tube onto the brush,
// brush the teeth, push the glass of water over, and gargle by swiping left
// and right until Nutmeg spits. No score, no defeat: the play ends in
// End(true).
//
// `currentLevel` is the step. Level::Next() moves through the first four; the
// glass moves on to the gargling by itself (StartRinse), and the gargling ends
// the play. Each step shows what to do next three ways: the hand, the spoken
// line and a glow behind the thing to take. The tools, teeth, glass and tube
// reach the controller through `cc()`.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Level.h"
#include "game/services/ManagerSound.h"
#include "game/services/Pair.h"
#include "game/services/RunHandle.h"

class Hand;
class ProgressBar;

namespace Teeth {

// The values of `currentLevel`.
enum Phases : int { TEETH_VIRUS = 0, TEETH_CHOOSE, TEETH_PASTE, TEETH_BRUSH, TEETH_RINSE, TEETH_NONE };

class Controller : public Level {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }
  static Controller* GetController() { return cc().get(); }

  static constexpr int kSteps = 6;  // one spoken line a step

  engine::Handle<Hand> hand;                        // scene
  float handVelocity = 300;                         // scene: design pixels a second
  std::vector<engine::Vector3> poses;               // scene: the hosing and brushing gesture, world points
  engine::Vector3 startPos;                         // scene: where the hand first taps (the hose)
  engine::Handle<engine::GameObject> buttonsPoses;  // scene: 6 children, over the brush (0-2) and paste (3-5) buttons
  engine::Vector3 emptyPaste, brushPosition;        // scene: hint spots for the tube and the brush
  std::vector<engine::Vector3> rinsePositions;      // scene: the gargling gesture, world points
  engine::Handle<ProgressBar> bar;                  // scene
  float counter = 0;                                // seconds of the current washing or brushing
  engine::Handle<engine::GameObject> zoom;          // scene: the holder the zoom scales
  engine::Vector3 finalScenePos;                    // scene: the holder's place zoomed in
  float finalSceneSize = 1.6f;                      // scene: its scale zoomed in
  float timeZoom = 1;                               // scene: seconds
  engine::AnimationCurve zoomCurve = engine::AnimationCurve::EaseInOut();  // scene
  engine::Handle<engine::SkeletonAnimation> nutmeg;                        // scene: the patient
  float animTime = 0.8f;                                                   // scene: seconds of the patient's slide
  engine::Vector3 initialNutmegPos;
  float maxTimer = 0;                       // seconds needed in the current washing or brushing
  engine::Handle<engine::GameObject> hose;  // scene
  Clip hoseAudio;                           // scene
  std::vector<engine::Handle<engine::SkeletonAnimation>> bacterias;  // scene: the germs, each with slot "Bacteria"
  std::vector<std::string> bacteriaSlots;        // scene: the germ's slots that fade with "Bacteria"
  float timeBacteria = 3;                        // seconds of hosing that clear the germs
  engine::Handle<engine::ParticleSystem> clean;  // scene: sparkles at the end
  engine::Handle<engine::GameObject> canvas;     // scene: the choice shelf
  engine::Handle<engine::Animator> buttAnim;     // scene: the shelf ("PopOut")
  std::vector<std::string> pastes, brushes, frontBrushes, frontPastes;  // scene: pictures, by choice
  engine::Handle<engine::SpriteRenderer> brushRender, pasteRender;      // scene: the chosen brush and tube
  engine::Handle<engine::SkeletonAnimation> pasteAnim;                  // scene: the ribbon of paste
  bool pasteSelected = false, brushSelected = false;
  engine::Handle<engine::Animator> playPasteBut;  // scene: the confirm button ("PopOutDown")
  int brushIndex = 0, pasteIndex = 0;
  bool brushing = false, rinse = false;
  Clip brushAudio;                                      // scene
  float timeBrushing = 4;                               // scene: seconds of brushing needed
  engine::Handle<engine::SpriteRenderer> frontBrush;    // scene: the brush used on the teeth
  engine::Handle<engine::SpriteRenderer> frontPaste;    // scene: the paste on it
  engine::Handle<engine::BoxCollider2D> brushCollider;  // scene: the brush head, tagged "Player"
  engine::Handle<engine::Animator> cleanTeeth;          // scene: the chosen pair coming forward (trigger "Play")
  std::vector<engine::Handle<engine::ParticleSystem>> brushPS;  // effects of the tool in use
  engine::Handle<engine::GameObject> bucket;                    // scene: the glass of water
  engine::Vector2 limits{-1, 1};  // scene: world x beyond which a gargling swipe counts (left, right)
  int timesRising = 4;            // scene: swipes to exceed
  int riseCount = 0;
  bool nextRight = false;
  Clip paste, bucketWater, gargle, waterMouth, cleanSparkles;  // scene
  std::vector<Clip> introductions;                             // scene: the line of each step
  Clip endNarration;                                           // scene
  ManagerSound::Sound mss;                                     // the gargling sound
  std::vector<Pair> handPoses, handRinsePoses;
  int counterHandPhase = 0;
  float timeHand = 0, timeResting = 0, timeRinse = 0;
  float maxTimeResting = 7;
  float maxTimeHand = 1;
  bool finish = false, startGame = false;
  engine::Vector3 finalPosBucket, hidePosBucket;

  // Scene values of this build beyond the list above.
  float startDelay = 3;                                     // seconds before the zoom and the tools
  float bucketHideOffset = 16;                              // the glass goes this far right to hide
  float bucketReturnX = 1.4f;                               // where the glass comes back for the spit
  engine::Handle<engine::GameObject> brushTick, pasteTick;  // scene: the marks on the chosen places
  std::vector<engine::Handle<engine::GameObject>> glows;    // by step: the light behind what to take
  engine::Handle<engine::ParticleSystem> spitDrops;         // scene: water from the mouth into the glass
  engine::Handle<engine::Camera> cam;

  void Awake() override;
  void OnDestroy() override;

  // The shelf's buttons and the confirm button.
  void ChoosePaste(int index);
  void ChooseBrush(int index);
  void PlayPasteAnimation();
  void ActiveObj(engine::GameObject& go, bool condition);

  void NextPhase();
  void NextHandPhase(bool add);
  void Brushing();
  void StartBrushing();
  void StopBrushing();
  void StartRinse();
  // The light behind the thing to take: the step's own, or none (-1).
  void Glow(int step);
  // The tube was tapped.
  void TapTube();

  engine::Routine SetHand();
  engine::Routine HandButton();
  engine::Routine SetPasteAnimation();
  engine::Routine ShowHideDino();
  engine::Routine ZoomScene(bool isZoom);
  engine::Routine FadeBucket(engine::Vector3 start, engine::Vector3 end, float t);
  engine::Routine RinseActions();

  // The world point of the first finger down now, if one is.
  static bool FingerDown(engine::Vector2& world);
  engine::Vector3 ScreenPoint(engine::Vector3 world) const;
  bool HandShown() const;
  void ShowHand(bool shown);

 protected:
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;

 private:
  engine::Routine StartRoutineSteps();
  void After(float seconds, std::function<void()> action);
  void Stars(engine::Vector3 at);
  void FadeGerms(float opacity);
  void TouchEdges();

  bool wasDown_ = false;       // a finger was down last frame
  bool zooming_ = false;       // a zoom is under way
  bool pasteStarted_ = false;  // the tube has been squeezed
};

}  // namespace Teeth
