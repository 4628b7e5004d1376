/*
 * Shows the text named by the opener's key and, on back, runs the opener's callback before closing
 * itself; absent data means an empty key.
 */
#include "sceneevents/NPCStoryTipsViewLogic.h"

#include "player/LocalizedLang.h"

void NPCStoryTipsViewLogic::OnEnter() {
  Data = GetViewData<NPCStoryTipsViewLogicData>();
  if (!Data) Data = std::make_shared<NPCStoryTipsViewLogicData>();
  LocalizedLang::SetUITextLocalization(lbTips.Get(), Data->tipsKey);
  LocalizedLang::SetUITextLocalization(lbBack.Get(), "NPCStory_Cookie_Back");
}

void NPCStoryTipsViewLogic::OnClickBack() {
  if (Data && Data->closeCall) Data->closeCall();
  CloseView();
}
