/*
 * Keeps the open flag as a service of the engine run, initially false.
 */
#include "game/services/Overlay.h"

#include "engine/core/Runtime.h"

namespace {
struct LanguageScreenOpen {
  bool open = false;
};
}  // namespace

bool& Overlay::overlayOpened() { return engine::Runtime::Current().Service<LanguageScreenOpen>().open; }
