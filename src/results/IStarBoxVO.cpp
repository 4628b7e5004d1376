/*
 * Parses the reward text into items: "1|50;7|2" gives two, while a piece such as "1|50|3" is
 * dropped.
 */
#include "results/IStarBoxVO.h"

#include "engine/text/Strings.h"

std::vector<ItemVO> IStarBoxVO::GetRewardList() const {
  std::vector<ItemVO> out;
  for (const std::string& part : engine::Strings::Split(reward, ';')) {
    const auto fields = engine::Strings::Split(part, '|');
    if (fields.size() == 2) out.emplace_back(engine::Strings::ToInt(fields[0]), engine::Strings::ToInt(fields[1]));
  }
  return out;
}
