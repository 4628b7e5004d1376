/*
 * Carries out three script commands through StoryDirector and registers them with the command
 * factory. Execute changes the live story and finishes the command in the same call, while the
 * Finish overrides touch just the character model. Commands without data, or run while the view or
 * model is absent, skip their effect.
 */
#include "story/legacy/LegacyStoryCmds.h"

#include "characters/CharacterModel.h"
#include "characters/CharacterViewLogic.h"
#include "core/ObjectManager.h"
#include "core/CmdFactory.h"
#include "story/commands/StoryCharacterCmds.h"
#include "story/commands/StoryDialogCmds.h"
#include "story/legacy/StoryDirector.h"

namespace Orv {

void RemoveCharacterCmd::Execute() {
  Command::Execute();
  if (CharacterViewLogic* view = StoryDirector::Instance().Character(); view && data) view->RemoveCharacter(data->chaId);
  FinishNow();
}

void RemoveCharacterCmd::Finish() {
  if (CharacterModel* model = ObjectManager::GetInstance().characterModel.get(); model && data)
    model->SetChaShowing(data->chaId, false);
}

void AddCharacterAICmd::Execute() {
  Command::Execute();
  if (data) StoryDirector::Instance().AddCharacterAI(data->chaId, data->aiId);
  FinishNow();
}

void AddCharacterAICmd::Finish() {
  if (CharacterModel* model = ObjectManager::GetInstance().characterModel.get(); model && data)
    model->SetChaAiId(data->chaId, data->aiId);
}

void EndStoryCmd::Execute() {
  Command::Execute();
  // The command is finished before EndStory runs, because the end callback called there may start
  // another script and replace the command tree this one belongs to.
  FinishNow();
  StoryDirector::Instance().EndStory();
}

void RegisterLegacyStoryCmds() {
  CmdFactory& factory = CmdFactory::Instance();
  // PlayScript calls this for each script; EndStoryCmd stands for the whole set, so later calls
  // return here.
  if (factory.IsRegistered("EndStoryCmd")) return;
  factory.Register<RemoveCharacterCmd>("RemoveCharacterCmd");
  factory.Register<AddCharacterAICmd>("AddCharacterAICmd");
  factory.Register<EndStoryCmd>("EndStoryCmd");
  RegisterStoryCharacterCmds();
  RegisterStoryDialogCmds();
}

}  // namespace Orv
