#pragma once
// The pizza kitchen: a dinosaur customer shows in a speech bubble the pizza it
// wants (a base, a bowl and three toppings). The child opens the kitchen from
// the shop, puts a dough on the board, taps toppings on and paints sauces,
// slides the pizza into the oven with the peel, picks a bowl, drops the baked
// pizza into it and, back in the shop, gives the bowl to the customer. The
// customer eats a pizza that scores 4 or more of 5 (End(true)) and refuses
// any other (End(false)). One play is one pizza.
//
// Every dough, bowl, bottle, peel and area reaches the controller through
// `cc()`. Scene values are set by the scene builder.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Level.h"
#include "game/games/care/Pizza/Horno.h"
#include "game/games/care/Pizza/IngredientConfig.h"
#include "game/services/ManagerSound.h"
#include "game/services/RunHandle.h"

class Hand;

namespace Pizza {

class Ingredient;
class LinePainter;
class Masa;
class PizzaOnBoard;
class ShopFeeder;
class Tienda;

class Controller : public Level {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }
  static Controller* GetController() { return cc().get(); }

  static constexpr int kNarrations = 6;
  // Lines: 0 kitchen opened, 1 ready for the oven, 2 baked (choose a bowl),
  // 3 back in the shop, 4 refused, 5 eaten.
  enum Line : int { KITCHEN = 0, OVEN, BOWL, SHOP, REFUSED, EATEN };
  // The first drawing order of a pizza's pieces and sauce strokes; every
  // new pizza starts again from it, so orders stay far below the 16-bit
  // limit of the renderer's sort key.
  static constexpr int kFirstIngredientOrder = 15;
  static constexpr int kEatScore = 4;

  engine::Handle<Hand> hand;                                         // scene
  engine::Handle<Ingredient> ingredientKetchup, ingredientMayonesa;  // scene
  engine::Handle<engine::GameObject> cocina, tienda;                 // scene
  engine::Handle<engine::GameObject> globoKitchen, globoTienda;      // scene
  std::vector<IngredientConfig> ingredients;                         // scene: 0 to 2 are the wish
  engine::Handle<engine::SkeletonAnimation> dino;                    // this play's customer
  std::vector<engine::Handle<Ingredient>> bolIngredients;            // scene
  std::vector<engine::Handle<Ingredient>> salsas;                    // scene
  engine::Handle<engine::Animator> Dinos;                            // scene: "DinoIn"
  std::vector<engine::Handle<engine::GameObject>> allDinos;          // scene
  std::vector<engine::Handle<engine::GameObject>> imageDinos;        // scene
  std::vector<engine::Handle<engine::GameObject>> alFeedersPos;      // scene
  std::vector<float> timerFeed;                                      // scene
  std::vector<Clip> narrations;                                      // scene
  std::vector<float> narrationTime;                                  // scene
  Clip addtopping, catchPala, horno, trash, lettuce, sauce, eating;  // scene
  Clip pickBowl, intoBowl, door;     // scene: a bowl chosen, the pizza in it, the kitchen's door
  ManagerSound::Sound managerAudio;  // the live sauce or eating sound
  std::vector<engine::Handle<engine::SpriteRenderer>> globoIngredients;        // scene
  std::vector<engine::Handle<engine::SpriteRenderer>> globoIngredientsTienda;  // scene
  engine::Handle<engine::SpriteRenderer> bolTienda, bolKitchen;                // scene
  engine::Handle<engine::SpriteRenderer> baseTienda, baseKitchen;              // scene
  engine::Handle<ShopFeeder> shopFeeder;                                       // scene
  std::vector<engine::Handle<Masa>> masasHand;                                 // scene
  engine::Handle<engine::SpriteRenderer> bigFeeder;                            // scene
  std::vector<std::string> feeders;                                            // scene: by selector
  std::vector<std::string> frontFeeders;                                       // scene: shuffled at start
  std::vector<std::string> frontFeederNoShuffle;
  // The small bowl pictures of the bubbles, by the same index as frontFeeders.
  std::vector<std::string> bubbleFeeders;                           // scene
  std::vector<engine::Handle<engine::GameObject>> selectorsFeeder;  // scene
  std::vector<std::string> breads;                                  // scene: shuffled; 0 is the wish
  std::vector<std::string> breadIcons;  // scene: the bubbles' small bases, by the same index as breads
  int feederSelected = -1;
  engine::Handle<Ingredient> activeIngredient;
  bool insidePizza = false;
  engine::Handle<Tienda> tiendaCol;              // scene
  engine::Handle<engine::GameObject> currSalsa;  // scene
  engine::Handle<PizzaOnBoard> pizza;            // scene
  engine::Handle<engine::GameObject> pizzaParent;
  bool pizzaPlaced = false;
  bool pizzaEnded = false;
  bool pizzaIngredient = false;
  bool dragingBocata = false;
  bool dragingBacked = false;
  bool inOven = false, inFeeder = false, inRubbish = false;
  engine::Handle<Horno> oven;  // scene
  float xCameraMove = 20;
  float waitTimeKitchen = 4;
  engine::Handle<Masa> dragingMasa;
  engine::Handle<Masa> currMasa;
  float minDistance = 0.1f;
  engine::Vector3 lastPosition;
  engine::Handle<LinePainter> actualLine;
  bool lastPhase = false;
  bool noRepetNarr = false;
  float ovenTime = 1.5f;
  engine::Handle<engine::ParticleSystem> eatPS;  // scene
  engine::Handle<engine::Camera> cam;
  int random = 0;
  engine::RoutineHandle routineHand;

  // Drawing order of the next piece or sauce stroke of this pizza.
  int ingredientSortingOrder = kFirstIngredientOrder;
  // Scene values of this build beyond the list above.
  int maxPiecesPerPizza = 60;                              // a full pizza takes no more pieces
  int maxStrokesPerPizza = 24;                             // beyond it the oldest sauce stroke goes
  int maxPointsPerStroke = 200;                            // a longer stroke goes on as a new one
  float returnTime = 0.2f;                                 // seconds of every fly-home
  engine::Vector3 serveOffset{0, 2.2f, 0};                 // scene: the hand serves here, above the customer's feet
  engine::Handle<engine::GameObject> feederPizza;          // scene: the pizza seen in the served bowl
  engine::Color bakedTint = engine::Color::Rgb(0xFFD9A8);  // scene: the base out of the oven
  engine::Handle<engine::GameObject> peelGlow;             // scene: the peel glows when the pizza is ready for the oven
  int pointerHolding = -1;                                 // the finger that holds the peel, pizza or sauce

  void Awake() override;
  void OnDestroy() override;

  void ClickMasa(Masa& m);
  void ClickIngredient(Ingredient& i);
  void PickPizza(int pointerId);
  void SelectFeeder(int index);
  void OpenCocina();
  void ThrowMassa();
  void CheckPizza();
  // The judgement of the pizza as it lies now (the customer's reaction aside).
  int Score() const;
  engine::Vector3 GetMousePosition() const;
  bool ShouldPaintPoint(engine::Vector3 me, engine::Vector3 other) const;
  void PaintPoint(engine::Vector3 pos);
  // Ends the sauce stroke being painted: the next frame held starts a new one.
  void EndStroke();
  int sauceStrokes() const;
  void HandIngredient();
  void HandIngredientAdd();
  void HandPala();
  // The wish's next step while the oven's hint waits: more of this topping, or the next wished bowl.
  void HandNextTopping();
  int minQuantityOf(const Ingredient& bowl) const;
  void HandLastPhase();
  engine::Vector3 ScreenPoint(engine::Vector3 world) const;
  bool HandShown() const;
  void ShowHand(bool shown);

  engine::Routine DelayTienda();
  engine::Routine HandLettuce();
  engine::Routine SelectBolHand();
  engine::Routine PlayNarration(int index);
  engine::Routine MoveCamera();
  engine::Routine BackToShop();
  engine::Routine CheckEat(int p);

 protected:
  void Start2() override;
  void Update2() override;
  void Restart2() override;

 private:
  void UpdateDough();
  void UpdateIngredient();
  void UpdatePeel();
  void UpdateBaked();
  void PlaceIngredient(Ingredient& i);
  // The finger of the pointer that went down this frame, or -1.
  int PressedPointer() const;
  bool PointerHeld(int id) const;
  engine::Vector3 PointerWorld(int id) const;
  std::vector<engine::Handle<LinePainter>> strokes_;
  int piecesPlaced_ = 0;
  void Layer(engine::GameObject& piece);
  std::vector<engine::Handle<engine::GameObject>> layered_;  // this pizza's pieces and strokes, in order
  bool served_ = false;
  bool baking_ = false;
  bool inBowl_ = false;
  bool glowAtPick_ = false;
};

}  // namespace Pizza
