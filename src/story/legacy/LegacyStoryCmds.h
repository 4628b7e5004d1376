#pragma once
// The legacy player's character and end commands, read from script lines such as
// `RemoveCharacterCmd:{"chaId":7}`. Each finishes at once; their lasting effects are written into the
// saved character state by StoryDirector when its story ends.
#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"
#include "story/commands/GuideCmd.h"

namespace Orv {

struct RemoveCharacterData {
  int32_t chaId = -1;
  YELVO_RECORD(RemoveCharacterData, chaId)
};
struct AddCharacterAIData {
  int32_t chaId = -1;
  std::string aiId;
  YELVO_RECORD(AddCharacterAIData, chaId, aiId)
};

// Removes the character from the legacy player's character view. An early end only saves it as not
// shown (the script, not the command, is then finished).
class RemoveCharacterCmd : public GuideCmd<RemoveCharacterData> {
 public:
  void Execute() override;
  void Finish() override;
  int32_t ChaId() const { return data ? data->chaId : -1; }
};
// Gives the character an AI file through the legacy player; an early end only saves the AI id.
class AddCharacterAICmd : public GuideCmd<AddCharacterAIData> {
 public:
  void Execute() override;
  void Finish() override;
  int32_t ChaId() const { return data ? data->chaId : -1; }
  std::string AiId() const { return data ? data->aiId : std::string(); }
};
// Ends the legacy player's story.
class EndStoryCmd : public GuideCmdBase {
 public:
  void Execute() override;
};

// Registers the commands above and the other story commands with CmdFactory by their class names.
void RegisterLegacyStoryCmds();

}  // namespace Orv
