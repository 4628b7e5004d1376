/*
 * Opens the chat of the current task and holds the story until the chat closes. One listener,
 * shared by all triggers, removes itself and resumes the story.
 */
#include <memory>

#include "core/EventManager.h"
#include "core/UserEventType.h"
#include "story/VxStoryManager.h"
#include "story/events/StoryItemInit.h"
#include "story/events/TownAndScreenEvents.h"
#include "tasks/msgstory/MsgStoryViewLogic.h"
#include "ui/ViewManager.h"

namespace {

const Orv::EventListener& ChatClosed() {
  static const Orv::EventListener listener = Orv::EventListener::Forever(
      [](int, const engine::EventData&) {
        Orv::EventManager::Instance().RemoveEventListener(UserEventType::MSG_EXIT_EVENT, ChatClosed());
        StoryItemInit::ResumeStory();
      },
      "VxOpenMsgEvent.ChatClosed");
  return listener;
}

}  // namespace

void VxOpenMsgEvent::Trigger() {
  StoryItemInit::PauseStory();
  auto data = std::make_shared<MsgStoryViewData>();
  data->TaskID = VxStoryManager::Instance().curTaskID;
  // Removing first keeps a repeated trigger from registering the shared listener twice, which
  // would resume the story twice for one close.
  Orv::EventManager::Instance().RemoveEventListener(UserEventType::MSG_EXIT_EVENT, ChatClosed());
  Orv::EventManager::Instance().AddEventListener(UserEventType::MSG_EXIT_EVENT, ChatClosed());
  // No close event can be expected from a view that did not open, so the pause is undone here.
  if (!Orv::ViewManager::Instance().ShowView<MsgStoryViewLogic>(data, Orv::ViewManager::ViewLayer::POP, true)) {
    Orv::EventManager::Instance().RemoveEventListener(UserEventType::MSG_EXIT_EVENT, ChatClosed());
    StoryItemInit::ResumeStory();
  }
}
