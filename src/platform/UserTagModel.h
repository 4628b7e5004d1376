#pragma once
#include <memory>
#include <string>

#include "core/BaseModel.h"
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

  std::shared_ptr<UserTagVO> userTagVO;
};
