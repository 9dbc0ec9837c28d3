#pragma once
// The frame loop and the state every engine object shares: scenes, routines,
// deferred destroys, and the hooks through which input, physics, animation and
// drawing join the frame. One Runtime is current at a time.
//
// Frame order: input, fixed steps (FixedUpdate then physics), Start and Update,
// routines, LateUpdate, animation, drawing, deferred destroys, scene loads.
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TimedDestroys.h"

namespace engine {

class Component;
class GameObject;

enum class FrameStage { Input, FixedStep, Animation, Draw, EndOfFrame };

class Runtime {
 public:
  explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>());
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent() { return current_; }
  // Distinct for every runtime of the process.
  uint64_t id() const { return id_; }

  // State that lives for one engine run: one T per runtime, default-made on
  // first use and destroyed with the runtime, newest first, once every scene
  // object is gone. A service may use other services while it is made and
  // destroyed (those made inside its constructor outlive it). Main thread only.
  template <class T>
  T& Service();
  // The T made in this run, or null; makes none.
  template <class T>
  T* FindService() const;

  // Quitting: the app asks, the loop ends after the current frame.
  // NotifyQuit calls OnApplicationQuit on every live component once.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void NotifyQuit();

  // Runs one frame. With `fixedDelta` the frame lasts exactly that long (the
  // clock is not read), which is how headless runs stay repeatable.
  void Frame(std::optional<double> fixedDelta = std::nullopt);

  using Hook = std::function<void()>;
  int AddHook(FrameStage stage, Hook hook);
  void RemoveHook(int id);

  Clock& clock() { return *clock_; }
  SceneManager::State& scenes() { return scenes_; }

  // Routine scheduling, used by Component.
  RoutineHandle StartRoutine(Component& owner, Routine routine, RoutineState* parent = nullptr);
  void StopRoutinesOf(const Component& owner, const RoutineState* except = nullptr);
  RoutineState* runningRoutine() const { return runningRoutine_; }
  size_t routineCount() const { return routines_.size(); }

  // Objects created while a scene is built, or copied by Instantiate, get
  // their Awake and OnEnable only when the whole batch exists.
  void BeginDeferAwake() { ++deferDepth_; }
  void EndDeferAwake();
  bool deferringAwake() const { return deferDepth_ > 0; }
  void DeferAwake(GameObject& root);

  // Brings callbacks in line with active and enabled flags below `root`.
  void RefreshActivation(GameObject& root);
  void RefreshComponent(Component& c);

  void QueueDestroy(GameObject& o);
  void QueueDestroy(Component& c);
  // Destroys at once: used for scene unloads and by the end-of-frame stage.
  void DestroyNow(GameObject& o);
  void FlushDestroys();
  // Destroys asked for after a delay, queued when they fall due.
  TimedDestroys& timedDestroys() { return timedDestroys_; }

  // Calls into game code: a thrown error is logged against the component and
  // the frame goes on.
  template <class F>
  void Invoke(Component& c, const char* what, F&& f);

 private:
  void RunUpdate();
  void RunRoutines();
  void ResumeRoutine(std::shared_ptr<RoutineState> st);
  void RunLateUpdate();
  void RunFixedUpdate();
  void RunHooks(FrameStage stage);
  std::vector<Component*> LiveComponents();
  void DestroyComponentNow(Component& c);
  void LogFailure(Component& c, const char* what, const char* message);

  struct ServiceBox {
    virtual ~ServiceBox() = default;
  };
  template <class T>
  struct ServiceOf final : ServiceBox {
    T value;
  };
  void* FindServiceOf(std::type_index type) const;
  void* AddService(std::type_index type, std::unique_ptr<ServiceBox> box, void* value);
  void BeginMakingService(std::type_index type);
  void EndMakingService(std::type_index type);
  void DestroyServices();

  static inline Runtime* current_ = nullptr;
  static inline uint64_t nextId_ = 1;
  uint64_t id_ = nextId_++;
  bool quitRequested_ = false;
  bool quitNotified_ = false;
  std::unique_ptr<Clock> clock_;
  SceneManager::State scenes_;
  double lastClock_ = 0;
  double fixedAccumulator_ = 0;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  RoutineState* runningRoutine_ = nullptr;
  int deferDepth_ = 0;
  std::vector<Handle<GameObject>> deferredRoots_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  TimedDestroys timedDestroys_;
  struct HookEntry {
    int id;
    FrameStage stage;
    Hook hook;
  };
  std::vector<HookEntry> hooks_;
  int nextHookId_ = 1;
  struct ServiceEntry {
    std::type_index type;
    std::unique_ptr<ServiceBox> box;
  };
  std::vector<ServiceEntry> services_;  // in the order they were made
  std::unordered_map<std::type_index, void*> serviceIndex_;
  std::vector<std::type_index> making_;
};

template <class T>
T& Runtime::Service() {
  if (void* found = FindServiceOf(typeid(T))) return *static_cast<T*>(found);
  BeginMakingService(typeid(T));
  std::unique_ptr<ServiceOf<T>> box;
  try {
    box = std::make_unique<ServiceOf<T>>();
  } catch (...) {
    EndMakingService(typeid(T));
    throw;
  }
  EndMakingService(typeid(T));
  T* value = &box->value;
  return *static_cast<T*>(AddService(typeid(T), std::move(box), value));
}

template <class T>
T* Runtime::FindService() const {
  return static_cast<T*>(FindServiceOf(typeid(T)));
}

template <class F>
void Runtime::Invoke(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogFailure(c, what, e.what());
  } catch (...) {
    LogFailure(c, what, "unknown error");
  }
}

}  // namespace engine
