#pragma once
// Pictures the renderer can draw: the base of Texture2D (pixels kept in memory) and RenderTexture
// (a target the renderer draws cameras into). Textures are assets, shared by shared_ptr; the
// renderer keeps its GPU copy keyed by id() and re-uploads when version() changes.
#include <cstdint>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };

class Texture {
 public:
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  FilterMode filterMode() const { return filter_; }
  void set_filterMode(FilterMode f) { filter_ = f; }
  // Unique for the run; never reused.
  uint64_t id() const { return id_; }
  // Bumped each time the content changes.
  uint64_t version() const { return version_; }

 protected:
  Texture(int w, int h);
  void Touch() { ++version_; }
  int width_ = 0;
  int height_ = 0;

 private:
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace engine
