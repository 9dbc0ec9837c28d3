/*
 * Lays out the parental gate: a multiplication question, a field for the answer and a keypad, on a
 * canvas above the other screens. Build only creates and connects things; the ParentalControl
 * component on the root receives the labels it needs, and the keys call its methods through a
 * Handle. The scene is registered under ParentalControl::kSceneName, which also names the root
 * object.
 */
#include "game/scenes/ParentalControlScene.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/ParentalControl.h"
#include "game/progress/AutotranslatedRichText.h"
#include "game/scenes/OverlayParts.h"

using namespace engine;
using scenes::overlayparts::kPlumInk;
using scenes::overlayparts::kTintPicture;

namespace scenes {
namespace {

constexpr int kGateCanvasOrder = 80;  // over the top bar (50) and the language screen (70)
const Color kTint = Color::Rgb(0x4B2B4F, 0.7f);

const char* const kPanel = "art/gate/panel.svg";
// From the panel's edge to where it is opaque on every side, its rounded
// corners included (panel.svg: an 8 px margin and corners of radius 48).
constexpr float kPanelOpaqueInset = 26;
const char* const kKey = "art/gate/key.svg";
const char* const kKeyOk = "art/gate/key_ok.svg";
const char* const kKeyClear = "art/gate/key_clear.svg";
const char* const kClose = "art/gate/icon_close.svg";
const char* const kField = "art/gate/field.svg";
// The clip names the narration; the sound manager plays it in the profile's language.
const char* const kNarration = "Narrations/en/parental_gate";

// Pairs of language code and title. The entry "la" holds Spanish text, worded differently from
// "es".
const std::pair<const char*, const char*> kTitles[] = {
    {"es", "Pide ayuda a un adulto"}, {"en", "Ask a grown-up"},
    {"de", "Frag einen Erwachsenen"}, {"fr", "Demande à un adulte"},
    {"pt", "Peça ajuda a um adulto"}, {"la", "Pídele ayuda a un adulto"},
    {"ru", "Попроси взрослого"},      {"it", "Chiedi a un adulto"},
    {"ko", "어른에게 부탁해요"},      {"fa", "از یک بزرگ‌تر کمک بخواه"},
};

// Design pixels, inside the panel. The question and the typed answer on the
// left, the keypad (1 2 3 / 4 5 6 / 7 8 9 / clear 0 ok) on the right.
const Vector2 kPanelSize{1100, 660};
// Three columns take 3 * 120 + 2 * 16 = 392 pixels, from x 668 to 1060 of the panel's 1100. Four
// rows take 528, from y 66 to 594 of 660, which leaves 66 above and below. A change of key size or
// gap needs these sums checked again.
constexpr float kKeySize = 120, kKeyGap = 16;
const Vector2 kPadTopLeft{668, 66};
// Near the panel's top-right corner, so the 110 pixel button sticks out 41 pixels beyond the top
// and right edges.
const Vector2 kCloseCentre{kPanelSize.x - 14, 14};
constexpr float kCloseSize = 110;

// The gate's labels: plum ink, shrinking no lower than 20 px.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 topLeft, Vector2 size,
               float fontSize) {
  Text& label = overlayparts::AddLabel(parent, name, text, topLeft, size);
  label.fontSize = fontSize;
  label.minFontSize = 20;
  label.color = kPlumInk;
  return label;
}

// Makes a square picture button without an action; the caller adds one to the returned Button's
// onClick. topLeft is measured from the panel's top-left corner.
Button& AddKey(GameObject& panel, const std::string& name, const char* picture, Vector2 topLeft, float size) {
  GameObject& go = GameObject::Create(name, &panel.transform());
  go.AddComponent<RectTransform>().Place({0, 0}, topLeft, {size, size});
  go.AddComponent<Image>(Sprite(picture));
  return go.AddComponent<Button>();
}

void Build(Scene& scene) {
  GameObject& root = scene.CreateObject(ParentalControl::kSceneName);
  root.AddComponent<Canvas>().sortingOrder = kGateCanvasOrder;
  auto& gate = root.AddComponent<ParentalControl>();
  // The key callbacks hold this Handle rather than a reference, so a press after the gate is gone
  // finds null and does nothing.
  Handle<ParentalControl> self(gate);

  GameObject& panel = overlayparts::AddBackdrop(root, kTint, kPanel, kPanelSize, kPanelOpaqueInset).panel;

  // For the grown-up, written in the player's language; the child hears it spoken.
  Text& title = AddLabel(panel, "Title", "", {40, 50}, {560, 80}, 52);
  auto& titleText = title.gameObject().AddComponent<AutotranslatedRichText>();
  // The label starts empty and the whole table is handed over, which leaves the choice of language
  // to the component.
  for (const auto& [code, text] : kTitles) titleText.translations.push_back({code, text});
  gate.narration = AudioClip::Load(kNarration);
  // The two number labels and the answer below start empty and are handed to the gate to fill in;
  // the signs between them are fixed text, so the gate gets no reference to them.
  gate.firstNumb = AddLabel(panel, "FirstNumber", "", {50, 200}, {150, 140}, 120);
  AddLabel(panel, "Times", "\u00D7", {200, 200}, {100, 140}, 100);
  gate.secondNumb = AddLabel(panel, "SecondNumber", "", {300, 200}, {150, 140}, 120);
  AddLabel(panel, "Equals", "=", {450, 200}, {120, 140}, 100);

  GameObject& field = GameObject::Create("AnswerField", &panel.transform());
  field.AddComponent<RectTransform>().Place({0, 0}, {70, 400}, {480, 130});
  field.AddComponent<Image>(Sprite(kField)).raycastTarget = false;
  // A child of the field, so its position counts from the field's corner: 440 by 110 inside 480 by
  // 130 leaves 20 pixels at each side and 10 above and below.
  gate.awnser = AddLabel(field, "Answer", "", {20, 10}, {440, 110}, 96);

  // Top-left corner of a key, both indices counted from 0: column 2, row 3 gives (668 + 272, 66 +
  // 408) = (940, 474).
  auto keyAt = [](int column, int row) {
    return kPadTopLeft + Vector2{column * (kKeySize + kKeyGap), row * (kKeySize + kKeyGap)};
  };
  for (int digit = 0; digit <= 9; ++digit) {
    // Digits 1 to 9 fill the rows from the top left: 7 gives column 6 % 3 = 0 and row 6 / 3 = 2.
    // Zero needs its own case, since (0 - 1) % 3 is -1 in C++; it goes in the middle of the last
    // row.
    const int column = digit == 0 ? 1 : (digit - 1) % 3;
    const int row = digit == 0 ? 3 : (digit - 1) / 3;
    Button& key = AddKey(panel, "Key" + std::to_string(digit), kKey, keyAt(column, row), kKeySize);
    // digit is captured by value, so each key keeps its own number after the loop has moved on.
    key.onClick.Add([self, digit] {
      if (ParentalControl* g = self.get()) g->CallbackNumber(digit);
    });
    AddLabel(key.gameObject(), "Digit", std::to_string(digit), {10, 6}, {100, 100}, 80);
  }
  // Clear and ok take the two places that zero leaves free in the last row.
  AddKey(panel, "KeyClear", kKeyClear, keyAt(0, 3), kKeySize).onClick.Add([self] {
    if (ParentalControl* g = self.get()) g->ResetAwnser();
  });
  AddKey(panel, "KeyOk", kKeyOk, keyAt(2, 3), kKeySize).onClick.Add([self] {
    if (ParentalControl* g = self.get()) g->CheckAwnser();
  });
  // AddKey expects a top-left corner, so half the size is taken off the centre: (1086, 14) becomes
  // (1031, -41).
  AddKey(panel, "KeyClose", kClose, kCloseCentre - Vector2{kCloseSize, kCloseSize} / 2, kCloseSize).onClick.Add([self] {
    if (ParentalControl* g = self.get()) g->CallbackClose();
  });
}

// Lists the pictures Build uses, so a new picture there belongs here too. The narration is not in
// the list; Build loads it itself.
std::vector<std::string> Assets() { return {kTintPicture, kPanel, kKey, kKeyOk, kKeyClear, kClose, kField}; }

}  // namespace

void RegisterParentalControlScene() {
  SceneRegistry::Instance().Register(ParentalControl::kSceneName, SceneBuilder{Build, Assets});
}

}  // namespace scenes
