// The panels: beside Nutmeg the listening screen (heart, lungs) and the
// pressure gauge with its ten steps and two numbers in the world; above her
// the check-list with a picture and a tick place for each task; and the
// eye-test board, a canvas of its own with two snapping sliders.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/drawables/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapSlider.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/Medidor.h"
#include "game/games/care/Medical/SceneParts.h"

using namespace engine;

namespace Medical::SceneParts {
namespace {

// The side panel's two constants act at different levels: the place goes on the animated object,
// the scale on its "Art" child.
const Vector3 kSidePanelAt{3.3f, 1.5f, 0};
constexpr float kSidePanelScale = 0.72f;
const Vector3 kListAt{-0.4f, 2.3f, 0};
constexpr float kListScale = 0.68f;
// Task order, left to right on the check-list. The loop that draws them counts to a literal 5, and
// completedTasks gets its ticks in the same order, so a new task needs a name here, a higher count
// there and room in the row.
const char* const kTaskIcons[] = {"icon_spikes.svg", "icon_stethoscope.svg", "icon_eye.svg", "icon_pump.svg",
                                  "icon_claw.svg"};
const Color kPlumInk = Color::Rgb(0x4B2B4F);

// The eye test: chart coordinates the target and the lines may take (index
// 4 is never the target), in chart units of 100 pixels.
const std::vector<float> kReferencePoses{-1.8f, -1.2f, -0.6f, 0.0f, 0.6f, 1.2f, 1.8f};
// Turns chart units into canvas pixels: the pose 0.6 is 60 pixels from the chart's middle, and the
// outermost, 1.8, is 180.
constexpr float kChartPixels = 100;
constexpr int kEyeCanvasOrder = 30;  // over the world's panels, under the hand and the top bar

// Adds the RectTransform itself, so it is called once per object. The anchor is the parent's
// middle, which makes "at" an offset from there in pixels: the board's {0, 20} is 20 off the
// canvas centre.
RectTransform& Place(GameObject& go, Vector2 at, Vector2 size) {
  auto& rt = go.AddComponent<RectTransform>();
  rt.Place({0.5f, 0.5f}, at, size);
  return rt;
}

// Pictures ignore touches unless asked otherwise. On the eye test only the tracks and knobs ask
// for them, so the board, the lines and the ring do not catch a finger meant for a slider.
Image& Picture(GameObject& go, const std::string& picture, bool touchable = false) {
  auto& image = go.AddComponent<Image>(Sprite(picture));
  image.raycastTarget = touchable;
  return image;
}

// Leaves the text unset; the caller keeps the returned renderer as a handle through which the
// controller can write the number.
TextRenderer& Number(Scene& scene, GameObject& parent, const char* name, Vector3 at) {
  GameObject& go = Child(scene, parent, name, at);
  auto& text = go.AddComponent<TextRenderer>();
  text.fontSize = 0.95f;
  text.color = kPlumInk;
  text.sortingOrder = kPanelText;
  return text;
}

}  // namespace

// Builds both world-space panels and hands their parts to the controller. Each panel is an
// animated outer object with a scaled "Art" child, and is switched off only once its parts are in
// place and its handles are stored.
void BuildPanels(Scene& scene, Controller& controller) {
  // The side panel: its object plays "Show" and "Hide"; its art keeps its size.
  GameObject& side = scene.CreateObject("SidePanel");
  side.transform().SetLocalPosition(kSidePanelAt);
  side.AddComponent<Animator>().controller = "medical_panel";
  controller.estetoscopioPanel = Handle<Animator>(side.GetComponent<Animator>());
  GameObject& art = Child(scene, side, "Art");
  // The scale sits on the child because the parent belongs to the "medical_panel" animation; set
  // on the parent, the two could fight over it.
  art.transform().SetLocalScale(kSidePanelScale);

  GameObject& listen = Child(scene, art, "Listen");
  AddSprite(listen, Art("panel_listen.svg"), kPanel);
  GameObject& heart = Child(scene, listen, "Heart", {0, 0.15f, 0});
  AddSprite(heart, Art("heart.svg"), kPanelPart);
  heart.AddComponent<Animator>().controller = "dentist_pulse";
  GameObject& lungs = Child(scene, listen, "Lungs", {0, 0.15f, 0});
  AddSprite(lungs, Art("lungs.svg"), kPanelPart);
  lungs.AddComponent<Animator>().controller = "dentist_pulse";
  // Heart and lungs share one spot on the listening screen, so just one may be active at a time;
  // the heart is the one that starts on.
  lungs.SetActive(false);
  controller.globalEstetoscopioPanel = Handle<GameObject>(listen);
  controller.heartBeatgo = Handle<GameObject>(heart);
  controller.lung = Handle<GameObject>(lungs);

  GameObject& gauge = Child(scene, art, "Gauge");
  AddSprite(gauge, Art("panel_gauge.svg"), kPanel);
  GameObject& segments = Child(scene, gauge, "Segments");
  // Slot 0 lands at x = -1.71 and slot 9 at (-171 + 342) / 100 = 1.71, so the row is centred. That
  // balance holds for ten taps; another kPumpTaps needs a new start or spacing.
  for (int i = 0; i < Controller::kPumpTaps; ++i) {
    // The gauge's ten slots, 38 px apart, their middle 0.82 units below its centre.
    GameObject& step = Child(scene, segments, "Segment" + std::to_string(i),
                             {(-171 + 38.0f * static_cast<float>(i)) / 100, -0.82f, 0});
    AddSprite(step, Art("segment.svg"), kPanelPart);
    // All steps start hidden, so the gauge reads empty. They are created left to right, and the
    // controller gets their parent, not the single steps.
    step.SetActive(false);
  }
  controller.parentTension = Handle<GameObject>(segments);
  controller.firstValue = Handle<TextRenderer>(Number(scene, gauge, "Systolic", {-1.0f, 0.54f, 0}));
  controller.secondValue = Handle<TextRenderer>(Number(scene, gauge, "Diastolic", {1.0f, 0.54f, 0}));
  // The gauge is off while the listening screen stays on inside the hidden side panel, so showing
  // the side panel first brings up the listening screen.
  gauge.SetActive(false);
  controller.globalTensionPanel = Handle<GameObject>(gauge);
  side.SetActive(false);

  // The check-list.
  GameObject& list = scene.CreateObject("CheckList");
  list.transform().SetLocalPosition(kListAt);
  list.AddComponent<Animator>().controller = "medical_panel";
  controller.medicalPanel = Handle<Animator>(list.GetComponent<Animator>());
  GameObject& listArt = Child(scene, list, "Art");
  listArt.transform().SetLocalScale(kListScale);
  AddSprite(listArt, Art("panel_checklist.svg"), kList);
  for (int i = 0; i < 5; ++i) {
    // Five places 1.55 apart, centred: task 0 at x = -3.1, task 2 at 0, task 4 at 3.1, all before
    // the list's 0.68 scale.
    const Vector3 slot{(-310 + 155.0f * static_cast<float>(i)) / 100, 0, 0};
    GameObject& icon = Child(scene, listArt, "Task" + std::to_string(i), slot);
    AddSprite(icon, Art(kTaskIcons[i]), kListPart);
    // The tick is a sibling of its icon, not a child, so its 0.62 scale and its shift to the lower
    // right do not depend on the icon. For task 0 it stands at (-2.68, -0.4).
    GameObject& tick = Child(scene, listArt, "Tick" + std::to_string(i), slot + Vector3{0.42f, -0.4f, 0});
    tick.transform().SetLocalScale(0.62f);
    AddSprite(tick, Art("tick.svg"), kTick);
    tick.SetActive(false);
    controller.completedTasks.emplace_back(tick);
  }
  list.SetActive(false);
}

// Builds the board, then the chart with its target, lines and ring, and last the two sliders. The
// sliders' table takes pointers to the lines, so the lines must exist before it.
void BuildEyeTest(Scene& scene, Controller& controller) {
  // The controller gets the same list that gives the sliders their range and number of steps
  // below, so target places and slider stops come from one source.
  controller.randomOculistReferencePoses = kReferencePoses;
  const int points = static_cast<int>(kReferencePoses.size());

  GameObject& root = scene.CreateObject("EyeTest");
  root.AddComponent<Canvas>().sortingOrder = kEyeCanvasOrder;
  GameObject& board = scene.CreateObject("Board", &root.transform());
  Place(board, {0, 20}, {760, 600});
  Picture(board, Art("eye_board.svg"));

  GameObject& chart = scene.CreateObject("Chart", &board.transform());
  // The chart shares x = -70 and the width 500 with the horizontal track, and y = -46 and the
  // height 420 with the vertical one. Move or resize it and the tracks no longer line up with its
  // sides.
  Place(chart, {-70, -46}, {500, 420});
  GameObject& target = scene.CreateObject("Target", &chart.transform());
  Place(target, {0, 0}, {100, 100});
  Picture(target, Art("target.svg"));
  controller.referenceOculist = Handle<GameObject>(target);
  GameObject& across = scene.CreateObject("LineH", &chart.transform());
  Place(across, {0, 0}, {500, 24});
  Picture(across, Art("line_h.svg"));
  GameObject& up = scene.CreateObject("LineV", &chart.transform());
  Place(up, {0, 0}, {24, 420});
  Picture(up, Art("line_v.svg"));
  // One ring serves both sliders: each Medidor below receives this same transform along with its
  // own line.
  GameObject& ring = scene.CreateObject("Finder", &chart.transform());
  Place(ring, {0, 0}, {120, 120});
  Picture(ring, Art("finder.svg"));

  struct SliderDef {
    const char* track;
    const char* knob;
    Vector2 at, size;
    std::string picture;
    bool vertical;
    RectTransform* line;
    int start;
  };
  // The vertical slider drives the horizontal line and the other way round. They start at opposite
  // ends, step 6 and step 0, so neither begins in the middle. The order here is also the order of
  // oculistaTools.
  const SliderDef sliders[] = {
      {"SliderV",
       "KnobV",
       {244, -46},
       {48, 420},
       Art("track_v.svg"),
       true,
       across.GetComponent<RectTransform>(),
       points - 1},
      {"SliderH", "KnobH", {-70, 210}, {500, 48}, Art("track_h.svg"), false, up.GetComponent<RectTransform>(), 0},
  };
  for (const SliderDef& def : sliders) {
    GameObject& track = scene.CreateObject(def.track, &board.transform());
    Place(track, def.at, def.size);
    Picture(track, def.picture, true);
    GameObject& knob = scene.CreateObject(def.knob, &track.transform());
    // The knob gets a size but no place, since it becomes the slider's handle.
    knob.AddComponent<RectTransform>().sizeDelta = {110, 110};
    Picture(knob, Art("knob.svg"), true);
    // Named places on the track, one per snap point, for scripts and the hand.
    for (int i = 0; i < points; ++i) {
      // With seven points t runs 0, 1/6, ... 1, and mark 3 is halfway. Vertical marks use 1 - t,
      // which puts mark 0 at the top. At least two poses are needed, or this divides by zero.
      const float t = static_cast<float>(i) / static_cast<float>(points - 1);
      GameObject& mark =
          scene.CreateObject(std::string(def.vertical ? "MarkV" : "MarkH") + std::to_string(i), &track.transform());
      mark.AddComponent<RectTransform>().Place(def.vertical ? Vector2{0.5f, 1 - t} : Vector2{t, 0.5f}, {0, 0},
                                               {10, 10});
    }
    auto& slider = track.AddComponent<SnapSlider>();
    slider.handle = knob.GetComponent<RectTransform>();
    slider.axis = def.vertical ? SnapSlider::Axis::Vertical : SnapSlider::Axis::Horizontal;
    // Seven steps over -1.8 to 1.8 are 0.6 apart, which matches the poses only because the list is
    // sorted and evenly spaced. The range is set before SetStep picks the starting step.
    slider.steps = points;
    slider.minValue = kReferencePoses.front();
    slider.maxValue = kReferencePoses.back();
    slider.SetStep(def.start);
    auto& meter = track.AddComponent<Medidor>();
    meter.slider = Handle<SnapSlider>(slider);
    meter.assginedDraw = Handle<RectTransform>(def.line);
    meter.finder = Handle<RectTransform>(ring.GetComponent<RectTransform>());
    meter.vertical = def.vertical;
    meter.pixelsPerUnit = kChartPixels;
    controller.oculistaTools.emplace_back(meter);
  }
  root.SetActive(false);
  controller.OculistPanel = Handle<GameObject>(root);
}

// The first list is kept by hand and must name each picture the two builders use; the task icons
// follow from their table.
std::vector<std::string> PanelAssets() {
  std::vector<std::string> out;
  for (const char* p : {"panel_listen.svg", "heart.svg", "lungs.svg", "panel_gauge.svg", "segment.svg",
                        "panel_checklist.svg", "tick.svg", "eye_board.svg", "target.svg", "line_h.svg", "line_v.svg",
                        "finder.svg", "track_v.svg", "track_h.svg", "knob.svg"})
    out.push_back(Art(p));
  for (const char* p : kTaskIcons) out.push_back(Art(p));
  return out;
}

}  // namespace Medical::SceneParts
