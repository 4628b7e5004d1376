#pragma once
#include <memory>
#include <string>

class IRes;

class ResFactory {
 public:
  // A new resource object for an asset name already lower-cased by the loader, by its table entry's kind; null with a
  // warning for a name no table knows or for a sprite entry (sprites load through their holder).
  static std::shared_ptr<IRes> Create(const std::string& lowerName);
};
