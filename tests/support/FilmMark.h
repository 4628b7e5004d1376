#pragma once
// The film mark of a video button and its words: the mark's box lies inside the button's face, and the
// ink of each centred label (its preferred width about its box's middle) lies right of the mark and on
// the face.
#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yelvo::test {

inline void ExpectFilmMarkInsideFace(const engine::Vector3 (&film)[4], const engine::Vector3 (&face)[4]) {
  EXPECT_GE(film[0].x, face[0].x);
  EXPECT_GE(film[0].y, face[0].y);
  EXPECT_LE(film[2].y, face[2].y);
}

inline void ExpectWordsRightOfFilmMark(const engine::Text& t, const engine::Vector3 (&film)[4], const engine::Vector3 (&face)[4]) {
  engine::Vector3 w[4];
  t.rectTransform()->GetWorldCorners(w);
  const float scale = (w[2].x - w[0].x) / t.rectTransform()->rect().width;
  const float middle = (w[0].x + w[2].x) / 2, half = t.preferredWidth() * scale / 2;
  EXPECT_LE(film[2].x, middle - half) << "the film mark runs into the words";
  EXPECT_LE(middle + half, face[2].x) << "the words run off the button";
}

}  // namespace yelvo::test
