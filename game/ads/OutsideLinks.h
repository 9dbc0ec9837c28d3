#pragma once
// Buttons that leave the game for a web page, always through the grown-ups'
// gate: the page opens only after the gate's question is answered.
#include <string>

#include "engine/core/Component.h"

namespace links {
// The maker's privacy page: the setting "links.privacyPolicyUrl".
std::string PrivacyPolicyUrl();
// Opens the gate with an action that opens `url` in the browser.
void OpenBehindGate(const std::string& url);
}  // namespace links

// Bind OpenPrivacyLink to a button (for example the menu's privacy button).
class PrivacyPolicy : public engine::Component {
 public:
  void OpenPrivacyLink();
};

// A button with its own address. When it starts it takes the object's Button
// (adding one if there is none) and opens the gate on every click.
class UrlButton : public engine::Component {
 public:
  std::string url = links::PrivacyPolicyUrl();

  void Start() override;
  void ButtonCallback();
};
