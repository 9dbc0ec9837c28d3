/*
 * Routes the privacy link and address buttons through the parental gate, handing it an action that
 * opens the page.
 */
#include "game/ads/OutsideLinks.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/ads/ParentalControl.h"

namespace links {

std::string PrivacyPolicyUrl() { return engine::Settings::String("links.privacyPolicyUrl", ""); }

void OpenBehindGate(const std::string& url) {
  // The address is captured by value because the action runs later, after the gate is answered.
  ParentalControl::Open([url] { engine::Device::OpenURL(url); });
}

}  // namespace links

void PrivacyPolicy::OpenPrivacyLink() {
  // The address is read when the action runs, so it is always the current setting.
  static const ParentalControl::Action open = [] { engine::Device::OpenURL(links::PrivacyPolicyUrl()); };
  ParentalControl::Open(open);
}

void UrlButton::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) button = &gameObject().AddComponent<engine::Button>();
  // The click holds a handle, so it does nothing once this component is gone.
  engine::Handle<UrlButton> self(*this);
  button->onClick.Add(this, [self] {
    if (UrlButton* b = self.get()) b->ButtonCallback();
  });
}

void UrlButton::ButtonCallback() { links::OpenBehindGate(url); }
