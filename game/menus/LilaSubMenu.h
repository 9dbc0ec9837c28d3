#pragma once
// The hub "Lila&Nutmeg": nine care and role-play games, opened through the
// transition without an advert, and a pop-up panel that shows how to play.
#include "engine/core/Handle.h"
#include "game/menus/SubMenu.h"

class LilaSubMenu : public SubMenu {
 public:
  static bool& subMenuIntro() { return MenuRun::Current().lilaIntro; }
  Clip popUpIntro;
  engine::Handle<engine::GameObject> buttonsParent;
  engine::Handle<engine::GameObject> popUp;

  void LoadGame(const std::string& scene) override;
  // Bound to the pop-up's open (true) and close (false) buttons.
  void TogglePopUp(bool open);

 protected:
  bool& SubMenuIntro() override { return subMenuIntro(); }
};
