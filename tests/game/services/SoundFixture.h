#pragma once
// A silent audio device on a manual clock, a scratch asset root with WAV clips
// and narrations in two languages, and ManagerSound initialised on a
// persistent model object.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/services/ManagerSound.h"

namespace soundtest {

using Sound = ManagerSound::Sound;

class SoundTest : public audiotest::AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    engine::SceneRegistry::Instance().Clear();
    ASSERT_TRUE(engine::AudioDevice::Open(*rt, true));
    Narration("en", "hello", 0.5);
    Narration("en", "bye", 0.25);
    Narration("es", "hello", 0.75);
    model = engine::Handle<engine::GameObject>(Model());
    ManagerSound::Init(model);
  }

  void TearDown() override {
    AudioTest::TearDown();
    engine::SceneRegistry::Instance().Clear();
  }

  // The object every sound copies, kept across scene loads as the hub keeps it.
  engine::GameObject& Model() {
    engine::GameObject& o = engine::GameObject::Create("SoundSource");
    engine::SceneManager::DontDestroyOnLoad(o);
    auto& source = o.AddComponent<engine::AudioSource>();
    o.AddComponent<ManagerSoundSource>().source = &source;
    return o;
  }

  void Narration(const std::string& code, const std::string& name, double seconds) {
    std::filesystem::create_directories(scratch / "Narrations" / code);
    audiotest::WriteWav(scratch / "Narrations" / code / (name + ".wav"), 44100, 2, 16,
                        static_cast<int>(std::lround(seconds * 44100)));
  }

  // Live sound objects (the model is not one).
  int SoundObjects() const {
    int n = 0;
    for (const auto& o : engine::SceneManager::PersistentScene().objects())
      if (o->name == "SoundSource(Clone)" && !o->pendingDestroy()) ++n;
    return n;
  }

  engine::Handle<engine::GameObject> model;

  static bool Playing(const Sound& s) { return s && s->source && s->source->isPlaying(); }
  static float Volume(const Sound& s) { return s->source->volume; }
};

}  // namespace soundtest
