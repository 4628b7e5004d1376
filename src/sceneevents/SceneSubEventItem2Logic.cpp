/*
 * Fills one list cell from its row data and keeps the frame and done mark in step with the screen
 * that owns the list. Init fixes the cell's position first and then draws; afterwards the screen
 * calls UpdateSelectFrame alone, which rereads the screen's indices without refilling the cell.
 * Taps travel back to the screen as that position.
 */
#include "sceneevents/SceneSubEventItem2Logic.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/SubEventScreenParts.h"

void SceneSubEventItem2Logic::Init() {
  const SubEventItem2Data& d = data();
  set_enabled(true);
  // The leading spacer takes index 0, so index 1 becomes position 0 of the screen's
  // SubEventVOList.
  subEventId = d.index - 1;
  if (engine::RectTransform* r = gameObject().rectTransform()) r->set_sizeDelta(d.size);
  const bool spacer = d.isFristItem || d.isLastItem || !d.subEventData;
  SubEventScreen::ShowCell(d.parentLogic.Get(), line.Get(), Icon.Get(), spacer ? nullptr : d.subEventData.get());
  UpdateSelectFrame();
}

void SceneSubEventItem2Logic::UpdateSelectFrame() {
  SceneSubEventView2Logic* screen = data().parentLogic.Get();
  const bool spacer = data().isFristItem || data().isLastItem;
  if (engine::Image* f = frame.Get()) f->gameObject().SetActive(!spacer && screen && subEventId == screen->selectSubEventIndex);
  if (engine::Image* d = done.Get()) d->gameObject().SetActive(!spacer && screen && subEventId == screen->finishedSubEventIndex);
}

void SceneSubEventItem2Logic::OnClickSelectSubEvent() {
  if (data().isFristItem || data().isLastItem) {
    engine::Debug::Log("SceneSubEventItem2Logic: a spacer cell was tapped");
    return;
  }
  if (SceneSubEventView2Logic* screen = data().parentLogic.Get()) screen->OnClickSelectSubEvent(subEventId);
}
