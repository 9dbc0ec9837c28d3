/*
 * Lets a tool's tip rub tartar or dirt off a tooth, in step with the Controller's phase. Start
 * puts the tooth on the controller's lists, the tip's entry records the current opacity in alpha,
 * and each stay in a matching phase passes that alpha to IsCleanning. Cleaned closes a round and
 * StartClean opens the next one on the dirt.
 */
#include "game/games/care/Dentist/Tooth.h"

#include "engine/core/GameObject.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/ToolsMovement.h"

using namespace engine;

namespace Dentist {

void Tooth::Awake() {
  Clean::Awake();
  if (!hasCaries)
    if (SpriteRenderer* mark = caries.get()) mark->gameObject().SetActive(false);
  if (!hasSarro)
    if (SpriteRenderer* tartar = spriteSarro.get()) tartar->gameObject().SetActive(false);
}

void Tooth::Start() {
  Controller* c = Controller::GetController();
  if (!c) return;
  c->dirties.emplace_back(this);
  // Tartar is worked first where there is any; StartClean moves currCleaning to the dirt once that
  // round is cleaned.
  if (hasSarro) {
    currCleaning = spriteSarro;
    c->sarro.emplace_back(this);
  } else {
    currCleaning = spriteDirty;
  }
  if (hasCaries && caries) c->toothCaries.push_back(caries);
  timer = c->cleanTime;
}

void Tooth::OnTriggerEnter2D(Collider2D& other) {
  if (!ToolsMovement::IsTip(other)) return;
  if (SpriteRenderer* s = currCleaning.get()) alpha = s->color.a;
}

void Tooth::OnTriggerStay2D(Collider2D& other) {
  Controller* c = Controller::GetController();
  if (!c || !ToolsMovement::IsTip(other)) return;
  if (!cleaned) {
    if (c->currPhase == Controller::SARRO && hasSarro) {
      if (SpriteRenderer* s = spriteSarro.get()) c->IsCleanning(*this, *s, alpha, c->cleanTime);
    } else if (c->currPhase == Controller::BRUSH) {
      if (SpriteRenderer* s = spriteDirty.get()) c->IsCleanning(*this, *s, alpha, c->cleanTime);
    }
  } else if (c->currPhase == Controller::RADIOGRAPHY && hasCaries) {
    // Reached only while cleaned is set, so a carious tooth answers the scanner after its
    // cleaning, not during it.
    c->IsDragging();
  }
}

void Tooth::StartClean() {
  if (cleaned) {
    currCleaning = spriteDirty;
    cleaned = false;
  }
  if (CircleCollider2D* area = Area()) area->SetEnabled(true);
  if (Controller* c = Controller::GetController()) timer = c->cleanTime;
}

void Tooth::Cleaned(bool coli) {
  // A carious tooth keeps its area for the scanner.
  if (coli && !hasCaries)
    if (CircleCollider2D* area = Area()) area->SetEnabled(false);
  timer = 0;
  cleaned = true;
}

}  // namespace Dentist
