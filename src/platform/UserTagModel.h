#pragma once
#include <memory>
#include <string>

#include "core/BaseModel.h"
#include "core/CallTrace.h"
#include "platform/UserTagVO.h"

// The model of the player's segmentation tags. For now it holds the tag record (absent until it is
// set; the model's own start-up comes with its feature) and notes its start-up in Orv::CallTrace
// ("UserTagModel.InitModel").
class UserTagModel : public Orv::BaseModel {
 public:
  void InitModel() override;

  // The effective tag: the switched tag, unless that is "natural" or empty, then the source tag.
  std::string GetUserTag() const;
  // Once per player, derives the source tag from the attribution data; for now it notes itself in
  // Orv::CallTrace ("UserTagModel.setOneLinkUserTag") until the attribution data comes.
  void setOneLinkUserTag();
  // The touch and pass-speed tags; noted in Orv::CallTrace ("UserTagModel.AddTag(<type>)",
  // "UserTagModel.AddTag_PassStage(<fast>,<count>)") until the tags are computed.
  void AddTag(int touchType) { Orv::CallTrace::Record("UserTagModel.AddTag(" + std::to_string(touchType) + ")"); }
  void AddTag_PassStage(bool isFastPassLevel, bool addPassStageNum) {
    Orv::CallTrace::Record(std::string("UserTagModel.AddTag_PassStage(") + (isFastPassLevel ? "True" : "False") + "," +
                           (addPassStageNum ? "True" : "False") + ")");
  }

  std::shared_ptr<UserTagVO> userTagVO;
 public:
  // What the login reply gives the player tags (purchase amount, segmentation tags, level-pass
  // counts); until the tags come they are noted in Orv::CallTrace ("UserTagModel.<operation>").
  void AddTagAmount(const std::string& replyJson) { (void)replyJson; Orv::CallTrace::Record("UserTagModel.AddTagAmount"); }
  void LogicCheckUserTag(const std::string& replyJson) {
    (void)replyJson;
    Orv::CallTrace::Record("UserTagModel.LogicCheckUserTag");
  }
  void SyncPassStageTagPassStageNum() { Orv::CallTrace::Record("UserTagModel.SyncPassStageTagPassStageNum"); }
};
