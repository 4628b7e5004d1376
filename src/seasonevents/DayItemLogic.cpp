#include "seasonevents/DayItemLogic.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/text/Strings.h"
#include "seasonevents/SignInModel.h"

std::shared_ptr<ISignInRewardVO> DayItemLogic::GetISignInRewardVOByRewardContent(const std::string& text) {
  const std::vector<std::string> parts = SignInModel::SplitContent(text, ',');
  if (parts.size() < 3) return nullptr;
  int32_t type = 0, id = 0, num = 0;
  if (!engine::Strings::TryParse(parts[0], type) || !engine::Strings::TryParse(parts[1], id) ||
      !engine::Strings::TryParse(parts[2], num))
    return nullptr;
  auto vo = std::make_shared<ISignInRewardVO>();
  vo->Type = static_cast<SignInRewardType>(type);
  vo->ID = id;
  vo->Num = num;
  return vo;
}

std::shared_ptr<ISignInRewardVO> DayItemLogic::RollTodayReward(const ISignInVO& row, SignInModel& model) {
  if (row.SignInState == SignInState::YES) return row.SignInReward;
  const std::string stored = model.GetTodayReward();
  if (!stored.empty()) {
    if (auto pending = GetISignInRewardVOByRewardContent(stored)) return pending;
    model.SaveTodayReward("");  // an older form, or unreadable: roll again
  }
  std::string best;
  int64_t bestScore = -1;
  for (const std::string& candidate : SignInModel::SplitContent(row.RewardId, '|')) {
    const std::vector<std::string> pieces = SignInModel::SplitContent(candidate, ':');
    if (pieces.empty()) continue;
    int32_t weight = 10;
    if (pieces.size() > 1 && !engine::Strings::TryParse(pieces[1], weight)) {
      engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " has the weight \"" + pieces[1] +
                              "\", not a number; it counts 0");
      weight = 0;
    }
    const int64_t score = static_cast<int64_t>(weight) * engine::Random::Range(0, 100);
    if (!GetISignInRewardVOByRewardContent(pieces[0])) {
      engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " has the candidate \"" + pieces[0] +
                              "\", not a reward; it is left out");
      continue;
    }
    if (score > bestScore) {
      bestScore = score;
      best = pieces[0];
    }
  }
  if (best.empty()) {
    engine::Debug::LogError("EveryDaySign: row " + std::to_string(row.ID) + " has no valid reward candidate");
    return nullptr;
  }
  model.SaveTodayReward(best);
  return GetISignInRewardVOByRewardContent(best);
}
