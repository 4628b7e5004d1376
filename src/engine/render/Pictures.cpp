/*
 * Loads pictures by name and shares them through a map of weak pointers. Acquire and Adopt both
 * write to that map, and a request for a name still held elsewhere returns the same object. Holder
 * sits on top and goes back to Acquire only when its name changes or after a release.
 */
#include "engine/render/Pictures.h"

#include <map>

#include "engine/render/Texture2D.h"
#include "engine/store/Files.h"

namespace engine {
namespace {
// Weak: the registry only finds a picture that something holds; it never keeps one alive itself.
std::map<std::string, std::weak_ptr<Texture2D>>& Registry() {
  static std::map<std::string, std::weak_ptr<Texture2D>> pictures;
  return pictures;
}
}  // namespace

std::shared_ptr<Texture2D> Pictures::Acquire(const std::string& name) {
  if (name.empty()) return nullptr;
  auto& reg = Registry();
  if (auto it = reg.find(name); it != reg.end()) {
    // An expired entry falls through and is loaded afresh.
    if (auto live = it->second.lock()) return live;
  }
  std::shared_ptr<Texture2D> pic;
  if ((name.ends_with(".png") || name.ends_with(".jpg")) && Files::Exists(name)) pic = Texture2D::FromFile(name);
  // Also reached by a .png or .jpg name whose file was absent or did not load.
  if (!pic && Texture2D::Exists(name)) pic = Texture2D::Load(name);
  if (!pic) return nullptr;
  // Dead entries are swept when a new one is added, so names no longer in use do not pile up.
  std::erase_if(reg, [](const auto& kv) { return kv.second.expired(); });
  reg[name] = pic;
  return pic;
}

void Pictures::Adopt(const std::string& name, const std::shared_ptr<Texture2D>& picture) {
  if (name.empty() || !picture) return;
  auto& reg = Registry();
  std::erase_if(reg, [](const auto& kv) { return kv.second.expired(); });
  reg[name] = picture;
}

size_t Pictures::ResidentCount() {
  size_t n = 0;
  for (const auto& [name, pic] : Registry()) n += !pic.expired();
  return n;
}

bool Pictures::IsResident(const std::string& name) {
  auto it = Registry().find(name);
  return it != Registry().end() && !it->second.expired();
}

const std::shared_ptr<Texture2D>& Pictures::Holder::For(const std::string& name) {
  if (!looked_ || name != name_) {
    picture_.reset();  // first let go, so a replaced picture can be freed before the next one loads
    picture_ = Acquire(name);
    name_ = name;
    looked_ = true;
  }
  return picture_;
}

void Pictures::Holder::Release() {
  picture_.reset();
  name_.clear();
  // Makes the next For search again, even for a name that had no picture before.
  looked_ = false;
}

}  // namespace engine
