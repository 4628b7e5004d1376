#pragma once
// What a resource object holds once loaded: one engine asset of any kind (a text asset, a picture, an
// audio clip, an atlas, a layout template, an opened bundle), typed at run time so that a loader can
// answer "the asset, if it is of the asked type".
//
// Layout templates live in the engine's scene runtime; the object refers to them by handle, so a
// template that the engine has already destroyed reads as none. A template read from a bundle belongs
// to this object (Unload destroys it); one from the built-in layouts belongs to the layout cache.
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}

class AssetObject {
 public:
  AssetObject() = default;

  template <class T>
  static AssetObject Of(std::shared_ptr<T> p) {
    AssetObject a;
    if (!p) return a;
    a.ptr_ = std::const_pointer_cast<std::remove_const_t<T>>(std::move(p));
    a.type_ = typeid(std::remove_const_t<T>);
    return a;
  }
  static AssetObject Template(engine::GameObject* tpl, bool owned);

  // The asset when it is a T (an engine::GameObject for templates); null otherwise.
  template <class T>
  T* As() const {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_same_v<U, engine::GameObject>) {
      return TemplateObject();
    } else {
      return type_ == std::type_index(typeid(U)) ? static_cast<U*>(ptr_.get()) : nullptr;
    }
  }
  template <class T>
  std::shared_ptr<T> Shared() const {
    using U = std::remove_const_t<T>;
    return type_ == std::type_index(typeid(U)) ? std::static_pointer_cast<U>(ptr_) : nullptr;
  }

  bool IsTemplate() const { return isTemplate_; }
  explicit operator bool() const { return ptr_ != nullptr || TemplateObject() != nullptr; }
  std::type_index type() const { return type_; }
  // Drops the reference; destroys a template this object owns.
  void Unload();

 private:
  engine::GameObject* TemplateObject() const;

  std::shared_ptr<void> ptr_;
  std::type_index type_ = std::type_index(typeid(void));
  engine::HandleBase template_;
  bool isTemplate_ = false;
  bool ownsTemplate_ = false;
};
