// The shop: the customer behind the counter with its wish in a bubble, the
// door to the kitchen and the bowl that comes back filled.
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "game/games/care/Pizza/Controller.h"
#include "game/games/care/Pizza/SceneParts.h"
#include "game/games/care/Pizza/ShopFeeder.h"
#include "game/games/care/Pizza/Tienda.h"

using namespace engine;

namespace Pizza::SceneParts {
namespace {

const Vector3 kCustomerFeet{-2.5f, -2.35f, 0};
const Vector3 kBowlPlace{-0.85f, -0.85f, 0};
const Vector3 kShopBowlHome{2.55f, -0.85f, 0};
const Vector3 kDoorAt{3.75f, 0.25f, 0};
const Vector2 kDoorArea{2.2f, 3.5f};
const Vector3 kShopBubbleAt{0.55f, 1.75f, 0};

// Crumbs are a one-shot effect: no loop, no steady rate and no start of their own, so nothing
// shows until the controller plays the system through eatPS. With 14 crumbs to a burst, the cap of
// 60 leaves room for four plays at once (56).
ParticleSystem& Crumbs(Scene& scene, GameObject& at) {
  GameObject& go = Child(scene, at, "Crumbs");
  auto& p = go.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  // World space keeps crumbs that have already left the mouth falling where they are, even if the
  // customer moves.
  p.simulationSpace = ParticleSystem::SimulationSpace::World;
  p.sprite = Sprite(Art("crumb.svg"));
  p.sortingOrder = kCrumbs;
  p.maxParticles = 60;
  p.looping = false;
  p.duration = 1;
  p.rateOverTime = 0;
  p.bursts = {{0, 14, 1, 0.01f}};
  p.startLifetime = {0.5f, 0.9f};
  p.startSpeed = {1.2f, 2.6f};
  p.startSize = {0.14f, 0.26f};
  p.startRotation = {0, 360};
  p.gravityModifier = 0.6f;
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.2f;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

}  // namespace

// Six fixed pictures, three customer rigs and three bowl fronts, 12 paths in all. The kind's name
// is part of the path: "teal" gives rigs/pizza_customer_teal.json and bowl_teal_front.svg, so a
// new entry in kCustomers or kBowls needs a file named the same way.
std::vector<std::string> ShopAssets() {
  std::vector<std::string> a = {Art("shop_background.svg"), Art("shop_counter.svg"), Art("kitchen_door.svg"),
                                Art("bubble_shop.svg"),     Art("crumb.svg"),        Art("pizza_in_bowl.svg")};
  for (const auto& c : kCustomers) a.push_back("rigs/pizza_customer_" + c + ".json");
  for (const auto& b : kBowls) a.push_back(Art("bowl_" + b + "_front.svg"));
  return a;
}

void BuildShop(Scene& scene, Controller& controller) {
  GameObject& shop = scene.CreateObject("Shop");
  controller.tienda = Handle<GameObject>(shop);
  GameObject& wall = Child(scene, shop, "ShopBackground");
  AddSprite(wall, Art("shop_background.svg"), 0).sortingLayer = "Background";

  GameObject& door = Child(scene, shop, "KitchenDoor", kDoorAt);
  AddSprite(door, Art("kitchen_door.svg"), kDoor);
  auto& doorArea = door.AddComponent<BoxCollider2D>(kDoorArea);
  doorArea.SetIsTrigger(true);
  // The door ignores taps until Tienda::PrepareToKitchen turns this same collider on.
  doorArea.SetEnabled(false);
  auto& tienda = door.AddComponent<Tienda>();
  tienda.col = Handle<BoxCollider2D>(doorArea);
  controller.tiendaCol = Handle<Tienda>(tienda);

  // The customers: one is chosen for the play; they walk in together.
  GameObject& customers = Child(scene, shop, "Customers");
  // The animator sits on the parent, so whatever it moves carries the three customers, the serving
  // area and the mouth together.
  auto& entrance = customers.AddComponent<Animator>();
  entrance.controller = "pizza_dino_in";
  controller.Dinos = Handle<Animator>(entrance);
  // Both lists are filled in the same pass, so allDinos[i] and alFeedersPos[i] belong to the same
  // customer. The bowl places hang under the shop rather than under the customers, and so stay put
  // during the entrance.
  for (size_t i = 0; i < kCustomers.size(); ++i) {
    GameObject& c = Child(scene, customers, "Customer" + std::to_string(i), kCustomerFeet);
    auto& rig = c.AddComponent<SkeletonAnimation>();
    rig.rig = "pizza_customer_" + kCustomers[i];
    rig.startAnimation = "idle";
    rig.sortingOrder = kCustomer;
    controller.allDinos.push_back(Handle<GameObject>(c));
    GameObject& place = Child(scene, shop, "BowlPlace" + std::to_string(i), kBowlPlace);
    controller.alFeedersPos.push_back(Handle<GameObject>(place));
  }
  // Where the bowl is served: the customer's body, whichever it is.
  GameObject& area = Child(scene, customers, "CustomerArea", kCustomerFeet + Vector3{0, 1.4f, 0});
  // ShopFeeder compares this tag when its trigger is entered or left; with another tag the bowl
  // would never count as being on the customer.
  area.tag = std::string(ShopFeeder::kCustomerTag);
  area.AddComponent<BoxCollider2D>(Vector2{2.6f, 3.0f}).SetIsTrigger(true);
  GameObject& mouth = Child(scene, customers, "Mouth", kCustomerFeet + Vector3{0.1f, 2.3f, 0});
  controller.eatPS = Handle<ParticleSystem>(Crumbs(scene, mouth));

  // Order 8 draws the counter over the customers (5) and under the bubble (10) and the bowl (13).
  GameObject& counter = Child(scene, shop, "Counter", {0, -3.05f, 0});
  AddSprite(counter, Art("shop_counter.svg"), kCounter);

  GameObject& bubble = Child(scene, shop, "ShopBubble", kShopBubbleAt);
  AddSprite(bubble, Art("bubble_shop.svg"), kShopBubble);
  controller.globoTienda = Handle<GameObject>(bubble);
  // The wish's toppings run from left to right, in the order the controller receives their
  // renderers.
  const float toppingX[3] = {-1.2f, 0, 1.2f};
  for (int j = 0; j < 3; ++j) {
    GameObject& slot = Child(scene, bubble, "ShopWish" + std::to_string(j), {toppingX[j], 0.5f, 0});
    controller.globoIngredientsTienda.push_back(Handle<SpriteRenderer>(AddSprite(slot, "", kShopBubbleItem)));
  }
  GameObject& base = Child(scene, bubble, "ShopWishBase", {-0.65f, -0.55f, 0});
  controller.baseTienda = Handle<SpriteRenderer>(AddSprite(base, "", kShopBubbleItem));
  GameObject& bowl = Child(scene, bubble, "ShopWishBowl", {0.7f, -0.55f, 0});
  controller.bolTienda = Handle<SpriteRenderer>(AddSprite(bowl, "", kShopBubbleItem));

  // The bowl that comes back filled, to be carried to the customer.
  GameObject& served = Child(scene, shop, "ShopBowl", kShopBowlHome);
  AddSprite(served, Art("bowl_teal_front.svg"), kShopBowl);
  // The pizza is drawn at order 12, just under the bowl's front at 13, so it looks as if it lies
  // inside. As a child of the bowl it follows every drag.
  GameObject& inBowl = Child(scene, served, "ShopBowlPizza", {0, 0.45f, 0});
  AddSprite(inBowl, Art("pizza_in_bowl.svg"), kShopPizza);
  controller.feederPizza = Handle<GameObject>(inBowl);
  // ShopFeeder sets the bowl's position itself, so the body is kinematic and gravity does not pull
  // it down.
  auto& body = served.AddComponent<Rigidbody2D>();
  body.SetBodyType(RigidbodyType2D::Kinematic);
  auto& grab = served.AddComponent<BoxCollider2D>(Vector2{2.0f, 1.6f});
  grab.SetIsTrigger(true);
  // ShopFeeder takes a disabled collider to mean that the bowl can't be picked up or served;
  // CanPlace turns it on.
  grab.SetEnabled(false);
  auto& feeder = served.AddComponent<ShopFeeder>();
  feeder.col = Handle<BoxCollider2D>(grab);
  controller.shopFeeder = Handle<ShopFeeder>(feeder);
}

}  // namespace Pizza::SceneParts
