#pragma once
// A picture with a variant per language: when it starts it shows the variant
// of the profile's language, if it has one, on the Image (or else the
// SpriteRenderer) of its object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/drawables/Sprite.h"

class AutotranslatedImage : public engine::Component {
 public:
  struct Translation {
    std::string Language;  // code, as in Main::Languages
    engine::Sprite sprite;
  };

  std::vector<Translation> translations;  // the first entry of a code wins

  void Start() override;
};
