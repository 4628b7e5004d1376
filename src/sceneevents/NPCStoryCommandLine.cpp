/*
 * Keeps one run-wide record of the requested character and of whether its pop-up was opened. Start
 * fills the record, registers the town listener and enters the game; OnEnterTown then opens the
 * pop-up on the first entry where the model exists.
 */
#include "sceneevents/NPCStoryCommandLine.h"

#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "sceneevents/NPCStoryModel.h"
#include "sceneevents/NPCStoryViewLogicData.h"
#include "story/engine/StoryCommandLine.h"

namespace {
struct NpcStoryRun {
  int32_t characterId = 0;
  bool opened = false;
};
NpcStoryRun& NpcStoryRunState() {
  static NpcStoryRun run;  // one switch per process run
  return run;
}
}  // namespace

void NPCStoryCommandLine::Start(int32_t characterId) {
  NpcStoryRunState() = NpcStoryRun{characterId, false};
  // Registered before the game is entered, so that the first ENTER_TOWN is heard. The listener
  // stays for good; the opened flag is what stops later entries.
  Orv::EventManager::Instance().AddEventListener(
      UserEventType::ENTER_TOWN,
      Orv::EventListener::Forever([](int, const engine::EventData&) { NPCStoryCommandLine::OnEnterTown(); },
                                  "NPCStoryCommandLine.OnEnterTown"));
  StoryCommandLine::EnterGameWhenTitleIsReady();
}

void NPCStoryCommandLine::OnEnterTown() {
  NpcStoryRun& run = NpcStoryRunState();
  if (run.opened || run.characterId < 1) return;
  NPCStoryModel* model = ObjectManager::GetInstance().npcStoryModel.get();
  if (!model) return;
  // Marked only after the model was found, so an entry without one leaves the switch ready for the
  // next.
  run.opened = true;
  auto data = NPCStoryModel::_GetNPCStoryData();
  data->_characterID = run.characterId;
  // The data is set just around the call and cleared afterwards, so later openings do not pick up
  // this character.
  model->StoryViewData = data;
  engine::Debug::Log("NPCStoryCommandLine: the story pop-up of character " + std::to_string(run.characterId));
  model->ShowNPCStoryView(false);
  model->StoryViewData = nullptr;
}

bool NPCStoryCommandLine::Opened() { return NpcStoryRunState().opened; }
