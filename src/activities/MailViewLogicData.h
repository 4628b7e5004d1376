#pragma once
// What the mail view opens on: the visible mails (it shows element 0) and where the home screen's play
// button is (kept for the reward flights; the view does not read it).
#include <vector>

#include "activities/IMailVO.h"
#include "engine/scene/MathTypes.h"
#include "ui/ViewData.h"

class MailViewLogicData : public Orv::ViewData {
 public:
  std::vector<IMailVO> mailVOList;
  engine::Vector3 playBtnPosition{};
};
