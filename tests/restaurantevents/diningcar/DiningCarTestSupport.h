#pragma once
// What the dining-car tests share: condition 15 met or not, customers seated with chosen wants, and the
// engine's draws answered in a chosen order.
//
// Condition 15 from a condition set of its own: met by any count of levels passed today, or never. The
// condition loader keeps the asset it read first, so the set is read from a folder of its own (one per
// test program: ctest runs the cases side by side) before the models start on the data pack.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/res/ResMgr.h"
#include "core/ConditionCtrl.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/store/Files.h"
#include "restaurantevents/diningcar/DiningCarModel.h"

namespace yelvo::test {

inline void SetDiningCarCondition(bool met) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("dining-car-conditions-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(dir + "/Config");
  ASSERT_TRUE(engine::Files::WriteAllText(
      dir + "/Config/Condition.json",
      std::string(R"({"conditionList":[{"Id":15,"LogicType":1,"contentList":[{"ConditionType":4,"Operation":4,"Param":)") +
          (met ? "0" : "100000") + "}]}]}"));
  ResMgr::Instance().Init();
  const std::string root = engine::Assets::Root();
  engine::Assets::SetRoot(dir);
  ConditionCtrl::Init();
  engine::Assets::SetRoot(root);
  std::filesystem::remove_all(dir);
}

// A customer at `seat` with wants (element, wanted, delivered).
inline void SeatDiningCustomer(DiningCarModel& m, int seat, const std::vector<std::array<int, 3>>& wants, int nameId) {
  DiningCarNpcData npc;
  npc.nameId = nameId;
  for (const auto& w : wants) {
    npc.needList.push_back(w[0]);
    npc.needNumList.push_back(w[1]);
    npc.haveNumList.push_back(w[2]);
  }
  m.modelDataVO.mNpcDic.insert_or_assign(seat, npc);
}

// Every draw answers the next value of `draws`, then 0.
inline void InjectDiningDraws(std::vector<uint32_t> draws) {
  auto queue = std::make_shared<std::vector<uint32_t>>(std::move(draws));
  engine::Random::Inject([queue] {
    if (queue->empty()) return 0u;
    const uint32_t v = queue->front();
    queue->erase(queue->begin());
    return v;
  });
}

}  // namespace yelvo::test
