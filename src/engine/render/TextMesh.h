#pragma once
// A line of text drawn in the world (labels on town signs): centred on its object, fontSize pixels per
// em at characterSize 1 and 100 pixels per world unit, so its height is fontSize * characterSize / 100
// units. Drawn by the window renderer with the world's sprites, in the same sorting.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/MathTypes.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  std::string text;
  int fontSize = 32;
  float characterSize = 1;
  bool bold = true;
  Color color = Color::white();

  // World height of one line.
  float LineHeight() const { return static_cast<float>(fontSize) * characterSize / 100.0f; }
  // Centred on the object, as wide as the run the renderer draws in its face (FontLibrary).
  Bounds LocalBounds() const override;

  YELVO_FIELDS(TextMesh, Renderer, text, fontSize, characterSize, bold, color)
};

}  // namespace engine
