/*
 * Advances game code frame by frame and keeps the bookkeeping consistent while that code creates,
 * disables and destroys objects. Frame first sets the shared Time fields, which the hooks,
 * callbacks and routines then run against, and leaves queued destruction until after drawing.
 * RefreshComponent takes a component through Awake, OnEnable and OnDisable by way of its awoken_,
 * live_ and removed_ flags, and the frame stages visit only live components. Hooks, routines and
 * destroy queues are copied or moved out before game code is called for them, because that code
 * may change the originals.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

namespace engine {

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
  if (current_) Log::Warning("Runtime: a second runtime replaces the current one");
  current_ = this;
  Time::Reset();
  // Read here so that the first clock-driven frame measures from construction, not from whatever
  // the clock counts from.
  lastClock_ = clock_->Now();
  scenes_.scenes.push_back(std::make_unique<Scene>("Untitled"));
  scenes_.active = scenes_.scenes.back().get();
  // Held outside the scene list, so code that walks every scene, such as LiveComponents and the
  // destructor, has to handle it separately.
  scenes_.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
}

Runtime::~Runtime() {
  NotifyQuit();
  // Tear down with callbacks while the runtime is still current.
  for (auto& s : scenes_.scenes) {
    // A copy of the roots is walked because DestroyNow removes objects from the scene. Services go
    // last, after the scenes, so OnDestroy can still use them.
    auto roots = s->GetRootGameObjects();
    for (GameObject* r : roots) DestroyNow(*r);
  }
  if (scenes_.persistent) {
    auto roots = scenes_.persistent->GetRootGameObjects();
    for (GameObject* r : roots) DestroyNow(*r);
  }
  routines_.clear();
  scenes_.scenes.clear();
  scenes_.persistent.reset();
  DestroyServices();
  // A newer runtime may have taken over current_, and its pointer must survive this destructor.
  if (current_ == this) current_ = nullptr;
}

void* Runtime::FindServiceOf(std::type_index type) const {
  auto it = serviceIndex_.find(type);
  return it == serviceIndex_.end() ? nullptr : it->second;
}

void* Runtime::AddService(std::type_index type, std::unique_ptr<ServiceBox> box, void* value) {
  services_.push_back({type, std::move(box)});
  serviceIndex_[type] = value;
  return value;
}

// making_ holds the types whose constructors are running. If A asks for B and B asks for A, the
// second request for A throws here instead of recursing without end.
void Runtime::BeginMakingService(std::type_index type) {
  if (std::find(making_.begin(), making_.end(), type) != making_.end())
    throw std::logic_error(std::string("Runtime: the service ") + type.name() + " needs itself to be made");
  making_.push_back(type);
}

void Runtime::EndMakingService(std::type_index type) { std::erase(making_, type); }

void Runtime::DestroyServices() {
  // Newest first; one that a destructor makes again goes the same way.
  while (!services_.empty()) {
    // The entry leaves both the list and the index before its destructor runs, so a lookup of its
    // type meanwhile finds nothing rather than a half-destroyed value.
    ServiceEntry last = std::move(services_.back());
    services_.pop_back();
    serviceIndex_.erase(last.type);
    last.box.reset();
  }
}

Runtime& Runtime::Current() {
  if (!current_) throw std::logic_error("no engine runtime is running");
  return *current_;
}

int Runtime::AddHook(FrameStage stage, Hook hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, stage, std::move(hook)});
  return id;
}

void Runtime::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void Runtime::RunHooks(FrameStage stage) {
  // Hooks may add or remove hooks, so the stage runs on a copy: an added hook waits for the next
  // run, and a removed one may still be called in this run.
  auto hooks = hooks_;
  for (auto& h : hooks)
    if (h.stage == stage) h.hook();
}

void Runtime::Frame(std::optional<double> fixedDelta) {
  double dt;
  if (fixedDelta) {
    dt = *fixedDelta;
    Time::realtimeAsDouble += dt;
  } else {
    double now = clock_->Now();
    // A clock that steps backwards yields a zero-length frame instead of negative time.
    dt = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    Time::realtimeAsDouble = now;
  }
  Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
  Time::unscaledDeltaTime = static_cast<float>(dt);
  Time::unscaledTime += Time::unscaledDeltaTime;
  // The cap applies before the scale, and only to game time. With a cap of 0.1 and a timeScale of
  // 0.5, a 0.4 s frame adds 0.05 s to game time but 0.4 s to unscaledTime.
  double scaled = std::min(dt, static_cast<double>(Time::maximumDeltaTime)) * Time::timeScale;
  Time::deltaTime = static_cast<float>(scaled);
  Time::timeAsDouble += scaled;
  Time::time = static_cast<float>(Time::timeAsDouble);
  ++Time::frameCount;

  RunHooks(FrameStage::Input);

  fixedAccumulator_ += scaled;
  const double step = Time::fixedDeltaTime;
  int steps = 0;
  // FixedUpdate and the contact callbacks after each step count time in steps.
  Time::deltaTime = static_cast<float>(step);
  Time::inFixedTimeStep = true;
  // The 1e-9 lets a sum that rounding left just short of a step still count. With a step of 0.02
  // and 0.05 pending, two steps run and 0.01 carries over to the next frame.
  while (step > 0 && fixedAccumulator_ + 1e-9 >= step && steps < 8) {
    fixedAccumulator_ -= step;
    ++steps;
    RunFixedUpdate();
    RunHooks(FrameStage::FixedStep);
  }
  Time::inFixedTimeStep = false;
  Time::deltaTime = static_cast<float>(scaled);
  // With a step of 0.02 and 0.2 pending, eight steps use 0.16 and the remaining 0.04 is discarded,
  // so slow steps can't pile up ever more work.
  if (steps == 8) fixedAccumulator_ = 0;  // too far behind: drop the backlog

  RunUpdate();
  RunRoutines();
  RunLateUpdate();
  RunHooks(FrameStage::Animation);
  RunHooks(FrameStage::Draw);
  // Timed destroys that fall due join the same flush as those queued during the frame, after
  // drawing and before scene operations.
  timedDestroys_.QueueDue(Time::timeAsDouble);
  FlushDestroys();
  SceneManager::ProcessOperations();
  RunHooks(FrameStage::EndOfFrame);
}

// The result is a snapshot. A callback can disable a later entry, which is why the stages test
// live_ again before each call, and components added meanwhile wait for the next snapshot.
std::vector<Component*> Runtime::LiveComponents() {
  std::vector<Component*> out;
  auto scan = [&](Scene& s) {
    for (auto& g : s.objects())
      for (auto& c : g->components())
        if (c->live_ && !c->removed_) out.push_back(c.get());
  };
  scan(*scenes_.persistent);
  for (auto& s : scenes_.scenes) scan(*s);
  return out;
}

void Runtime::NotifyQuit() {
  if (quitNotified_) return;
  // Set before the callbacks, so a nested call or the later one from the destructor does nothing.
  quitNotified_ = true;
  for (Component* c : LiveComponents()) Invoke(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

// Frame runs the fixed steps ahead of RunUpdate, which sets started_, so a new component gets no
// FixedUpdate before its Start.
void Runtime::RunFixedUpdate() {
  for (Component* c : LiveComponents())
    if (c->live_ && c->started_) Invoke(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
}

void Runtime::RunUpdate() {
  auto live = LiveComponents();
  // Every Start in the snapshot runs before the first Update, so an Update can rely on what its
  // peers set up. started_ is set first, so a Start that throws is not retried.
  for (Component* c : live) {
    if (c->live_ && !c->started_) {
      c->started_ = true;
      Invoke(*c, "Start", [c] { c->Start(); });
    }
  }
  for (Component* c : live)
    if (c->live_ && c->started_) Invoke(*c, "Update", [c] { c->Update(); });
}

void Runtime::RunLateUpdate() {
  for (Component* c : LiveComponents())
    if (c->live_ && c->started_) Invoke(*c, "LateUpdate", [c] { c->LateUpdate(); });
}

void Runtime::RunRoutines() {
  auto snapshot = routines_;
  const int64_t frame = Time::frameCount;
  for (auto& st : snapshot) {
    if (st->done()) continue;
    Component* owner = st->owner();
    // Only the object's active state matters here; a routine goes on when just its component is
    // disabled.
    if (!owner || !owner->attached() || !owner->gameObject().activeInHierarchy()) {
      st->Stop();
      continue;
    }
    bool ready = false;
    // An Until condition is game code and may throw; that ends this routine and leaves the others
    // running.
    try {
      ready = st->ReadyToResume(frame, Time::timeAsDouble, Time::realtimeAsDouble);
    } catch (const std::exception& e) {
      LogFailure(*owner, "routine wait", e.what());
      st->Stop();
      continue;
    }
    if (!ready) continue;
    ResumeRoutine(st);
  }
  std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done(); });
}

// Climbs from a finished routine to the parent awaiting it. If A awaits B and B awaits C, the end
// of C resumes B, and if B then ends, A resumes too. A parent that is done, running or waiting on
// something else is left alone.
void Runtime::ResumeRoutine(std::shared_ptr<RoutineState> st) {
  while (st) {
    RoutineState* previous = runningRoutine_;
    runningRoutine_ = st.get();
    st->Resume();
    runningRoutine_ = previous;
    if (!st->done()) return;
    // A parent waiting on this routine goes on in the same frame.
    auto parent = st->parent.lock();
    if (!parent || parent->done() || parent->running() || parent->wait.kind != RoutineWait::Kind::Routine ||
        parent->wait.awaited.lock() != st)
      return;
    st = parent;
  }
}

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine, RoutineState* parent) {
  if (!routine.valid()) return {};
  if (!owner.attached() || !owner.gameObject().activeInHierarchy()) {
    Log::Warning("Routine couldn't be started because '" + (owner.attached() ? owner.name() : std::string("?")) +
                 "' is inactive");
    return {};
  }
  auto st = std::make_shared<RoutineState>(routine.Take(), &owner);
  if (parent)
    for (auto& r : routines_)
      if (r.get() == parent) st->parent = r;
  // Listed before its first run, so that a child it starts can find it as parent and
  // StopRoutinesOf can reach it. The routine runs to its first wait before this method returns, so
  // the handle may already be finished.
  routines_.push_back(st);
  RoutineState* previous = runningRoutine_;
  runningRoutine_ = st.get();
  st->Resume();
  runningRoutine_ = previous;
  return RoutineHandle(st);
}

void Runtime::StopRoutinesOf(const Component& owner, const RoutineState* except) {
  auto snapshot = routines_;
  for (auto& st : snapshot)
    if (st.get() != except && !st->done() && st->owner() == &owner) st->Stop();
}

void Runtime::EndDeferAwake() {
  if (deferDepth_ <= 0) return;
  if (--deferDepth_ > 0) return;
  // Refreshing may create more deferred objects only outside deferral, so one pass suffices.
  auto batch = std::move(deferredRoots_);
  deferredRoots_.clear();
  // Only the outermost End gets here. An object is listed once per deferred component, but repeats
  // do nothing, as RefreshComponent acts only where the flags differ from the wanted state.
  for (auto& h : batch) {
    GameObject* g = h.get();
    if (!g || g->pendingDestroy()) continue;
    auto comps = std::vector<Component*>();
    for (auto& c : g->components()) comps.push_back(c.get());
    for (Component* c : comps) RefreshComponent(*c);
  }
}

void Runtime::DeferAwake(GameObject& object) { deferredRoots_.emplace_back(object); }

void Runtime::RefreshComponent(Component& c) {
  if (!c.attached() || c.removed_) return;
  GameObject& g = c.gameObject();
  bool objectActive = g.activeInHierarchy();
  if (deferringAwake() && !c.awoken_) {
    DeferAwake(g);
    return;
  }
  // Awake needs an active object but not an enabled component, and runs once. A disabled component
  // on an active object gets Awake now and OnEnable only when it is enabled later.
  if (!c.awoken_ && objectActive) {
    c.awoken_ = true;
    Invoke(c, "Awake", [&c] { c.Awake(); });
    // Awake may have removed the component or deactivated its object, so both are checked again
    // before OnEnable.
    if (!c.attached() || c.removed_) return;
    objectActive = g.activeInHierarchy();
  }
  bool want = objectActive && c.enabled_ && c.awoken_;
  if (want && !c.live_) {
    c.live_ = true;
    Invoke(c, "OnEnable", [&c] { c.OnEnable(); });
  } else if (!want && c.live_) {
    c.live_ = false;
    Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
  }
  if (!objectActive) StopRoutinesOf(c);
}

void Runtime::RefreshActivation(GameObject& root) {
  // Parents come before children. The order is fixed as handles before any callback runs, so
  // objects destroyed on the way read as null and are skipped.
  std::vector<Handle<GameObject>> order;
  auto collect = [&](auto& self, GameObject& g) -> void {
    order.emplace_back(g);
    for (Transform* t : g.transform().children()) self(self, t->gameObject());
  };
  collect(collect, root);
  for (auto& h : order) {
    GameObject* g = h.get();
    if (!g) continue;
    std::vector<Handle<Component>> comps;
    for (auto& c : g->components()) comps.emplace_back(c.get());
    for (auto& ch : comps)
      if (Component* c = ch.get()) RefreshComponent(*c);
  }
}

void Runtime::QueueDestroy(GameObject& o) {
  auto mark = [](auto& self, GameObject& g) -> void {
    g.pendingDestroy_ = true;
    for (Transform* t : g.transform().children()) self(self, t->gameObject());
  };
  mark(mark, o);
  // The whole subtree is marked at once, but only its root is queued, since DestroyNow collects
  // the descendants itself.
  destroyObjects_.emplace_back(o);
}

void Runtime::QueueDestroy(Component& c) {
  // Hides the component from LiveComponents and RefreshComponent right away; live_ stays set so
  // that DestroyComponentNow still sends OnDisable.
  c.removed_ = true;
  destroyComponents_.emplace_back(c);
}

void Runtime::DestroyComponentNow(Component& c) {
  c.removed_ = true;
  if (c.live_) {
    c.live_ = false;
    Invoke(c, "OnDisable", [&c] { c.OnDisable(); });
  }
  if (c.awoken_) Invoke(c, "OnDestroy", [&c] { c.OnDestroy(); });
  StopRoutinesOf(c);
  if (!c.attached()) return;
  auto& list = c.gameObject().components_;
  ++GameObject::componentsEpoch_;
  // Erasing the owning pointer deletes c, so this has to be the last step that touches it.
  std::erase_if(list, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Runtime::DestroyNow(GameObject& o) {
  std::vector<GameObject*> subtree;
  auto collect = [&](auto& self, GameObject& g) -> void {
    subtree.push_back(&g);
    for (Transform* t : g.transform().children()) self(self, t->gameObject());
  };
  collect(collect, o);
  for (GameObject* g : subtree) g->pendingDestroy_ = true;

  // Callbacks first, while the whole tree still exists.
  for (GameObject* g : subtree)
    for (auto& c : g->components_)
      if (c->live_) {
        c->live_ = false;
        Invoke(*c, "OnDisable", [&c] { c->OnDisable(); });
      }
  for (GameObject* g : subtree)
    for (auto& c : g->components_) {
      c->removed_ = true;
      if (c->awoken_) {
        // Cleared before the call so that OnDestroy can't be sent twice to the same component.
        c->awoken_ = false;
        Invoke(*c, "OnDestroy", [&c] { c->OnDestroy(); });
      }
      StopRoutinesOf(*c);
    }

  // Then the memory: handles turn null as each object goes.
  o.transform().DetachFromParent();
  for (GameObject* g : subtree) {
    g->transform_.children_.clear();
    g->transform_.parent_ = nullptr;
  }
  // The subtree may span several scenes; each scene's list is swept once, with a set lookup per
  // object.
  std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
  std::vector<Scene*> touched;
  for (GameObject* g : subtree)
    if (std::find(touched.begin(), touched.end(), &g->scene()) == touched.end()) touched.push_back(&g->scene());
  for (Scene* s : touched)
    std::erase_if(s->objects_, [&](const std::unique_ptr<GameObject>& p) { return doomed.count(p.get()) > 0; });
}

void Runtime::FlushDestroys() {
  // OnDestroy may destroy more; a few rounds settle it.
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    // Destroys requested by callbacks land in the emptied queues and wait for the next round.
    // After 16 rounds the rest stays queued for a later flush, so an endless chain can't hang the
    // frame.
    auto comps = std::move(destroyComponents_);
    auto objects = std::move(destroyObjects_);
    destroyComponents_.clear();
    destroyObjects_.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) DestroyComponentNow(*c);
    for (auto& h : objects)
      if (GameObject* g = h.get()) DestroyNow(*g);
  }
}

void Runtime::LogFailure(Component& c, const char* what, const char* message) {
  // The object's name is read only while the component is attached; otherwise the type name stands
  // alone.
  std::string who = c.attached() ? c.TypeName() + " on '" + c.name() + "'" : c.TypeName();
  Log::Error(std::string(what) + " of " + who + " failed: " + message);
}

}  // namespace engine
