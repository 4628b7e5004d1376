/*
 * Turns the row's delimited texts into numbers and reward lists. Times and offers are parsed
 * together on the first request, while the reward and box lists each have their own cache. The
 * level limits and the final conversion are split again on every call. Number fields go through
 * one reader that logs bad text and carries on with 0, so a faulty cell doesn't stop the rest of
 * the row from loading.
 */
#include "seasonevents/INoviceExchangeVO.h"

#include "engine/base/Log.h"
#include "engine/text/Strings.h"

namespace {

// A number field of the row; text that is no integer reads 0 and is reported, naming the row.
template <class T>
T ExchangeRowNumber(const INoviceExchangeVO& row, const char* column, const std::string& text) {
  T v = 0;
  if (!engine::Strings::TryParse(text, v)) {
    engine::Debug::LogError("exchange1: row " + std::to_string(row.exchangeID) + " column " + column + " holds \"" +
                            text + "\", which is no integer; read as 0");
    return 0;
  }
  return v;
}

// Field i of the split text: -1 when missing, else its number.
template <class T>
T ExchangeRowField(const INoviceExchangeVO& row, const char* column, const std::vector<std::string>& f, size_t i) {
  // Keeps a missing field apart from a bad one: "600" as exchangeTime gives a running time of 600
  // and a show time of -1, while "600|x" gives a show time of 0 and a logged error.
  return i < f.size() ? ExchangeRowNumber<T>(row, column, f[i]) : T(-1);
}

}  // namespace

const INoviceExchangeVO::Cache& INoviceExchangeVO::Derived() const {
  if (cache_.done) return cache_;
  // From here on the cached values stand; changing the texts after the first read has no effect on
  // them.
  cache_.done = true;
  const auto time = engine::Strings::Split(exchangeTime, '|');
  cache_.continuousTime = ExchangeRowField<int64_t>(*this, "exchangeTime", time, 0);
  cache_.showTime = ExchangeRowField<int64_t>(*this, "exchangeTime", time, 1);
  // "12;3600" becomes product 12 with 3600 seconds, and "12" alone becomes product 12 with -1.
  const auto offer = [this](const char* column, const std::string& text) {
    const auto f = engine::Strings::Split(text, ';');
    return std::pair<int32_t, int64_t>(ExchangeRowField<int32_t>(*this, column, f, 0),
                                       ExchangeRowField<int64_t>(*this, column, f, 1));
  };
  cache_.furniture = offer("ExchangeA", ExchangeA);
  cache_.doubleLeaf = offer("ExchangeB", ExchangeB);
  cache_.leaf = offer("ExchangeC", ExchangeC);
  return cache_;
}

std::pair<int32_t, int32_t> INoviceExchangeVO::GetExchangeStageLimit() const {
  // "3|7" gives {3, 7} and "3" gives {3, 0}; an empty text returns early, so no error is logged
  // for it.
  if (exchangeCount.empty()) return {0, 0};
  const auto f = engine::Strings::Split(exchangeCount, '|');
  const int32_t least = ExchangeRowNumber<int32_t>(*this, "exchangeCount", f[0]);
  const int32_t most = f.size() > 1 ? ExchangeRowNumber<int32_t>(*this, "exchangeCount", f[1]) : 0;
  return {least, most};
}

std::vector<std::string> INoviceExchangeVO::GetExchangeEndChangeItemConfig() const {
  return engine::Strings::Split(exchangeEnd, '|');
}

const std::vector<ExchangeRewardData>& INoviceExchangeVO::GetRewardList() const {
  static const std::vector<ExchangeRewardData> kNone;
  // The returned reference points into this row's cache, so it must not outlive the row.
  if (rewards_) return *rewards_;
  if (exchangeReward.empty()) return kNone;
  std::vector<ExchangeRewardData> list;
  for (const std::string& entry : engine::Strings::Split(exchangeReward, ';')) {
    ExchangeRewardData r;
    r.rewardIdx = static_cast<int32_t>(list.size());
    const auto f = engine::Strings::Split(entry, '|');
    // The order follows the text, not the struct: "2|5|3|40" sets rewardType 2, itemId 5, num 3
    // and price 40. Fields left out stay 0 and extra ones are ignored.
    int32_t* const targets[] = {&r.rewardType, &r.itemId, &r.num, &r.price};
    for (size_t i = 0; i < 4 && i < f.size(); ++i) *targets[i] = ExchangeRowNumber<int32_t>(*this, "exchangeReward", f[i]);
    list.push_back(r);
  }
  // The skin road numbers its stations among the rewards of one kind.
  for (size_t i = 0; i < list.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (list[j].rewardType == list[i].rewardType) ++list[i].sameTypeIdx;
  rewards_ = std::move(list);
  return *rewards_;
}

const std::vector<StageRewardVo>& INoviceExchangeVO::GetStageRewardList() const {
  static const std::vector<StageRewardVo> kNone;
  if (boxes_) return *boxes_;
  if (StageReward.empty()) return kNone;
  std::vector<StageRewardVo> list;
  for (const std::string& entry : engine::Strings::Split(StageReward, ';')) {
    StageRewardVo box;
    const auto f = engine::Strings::Split(entry, ',');
    box.target = ExchangeRowNumber<int32_t>(*this, "StageReward", f[0]);
    // Without a comma the box has a target but no reward; with one, fewer than three reward fields
    // leave a default reward in place.
    if (f.size() > 1) {
      box.rewardVo.emplace();
      const auto p = engine::Strings::Split(f[1], '|');
      if (p.size() >= 3) {
        const int32_t kind = ExchangeRowNumber<int32_t>(*this, "StageReward", p[0]);
        const int32_t a = ExchangeRowNumber<int32_t>(*this, "StageReward", p[1]);
        const int32_t b = ExchangeRowNumber<int32_t>(*this, "StageReward", p[2]);
        // "10,2|5|3" makes target 10 with a Cosplay reward built from 5, count 1 and 3; "10,1|5|3"
        // passes 5 and 3 on as a plain item reward, and the kind itself is dropped.
        if (kind == 2)
          *box.rewardVo = ItemRewardVO(a, 1, ItemRewardType::Cosplay, b);
        else
          *box.rewardVo = ItemRewardVO(a, b);
      }
    }
    list.push_back(std::move(box));
  }
  boxes_ = std::move(list);
  return *boxes_;
}
