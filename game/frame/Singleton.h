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
    if (!engine::Runtime::TryCurrent()) return nullptr;  // no run, no managers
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
  // Per type, for one engine run: a new run starts with no instance.
  struct State {
    std::mutex lock;
    std::unordered_map<std::type_index, engine::Handle<engine::Component>> instances;
    bool quitting = false;
  };
  static State& GetState() { return engine::Runtime::Current().Service<State>(); }
};
