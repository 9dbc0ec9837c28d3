#pragma once
// Object lifetime and weak references. Every engine object carries a shared
// lifetime flag; a Handle reads it before giving out the pointer, so a handle to
// a destroyed object is simply null.
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

struct Lifetime {
  bool alive = true;
};

class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything that can be destroyed. Copies get a lifetime of their own.
class Object {
 public:
  Object() : life_(std::make_shared<Lifetime>()) { ++live_; }
  Object(const Object&) : life_(std::make_shared<Lifetime>()) { ++live_; }
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() {
    life_->alive = false;
    --live_;
  }

  // How many objects exist right now: what leak checks watch across scene loads.
  static std::int64_t LiveCount() { return live_.load(std::memory_order_relaxed); }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

 protected:
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<Lifetime> life_;
  static inline std::atomic<std::int64_t> live_{0};
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}                                      // NOLINT: a null handle reads like a null pointer
  Handle(T* p) : life_(p ? p->lifetime() : nullptr), ptr_(p) {}  // NOLINT
  Handle(T& r) : life_(r.lifetime()), ptr_(&r) {}                // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& o) : Handle(o.get()) {}  // NOLINT

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(get()));
  }

  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T& Deref() const {
    T* p = get();
    // Thrown so the frame loop can log it against the component and play on.
    if (!p) throw MissingReferenceError("dereferenced a null or destroyed handle");
    return *p;
  }
  std::shared_ptr<Lifetime> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
