/*
 * Draws one table cell from the row held in tableData and passes taps to the owning screen.
 * updateView sets the position before refreshing the frame, because UpdateSelectFrame, which the
 * screen also calls after a selection, compares that position with selectSubEventIndex.
 */
#include "sceneevents/SceneSubEventItemLogic.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "sceneevents/CookieSenceSubEvent.h"
#include "sceneevents/SubEventScreenParts.h"

// Null when tableData is empty or holds another row type; the callers treat that as a spacer, with
// no frame and no tap.
const SubEventItemData* SceneSubEventItemLogic::Row() const { return dynamic_cast<const SubEventItemData*>(tableData.get()); }

void SceneSubEventItemLogic::updateView(int index, const std::shared_ptr<Orv::TableCellData>&) {
  const SubEventItemData* d = Row();
  subEventId = index - 1;
  const bool spacer = !d || d->isFristItem || d->isLastItem || !d->subEventData;
  SubEventScreen::ShowCell(d ? d->parentLogic.Get() : nullptr, line.Get(), Icon.Get(),
                           spacer ? nullptr : d->subEventData.get());
  UpdateSelectFrame();
}

void SceneSubEventItemLogic::UpdateSelectFrame() {
  const SubEventItemData* d = Row();
  SceneSubEventViewLogic* screen = d ? d->parentLogic.Get() : nullptr;
  const bool spacer = !d || d->isFristItem || d->isLastItem;
  if (engine::Image* f = frame.Get()) f->gameObject().SetActive(!spacer && screen && subEventId == screen->selectSubEventIndex);
}

void SceneSubEventItemLogic::OnClickSelectSubEvent() {
  const SubEventItemData* d = Row();
  if (!d || d->isFristItem || d->isLastItem) {
    engine::Debug::Log("SceneSubEventItemLogic: a spacer cell was tapped");
    return;
  }
  if (SceneSubEventViewLogic* screen = d->parentLogic.Get()) screen->OnClickSelectSubEvent(subEventId);
}
