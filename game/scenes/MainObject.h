#pragma once
// The game hub's object: Main with its clips, the sound model and the stars
// counter. The start-up scene builds it; scene tests reuse it.
#include <string>
#include <vector>

#include "game/progress/Main.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {
Main& BuildMainObject(engine::Scene& scene);
Main::Clip Sound(const std::string& name);
// A spoken line by clip name; the sound manager plays it in the player's language.
Main::Clip Voice(const std::string& name);
std::vector<Main::Clip> Voices(const std::string& prefix, int count);
engine::GameObject& UiChild(engine::GameObject& parent, const std::string& name);
}  // namespace scenes
