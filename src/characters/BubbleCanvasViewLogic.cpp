/*
 * Ensures one canvas, preferring the field's, then the object's own, and adding one last.
 */
#include "characters/BubbleCanvasViewLogic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void BubbleCanvasViewLogic::OnEnter() {
  if (m_canvas.Get()) return;
  engine::Canvas* canvas = gameObject().GetComponent<engine::Canvas>();
  m_canvas = canvas ? canvas : &gameObject().AddComponent<engine::Canvas>();
}
