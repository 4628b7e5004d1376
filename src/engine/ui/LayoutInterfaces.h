#pragma once
// The layout protocol. Elements report min / preferred / flexible sizes (a negative value means "no
// opinion"; the highest layoutPriority among an object's elements wins); controllers (layout groups,
// content size fitters) set rectangles from them, horizontally first, then vertically.
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What a layout result is computed from, word by word, so the layout pass can tell an unchanged frame
// from a changed one without measuring anything. Compared exactly (strings enter as their hash and length).
class LayoutFingerprint {
 public:
  void Clear() { words_.clear(); }
  void Add(std::uint64_t v) { words_.push_back(v); }
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void Add(bool v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  void Add(double v) { Add(std::bit_cast<std::uint64_t>(v)); }
  // Two floats in one word (sizes, anchors).
  void Add(float a, float b) {
    Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(a)) << 32 | std::bit_cast<std::uint32_t>(b));
  }
  void Add(const std::string& s) {
    Add(static_cast<std::uint64_t>(std::hash<std::string>{}(s)));
    Add(static_cast<std::uint64_t>(s.size()));
  }
  bool operator==(const LayoutFingerprint&) const = default;
  void swap(LayoutFingerprint& o) noexcept { words_.swap(o.words_); }

 private:
  std::vector<std::uint64_t> words_;
};

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
  // Everything the sizes above are computed from. By default the sizes themselves; an element whose
  // sizes cost a measurement (text) adds its inputs instead.
  virtual void AddLayoutInputs(LayoutFingerprint& out) const {
    out.Add(layoutPriority());
    out.Add(minWidth(), minHeight());
    out.Add(preferredWidth(), preferredHeight());
    out.Add(flexibleWidth(), flexibleHeight());
  }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Children that a layout group leaves alone.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
