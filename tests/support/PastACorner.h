#pragma once
// Where to look past a round button that stands in a panel's top-right corner: the directions from its
// centre to the right, up and towards the corner, for checks that the panel's face lies there.
#include <array>

namespace yelvo::test {

struct PastACorner {
  const char* where;
  float dx, dy;  // a unit direction
};

inline constexpr std::array<PastACorner, 3> kPastATopRightCorner{
    {{"right", 1, 0}, {"above", 0, 1}, {"towards the corner", 0.7071f, 0.7071f}}};

}  // namespace yelvo::test
