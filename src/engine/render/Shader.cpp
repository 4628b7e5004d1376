#include "engine/render/Shader.h"

#include <deque>

namespace engine {
namespace {
std::deque<Shader*>& Table() {
  // Shaders live for the program (materials point at them); built-ins first.
  static std::deque<Shader*> t;
  return t;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
  if (Table().empty()) {
    for (const char* n : {"UI/Default", "UI/Default Font", "Sprites/Default", "Unlit/Texture", "Unlit/Transparent",
                          "Unlit/Color", "Standard", "Particles/Standard Unlit"})
      Register(n);
  }
  for (Shader* s : Table())
    if (s->name_ == name) return s;
  return nullptr;
}

const Shader& Shader::Register(const std::string& name) {
  for (Shader* s : Table())
    if (s->name_ == name) return *s;
  Table().push_back(new Shader(name));  // never freed: materials keep pointers for the program's life
  return *Table().back();
}

}  // namespace engine
