#pragma once
// The mail box's saved record ("USER_MAIL"): the ids of claimed mails in claim order, the activity mails
// made on this device (oldest first, at most 10) and the server mails claimed here whose claim the
// server has not answered yet (sent again after each login; a record without the member reads as none).
#include <cstdint>
#include <vector>

#include "activities/IMailVO.h"
#include "core/BaseVO.h"

class UserMailVO : public Orv::BaseVO {
 public:
  std::vector<int64_t> completeMail_mailIdArray;
  std::vector<IMailVO> iMailVOList_Activity;
  std::vector<int64_t> pendingServerClaims;

  YELVO_FIELDS(UserMailVO, Orv::BaseVO, completeMail_mailIdArray, iMailVOList_Activity, pendingServerClaims)
};
