#pragma once
// Lazy singletons: `Singleton<T>::Instance()` creates T on first use; `Singletons::ResetAll()`
// destroys every live one in reverse creation order (tests call it between cases).
#include <functional>

namespace engine {

namespace Singletons {
// Registers a destroyer; called by Singleton<T> on creation.
void Track(void (*destroy)());
void ResetAll();
}  // namespace Singletons

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_ = new T();
      Singletons::Track(&Singleton<T>::Destroy);
    }
    return *instance_;
  }
  static T& GetInstance() { return Instance(); }
  static bool Exists() { return instance_ != nullptr; }
  static void Destroy() {
    T* p = instance_;
    instance_ = nullptr;
    delete p;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace engine
