/*
 * Resolves sprite names against one process-wide state. Find tries registered entries, then the
 * cache, then resolvers and folders, and stores what the last two gave. Adding a resolver or a new
 * folder empties the cache, because an earlier miss might now be found.
 */
#include "engine/render/SpriteCatalog.h"

#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct CatalogState {
  std::unordered_map<std::string, SpriteInfo> registered;
  // An empty optional records a miss, so an unknown name does not probe the disk at each lookup.
  std::unordered_map<std::string, std::optional<SpriteInfo>> cache;
  std::vector<std::pair<std::string, SpriteCatalog::Resolver>> resolvers;
  std::vector<std::string> folders;
};
CatalogState& State() {
  static CatalogState s;  // the catalog of the process; Clear() resets what tests add
  return s;
}
}  // namespace

void SpriteCatalog::Register(const std::string& name, SpriteInfo info) {
  // An entry without a rectangle is taken to fill its whole picture from the corner.
  if (info.textureRect.width == 0 && info.textureRect.height == 0)
    info.textureRect = {0, 0, static_cast<float>(info.width), static_cast<float>(info.height)};
  State().registered[name] = std::move(info);
  State().cache.erase(name);
}

// The pointer leads into one of the maps: use it at once, since Clear() or a new resolver or
// folder destroys the entry behind it.
const SpriteInfo* SpriteCatalog::Find(const std::string& name) {
  CatalogState& s = State();
  if (auto it = s.registered.find(name); it != s.registered.end()) return &it->second;
  if (auto it = s.cache.find(name); it != s.cache.end()) return it->second ? &*it->second : nullptr;
  std::optional<SpriteInfo> found;
  for (auto& [key, r] : s.resolvers) {
    // Made afresh for each resolver, so values written by one that then returns false do not leak
    // into the next.
    SpriteInfo info;
    if (r && r(name, info)) {
      found = std::move(info);
      break;
    }
  }
  if (!found) {
    for (const std::string& dir : s.folders) {
      std::string path = dir + "/" + name + ".png";
      int w = 0, h = 0;
      if (ReadPngSize(path, w, h)) {
        SpriteInfo info;
        info.width = w;
        info.height = h;
        info.texture = path;
        info.textureRect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        found = std::move(info);
        break;
      }
    }
  }
  auto& slot = s.cache[name];
  slot = std::move(found);
  return slot ? &*slot : nullptr;
}

void SpriteCatalog::AddResolver(std::string key, Resolver r) {
  for (auto& [k, existing] : State().resolvers)
    if (k == key) {
      existing = std::move(r);
      State().cache.clear();
      return;
    }
  State().resolvers.emplace_back(std::move(key), std::move(r));
  State().cache.clear();
}

void SpriteCatalog::AddSearchFolder(const std::string& dir) {
  for (const std::string& d : State().folders)
    if (d == dir) return;
  State().folders.push_back(dir);
  State().cache.clear();
}

void SpriteCatalog::Clear() {
  State().registered.clear();
  State().cache.clear();
}

bool SpriteCatalog::ReadPngSize(const std::string& path, int& width, int& height) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Signature (8 bytes), chunk length (4), "IHDR" (4), then width at offset 16 and height at 20,
  // both big-endian: 00 00 01 00 reads as 256.
  unsigned char h[24];
  if (!in.read(reinterpret_cast<char*>(h), sizeof(h))) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (h[i] != sig[i]) return false;
  if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return false;
  auto be32 = [&](int o) {
    return (static_cast<uint32_t>(h[o]) << 24) | (static_cast<uint32_t>(h[o + 1]) << 16) |
           (static_cast<uint32_t>(h[o + 2]) << 8) | static_cast<uint32_t>(h[o + 3]);
  };
  uint32_t w = be32(16), hh = be32(20);
  // The outputs are written after this last check, so a failure leaves the caller's values alone.
  if (w == 0 || hh == 0 || w > 65535 || hh > 65535) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(hh);
  return true;
}

}  // namespace engine
