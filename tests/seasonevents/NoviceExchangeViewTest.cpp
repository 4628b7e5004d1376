// The exchange event's view in its least form and the model's return to it: the end of a skin chooser or
// town preview opened for the event reports its close type and, while the event runs or shows, opens the
// view again on the NORMAL layer with state 3; the pop-up queue opens it with state 2.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CallTrace.h"
#include "home/HomeTest.h"
#include "seasonevents/ExchangeModel.h"
#include "seasonevents/NoviceExchangeViewData.h"
#include "seasonevents/NoviceExchangeViewLogic.h"
#include "support/EngineTest.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

class NoviceExchangeViewTest : public HomeTest {
 protected:
  static std::vector<std::string> ExchangeReports() {
    std::vector<std::string> out;
    const std::string prefix = "AnalyticInit.OnEvent(g_ExchangeSkin,";
    for (const auto& c : Orv::CallTrace::CallsStartingWith(prefix)) out.push_back(c.substr(prefix.size(), c.size() - prefix.size() - 1));
    return out;
  }
  static bool OnLayer(const Orv::BaseViewLogic& view, Orv::ViewManager::ViewLayer layer) {
    engine::GameObject* host = Orv::ViewManager::Instance().LayerHost(layer);
    return host && view.transform().IsChildOf(host->transform());
  }
};

TEST_F(NoviceExchangeViewTest, TheChoosersEndReportsAndReopensTheViewWhileTheEventRunsOrShows) {
  struct Case {
    int status;
    bool isSingle;
    bool reopens;
  };
  const Case cases[] = {{0, false, false}, {1, false, true}, {2, true, true}, {3, true, false}, {1, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("status " + std::to_string(c.status) + (c.isSingle ? ", one skin" : ", the preview"));
    Orv::ViewManager::Instance().CloseAllView();
    Step(2);
    Orv::CallTrace::Clear();
    ExchangeModel& model = *Models().exchangeModel;
    model.exchangeVo.activityState = c.status;
    model.UpdateCoplayChooseViewExit(c.isSingle);
    Step(10);
    std::vector<std::string> expected{std::string("{\"g_preview_type_close\":") + (c.isSingle ? "1" : "0") + "}"};
    NoviceExchangeViewLogic* view = Find<NoviceExchangeViewLogic>();
    if (!c.reopens) {
      EXPECT_EQ(view, nullptr);
      EXPECT_EQ(ExchangeReports(), expected);
      continue;
    }
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Data, nullptr);
    EXPECT_EQ(view->Data->state, 3) << "back from the chooser or the preview";
    EXPECT_TRUE(OnLayer(*view, Orv::ViewManager::ViewLayer::NORMAL));
    expected.push_back("{\"g_open_type\":3}");
    EXPECT_EQ(ExchangeReports(), expected);
  }
}

TEST_F(NoviceExchangeViewTest, OpenedWithoutDataItIsTheHomeIconsAndItsCloseButtonClosesIt) {
  Orv::CallTrace::Clear();
  Orv::ViewManager::Instance().ShowView<NoviceExchangeViewLogic>(nullptr, Orv::ViewManager::ViewLayer::NORMAL, true);
  Step(10);
  NoviceExchangeViewLogic* view = Find<NoviceExchangeViewLogic>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Data, nullptr);
  EXPECT_EQ(view->Data->state, 1);
  EXPECT_EQ(ExchangeReports(), std::vector<std::string>{"{\"g_open_type\":1}"});
  ASSERT_NE(view->CloseBtn.Get(), nullptr);
  view->CloseBtn->onClick.Invoke();
  Step(10);
  EXPECT_EQ(Find<NoviceExchangeViewLogic>(), nullptr);
}

TEST(NoviceExchangeReportTest, EachDotTypeSendsItsKeys) {
  struct Case {
    int dotType, type, parameter1, parameter2;
    const char* keys;
  };
  const Case cases[] = {
      {0, 2, 0, 0, R"({"g_open_type":2})"},
      {1, 3, 40, 0, R"({"g_close_type":3,"g_end_schedule":40})"},
      {2, 1, 0, 0, R"({"g_enter_level":1})"},
      {3, 1, 4, 5, R"({"g_reward_skin":4,"g_reward_skin_num":5})"},
      {3, 0, 2, 5, R"({"g_reward_stage_id":2,"g_reward_skin_num":5})"},
      {4, 0, 7, 0, R"({"g_gift_num":7})"},
      {4, 3, 1, 0, R"({"g_gift_close":1})"},
      {4, 9, 1, 0, R"({})"},
      {5, 6, 0, 0, R"({"g_preview_type_open":6})"},
      {6, 1, 0, 0, R"({"g_preview_type_close":1})"},
      {8, 1, 2, 3, R"({})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Orv::CallTrace::Clear();
    NoviceExchangeViewLogic::EventDotMethod(c.dotType, c.type, c.parameter1, c.parameter2);
    EXPECT_EQ(Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_ExchangeSkin,"),
              std::vector<std::string>{std::string("AnalyticInit.OnEvent(g_ExchangeSkin,") + c.keys + ")"});
  }
}

}  // namespace
}  // namespace yelvo::test
