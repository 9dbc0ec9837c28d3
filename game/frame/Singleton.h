#pragma once
// Base of the long-lived managers (Main, Fade, Desplegable): one registered
// instance per type. Later copies destroy their whole object; a root instance
// persists across scene loads. Instance never creates one.
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    State& s = GetState();
    if (s.quitting) return nullptr;
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = s.instances.find(typeid(T));
    return it == s.instances.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }
  static bool Quitting() { return GetState().quitting; }
  static void SetQuitting(bool quitting) { GetState().quitting = quitting; }

  // The derived manager's start-up hook; runs once, for the registered instance only.
  virtual void OnAwakeCallback() {}

  void Awake() override {
    State& s = GetState();
    if (s.quitting) return;
    {
      std::lock_guard<std::mutex> guard(s.lock);
      auto it = s.instances.find(typeid(T));
      // A destroyed instance no longer holds the place (its handle is null).
      if (it != s.instances.end() && it->second) {
        engine::Destroy(&gameObject());
        return;
      }
      s.instances[typeid(T)] = engine::Handle<engine::Component>(this);
      if (!transform().parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
    }
    OnAwakeCallback();
  }

  void OnApplicationQuit() override { GetState().quitting = true; }

 private:
  struct State {
    std::mutex lock;
    std::unordered_map<std::type_index, engine::Handle<engine::Component>> instances;
    bool quitting = false;
    uint64_t run = 0;
  };
  // Per type; starts afresh with each new engine run.
  static State& GetState() {
    static State state;
    uint64_t run = engine::Runtime::TryCurrent() ? engine::Runtime::TryCurrent()->id() : 0;
    if (state.run != run) {
      std::lock_guard<std::mutex> guard(state.lock);
      state.instances.clear();
      state.quitting = false;
      state.run = run;
    }
    return state;
  }
};
