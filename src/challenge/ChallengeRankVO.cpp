/*
 * Converts a rank entry to and from its saved string and works out a score from elapsed time, so
 * nothing has to tick while the game is closed.
 */
#include "challenge/ChallengeRankVO.h"

#include <algorithm>
#include <vector>

#include "engine/text/Strings.h"

std::string ChallengeRankVO::GetDataStr() const {
  std::string name = userName;
  std::replace(name.begin(), name.end(), ',', ' ');
  return std::to_string(userId) + "," + std::to_string(headId) + "," + name + "," + std::to_string(initialScore) +
         "," + std::to_string(createTime) + "," + std::to_string(scoreIncrement) + "," + std::to_string(scoreMax);
}

// The reset comes first, so a rejected entry cannot leave values from an earlier one behind.
void ChallengeRankVO::InitData(const std::string& entry) {
  *this = ChallengeRankVO();
  const std::vector<std::string> f = engine::Strings::Split(entry, ',');
  if (f.size() != 7) return;
  auto num = [](const std::string& s) {
    int32_t v = 0;
    engine::Strings::TryParse(s, v);
    return v;
  };
  userId = num(f[0]);
  headId = num(f[1]);
  userName = f[2];
  initialScore = num(f[3]);
  engine::Strings::TryParse(f[4], createTime);  // 64 bits: times past 2038 stay whole
  scoreIncrement = num(f[5]);
  scoreMax = num(f[6]);
}

int32_t ChallengeRankVO::ScoreAt(int64_t now) const {
  const int64_t elapsed = now - createTime;
  if (elapsed <= 0) return initialScore;
  // Only whole hours count: 100 initially, 20 per hour and 7300 seconds give 100 + 20 * 2 = 140.
  // The 64-bit product cannot overflow before the ceiling is applied.
  const int64_t grown = static_cast<int64_t>(initialScore) + static_cast<int64_t>(scoreIncrement) * (elapsed / 3600);
  return static_cast<int32_t>(std::min<int64_t>(scoreMax, grown));
}
