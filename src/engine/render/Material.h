#pragma once
// Materials: a shader plus named parameters (floats, vectors, colours, textures by name) that drivers
// write and the renderer reads. Shared by std::shared_ptr: a renderer's shared material is the same
// object for every user; Renderer::material() makes the renderer its own copy on first use.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class Shader;
class Texture;

class Material {
 public:
  explicit Material(const Shader& shader);
  // A copy with the same shader and values, named "<name> (Instance)" as engine copies are.
  Material(const Material& other);
  Material& operator=(const Material&) = default;

  // Null (and nothing logged) when the shader name is unknown; callers log their own message.
  static std::shared_ptr<Material> Create(const std::string& shaderName);

  std::string name;
  int renderQueue = -1;  // -1: the shader's own

  const Shader& shader() const { return *shader_; }
  void set_shader(const Shader& s) { shader_ = &s; }

  void SetFloat(const std::string& prop, float v) { floats_[prop] = v; }
  float GetFloat(const std::string& prop) const;
  void SetInt(const std::string& prop, int v) { SetFloat(prop, static_cast<float>(v)); }
  int GetInt(const std::string& prop) const { return static_cast<int>(GetFloat(prop)); }
  void SetVector(const std::string& prop, Vector4 v) { vectors_[prop] = v; }
  Vector4 GetVector(const std::string& prop) const;
  void SetColor(const std::string& prop, Color c) { colors_[prop] = c; }
  Color GetColor(const std::string& prop) const;
  void SetTexture(const std::string& prop, std::string textureName) { textures_[prop] = std::move(textureName); }
  std::string GetTexture(const std::string& prop) const;
  // A texture object (a render texture a camera draws into) under the property; null when none.
  void SetTexture(const std::string& prop, std::shared_ptr<Texture> texture) { textureObjects_[prop] = std::move(texture); }
  std::shared_ptr<Texture> GetTextureObject(const std::string& prop) const;
  bool HasProperty(const std::string& prop) const;

  // "_Color", white until set.
  Color color() const { return HasColor("_Color") ? GetColor("_Color") : Color::white(); }
  void set_color(Color c) { SetColor("_Color", c); }

  const std::map<std::string, float>& floats() const { return floats_; }
  const std::map<std::string, Vector4>& vectors() const { return vectors_; }
  const std::map<std::string, Color>& colors() const { return colors_; }

  // Named materials for layout fields ("material": "BtnHightLIght"): registered ones first, then the
  // resolver (the asset layer's). Null for unknown names.
  static void Register(const std::string& name, std::shared_ptr<Material> m);
  using Resolver = std::function<std::shared_ptr<Material>(const std::string& name)>;
  static void SetResolver(Resolver r);
  static std::shared_ptr<Material> Find(const std::string& name);
  static void ClearRegistered();
  // The material mesh renderers start with, as the original engine's default one: "Default-Material",
  // "_Color" white, one object shared by every mesh renderer until the engine resets.
  static const std::shared_ptr<Material>& DefaultMesh();

 private:
  bool HasColor(const std::string& p) const { return colors_.count(p) != 0; }
  const Shader* shader_;
  std::map<std::string, float> floats_;
  std::map<std::string, Vector4> vectors_;
  std::map<std::string, Color> colors_;
  std::map<std::string, std::string> textures_;
  std::map<std::string, std::shared_ptr<Texture>> textureObjects_;
};

// Layouts store a material as its name.
void VisitCustomField(FieldVisitor& v, const char* name, std::shared_ptr<Material>& m);

}  // namespace engine
