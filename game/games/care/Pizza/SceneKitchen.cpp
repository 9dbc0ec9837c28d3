// The kitchen: the doughs, the board with the peel and the pizza, the topping
// bowls, the sauce bottles, the bin and the oven; the wish bubble rides with
// the camera. Through the oven lies the counter where the bowls wait.
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/drawables/LineRenderer.h"
#include "game/games/care/Pizza/Controller.h"
#include "game/games/care/Pizza/FeederSelector.h"
#include "game/games/care/Pizza/Horno.h"
#include "game/games/care/Pizza/Ingredient.h"
#include "game/games/care/Pizza/LinePainter.h"
#include "game/games/care/Pizza/Masa.h"
#include "game/games/care/Pizza/Pala.h"
#include "game/games/care/Pizza/PizzaOnBoard.h"
#include "game/games/care/Pizza/SceneParts.h"

using namespace engine;

namespace Pizza::SceneParts {
namespace {

// The topping bowls: two shelves of three, above the board.
const float kShelfY[2] = {2.5f, 1.3f};
// Three columns, at x = -2.65, -1.47 and -0.29.
constexpr float kShelfX0 = -2.65f, kShelfStep = 1.18f;
const float kDoughY[3] = {1.15f, -0.1f, -1.35f};
constexpr float kDoughX = -4.25f;
const Vector3 kBin{-4.25f, -2.8f, 0};
const Vector3 kPeelAt{-0.75f, -2.75f, 0};
// In the peel's own frame: with the peel at y = -2.75 the pizza lies at y = -0.91.
const Vector3 kPizzaOnPeel{0, 1.84f, 0};
constexpr float kPizzaRadius = 1.25f;
const Vector3 kBottles[2] = {{1.65f, 0.4f, 0}, {1.65f, -1.35f, 0}};
const Vector3 kOven{3.85f, -0.95f, 0};
const Vector3 kOvenMouth{3.85f, -1.05f, 0};
// Relative to the camera, which stands at z = -10, so the 10 here brings the bubble to z = 0 with
// the rest of the scene.
const Vector3 kKitchenBubbleAt{3.55f, 2.45f, 10};
// What lies beyond the oven is placed relative to kOvenViewX, so moving that view takes the exit,
// the big bowl and the selectors along.
const Vector3 kOvenOut{kOvenViewX - 2.1f, -0.55f, 0};
const Vector3 kBigBowl{kOvenViewX + 2.0f, -0.55f, 0};
const float kSelectorX[3] = {kOvenViewX - 1.6f, kOvenViewX, kOvenViewX + 1.6f};
constexpr float kSelectorY = -2.75f;
constexpr float kSauceWidth = 0.2f;
constexpr float kSelectorScale = 0.75f;

// Wished pieces per topping: how many a wished topping needs to count.
constexpr int kMinQuantity = 2;

struct Sauce {
  const char* name;
  const char* bottle;
  uint32_t colour;
};
// The order matters: BuildShelf pairs entry i with kBottles[i], and the controller's ketchup and
// mayonnaise handles are taken from places 0 and 1.
const Sauce kSauces[2] = {{"Ketchup", "bottle_ketchup.svg", 0xD8424F}, {"Mayo", "bottle_mayo.svg", 0xFFFBF1}};

// The topping's name picks the picture, so each name in kToppings needs a matching "piece_" file.
GameObject& PieceTemplate(Scene& scene, GameObject& templates, const std::string& topping) {
  GameObject& piece = Child(scene, templates, "Piece_" + topping);
  AddSprite(piece, Art("piece_" + topping + ".svg"), Controller::kFirstIngredientOrder);
  return piece;
}

// Builds a stroke with no points yet: LinePainter adds them as the finger moves. Both renderers
// are wired into the painter here, and its OnCloned moves those handles over to the copy's own
// lines.
GameObject& StrokeTemplate(Scene& scene, GameObject& templates, const Sauce& sauce) {
  GameObject& stroke = Child(scene, templates, std::string("Stroke_") + sauce.name);
  auto& line = stroke.AddComponent<LineRenderer>();
  // Points are read in the stroke's own frame, so a painted line moves and turns with the object
  // it hangs under.
  line.useWorldSpace = false;
  line.SetWidth(kSauceWidth);
  line.roundCaps = true;
  line.startColor = line.endColor = Color::Rgb(sauce.colour);
  GameObject& cursorObject = Child(scene, stroke, "Cursor");
  auto& cursor = cursorObject.AddComponent<LineRenderer>();
  cursor.useWorldSpace = false;
  cursor.SetWidth(kSauceWidth);
  auto& painter = stroke.AddComponent<LinePainter>();
  painter.line = Handle<LineRenderer>(line);
  painter.lineCursor = Handle<LineRenderer>(cursor);
  return stroke;
}

// Hangs the bubble under the camera, so it stays at the same place on the screen while the view
// travels to the oven counter. The controller gets handles to the slots, whose pictures are chosen
// later.
void BuildBubble(Scene& scene, Controller& controller, GameObject& camera) {
  GameObject& bubble = Child(scene, camera, "KitchenBubble", kKitchenBubbleAt);
  AddSprite(bubble, Art("bubble_kitchen.svg"), kKitchenBubble);
  controller.globoKitchen = Handle<GameObject>(bubble);
  // Portraits are stored in kCustomers order, so a customer's number also finds its face; they
  // share one spot, where one is meant to show at a time.
  for (size_t i = 0; i < kCustomers.size(); ++i) {
    GameObject& face = Child(scene, bubble, "Portrait" + std::to_string(i), {-0.88f, -0.38f, 0});
    AddSprite(face, Art("portrait_" + kCustomers[i] + ".svg"), kKitchenBubbleItem);
    controller.imageDinos.push_back(Handle<GameObject>(face));
  }
  const float toppingX[3] = {-0.92f, 0, 0.92f};
  for (int j = 0; j < 3; ++j) {
    GameObject& slot = Child(scene, bubble, "KitchenWish" + std::to_string(j), {toppingX[j], 0.5f, 0});
    controller.globoIngredients.push_back(Handle<SpriteRenderer>(AddSprite(slot, "", kKitchenBubbleItem)));
  }
  GameObject& base = Child(scene, bubble, "KitchenWishBase", {0.1f, -0.38f, 0});
  controller.baseKitchen = Handle<SpriteRenderer>(AddSprite(base, "", kKitchenBubbleItem));
  GameObject& bowl = Child(scene, bubble, "KitchenWishBowl", {0.95f, -0.38f, 0});
  controller.bolKitchen = Handle<SpriteRenderer>(AddSprite(bowl, "", kKitchenBubbleItem));
  // Switched off by itself, because it belongs to the camera and switching off the kitchen doesn't
  // reach it.
  bubble.SetActive(false);
}

// Sets up toppings and sauces by two routes. A topping's data goes into a config in
// controller.ingredients, and its bowl gets only a picture and a glow here; Ingredient::SetUp is
// what copies template, type and name into a bowl. A sauce has no config, so its bottle gets these
// fields directly.
void BuildShelf(Scene& scene, Controller& controller, GameObject& kitchen, GameObject& templates) {
  for (size_t i = 0; i < kToppings.size(); ++i) {
    const std::string& t = kToppings[i];
    IngredientConfig config;
    config.name = t;
    config.bolSprite = Art("bowl_" + t + ".svg");
    config.globoSprite = Art("wish_" + t + ".svg");
    config.pizzaIngredientTemplate = Handle<GameObject>(PieceTemplate(scene, templates, t));
    config.ingredientType = IngredientType::TOUCH;
    config.minQuantity = static_cast<int>(Settings::Number("pizza.minQuantity", kMinQuantity));
    // The list stores a copy, so the config has to be complete by this point; later changes to the
    // local one wouldn't reach it.
    controller.ingredients.push_back(config);

    // The remainder gives the column and the quotient the shelf: topping 4 goes to column 1, shelf
    // 1, at x = -1.47, y = 1.3. With two shelf heights there is room for six toppings.
    GameObject& bowl = Child(scene, kitchen, "Topping" + std::to_string(i),
                             {kShelfX0 + kShelfStep * static_cast<float>(i % 3), kShelfY[i / 3], 0});
    auto& ingredient = bowl.AddComponent<Ingredient>();
    ingredient.ingredientBol = Handle<SpriteRenderer>(AddSprite(bowl, config.bolSprite, kShelfItem));
    GameObject& glow = Child(scene, bowl, "Glow");
    ingredient.activeRenderer = Handle<SpriteRenderer>(AddSprite(glow, Art("glow_bowl.svg"), kGlow));
    // Only the glow's object is switched off; SetBolActive switches it on and off through
    // activeRenderer, and the bowl itself keeps taking touches.
    glow.SetActive(false);
    bowl.AddComponent<BoxCollider2D>(Vector2{1.05f, 1.0f}).SetIsTrigger(true);
    controller.bolIngredients.push_back(Handle<Ingredient>(ingredient));
  }
  for (int s = 0; s < 2; ++s) {
    GameObject& bottle = Child(scene, kitchen, kSauces[s].name, kBottles[s]);
    auto& ingredient = bottle.AddComponent<Ingredient>();
    ingredient.ingredientBol = Handle<SpriteRenderer>(AddSprite(bottle, Art(kSauces[s].bottle), kShelfItem));
    ingredient.ingredientType = IngredientType::SALSA;
    ingredient.ingredientTemplate = Handle<GameObject>(StrokeTemplate(scene, templates, kSauces[s]));
    ingredient.kind = kSauces[s].name;
    GameObject& glow = Child(scene, bottle, "Glow");
    ingredient.activeRenderer = Handle<SpriteRenderer>(AddSprite(glow, Art("glow_bottle.svg"), kGlow));
    glow.SetActive(false);
    bottle.AddComponent<BoxCollider2D>(Vector2{1.0f, 1.6f}).SetIsTrigger(true);
    controller.salsas.push_back(Handle<Ingredient>(ingredient));
  }
  controller.ingredientKetchup = controller.salsas[0];
  controller.ingredientMayonesa = controller.salsas[1];
  // The bottle in the finger while a sauce is painted, upside down, its nozzle at the finger.
  GameObject& held = Child(scene, kitchen, "SauceInHand");
  // The pivot sits near one end of the picture. The half turn below goes around it, so that end
  // stays at the object's position while the rest of the bottle swings to the other side.
  AddSprite(held, Art("bottle_ketchup.svg"), kHeld, {0.5f, 0.06f});
  held.transform().SetLocalRotation(180);
  held.SetActive(false);
  controller.currSalsa = Handle<GameObject>(held);
}

// Index i ties together a dough's height and its entries in masasHand, breads and breadIcons, so
// these lists must be filled in the same order. kDoughY has three heights, which limits kDoughs to
// three.
void BuildDoughs(Scene& scene, Controller& controller, GameObject& kitchen) {
  for (size_t i = 0; i < kDoughs.size(); ++i) {
    const std::string& d = kDoughs[i];
    GameObject& dough = Child(scene, kitchen, "Dough_" + d, {kDoughX, kDoughY[i], 0});
    auto& masa = dough.AddComponent<Masa>();
    masa.sr = Handle<SpriteRenderer>(AddSprite(dough, Art("dough_" + d + ".svg"), kShelfItem));
    masa.masaSprite = Art("base_" + d + ".svg");
    auto& touch = dough.AddComponent<BoxCollider2D>(Vector2{1.2f, 1.1f});
    touch.SetIsTrigger(true);
    // Masa needs this handle to switch touches back on once the dough has slid home.
    masa.col = Handle<Collider2D>(touch);
    GameObject& shadow = Child(scene, dough, "Chosen");
    masa.shadow = Handle<SpriteRenderer>(AddSprite(shadow, Art("glow_dough.svg"), kGlow));
    shadow.SetActive(false);
    // Copied once while building; a later change to the controller's returnTime doesn't reach the
    // dough.
    masa.returnTime = controller.returnTime;
    controller.masasHand.push_back(Handle<Masa>(masa));
    controller.breads.push_back(masa.masaSprite);
    controller.breadIcons.push_back(Art("wish_base_" + d + ".svg"));
  }
}

// Builds the peel with the pizza as its child, so carrying the peel carries the pizza, and
// PizzaOnBoard can send home either one alone or the two together through its parent.
void BuildPeel(Scene& scene, Controller& controller, GameObject& kitchen) {
  GameObject& peel = Child(scene, kitchen, "Peel", kPeelAt);
  AddSprite(peel, Art("peel.svg"), kPeel, {0.5f, 0.24f});
  peel.AddComponent<Pala>();
  // Taken by its handle: the pizza over the paddle takes the touches there.
  peel.AddComponent<BoxCollider2D>(Vector2{1.1f, 1.3f}).SetIsTrigger(true);

  GameObject& glow = Child(scene, peel, "PeelGlow", {0, 0.1f, 0});
  AddSprite(glow, Art("glow_bottle.svg"), kGlow);
  glow.SetActive(false);
  controller.peelGlow = Handle<GameObject>(glow);

  GameObject& pie = Child(scene, peel, "BoardPizza", kPizzaOnPeel);
  auto& board = pie.AddComponent<PizzaOnBoard>();
  board.sr = Handle<SpriteRenderer>(AddSprite(pie, Art("base_plain.svg"), kPizzaBase));
  auto& anim = pie.AddComponent<Animator>();
  anim.controller = "pizza_in";
  board.anim = Handle<Animator>(anim);
  auto& body = pie.AddComponent<Rigidbody2D>();
  // Kinematic, because the carrying and flying code sets the position and gravity must not pull
  // the pizza off the board.
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& area = pie.AddComponent<CircleCollider2D>(kPizzaRadius);
  // A trigger reports overlaps without pushing, so the pizza can enter the oven's mouth, the bin
  // or the bowl and have PizzaOnBoard note it.
  area.SetIsTrigger(true);
  board.col = Handle<Collider2D>(area);
  board.returnTime = controller.returnTime;
  controller.pizza = Handle<PizzaOnBoard>(board);
}

// The mouth does two jobs: its tagged trigger tells the pizza it has reached the oven, and its
// position is where Horno starts the slide. The exit is a bare marker with no picture or collider.
void BuildOven(Scene& scene, Controller& controller, GameObject& kitchen, GameObject& pie) {
  GameObject& ovenObject = Child(scene, kitchen, "Oven", kOven);
  AddSprite(ovenObject, Art("oven.svg"), kShelfItem);
  auto& oven = ovenObject.AddComponent<Horno>();
  GameObject& mouth = Child(scene, kitchen, "OvenMouth", kOvenMouth);
  // The tag is what PizzaOnBoard::Mark compares, so both sides use the same constant; with another
  // tag the oven would go unnoticed.
  mouth.tag = std::string(PizzaOnBoard::kOvenTag);
  mouth.AddComponent<BoxCollider2D>(Vector2{1.9f, 1.5f}).SetIsTrigger(true);
  oven.position1 = Handle<GameObject>(mouth);
  GameObject& out = Child(scene, kitchen, "OvenOut", kOvenOut);
  oven.position2 = Handle<GameObject>(out);
  oven.sandwitchTransform = Handle<GameObject>(pie);
  controller.oven = Handle<Horno>(oven);

  GameObject& bin = Child(scene, kitchen, "Bin", kBin);
  AddSprite(bin, Art("bin.svg"), kShelfItem);
  bin.tag = std::string(PizzaOnBoard::kBinTag);
  bin.AddComponent<BoxCollider2D>(Vector2{1.3f, 1.4f}).SetIsTrigger(true);
}

}  // namespace

// Names the pictures the builders here use, fixed ones first and then those formed from the shared
// name lists. A picture added to a builder needs its entry here too.
std::vector<std::string> KitchenAssets() {
  std::vector<std::string> a = {
      Art("kitchen_background.svg"),
      Art("oven_room_background.svg"),
      Art("kitchen_passage.svg"),
      Art("bubble_kitchen.svg"),
      Art("peel.svg"),
      Art("oven.svg"),
      Art("bin.svg"),
      Art("glow_bowl.svg"),
      Art("glow_bottle.svg"),
      Art("glow_dough.svg"),
      Art("bottle_ketchup.svg"),
      Art("bottle_mayo.svg"),
  };
  for (const auto& t : kToppings)
    for (const char* kind : {"bowl_", "wish_", "piece_"}) a.push_back(Art(kind + t + ".svg"));
  for (const auto& d : kDoughs)
    for (const char* kind : {"dough_", "base_", "wish_base_"}) a.push_back(Art(kind + d + ".svg"));
  // Here the kind comes after the name: "teal" gives bowl_teal_big.svg, bowl_teal_front.svg and
  // bowl_teal_wish.svg.
  for (const auto& b : kBowls)
    for (const char* kind : {"_big.svg", "_front.svg", "_wish.svg"}) a.push_back(Art("bowl_" + b + kind));
  for (const auto& c : kCustomers) a.push_back(Art("portrait_" + c + ".svg"));
  return a;
}

// The order of the calls counts: BuildPeel stores controller.pizza, which BuildOven's argument
// reads, and the templates' parent must exist before BuildShelf fills it.
void BuildKitchen(Scene& scene, Controller& controller, GameObject& camera) {
  GameObject& kitchen = scene.CreateObject("Kitchen");
  controller.cocina = Handle<GameObject>(kitchen);
  GameObject& wall = Child(scene, kitchen, "KitchenBackground");
  AddSprite(wall, Art("kitchen_background.svg"), 0).sortingLayer = "Background";
  // Centred halfway between the kitchen at x = 0 and the oven counter at kOvenViewX, to fill the
  // stretch the camera crosses.
  GameObject& passage = Child(scene, kitchen, "Passage", {kOvenViewX / 2, 0, 0});
  AddSprite(passage, Art("kitchen_passage.svg"), 0).sortingLayer = "Background";
  GameObject& counter = Child(scene, kitchen, "OvenCounter", {kOvenViewX, 0, 0});
  AddSprite(counter, Art("oven_room_background.svg"), 0).sortingLayer = "Background";

  // The templates of pieces and strokes, kept switched off.
  GameObject& templates = Child(scene, kitchen, "Templates");
  BuildShelf(scene, controller, kitchen, templates);
  // Only the shared parent is switched off. The pieces and strokes keep their own switch on, so a
  // copy placed under an active parent shows straight away.
  templates.SetActive(false);
  BuildDoughs(scene, controller, kitchen);
  BuildPeel(scene, controller, kitchen);
  BuildOven(scene, controller, kitchen, controller.pizza->gameObject());
  BuildBubble(scene, controller, camera);
  BuildOvenCounter(scene, controller, kitchen);
  // Off until the controller turns it on through cocina; switching this one object hides the oven
  // counter too, since it's built under the same parent.
  kitchen.SetActive(false);
}

// Builds the far counter: one big bowl to tip the pizza into, and the small bowls to choose from.
void BuildOvenCounter(Scene& scene, Controller& controller, GameObject& kitchen) {
  GameObject& big = Child(scene, kitchen, "BigBowl", kBigBowl);
  controller.bigFeeder = Handle<SpriteRenderer>(AddSprite(big, Art("bowl_teal_big.svg"), kShelfItem));
  GameObject& area = Child(scene, big, "BigBowlArea");
  area.tag = std::string(PizzaOnBoard::kBowlTag);
  area.AddComponent<BoxCollider2D>(Vector2{2.6f, 1.7f}).SetIsTrigger(true);
  // Its tagged area is a child and goes off with it, so the pizza can't register a bowl before the
  // big one is shown.
  big.SetActive(false);
  for (size_t i = 0; i < kBowls.size(); ++i) {
    const std::string& b = kBowls[i];
    controller.feeders.push_back(Art("bowl_" + b + "_big.svg"));
    controller.frontFeeders.push_back(Art("bowl_" + b + "_front.svg"));
    controller.bubbleFeeders.push_back(Art("bowl_" + b + "_wish.svg"));
    GameObject& selector = Child(scene, kitchen, "Bowl" + std::to_string(i), {kSelectorX[i], kSelectorY, 0});
    AddSprite(selector, Art("bowl_" + b + "_front.svg"), kShelfItem);
    selector.transform().SetLocalScale(kSelectorScale);
    selector.AddComponent<BoxCollider2D>(Vector2{1.9f, 1.5f}).SetIsTrigger(true);
    // The same i that orders the three picture lists above goes to SelectFeeder on a touch, so a
    // selector and its pictures stay matched.
    selector.AddComponent<FeederSelector>().index = static_cast<int>(i);
    controller.selectorsFeeder.push_back(Handle<GameObject>(selector));
  }
}

}  // namespace Pizza::SceneParts
