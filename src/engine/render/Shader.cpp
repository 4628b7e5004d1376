#include "engine/render/Shader.h"

#include <deque>

namespace engine {

std::deque<std::unique_ptr<Shader>>& Shader::Table() {
  // Shaders live for the program (materials point at them). The built-ins are in the table from the
  // first look-up or registration on, whichever comes first.
  static std::deque<std::unique_ptr<Shader>> t = [] {
    std::deque<std::unique_ptr<Shader>> d;
    for (const char* n : {"UI/Default", "UI/Default Font", "Sprites/Default", "Unlit/Texture", "Unlit/Transparent",
                          "Unlit/Color", "Standard", "Particles/Standard Unlit"})
      d.push_back(std::unique_ptr<Shader>(new Shader(n)));
    return d;
  }();
  return t;
}

const Shader* Shader::Find(std::string_view name) {
  for (const auto& s : Table())
    if (s->name_ == name) return s.get();
  return nullptr;
}

const Shader& Shader::Register(const std::string& name) {
  for (const auto& s : Table())
    if (s->name_ == name) return *s;
  Table().push_back(std::unique_ptr<Shader>(new Shader(name)));
  return *Table().back();
}

}  // namespace engine
