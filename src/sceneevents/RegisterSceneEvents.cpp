/*
 * Ties type names and method names, given as strings, to the C++ classes behind the scene event
 * and NPC story layouts, so that code holding only the names can reach them. Each statement names
 * one class and then chains its tap handlers, each a string beside a member pointer. The compiler
 * checks the pointers but not the strings, so renaming a method in C++ leaves its string as it
 * was. Nothing is opened or created here.
 */
#include "sceneevents/RegisterSceneEvents.h"

#include "sceneevents/BigEventIconUIViewLogic.h"
#include "sceneevents/BuffTipsViewLogic.h"
#include "sceneevents/NPCStoryAnswerViewLogic.h"
#include "sceneevents/NPCStoryDialogueViewLogic.h"
#include "sceneevents/NPCStoryEatViewLogic.h"
#include "sceneevents/NPCStoryTipsViewLogic.h"
#include "sceneevents/NPCStoryViewLogic.h"
#include "sceneevents/SceneEventBubbleLogic.h"
#include "sceneevents/SceneEventItemLogic.h"
#include "sceneevents/SceneEventStartViewLogic.h"
#include "sceneevents/SceneEventViewLogic.h"
#include "sceneevents/SceneSubEventItem2Logic.h"
#include "sceneevents/SceneSubEventItemLogic.h"
#include "sceneevents/SceneSubEventView2Logic.h"
#include "sceneevents/SceneSubEventViewLogic.h"
#include "ui/ViewRegistry.h"

namespace Orv {
void RegisterSceneEvents() {
  // This handler is reached by code as well: the bubble adds it to the button on Bubble_bg in
  // OnEnter and to the button of its task icon.
  RegisterView<SceneEventBubbleLogic>("SceneEventBubbleLogic").Method("OnEventIconClick", &SceneEventBubbleLogic::OnEventIconClick);
  RegisterView<SceneEventViewLogic>("SceneEventViewLogic")
      .Method("OnClickClose", &SceneEventViewLogic::OnClickClose)
      .Method("OnClickCosplay", &SceneEventViewLogic::OnClickCosplay)
      .Method("OnClickNpc", &SceneEventViewLogic::OnClickNpc)
      .Method("OnClickMap", &SceneEventViewLogic::OnClickMap);
  RegisterView<SceneEventStartViewLogic>("SceneEventStartViewLogic")
      .Method("OnClickClose", &SceneEventStartViewLogic::OnClickClose);
  RegisterView<BuffTipsViewLogic>("BuffTipsViewLogic").Method("OnClickClose", &BuffTipsViewLogic::OnClickClose);
  RegisterView<BigEventIconUIViewLogic>("BigEventIconUIViewLogic")
      .Method("OnClickEventIconBtn", &BigEventIconUIViewLogic::OnClickEventIconBtn);
  // Handler names such as OnClickClose recur throughout the list. Each belongs to the RegisterView
  // call that starts its chain, so a line moved into another chain would no longer fit the class.
  RegisterView<SceneSubEventView2Logic>("SceneSubEventView2Logic")
      .Method("OnClickSubEvent", &SceneSubEventView2Logic::OnClickSubEvent)
      .Method("OnClickGift", &SceneSubEventView2Logic::OnClickGift)
      .Method("OnClickClose", &SceneSubEventView2Logic::OnClickClose);
  RegisterView<SceneSubEventViewLogic>("SceneSubEventViewLogic")
      .Method("OnClickSubEvent", &SceneSubEventViewLogic::OnClickSubEvent)
      .Method("OnClickClose", &SceneSubEventViewLogic::OnClickClose);
  RegisterView<SceneSubEventItemLogic>("SceneSubEventItemLogic")
      .Method("OnClickSelectSubEvent", &SceneSubEventItemLogic::OnClickSelectSubEvent);
  // The pop-up and its four sub-views are registered one by one; registering the pop-up does not
  // cover the views it opens inside itself.
  RegisterView<NPCStoryViewLogic>("NPCStoryViewLogic")
      .Method("OnClickDialogue", &NPCStoryViewLogic::OnClickDialogue)
      .Method("OnClickEat", &NPCStoryViewLogic::OnClickEat)
      .Method("OnClickAnswer", &NPCStoryViewLogic::OnClickAnswer)
      .Method("OnClickClose", &NPCStoryViewLogic::OnClickClose);
  RegisterView<NPCStoryTipsViewLogic>("NPCStoryTipsViewLogic").Method("OnClickBack", &NPCStoryTipsViewLogic::OnClickBack);
  RegisterView<NPCStoryDialogueViewLogic>("NPCStoryDialogueViewLogic")
      .Method("OnClickNext", &NPCStoryDialogueViewLogic::OnClickNext)
      .Method("OnClickClose", &NPCStoryDialogueViewLogic::OnClickClose);
  RegisterView<NPCStoryEatViewLogic>("NPCStoryEatViewLogic")
      .Method("OnClickCookie", &NPCStoryEatViewLogic::OnClickCookie)
      .Method("OnClickBack", &NPCStoryEatViewLogic::OnClickBack)
      .Method("OnClickClose", &NPCStoryEatViewLogic::OnClickClose);
  RegisterView<NPCStoryAnswerViewLogic>("NPCStoryAnswerViewLogic")
      .Method("OnClickAnswer", &NPCStoryAnswerViewLogic::OnClickAnswer)
      .Method("OnClickClose", &NPCStoryAnswerViewLogic::OnClickClose);
  // These two entries go through the engine's RegisterComponent instead of RegisterView.
  // SceneEventItemLogic, for one, is handed its parent view in init and borrows it to load sprites
  // and to close the list.
  engine::RegisterComponent<SceneEventItemLogic>("SceneEventItemLogic")
      .Method("OnClickStarNow", &SceneEventItemLogic::OnClickStarNow)
      .Method("OnClickVideo", &SceneEventItemLogic::OnClickVideo)
      .Method("OnClickRequires", &SceneEventItemLogic::OnClickRequires);
  engine::RegisterComponent<SceneSubEventItem2Logic>("SceneSubEventItem2Logic")
      .Method("OnClickSelectSubEvent", &SceneSubEventItem2Logic::OnClickSelectSubEvent);
}
}  // namespace Orv
