#pragma once
// The gold word: the board word that carries the combo-box reward.
#include <string>

#include "wordpuzzle/ComboRewardVo.h"

class ComboRewardWordVo {
 public:
  ComboRewardVo RewardVo;
  std::string Word;
  ComboRewardWordVo() = default;
  ComboRewardWordVo(ComboRewardVo reward, std::string word) : RewardVo(reward), Word(std::move(word)) {}
};
