#pragma once
// The season pass screens' home: the data pack's tables, texts and three seasons (season 1: 20 rows,
// big rewards at 5, 10, 15 and 20), the catalogue with products 47-49, condition 39 met and season 1
// running from a fixed clock, the pass view already seen once (so the help stays shut unless a test
// wants it).
#include <gtest/gtest.h>

#include <string>

#include "core/ConditionCtrl.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "player/ItemDataModel.h"
#include "player/LocalizedLang.h"
#include "seasonevents/PuzzlePassModel.h"
#include "seasonevents/PuzzlePassViewLogic.h"
#include "server/ServerManager.h"
#include "shop/ShopTest.h"

namespace yelvo::test {

class PassViewFixture : public ShopTest {
 protected:
  static constexpr int64_t kT0 = 1800000000;
  static constexpr int kPiece = 1013;

  void SetUp() override {
    ShopTest::SetUp();
    LocalizedLang::InitLocalizationLang();
    engine::Clock::SetNowMillis(kT0 * 1000, false);
    Models().gameDataModel->InitModel();
    Models().gameDataModel->InitGameVO();
    Models().gameDataModel->gameDataVO->stage = 30;
    ConditionCtrl::Init();
    Models().itemDataModel->InitModel();
    ServeCatalogue({Row(47, 14, "null"), Row(48, 14, "null"), Row(49, 14, "null")});
    Pass().InitModel();
    Pass().userPuzzlePassDataVO.isHadJudgePuzlePassView = true;
    Pass().OpenPuzzlePassActivityLogic();
    ASSERT_EQ(Pass().GetStatus(), ActivityStatus::PLAYING);
  }
  static PuzzlePassModel& Pass() { return *Models().puzzlePassModel; }
  static int Stock(int item) { return Models().itemDataModel->GetItemNum(item); }
  static void Give(int item, int n) { Models().itemDataModel->ChangeItemNum(item, n, EItemChgReason::None, false); }
  static std::string TextOf(const engine::Handle<engine::Text>& h) { return h.Get() ? h->text : "<none>"; }
  static bool Active(const engine::Handle<engine::GameObject>& h) { return h.Get() && h->activeInHierarchy(); }
  // Opens the pass view as the queue does and lets its enter animation end.
  static PuzzlePassViewLogic* OpenPass() {
    Pass().ShowPuzzlePassView();
    Step(12);
    return Find<PuzzlePassViewLogic>();
  }
};

}  // namespace yelvo::test
