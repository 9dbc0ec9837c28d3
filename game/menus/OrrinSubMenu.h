#pragma once
// The hub "Orrin&Sprocket": eight action games, each opened alone after an
// interstitial when one is due.
#include "game/menus/SubMenu.h"

class OrrinSubMenu : public SubMenu {
 public:
  static bool& subMenuIntro() { return MenuRun::Current().orrinIntro; }
  void LoadGame(const std::string& scene) override;

 protected:
  bool& SubMenuIntro() override { return subMenuIntro(); }
};
