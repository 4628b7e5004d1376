/*
 * Sizes a rectangle to the part of its texture seen through uvRect and draws that part as one
 * tinted quad.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!texture || !rt) return;
  rt->set_anchorMax(rt->anchorMin());
  // A texture 256 wide with uvRect.width 0.5 gives 128.
  rt->set_sizeDelta({static_cast<float>(texture->width) * uvRect.width, static_cast<float>(texture->height) * uvRect.height});
}

void RawImage::PopulateMesh(VertexHelper& vh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  AddRectQuad(vh, rt->rect(), color, uvRect);
}

}  // namespace engine
