#pragma once
// Shaders by name. The renderer decides what a shader means; the scene only needs to know which names
// exist (a material is made from one, and the game tests for its grey shader). The built-in names are
// always there; the game and the renderer register the rest.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
 public:
  const std::string& name() const { return name_; }
  // Null for a name that was never registered.
  static const Shader* Find(std::string_view name);
  static const Shader& Register(const std::string& name);

 private:
  static std::deque<std::unique_ptr<Shader>>& Table();
  explicit Shader(std::string n) : name_(std::move(n)) {}
  std::string name_;
};

}  // namespace engine
