/*
 * Stores a material's values in one map per value type, keyed by property name, and finds shared
 * materials by name. Getters return a neutral value instead of failing when a property was not
 * set. Named lookup goes through a single process-wide registry: its table first, then the
 * resolver if one is set. Reading a material field from a layout ends in that same lookup.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <functional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {
struct Named {
  std::unordered_map<std::string, std::shared_ptr<Material>> table;
  Material::Resolver resolver;
  std::shared_ptr<Material> defaultMesh;
};
Named& Registry() {
  static Named n;  // materials known by name; the engine reset clears the registered ones
  return n;
}
}  // namespace

// Only the shader's address is kept, so the shader must outlive the material and its copies.
Material::Material(const Shader& shader) : name(shader.name()), shader_(&shader) {}

// The value maps are duplicated, but texture objects stay shared with the source. Copying a copy
// adds the suffix again, while assignment takes the name unchanged.
Material::Material(const Material& o)
    : name(o.name + " (Instance)"),
      renderQueue(o.renderQueue),
      shader_(o.shader_),
      floats_(o.floats_),
      vectors_(o.vectors_),
      colors_(o.colors_),
      textures_(o.textures_),
      textureObjects_(o.textureObjects_) {}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
  const Shader* s = Shader::Find(shaderName);
  if (!s) return nullptr;
  return std::make_shared<Material>(*s);
}

float Material::GetFloat(const std::string& p) const {
  auto it = floats_.find(p);
  return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& p) const {
  // Vectors win over colours here and GetColor asks in the opposite order, so a property set both
  // ways can give each getter a different value. Set only as a colour, it comes back with r, g, b,
  // a as x, y, z, w.
  if (auto it = vectors_.find(p); it != vectors_.end()) return it->second;
  if (auto it = colors_.find(p); it != colors_.end()) return {it->second.r, it->second.g, it->second.b, it->second.a};
  return {};
}

Color Material::GetColor(const std::string& p) const {
  if (auto it = colors_.find(p); it != colors_.end()) return it->second;
  if (auto it = vectors_.find(p); it != vectors_.end()) return {it->second.x, it->second.y, it->second.z, it->second.w};
  return Color::clear();
}

std::string Material::GetTexture(const std::string& p) const {
  auto it = textures_.find(p);
  return it == textures_.end() ? std::string() : it->second;
}

// Texture names and texture objects live in separate maps, so setting one leaves the other in
// place under the same property.
std::shared_ptr<Texture> Material::GetTextureObject(const std::string& p) const {
  auto it = textureObjects_.find(p);
  return it == textureObjects_.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& p) const {
  return floats_.count(p) || vectors_.count(p) || colors_.count(p) || textures_.count(p) || textureObjects_.count(p);
}

void Material::Register(const std::string& name, std::shared_ptr<Material> m) { Registry().table[name] = std::move(m); }

void Material::SetResolver(Resolver r) { Registry().resolver = std::move(r); }

std::shared_ptr<Material> Material::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto it = Registry().table.find(name); it != Registry().table.end()) return it->second;
  // The resolver's result is not put in the table, so the resolver is asked again on the next
  // lookup of that name.
  if (Registry().resolver) return Registry().resolver(name);
  return nullptr;
}

// The resolver survives the clearing, and materials still held elsewhere live on.
void Material::ClearRegistered() {
  Registry().table.clear();
  Registry().defaultMesh.reset();
}

const std::shared_ptr<Material>& Material::DefaultMesh() {
  // This refers to the registry's own slot, so the assignment below fills it for later callers. A
  // reference a caller kept reads null after ClearRegistered until this runs again.
  std::shared_ptr<Material>& m = Registry().defaultMesh;
  if (!m) {
    m = std::make_shared<Material>(*Shader::Find("Standard"));
    m->name = "Default-Material";
    m->set_color(Color::white());
  }
  return m;
}

void VisitCustomField(FieldVisitor& v, const char* name, std::shared_ptr<Material>& m) {
  std::string before = m ? m->name : std::string();
  std::string n = before;
  v.Field(name, n);
  // An unchanged name leaves the pointer alone, so a material that Find does not know, such as an
  // instance copy, is not lost when the visitor only reads the field.
  if (n == before) return;
  if (n.empty()) {
    m.reset();
    return;
  }
  m = Material::Find(n);
  if (!m) Debug::LogError("Unknown material '" + n + "' for field '" + name + "'");
}

}  // namespace engine
