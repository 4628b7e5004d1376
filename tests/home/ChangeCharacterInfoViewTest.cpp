// The profile editor: what confirm stores and queues for the server, the portrait choice across the
// list's cells, refused names and the closing event of each way out; the name fields of the editor and
// of the naming pop-up taking a click and typed keys.
#include "home/ChangeCharacterInfoViewLogic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <functional>

#include "core/CallTrace.h"
#include "core/INameLanguageVO.h"
#include "core/StaticDataManager.h"
#include "engine/base/Random.h"
#include "home/CharacterNameViewLogic.h"
#include "home/RewardViewsTest.h"
#include "player/UserDataModel.h"
#include "server/ServerManager.h"
#include "tasks/album/AlbumCollectionModel.h"
#include "tasks/album/PhotoType.h"
#include "ui/TipViewLogic.h"

namespace yelvo::test {
namespace {

using View = ChangeCharacterInfoViewLogic;

class ChangeCharacterInfoViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    Models().albumCollectionModel->InitData();  // the first character is collected from the start
    Models().albumCollectionModel->ChangeState(3, PhotoType::Character, PhotoState::New);
    ServerManager::Instance().CacheUploadedData = true;
    Orv::EventManager::Instance().AddEventListener(
        UserEventType::UPDATE_USER_INFORMATION,
        Orv::EventListener::Forever([this](int, const engine::EventData&) { ++userUpdates; }, "test.user"));
  }
  static UserDataModel& User() { return *Models().userDataModel; }
  View* OpenEditor() {
    ExpectErrors quiet;  // the portrait pictures
    return Open<View>(nullptr, Orv::ViewManager::ViewLayer::POP);
  }
  static int64_t Queued() { return ServerManager::Instance().serverModel.serverDataVO.ArchiveID; }
  static bool QueueHolds(const std::string& key) {
    const auto& q = ServerManager::Instance().UploadQueue();
    return std::any_of(q.begin(), q.end(), [&](const ServerVO& vo) { return vo.Find(key) != nullptr; });
  }
  static std::vector<CharacterHeadItemLogic*> Cells(View& v) {
    std::vector<CharacterHeadItemLogic*> out;
    for (const auto& h : v.HeadList->GetItemList())
      if (engine::GameObject* go = h.Get())
        if (auto* c = go->GetComponent<CharacterHeadItemLogic>()) out.push_back(c);
    return out;
  }
  static std::vector<std::string> CloseEvents() { return Orv::CallTrace::CallsStartingWith("AnalyticInit.OnEvent(g_name_close,"); }
  int userUpdates = 0;
};

TEST_F(ChangeCharacterInfoViewTest, ThePortraitListHoldsTheCollectedCharactersAndMarksTheChosenOne) {
  User().set_CharacterID(1);
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  const std::vector<CharacterHeadItemLogic*> cells = Cells(*v);
  ASSERT_EQ(cells.size(), 2u) << "characters 1 and 3 are collected, 2 is not";
  EXPECT_EQ(cells[0]->data().CharacterID, 1);
  EXPECT_EQ(cells[1]->data().CharacterID, 3);
  EXPECT_TRUE(cells[0]->SelectFrame->activeSelf());
  EXPECT_FALSE(cells[0]->NormalFrame->activeSelf());
  EXPECT_FALSE(cells[1]->SelectMark->activeSelf());

  cells[1]->HeadBtn->onClick.Invoke();
  EXPECT_EQ(v->CurrentCharacterId(), 3);
  EXPECT_FALSE(cells[0]->SelectFrame->activeSelf());
  EXPECT_TRUE(cells[1]->SelectFrame->activeSelf());
  EXPECT_TRUE(cells[1]->SelectMark->activeSelf());
  cells[1]->OnItemClick();  // the chosen one again: nothing changes
  EXPECT_EQ(v->CurrentCharacterId(), 3);
  EXPECT_EQ(User().CharacterID(), 1) << "nothing is stored before confirm";
}

// However wide the list lays a cell out, its frames ring the portrait (a frame stretched with the cell drew
// a green bar across the list) and the chosen one's mark is the tick.
TEST_F(ChangeCharacterInfoViewTest, ACellsFramesRingItsPortraitAndTheChosenOneIsTicked) {
  User().set_CharacterID(1);
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  Step(2);
  const std::vector<CharacterHeadItemLogic*> cells = Cells(*v);
  ASSERT_FALSE(cells.empty());
  for (CharacterHeadItemLogic* cell : cells) {
    SCOPED_TRACE(cell->data().CharacterID);
    cell->rectTransform()->set_sizeDelta({500, 120});  // as wide as the list
    engine::Canvas::ForceUpdateCanvases();
    engine::Vector3 head[4];
    cell->HeadBg->rectTransform()->GetWorldCorners(head);
    for (engine::GameObject* frame : {cell->NormalFrame.Get(), cell->SelectFrame.Get()}) {
      engine::Vector3 c[4];
      frame->rectTransform()->GetWorldCorners(c);
      const float headWidth = head[2].x - head[0].x;
      EXPECT_LT(c[2].x - c[0].x, 1.3f * headWidth) << frame->name();
      EXPECT_NEAR((c[0].x + c[2].x) / 2, (head[0].x + head[2].x) / 2, 0.01f * headWidth) << frame->name();
    }
  }
  EXPECT_EQ(cells[0]->SelectMark->GetComponent<engine::Image>()->sprite.name(), "ui_common_tick");
}

// The portraits fill the list's grid of four columns from its left edge, one column a cell, and the full
// row of four is centred on the panel; a lone portrait stands in the first column, not across the middle.
TEST_F(ChangeCharacterInfoViewTest, ThePortraitsStandInTheGridsColumnsAndTheGridIsCentredOnThePanel) {
  User().set_CharacterID(1);
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  Step(2);
  engine::Canvas::ForceUpdateCanvases();
  const std::vector<CharacterHeadItemLogic*> cells = Cells(*v);
  ASSERT_EQ(cells.size(), 2u);
  auto box = [](engine::RectTransform* r) {
    engine::Vector3 c[4];
    r->GetWorldCorners(c);
    return std::pair<float, float>{c[0].x, c[2].x};
  };
  const auto list = box(v->HeadList->gameObject().rectTransform());
  const auto panel = box(v->ContentBg->rectTransform());
  const float unit = (list.second - list.first) / 492;  // the list's width in layout units
  const float column = 124 * unit;                      // a cell and the gap after it
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(i);
    const auto head = box(cells[i]->HeadBg->rectTransform());
    EXPECT_NEAR((head.first + head.second) / 2, list.first + i * column + 60 * unit, unit);
    const auto cell = box(cells[i]->rectTransform());
    EXPECT_NEAR(cell.second - cell.first, 120 * unit, unit) << "a cell is one column wide";
  }
  const float gridRight = list.first + 3 * column + 120 * unit;
  EXPECT_NEAR((list.first + gridRight) / 2, (panel.first + panel.second) / 2, unit);
}

// The name row reads label, field, dice from left to right, none over the next, so the field's end and its
// text are not drawn under the dice; the dice keeps off the panel's right rim by the margin the portrait
// list keeps from its sides.
TEST_F(ChangeCharacterInfoViewTest, TheNameRowsPartsStandSideBySide) {
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  Step(2);
  engine::Canvas::ForceUpdateCanvases();
  auto box = [](engine::RectTransform* r) {
    engine::Vector3 c[4];
    r->GetWorldCorners(c);
    return std::pair<float, float>{c[0].x, c[2].x};
  };
  const auto label = box(v->NameLabel->rectTransform());
  const auto field = box(v->NameText->transform().parent()->gameObject().rectTransform());
  const auto dice = box(v->RandomBtn->gameObject().rectTransform());
  const auto panel = box(v->ContentBg->rectTransform());
  EXPECT_LE(label.second, field.first) << "label and field";
  EXPECT_LE(field.second, dice.first) << "field and dice";
  EXPECT_LE(dice.second, panel.second) << "the dice inside the panel";
  const auto list = box(v->HeadList->gameObject().rectTransform());
  const float unit = (list.second - list.first) / 492;  // the list's width in layout units
  EXPECT_GE(panel.second - dice.second, list.first - panel.first - unit) << "the dice's margin to the rim";
}

// Each tap of the dice shows another name: a draw that gives the name the field shows now is drawn past.
TEST_F(ChangeCharacterInfoViewTest, EachTapOfTheDiceChangesTheNameShown) {
  User().set_UserName("Ann");
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  // The draws pick the first row and its first form, and after the fourth draw the second row.
  int draws = 0;
  engine::Random::Inject([&] { return static_cast<uint32_t>(++draws > 4 ? 1 : 0); });
  v->OnClickRandom();
  const auto& rows = StaticDataManager::GetInstance().CharacterNameMap;
  ASSERT_TRUE(rows && rows->list.size() > 1) << "the name table";
  const std::string first = v->fieldText;
  EXPECT_FALSE(first.empty());
  v->OnClickRandom();
  engine::Random::Inject({});
  EXPECT_NE(v->fieldText, first);
  EXPECT_FALSE(v->fieldText.empty());
}

TEST_F(ChangeCharacterInfoViewTest, ConfirmStoresAndQueuesOnlyWhatChanged) {
  struct Case {
    const char* name;
    bool pickOther, rename;
    int64_t queued;
    bool avatar, nameKey;
  } cases[] = {{"unchanged", false, false, 0, false, false},
               {"portrait only", true, false, 1, true, false},
               {"name only", false, true, 1, false, true},
               {"both", true, true, 2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    User().set_CharacterID(1);
    User().set_UserName("Ann");
    ServerManager::Instance().UploadQueue().clear();
    Orv::CallTrace::Clear();
    userUpdates = 0;
    View* v = OpenEditor();
    ASSERT_NE(v, nullptr);
    if (c.pickOther) Cells(*v)[1]->OnItemClick();
    if (c.rename) v->OnInputChange("Bea");
    const int64_t before = Queued();
    const engine::Handle<View> h(v);
    v->OnClickConfirm();
    EXPECT_EQ(Queued() - before, c.queued);
    EXPECT_EQ(QueueHolds("avatar"), c.avatar);
    EXPECT_EQ(QueueHolds("name"), c.nameKey);
    EXPECT_EQ(User().CharacterID(), c.pickOther ? 3 : 1);
    EXPECT_EQ(User().UserName(), c.rename ? "Bea" : "Ann");
    EXPECT_EQ(userUpdates, 1) << "raised even without changes";
    ASSERT_EQ(CloseEvents().size(), 1u);
    EXPECT_NE(CloseEvents()[0].find("\"g_close_type\":3"), std::string::npos) << CloseEvents()[0];
    StepSeconds(1);
    EXPECT_EQ(h.Get(), nullptr);
  }
}

TEST_F(ChangeCharacterInfoViewTest, ARefusedNameIsClearedWithTheNoticeAndNothingIsStored) {
  User().set_CharacterID(1);
  User().set_UserName("Ann");
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  for (const char* refused : {"bad\x01name", "abcdefghijklmnopq"}) {  // a control character; 17 letters
    SCOPED_TRACE(refused);
    v->OnInputChange(refused);
    v->OnClickConfirm();
    EXPECT_EQ(v->fieldText, "");
    EXPECT_FALSE(v->ConfirmBtn->interactable()) << "an empty field cannot be confirmed";
    EXPECT_NE(Find<Orv::TipViewLogic>(), nullptr);
    EXPECT_EQ(User().UserName(), "Ann");
    EXPECT_EQ(userUpdates, 0);
    EXPECT_NE(Find<View>(), nullptr) << "the editor stays open";
  }
  v->OnClickConfirm();  // an empty field does nothing
  EXPECT_EQ(userUpdates, 0);
}

TEST_F(ChangeCharacterInfoViewTest, WithoutAPortraitConfirmDoesNothingAndCloseStoresNothing) {
  User().set_CharacterID(0);
  User().set_UserName("Ann");
  View* v = OpenEditor();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->CurrentCharacterId(), 0);
  for (CharacterHeadItemLogic* cell : Cells(*v)) EXPECT_FALSE(cell->SelectFrame->activeSelf());
  v->OnClickRandom();
  v->OnClickRandom();
  v->OnClickConfirm();
  EXPECT_EQ(userUpdates, 0);
  EXPECT_TRUE(CloseEvents().empty());
  v->OnClickEmpty();
  v->OnCloseClick();  // already closing
  ASSERT_EQ(CloseEvents().size(), 1u);
  EXPECT_EQ(CloseEvents()[0],
            "AnalyticInit.OnEvent(g_name_close,{\"g_name\":\"Ann\",\"g_portrait\":0,\"g_close_type\":2,\"g_random_number\":2})");
  StepSeconds(1);
  EXPECT_EQ(Find<View>(), nullptr);
  EXPECT_EQ(popCloseShows, 1) << "a counted view lets the pop-up queue go on";
  EXPECT_EQ(User().UserName(), "Ann");
}

// The player names themselves by typing: a click on the name field, then Backspace and letters, edit the
// text the field shows and confirm stores; emptied by Backspace, the field cannot be confirmed. The same
// for the profile editor and the story's naming pop-up.
TEST_F(ChangeCharacterInfoViewTest, TheNameFieldsTakeAClickAndTypedKeys) {
  struct Case {
    const char* view;
    std::function<Orv::BaseViewLogic*()> open;
    std::function<std::string(Orv::BaseViewLogic&)> fieldText;
    std::function<engine::Text*(Orv::BaseViewLogic&)> shown;
    std::function<engine::Button*(Orv::BaseViewLogic&)> confirm;
  } cases[] = {
      {"profile editor", [this]() -> Orv::BaseViewLogic* { return OpenEditor(); },
       [](Orv::BaseViewLogic& v) { return static_cast<View&>(v).fieldText; },
       [](Orv::BaseViewLogic& v) { return static_cast<View&>(v).NameText.Get(); },
       [](Orv::BaseViewLogic& v) { return static_cast<View&>(v).ConfirmBtn.Get(); }},
      {"naming pop-up", []() -> Orv::BaseViewLogic* { return Open<CharacterNameViewLogic>(nullptr, Orv::ViewManager::ViewLayer::POP); },
       [](Orv::BaseViewLogic& v) { return static_cast<CharacterNameViewLogic&>(v).fieldText; },
       [](Orv::BaseViewLogic& v) { return static_cast<CharacterNameViewLogic&>(v).NameText.Get(); },
       [](Orv::BaseViewLogic& v) { return static_cast<CharacterNameViewLogic&>(v).ConfirmBtn.Get(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    User().set_CharacterID(1);
    User().set_UserName("Ann");
    Orv::BaseViewLogic* v = c.open();
    ASSERT_NE(v, nullptr);
    const engine::Handle<Orv::BaseViewLogic> h(v);
    Step(2);
    engine::Canvas::ForceUpdateCanvases();
    ClickByMouse(c.shown(*v)->transform().parent()->gameObject());
    PressKey(engine::KeyCode::Backspace);
    TypeText("dy");
    EXPECT_EQ(c.fieldText(*v), "Andy");
    EXPECT_EQ(c.shown(*v)->text, "Andy|") << "the words, then the caret of the focused field";
    for (int i = 0; i < 4; ++i) PressKey(engine::KeyCode::Backspace);
    EXPECT_EQ(c.fieldText(*v), "");
    EXPECT_FALSE(c.confirm(*v)->interactable()) << "an emptied field cannot be confirmed";
    TypeText("Bea");
    ASSERT_TRUE(c.confirm(*v)->interactable());
    c.confirm(*v)->onClick.Invoke();
    EXPECT_EQ(User().UserName(), "Bea");
    StepSeconds(1);
    EXPECT_EQ(h.Get(), nullptr) << "confirmed and closed";
  }
}

}  // namespace
}  // namespace yelvo::test
