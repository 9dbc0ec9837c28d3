#pragma once
// The hub "Hollis&Pumble": nine puzzle and learning games, each opened alone
// after an interstitial when one is due.
#include "game/menus/SubMenu.h"

class HollisSubMenu : public SubMenu {
 public:
  static bool& subMenuIntro() { return MenuRun::Current().hollisIntro; }
  void LoadGame(const std::string& scene) override;

 protected:
  bool& SubMenuIntro() override { return subMenuIntro(); }
};
