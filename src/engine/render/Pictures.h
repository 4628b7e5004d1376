#pragma once
// The pictures sprites are drawn from, by the picture name a sprite's catalog entry gives (a file path
// ending in .png or .jpg, or a data-pack path without extension). A picture stays in memory exactly as
// long as something holds it: each Image and SpriteRenderer holds the picture of the sprite it draws
// (a Holder, filled when it is drawn and let go when its sprite changes or it is destroyed), so a town
// left behind gives its pictures back once its objects are gone, and nothing drawn can lose its pixels.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Texture2D;

class Pictures {
 public:
  // The picture of that name: the one in memory, else loaded now; null when there is none.
  static std::shared_ptr<Texture2D> Acquire(const std::string& name);
  // Makes a picture made in memory (a packed atlas, say) findable under that name while something holds
  // it; it replaces a resident picture of the same name for later lookups.
  static void Adopt(const std::string& name, const std::shared_ptr<Texture2D>& picture);
  // Pictures in memory (held by something).
  static size_t ResidentCount();
  // Whether the picture of that name is in memory.
  static bool IsResident(const std::string& name);

  // What a drawing component keeps: the picture of the name it last drew. A name with no picture is
  // remembered too, so a missing picture is looked for once per name, not once per frame.
  class Holder {
   public:
    const std::shared_ptr<Texture2D>& For(const std::string& name);
    void Release();

   private:
    std::string name_;
    bool looked_ = false;
    std::shared_ptr<Texture2D> picture_;
  };
};

}  // namespace engine
