#pragma once
// The doctor's check-up: the child looks after Nutmeg over seven phases, each
// one round of the level with its own tool: thorns pulled out into the tray,
// the heart, the lungs at spots that come one after another, the eye test
// with two snapping sliders, the blood pressure pumped up and read, the claws
// brushed and then polished. The view zooms in and out on Nutmeg; after most
// phases the check-list ticks the task. No score, no defeat: the seventh
// Next ends the play won.
//
// Every tool, thorn, spot, slider and claw reaches the controller through
// `controller()`.
#include <functional>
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
#include "engine/render/drawables/TextRenderer.h"
#include "game/frame/Level.h"
#include "game/services/ManagerSound.h"
#include "game/services/RunHandle.h"

class Hand;

namespace Medical {

class Espiga;
class EstetoscopioDot;
class Medidor;
class Nails;
class Tension;
class ToolMovement;

class Controller : public Level {
 public:
  static engine::Handle<Controller>& controller() { return Lumora::RunHandle<Controller>(); }

  enum Phases : int { ESPIGAS = 0, ESTETOSCOPIO, ESTETOSCOPIO_V2, OCULISTA, TENSION, BRUSH, POLISH };
  static constexpr int kPhases = 7;
  static constexpr int kNarrations = 8;
  // The spot-drawing gives up after this many draws and keeps the last.
  static constexpr int kMaxDotDraws = 100;
  static constexpr int kPumpTaps = 10;

  int currPhase = ESPIGAS;
  engine::Handle<Hand> hand;                         // scene
  std::vector<Clip> narrations;                      // scene: lines 0 to 7
  std::vector<Clip> toolSound;                       // scene: one per phase
  Clip tensionButt, OculistClick, heartBeat, cough;  // scene
  Clip measureSound;                                 // scene: the gauge reads the pressure
  std::vector<float> timeNarrations;                 // scene: the wait before each line
  int indexNarration = 0;
  engine::Handle<engine::SkeletonAnimation> nutmeg;  // scene
  engine::Handle<engine::BoxCollider2D> nutmegCol;   // scene
  float timeZoom = 1.5f;                             // scene
  engine::Handle<engine::GameObject> zoom;           // scene
  engine::AnimationCurve zoomCurve;                  // scene
  float finalSceneSize = 1;
  engine::Vector3 finalScenePos;
  engine::Handle<engine::Animator> bandeja, medicalPanel, estetoscopioPanel;  // scene: "Show", "Hide"
  engine::AnimationCurve tensionCurve;                                        // scene
  int maxInteractions = 3;                                                    // scene
  engine::Handle<engine::GameObject> referenceOculist;                        // scene
  std::vector<float> randomOculistReferencePoses;                             // scene
  float timeNails = 3;
  int yMedidor = 1, xMedidor = 2;
  engine::Handle<engine::GameObject> dotTemplate;      // scene
  engine::Vector2 spawnRandomSizeX, spawnRandomSizeY;  // scene: (lower, upper) in the patient's frame
  float dotMinDistance = 0.5f;
  std::vector<engine::Handle<ToolMovement>> allTools;  // scene: one per phase, entries may be empty
  std::vector<engine::Handle<Espiga>> totalEspigas;    // scene
  std::vector<engine::Handle<Nails>> totalNails;       // scene
  std::vector<engine::Handle<Medidor>> oculistaTools;  // scene
  engine::Handle<engine::GameObject> desireBandejaPos, desireToolPos, desiredToolPosZoom,
      desiredToolSecondPosZoom;                                    // scene
  std::vector<engine::Handle<engine::GameObject>> completedTasks;  // scene: the five ticks
  engine::Handle<engine::GameObject> OculistPanel, globalEstetoscopioPanel, globalTensionPanel, tensionBand;  // scene
  engine::Handle<engine::TextRenderer> firstValue, secondValue;                                               // scene
  engine::Handle<engine::GameObject> parentTension;      // scene: the ten segments
  engine::Handle<engine::GameObject> wardrobe;           // scene
  int tensionValue = 120;                                // scene
  float tensionFirst = 128, tensionSecond = 78;          // scene: the numbers read at the end
  engine::Handle<engine::GameObject> lung, heartBeatgo;  // scene
  engine::Handle<engine::ParticleSystem> espigas;        // scene
  int indexMedicalPanel = 0;
  bool isDragging = false;
  engine::Vector3 toolOffSet, mousePos;
  engine::Vector3 dotPos;
  int cleanedEspigas = 0, currInteractions = 0;
  bool completedOculist = false;
  ManagerSound::Sound source;
  engine::Handle<EstetoscopioDot> dot;
  bool OculistaIn = false;
  engine::Handle<ToolMovement> currTool;
  bool inBandeja = false;
  engine::Handle<Espiga> currEspiga;
  float currClicks = 0;
  engine::Handle<Tension> tensionTool;  // scene
  engine::Handle<engine::Camera> cam;

  // Scene values of this build beyond the list above: the zoom of each phase
  // (scale, holder position), the opening wait, and the check-list's waits.
  struct ZoomTarget {
    float size = 1;
    engine::Vector3 pos;
  };
  ZoomTarget spikesZoom, heartZoom, eyesZoom, pressureZoom, clawsZoom;
  float startDelay = 2;
  float eyeZoomTime = 4;
  float zoomTime = 1.5f;   // the zoom's usual duration, taken again after the eye test
  int holdingPointer = 0;  // the finger that holds the tool

  void Awake() override;
  void OnDestroy() override;

  void ChangeTool();
  void Interaction();
  void CatchEspiga(Espiga& esp);
  void LeaveEspiga();
  void PanelEstetoscopio(bool secondPhase);
  void NewDot();
  void CheckOculist();
  static bool CheckAList(const std::vector<engine::Handle<Medidor>>& list);
  bool CheckNails() const;
  void CheckAllNails(bool first);
  void GettingOffSet(engine::Vector3 pos, engine::Vector2 touchWorld);
  void Dragging(bool t) { isDragging = t; }
  void PlaySoundTool();
  void StopSoundTool(float time);
  void HandMovement(bool toolClick);
  void DotTouched(EstetoscopioDot& spot);
  void PumpTapped();
  // An eye-test slider was let go: the hand shows the next one to set.
  void SliderReleased();
  void ShowSliderHint();
  void Stars(int n, engine::Vector3 at);
  // A tool taken by this finger, and let go: lifted by it, or hidden while held.
  void ToolGrabbed(ToolMovement& tool, int pointerId, engine::Vector2 touchWorld);
  void ToolReleased(ToolMovement& tool, bool lifted);

  // Where the next spot goes: drawn in the spawn ranges until it lies at
  // least dotMinDistance from the last, at most kMaxDotDraws times (the
  // last draw is kept). `draws` tells how many it took.
  engine::Vector3 DrawDotPosition(int* draws = nullptr) const;
  // The eye target's two indices, never index 4.
  void DrawOculistTarget();

  engine::Routine Begin();
  engine::Routine PlayNarrationLila();
  engine::Routine MovementDesired(engine::Handle<engine::GameObject> desire);
  engine::Routine ZoomScene(bool isZoom);
  engine::Routine MedicalPanel();
  engine::Routine DelayEstetoscopioV2();
  engine::Routine DelayOculist();
  engine::Routine NewDotDelay();
  engine::Routine DelayTensionPanel();
  engine::Routine SetTension();
  engine::Routine HandDelay();

 protected:
  void Start2() override;
  void Next2() override;
  void Update2() override;
  void Restart2() override;

 private:
  engine::Vector3 ScreenPoint(engine::Vector3 world) const;
  bool HandShown() const;
  void ShowHand(bool shown);
  void FollowFinger();
  void SetZoomTarget(const ZoomTarget& target);
  void ShowTick();

  engine::RoutineHandle zooming_;
  bool measuring_ = false;
  double lastTap_ = 0;  // when the pump was last tapped
};

}  // namespace Medical
