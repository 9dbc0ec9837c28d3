#pragma once
// Whether the language screen is open over the scene: the menu's and the
// hubs' buttons ignore taps while it is set.
//
//   Overlay::overlayOpened() = true;
//   if (Overlay::overlayOpened()) return;
//
// It belongs to the engine run, so a run that ended with the screen open
// (tests start many) does not lock the next run's menu.
struct Overlay {
  static bool& overlayOpened();
};
