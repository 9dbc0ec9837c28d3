#include "game/menus/MenuRun.h"

#include "engine/core/Runtime.h"
#include "game/frame/Level.h"

MenuRun::MenuRun() {
  Level::OnStart().Add(this, [this](Level&) { playingBgMusic = false; });
}

// Level's events were made first, so they are still there.
MenuRun::~MenuRun() { Level::OnStart().RemoveOwner(this); }

MenuRun& MenuRun::Current() { return engine::Runtime::Current().Service<MenuRun>(); }
