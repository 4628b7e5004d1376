/*
 * Works out a mail's time window, its task condition and its rewards from the plain fields of its
 * record. Both window methods build on StartStamp, so they agree on which start texts are usable.
 * The rewards are parsed on demand and stay in rewardList until resetRewardData empties it.
 */
#include "activities/IMailVO.h"

#include <algorithm>

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/text/Strings.h"
#include "tasks/taskline/TownTaskManager.h"

namespace {
int32_t MailTextInt(const std::string& text) {
  int32_t value = 0;
  engine::Strings::TryParse(text, value);
  return value;
}
}  // namespace

bool IMailVO::StartStamp(int64_t& out) const {
  if (StartTime.size() != 14) return false;
  // The year takes four characters and the other fields two each, so "093000" from position 8 on
  // gives 9, 30 and 0.
  auto part = [this](size_t at, size_t n) { return MailTextInt(StartTime.substr(at, n)); };
  out = Orv::TimeManager::GetTimeStampByHourMinuteSecond(part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2),
                                                         part(12, 2));
  return true;
}

bool IMailVO::isTimeOK() const {
  int64_t start = 0;
  if (!StartStamp(start)) return false;
  const int64_t now = Orv::TimeManager::GetTimeStamp(true);
  // Both ends count as inside the window. Three days add 259200 seconds; the default of -1 puts
  // the end before the start, so the window never opens. The cast keeps long durations from
  // overflowing 32 bits.
  return start <= now && now <= start + static_cast<int64_t>(DurationTime) * 86400;
}

int64_t IMailVO::getEndTimeStamp() const {
  int64_t start = 0;
  if (!StartStamp(start)) return -1;
  return start + static_cast<int64_t>(DurationTime) * 86400;
}

bool IMailVO::isTaskCompleted() const {
  const auto done = TownTaskManager::Instance().GetAllCompleteTaskIdList();
  return std::find(done.begin(), done.end(), TriggerTaskID) != done.end();
}

const std::vector<AMoreRewardData>& IMailVO::getRewardList() {
  // A filled list is returned as it is, so a change to RewardObtain shows only after
  // resetRewardData.
  if (!rewardList.empty() || RewardObtain.size() < 3) return rewardList;
  for (const std::string& entry : engine::Strings::Split(RewardObtain, '|')) {
    const auto fields = engine::Strings::Split(entry, ';');
    // An entry without kind, id and count cannot be paid; it is left out rather than read as zeros.
    if (fields.size() < 3) {
      engine::Debug::LogError("IMailVO: mail " + std::to_string(MailID) + " has a reward entry without kind;id;count, left out: \"" +
                              entry + "\"");
      continue;
    }
    AMoreRewardData reward;
    reward.reward_Type = static_cast<EMoreRewardType>(MailTextInt(fields[0]));
    reward.reward_id = MailTextInt(fields[1]);
    // "1;2001;3" becomes kind 1, id 2001, count 3; fields after the third are ignored.
    reward.reward_num = MailTextInt(fields[2]);
    rewardList.push_back(reward);
  }
  return rewardList;
}
