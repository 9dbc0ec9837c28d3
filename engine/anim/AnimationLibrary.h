#pragma once
// Animator data by asset name, loaded once through the asset layer and kept
// until the asset caches are cleared. A short name ("stars_cloud") is looked
// up as "anim/stars_cloud.json"; a name with a folder gets ".json" added when
// it has no extension. A missing file is logged once by the asset layer and
// gives an empty clip or machine, so callers never see null.
#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace engine::AnimationLibrary {

std::shared_ptr<const AnimationClip> Clip(std::string_view name);
std::shared_ptr<const AnimatorController> Controller(std::string_view name);

}  // namespace engine::AnimationLibrary
