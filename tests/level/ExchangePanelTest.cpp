// The exchange panel's button: it toggles the panel, locks itself for a moment, ignores clicks during a
// swipe or after the board is won, and an open panel closes by itself.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "level/LevelTest.h"
#include "wordpuzzle/PlaneLogicData.h"

namespace yelvo::test {
namespace {

class ExchangePanelTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Open(1);
    ui = Screen();
    ASSERT_NE(ui, nullptr);
    if (!ui->goalsUi.ExchangeBtn.Get()) {
      engine::GameObject& go = engine::GameObject::Create("ExchangeBtn", &ui->transform(), true);
      ui->goalsUi.ExchangeBtn = engine::Handle<engine::Button>(&go.AddComponent<engine::Button>());
    }
    button = ui->goalsUi.ExchangeBtn.Get();
    button->set_interactable(true);
    ui->m_exchangeOpen = false;
  }
  GameUIViewLogic* ui = nullptr;
  engine::Button* button = nullptr;
};

TEST_F(ExchangePanelTest, AClickOpensLocksTheButtonAndThePanelClosesByItself) {
  ui->CallClickExchangeBtn();
  EXPECT_TRUE(ui->m_exchangeOpen);
  EXPECT_FALSE(button->interactable());
  ui->CallClickExchangeBtn();
  EXPECT_TRUE(ui->m_exchangeOpen) << "a click during the lock is ignored";
  Until([&] { return button->interactable(); }, 1.0f);
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(ui->m_exchangeOpen);
  Until([&] { return !ui->m_exchangeOpen; }, 3.0f);
  EXPECT_FALSE(ui->m_exchangeOpen) << "closes by itself after 2.5 s";
}

TEST_F(ExchangePanelTest, ASecondClickClosesItAndNoAutoHideIsLeftBehind) {
  ui->CallClickExchangeBtn();
  Until([&] { return button->interactable(); }, 1.0f);
  ui->CallClickExchangeBtn();
  EXPECT_FALSE(ui->m_exchangeOpen);
  Until([&] { return button->interactable(); }, 1.0f);
  ui->CallClickExchangeBtn();  // open again: the first opening's timer must not close it early
  EXPECT_TRUE(ui->m_exchangeOpen);
  Step(75);  // 1.5 s: 2.5 s after the first opening
  EXPECT_TRUE(ui->m_exchangeOpen);
}

TEST_F(ExchangePanelTest, ClicksDuringASwipeOrAfterTheWinDoNothing) {
  struct Case {
    const char* name;
    bool drawing, won;
  };
  const Case cases[] = {{"drawing", true, false}, {"won", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->isDrawingLetter = c.drawing;
    ui->m_stageData->m_NowPlaneData->m_isWin = c.won;
    ui->CallClickExchangeBtn();
    EXPECT_FALSE(ui->m_exchangeOpen);
    EXPECT_TRUE(button->interactable());
  }
  ui->isDrawingLetter = false;
  ui->m_stageData->m_NowPlaneData->m_isWin = false;
}

}  // namespace
}  // namespace yelvo::test
