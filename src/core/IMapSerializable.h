#pragma once

namespace Orv {

// A table that indexes its rows after loading.
class IMapSerializable {
 public:
  virtual ~IMapSerializable() = default;
  virtual void InitMap() = 0;
};

}  // namespace Orv
