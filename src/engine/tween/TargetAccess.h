#pragma once
// How tweens and clips reach the colour, opacity or text of components the tween library does not
// know (UI graphics, texts, canvas groups, renderers). Each type registers small accessors once
// (from its facility's Register function); look-ups go by the object's dynamic type, the most
// recently registered matching type first, so a subclass registered after its base wins.
#include <functional>
#include <string>
#include <typeindex>

#include "engine/scene/MathTypes.h"
#include "engine/scene/Object.h"

namespace engine::tween {

// What a colour target is, for operations that pick among them ("every graphic under a node").
enum class TargetKind { Graphic, Group, Renderer, Other };

struct ColorTarget {
  std::type_index type = typeid(void);
  TargetKind kind = TargetKind::Other;
  bool alphaOnly = false;  // a group's opacity: the colour's alpha is all there is
  bool (*is)(const Object&) = nullptr;
  std::function<Color(Object&)> get;
  std::function<void(Object&, Color)> set;
};

struct TextTarget {
  std::type_index type = typeid(void);
  bool (*is)(const Object&) = nullptr;
  std::function<std::string(Object&)> get;
  std::function<void(Object&, const std::string&)> set;
};

class TargetAccess {
 public:
  template <class T>
  static void RegisterColor(TargetKind kind, std::function<Color(T&)> get, std::function<void(T&, Color)> set) {
    ColorTarget c;
    c.type = typeid(T);
    c.kind = kind;
    c.is = &Is<T>;
    c.get = [get](Object& o) { return get(static_cast<T&>(o)); };
    c.set = [set](Object& o, Color v) { set(static_cast<T&>(o), v); };
    AddColor(std::move(c));
  }
  template <class T>
  static void RegisterAlpha(TargetKind kind, std::function<float(T&)> get, std::function<void(T&, float)> set) {
    ColorTarget c;
    c.type = typeid(T);
    c.kind = kind;
    c.alphaOnly = true;
    c.is = &Is<T>;
    c.get = [get](Object& o) { return Color(1, 1, 1, get(static_cast<T&>(o))); };
    c.set = [set](Object& o, Color v) { set(static_cast<T&>(o), v.a); };
    AddColor(std::move(c));
  }
  template <class T>
  static void RegisterText(std::function<std::string(T&)> get, std::function<void(T&, const std::string&)> set) {
    TextTarget t;
    t.type = typeid(T);
    t.is = &Is<T>;
    t.get = [get](Object& o) { return get(static_cast<T&>(o)); };
    t.set = [set](Object& o, const std::string& v) { set(static_cast<T&>(o), v); };
    AddText(std::move(t));
  }

  static const ColorTarget* FindColor(const Object& o);
  static const TextTarget* FindText(const Object& o);

  // Convenience reads and writes; false when the object's type has no accessor.
  static bool GetColor(Object& o, Color& out);
  static bool SetColor(Object& o, Color c);
  static bool GetAlpha(Object& o, float& out);
  static bool SetAlpha(Object& o, float a);

 private:
  template <class T>
  static bool Is(const Object& o) {
    return dynamic_cast<const T*>(&o) != nullptr;
  }
  static void AddColor(ColorTarget c);
  static void AddText(TextTarget t);
};

}  // namespace engine::tween
