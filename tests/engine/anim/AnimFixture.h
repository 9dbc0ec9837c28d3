#pragma once
// The drawing fixture with animation joined to the frame. Tests write their
// own clips, state machines and rigs into the scratch asset folder.
#include <gtest/gtest.h>

#include <string>

#include "../render/RenderFixture.h"
#include "engine/anim/AnimationSystem.h"

namespace enginetest {

class AnimTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    engine::AnimationSystem::Install(*rt);
  }
  // Log lines containing every fragment.
  int CountLog(std::initializer_list<std::string> fragments) const {
    int n = 0;
    for (const auto& line : logLines) {
      bool all = true;
      for (const auto& f : fragments) all &= line.find(f) != std::string::npos;
      n += all;
    }
    return n;
  }
};

}  // namespace enginetest
