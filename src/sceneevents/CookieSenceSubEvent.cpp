/*
 * Answers what a live sub-event shows, letting the dish win over the table row and falling back to
 * an empty string or 0 when neither is set. The type comes from the row alone, so a dish never
 * changes it.
 */
#include "sceneevents/CookieSenceSubEvent.h"

#include "restaurant/ICookBookVO.h"
#include "sceneevents/ISceneSubEventVO.h"

std::string CookieSenceSubEvent::GetName() const {
  if (cookbookVo) return cookbookVo->EnName;
  return SubEventVo ? SubEventVo->name : std::string();
}

std::string CookieSenceSubEvent::GetIcon(bool view) const {
  // With a dish set, view makes no difference.
  if (cookbookVo) return cookbookVo->PicName;
  if (!SubEventVo) return {};
  return view ? SubEventVo->icon : SubEventVo->bubbleIcon;
}

int CookieSenceSubEvent::GetProsperity() const {
  if (cookbookVo) return cookbookVo->Prosperity;
  return SubEventVo ? SubEventVo->prosperity : 0;
}

int CookieSenceSubEvent::Type() const { return SubEventVo ? SubEventVo->type : 0; }
