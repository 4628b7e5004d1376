#include "engine/render/Shader.h"

#include <deque>
#include <memory>

namespace engine {
namespace {
std::deque<std::unique_ptr<Shader>>& Table() {
  // Shaders live for the program (materials point at them); built-ins first.
  static std::deque<std::unique_ptr<Shader>> t;
  return t;
}
}  // namespace

const Shader* Shader::Find(std::string_view name) {
  if (Table().empty()) {
    for (const char* n : {"UI/Default", "UI/Default Font", "Sprites/Default", "Unlit/Texture", "Unlit/Transparent",
                          "Unlit/Color", "Standard", "Particles/Standard Unlit"})
      Register(n);
  }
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
