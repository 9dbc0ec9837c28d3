#pragma once
// The dentist visit: the child looks after Sprocket's teeth over nine phases
// in a fixed order, each with its own tool dragged by a finger. Phases 0 to 3
// are worked on the open mouth and its small teeth (leftovers into the tray,
// tartar rubbed off, brushing, the x-ray scan); phases 4 to 8 on enlarged
// teeth one after another, each phase opened from the button bar (drill the
// caries spots, squirt the germs, fill the holes with paste, laser the paste
// smooth, polish the tooth white). No score, no rounds, no defeat: the visit
// always ends in End(true).
//
// The phase value is also the index of its tool in Tools, of its working
// sound in toolAudios and of its effect in toolsParticles. Every tooth, tool,
// tray and target reaches the controller through `cc()`.
#include <functional>
#include <memory>
#include <vector>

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

namespace Dentist {

class Bacteria;
class BigTooth;
class Clean;
class PasteDot;
class ToolsMovement;
class Tooth;
class WhiteHoleArea;

class Controller : public Level {
 public:
  // The run's controller: every tooth, tool and target reaches it here.
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }
  static Controller* GetController() { return cc().get(); }

  // The phases in their order; a phase's value indexes its tool, sound and effect.
  enum Phases : int { RESTOS = 0, SARRO, BRUSH, RADIOGRAPHY, TALADRO, PISTOLA, PASTE, LASER, PULIR };
  static constexpr int kPhases = 9;
  static constexpr int kNarrations = 11;

  int currPhase = RESTOS;
  int index = 0;
  std::vector<Clip> toolAudios;       // scene: one per phase
  std::vector<Clip> narrations;       // scene: the 11 spoken lines, in order
  Clip bacteriaSound;                 // scene
  std::vector<float> tempNarrations;  // scene: seconds after starting each line
  int indexAudio = 0;
  ManagerSound::Sound source;                       // the tool sound now playing
  engine::Handle<Hand> hand;                        // scene
  float velocityHand = 1;                           // scene: design pixels a second
  std::vector<engine::Vector2> handPositions;       // scene: around a small tooth
  std::vector<engine::Vector2> handSecondPhasePos;  // scene: over an enlarged tooth
  bool handMove = false;
  engine::Handle<engine::GameObject> Sprocket;              // scene: the hand points at it in phase 3
  engine::Handle<engine::SkeletonAnimation> SprocketClose;  // scene
  engine::Handle<engine::SkeletonAnimation> patientRig;     // scene
  int indexCaries = 0;
  engine::Handle<engine::GameObject> secondPhase;  // scene
  float cleanTime = 3;
  float secondPhaseTime = 4;
  float scannerTime = 10;
  std::vector<engine::Handle<Tooth>> dirties;
  std::vector<engine::Handle<Tooth>> sarro;
  std::vector<engine::Handle<engine::SpriteRenderer>> toothCaries;
  std::vector<engine::Handle<ToolsMovement>> Tools;                    // scene
  std::vector<engine::Handle<engine::ParticleSystem>> toolsParticles;  // scene; entries may be empty
  engine::Handle<engine::GameObject> toolDestination;                  // scene
  engine::Handle<engine::GameObject> currTool;
  engine::Handle<engine::Animator> baseButtons;       // scene: "showButtons", "hideButtons"
  engine::Handle<engine::Animator> pinzasAnim;        // scene: "Catch", "Idle"
  engine::Handle<engine::Animator> bandeja;           // scene: "Show", "Hide"
  engine::Handle<engine::Animator> radiographyImage;  // scene: "radiography", states tagged "1" and "0"
  engine::Handle<engine::GameObject> buttons;         // scene: the buttons of phases 4 to 8
  std::vector<engine::Vector3> bigToothPosition;      // scene
  engine::Handle<engine::GameObject> allBigTooth;     // scene
  std::vector<engine::Handle<Clean>> cariesPiece;
  std::vector<engine::Handle<BigTooth>> bigTooth;                 // scene
  std::vector<engine::Handle<engine::GameObject>> bigToothGO;     // scene
  std::vector<engine::Handle<engine::GameObject>> bacteriasList;  // scene
  std::vector<engine::Handle<WhiteHoleArea>> whiteHoleAreas;      // scene
  std::vector<engine::Handle<Bacteria>> individualBacteria;
  engine::Handle<engine::GameObject> pasteTemplate;    // scene
  engine::Handle<engine::GameObject> pointerPasteGun;  // scene
  float minDistance = 0.5f;
  engine::Vector3 lastVector;
  engine::Handle<engine::BoxCollider2D> currBoxCollider;
  std::vector<engine::Handle<engine::GameObject>> cariesToRemove;  // scene
  std::vector<engine::Handle<engine::GameObject>> allRestos;
  int currCleaned = 0;
  int sortingLayerRestos = 11;
  engine::Handle<engine::GameObject> bandejaFinalPos;  // scene
  bool inBandeja = false;
  bool dragging = false;
  bool toolReady = false;
  engine::Handle<engine::GameObject> currRestosPiece;
  engine::Vector3 toolOffSet;
  engine::Vector3 mousePos;
  engine::Handle<engine::Camera> cam;
  float currScannerTime = 0;
  std::vector<Pair> handPair;
  bool endGame = false;
  bool wait = false;
  bool start = false;

  // Scene values of this build beyond the list above.
  float openingTime = 7;  // seconds of the close-up before the chair
  float chairTime = 4;    // seconds from the chair to the first tool
  // Where a tool may be let go: a tool whose tip is dropped outside slides
  // back to its place. World rectangles of the open mouth and of the
  // enlarged tooth in view.
  engine::Rect mouthArea;
  engine::Rect bigToothArea;
  float toolReturnTime = 0.35f;
  int vibrateMilliseconds = 150;  // one pulse; the next comes when it is over
  int holdingPointer = 0;         // the finger that holds the tool

  void Awake() override;
  void OnDestroy() override;

  void PlayAudios();
  void StopAudios();
  void IsCleanning(Clean& toClean, engine::SpriteRenderer& cleanSprite, float alphafix, float cleanedTime);
  void Switch();
  static bool AllPieceCleaned(const std::vector<engine::Handle<Tooth>>& list);
  static bool AllPieceCleaned(const std::vector<engine::Handle<Clean>>& list);
  static bool AllPieceCleaned(const std::vector<engine::Handle<Bacteria>>& list);
  static bool AllPieceCleaned(const std::vector<engine::Handle<PasteDot>>& list);
  void IsDragging();
  void GetPieceOfDirty(engine::GameObject& obj);
  void LeavePeaceOfDirty();
  void HandNewMovement(bool val);
  void SetOffHand();
  void GettingOffSet(engine::Vector3 posTool, engine::Vector2 touchWorld);
  void ActiveColliders(bool val);

  // The enlarged-tooth phases.
  void ChangeTool(int v);  // a phase button's tap
  void ActivateBaseButton(int indexPhases);
  void StartNewPhase(int newIndex);
  void GetNewBigToothCaries(const std::vector<engine::Handle<engine::GameObject>>& parent);
  void GetNewBacteries();

  // A tool held by this finger, and let go: lifted by it, or hidden while held.
  void ToolGrabbed(ToolsMovement& tool, int pointerId, engine::Vector2 touchWorld);
  void ToolReleased(ToolsMovement& tool, bool lifted);
  // The device shakes while a drill or polisher works, in pulses.
  void Vibrate();
  // Stars at a world point (the controller's own position by default).
  void Stars(int n, engine::Vector3 at);
  void Stars(int n);

  engine::Routine StartDelay();
  engine::Routine ChangeToolRoutine();
  engine::Routine ShowTool(engine::Vector3 destination);
  engine::Routine DelayRadiography();
  engine::Routine LerpMovement(float maxtime, engine::Handle<engine::GameObject> currObject, engine::Vector3 newPos,
                               bool localPos);
  engine::Routine SetHand(engine::Vector3 newPos, std::vector<engine::Vector2> handPos);
  engine::Routine ChangeToolButton();
  engine::Routine EndDelay();
  engine::Routine ReturnTool(engine::Handle<ToolsMovement> tool, engine::Vector3 home);

 protected:
  void Start2() override;
  void Update2() override;
  void Restart2() override;

 private:
  // Runs `action` after `seconds` of real time, as the scene's delayed steps do.
  void After(float seconds, std::function<void()> action);
  void NextBigTooth();
  engine::Vector3 ScreenPoint(engine::Vector3 world) const;
  bool HandShown() const;
  void ShowHand(bool shown);
  void FollowFinger();
  void SpawnPaste();
  // The scan is complete: the flash, the x-ray, the caries in plain sight.
  void CompleteScan();
  // The current enlarged tooth's spots are drilled, or its germs washed off.
  void EndBigToothDrill();
  void EndBigToothGerms();
  // The empty-phase pass: a phase with nothing to clean ends by itself.
  void PassEmptyPhase();

  engine::RoutineHandle returning_;
  double vibrateUntil_ = -1;
};

}  // namespace Dentist
