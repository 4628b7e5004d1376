#pragma once

// A row that RandomHelper::GetRandomList can draw: its weight (the integer part sets its window).
class IRandomObject {
 public:
  virtual ~IRandomObject() = default;
  virtual float Weight() const = 0;
};
