#pragma once
// Shuffles, array builders, random vectors, hierarchy walks and debug printers
// shared by every game. The two shuffles differ on purpose: ShuffleArray may
// leave an element in place, Shuffle never does.
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/textures/Texture2D.h"
#include "game/services/Routines.h"

namespace engine {
class RectTransform;
}

namespace Lumora {

class Utils {
 public:
  using FloatMethod = Lumora::FloatMethod;

  static engine::Routine ActionRoutine(float wait, Action a) { return Routines::Do(wait, std::move(a)); }
  static engine::Routine ActionLoopRoutine(float duration, FloatMethod method) {
    return Routines::DoWhile(duration, std::move(method));
  }

  // Fisher-Yates: j from [0, i + 1), so any element may stay where it was.
  template <class T>
  static void ShuffleArray(std::vector<T>& arr) {
    for (int i = static_cast<int>(arr.size()) - 1; i >= 1; --i) {
      int j = engine::Random::Range(0, i + 1);
      std::swap(arr[static_cast<size_t>(i)], arr[static_cast<size_t>(j)]);
    }
  }
  // The same draws applied to both arrays, so pairs stay together. `arr2`
  // must be at least as long as `arr1`.
  template <class A, class B>
  static void ShuffleArray2(std::vector<A>& arr1, std::vector<B>& arr2) {
    for (int i = static_cast<int>(arr1.size()) - 1; i >= 1; --i) {
      int j = engine::Random::Range(0, i + 1);
      std::swap(arr1[static_cast<size_t>(i)], arr1[static_cast<size_t>(j)]);
      std::swap(arr2[static_cast<size_t>(i)], arr2[static_cast<size_t>(j)]);
    }
  }
  // Sattolo: k from [0, n), so every element leaves its place (one cycle).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n) {
      int k = engine::Random::Range(0, n);
      std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
  }

  static std::vector<int> IndexedArray(int length);
  static std::vector<int> ShuffledIndexArray(int length);
  static std::vector<int> PopulatedArray(int length, int value);
  static std::vector<engine::Color> ColoredArray(engine::Color color, int length);
  static std::vector<std::vector<int>> CopyArray2D(const std::vector<std::vector<int>>& m) { return m; }

  template <class T>
  static bool Contains(const std::vector<T>& arr, const T& item) {
    for (const T& e : arr)
      if (e == item) return true;
    return false;
  }
  static int ContainsInt(const std::vector<int>& arr, int item);

  static engine::Vector3 RandomVector3Unsigned(float range);
  // flag 0: x, y, z in [-range, range]; 1: x, y so drawn and z 0; other: zero, without drawing.
  static engine::Vector3 RandomVector3(float range, int flag = 0);
  static engine::Vector2 RandomVector2(int range);

  // The centre of an interface rectangle as a world point, through the main
  // camera (the origin without one): effects in the world sent to a place on
  // the interface.
  static engine::Vector3 UI2world(const engine::RectTransform& rt);
  // A new texture holding the pixels of the part of its picture a sprite shows.
  static std::unique_ptr<engine::Texture2D> GetSubtexture(const engine::Sprite& sprite);

  // True when the walk up reaches a root (whose own flag is not tested).
  static bool CheckActiveHerarchy(const engine::GameObject& object);
  static engine::GameObject* GetLastActive(const engine::GameObject& parent);
  static void ChangeLayerRecursive(engine::GameObject& object, int layer);

  template <class T>
  static std::string Stringify(const std::vector<std::vector<T>>& l) {
    std::ostringstream out;
    for (const auto& row : l) {
      for (const auto& e : row) out << ' ' << e;
      out << '\n';
    }
    engine::Log::Info(out.str());
    return out.str();
  }
  template <class T>
  static void printArray(const std::vector<T>& l) {
    std::ostringstream out;
    for (const auto& e : l) out << ' ' << e;
    engine::Log::Info(out.str());
  }
  template <class T>
  static void printList(const std::vector<T>& l) {
    printArray(l);
  }
};

}  // namespace Lumora
