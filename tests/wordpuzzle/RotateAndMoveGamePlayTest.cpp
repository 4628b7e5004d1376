// The play types of a board and the locked words of the moving and rotating rows: locks and keys,
// the release 1.9 s after the trigger word, the walk and the orbit, the board, the word table and the
// saved cells that follow the letters.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "player/GameDataModel.h"
#include "player/GameDataVO.h"
#include "ui/FxEffectManager.h"
#include "ui/FxEffectManagerHelper.h"
#include "wordpuzzle/BoardTest.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/MovingItem.h"
#include "wordpuzzle/PlaneLogicData.h"
#include "wordpuzzle/PlayKeyFxData.h"
#include "wordpuzzle/RotateAndMoveGamePlay.h"

namespace yelvo::test {
namespace {

using Ev = CustomEvent::EventTypeVal;

class RotateAndMoveGamePlayTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Orv::FxEffectManagerHelper::PreloadLevelFx(nullptr);
    Orv::EventManager::Instance().AddEventListener(
        Ev::PlayKeyFx, Orv::EventListener::Forever(
                           [this](int, const engine::EventData& d) { keyFx.push_back(PlayKeyFxData::FromEventData(d)); },
                           "Test.PlayKeyFx"));
  }

  static std::shared_ptr<GamePlayCsvData> Gameplay(int id, int type, const std::string& element,
                                                   const std::string& condition) {
    auto g = std::make_shared<GamePlayCsvData>();
    g->gameplay_Id = id;
    g->gameplay_type = type;
    g->word_element = element;
    g->condition = condition;
    g->Analysis();
    return g;
  }
  static std::shared_ptr<GameCsvData> With(std::shared_ptr<GameCsvData> row,
                                           std::vector<std::shared_ptr<GamePlayCsvData>> rows) {
    row->GamePlayList = std::move(rows);
    return row;
  }

  // rat / art / tar: "tar" waits for "art"; its a walks two squares, its r three.
  static std::shared_ptr<GameCsvData> MovingRow() {
    return With(MakeRow(6, 4, 3, "0;0;H;rat|1;0;V;art|1;2;H;tar"),
                {Gameplay(601, 6, "tar;[2.2]/[2.1]:x:a:1;[3.2]/[3.1]/[3.0]:x:r:2", "tar;art")});
  }
  // god waits for dog: its o and d turn a quarter clockwise about its g.
  static std::shared_ptr<GameCsvData> RotatingRow() {
    return With(MakeRow(7, 3, 4, "0;0;V;god|0;3;H;dog"), {Gameplay(701, 10, "$god;1:0:o:1;2:0:d:2;90:0:0:0", "god;dog")});
  }

  // Enters the board, lets its cells stand on their squares (the entry animation's end) and makes it
  // current, as the level flow does.
  Plane* Open(const std::shared_ptr<GameCsvData>& row) {
    Plane* p = EnterOne(row);
    p->InitLetterByRecord();
    for (GeneralLetter* c : Cells(*p)) c->transform().set_localPosition(p->GetGridPosition(c->Index));
    Orv::EventManager::Instance().DispatchEvent(Ev::GAMEUIVIEW_UPDATE);
    return p;
  }
  static std::vector<GeneralLetter*> Cells(const Plane& p) {
    std::vector<GeneralLetter*> out;
    for (const auto& h : p.m_totalGridLetters)
      if (GeneralLetter* c = h.Get()) out.push_back(c);
    return out;
  }
  static RotateAndMoveGamePlay* Play(Plane& p, size_t i = 0) {
    return i < p.m_GamePlayList.size() ? dynamic_cast<RotateAndMoveGamePlay*>(p.m_GamePlayList[i].get()) : nullptr;
  }
  static void Fill(Plane& p, const std::string& word) {
    ASSERT_TRUE(p.FillWord(word)) << word;
    LandFlight();
  }
  // Steps on, a frame at a time, to the frame that starts the word.
  static void RunToStart(RotateAndMoveGamePlay& play, const std::string& word) {
    for (int i = 0; i < 10 && play.TravellingLetters(word) == 0; ++i) Step();
    ASSERT_GT(play.TravellingLetters(word), 0) << word << " never started";
  }
  static void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / 0.02f))); }
  // The cell's distance from the square `index`, in board units.
  static float Off(Plane& p, GeneralLetter& c, int index) {
    const engine::Vector3 d = c.transform().localPosition() - p.GetGridPosition(index);
    return std::sqrt(d.x * d.x + d.y * d.y);
  }
  static const engine::OrderedDict<int32_t, float>* FinishTimes(int stage) {
    return ObjectManager::GetInstance().gameDataModel->GetGameDataVO(GameCSVType::MainLine)->everyGamePlayFinishTime.get(stage);
  }
  static bool Recorded(int index) { return ObjectManager::GetInstance().gameDataModel->IsLetterSuccess(index); }

  std::vector<PlayKeyFxData> keyFx;
};

TEST_F(RotateAndMoveGamePlayTest, OnlyMovingAndRotatingRowsGetAPlayTypeInRowOrder) {
  Plane* plain = EnterOne(PackRow(3));  // a combo row only
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(plain->m_GamePlayList.empty());
  for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(GamePlayFactory::CreateGamePlay(Gameplay(1, type, "", ""), PackRow(3), *plain), nullptr);
  }

  auto rotate = Gameplay(702, 10, "$god;1:0:o:1;2:0:d:2;90:0:0:0", "god;dog");
  auto move = Gameplay(602, 6, "", "");
  Plane* p = EnterOne(With(MakeRow(8, 3, 4, "0;0;V;god|0;3;H;dog"), {rotate, move}));
  ASSERT_EQ(p->m_GamePlayList.size(), 2u);
  EXPECT_EQ(Play(*p, 0)->GamePlayConfig(), rotate) << "asked in the order of the gameplay list";
  EXPECT_EQ(Play(*p, 1)->GamePlayConfig(), move);
  EXPECT_FALSE(Play(*p, 0)->CanOpenBox("god")) << "a locked word never carries the combo box";
  EXPECT_TRUE(Play(*p, 0)->CanOpenBox("dog"));

  // Cleaned up with its board, a play type hears nothing more.
  std::shared_ptr<BaseGamePlay> kept = p->m_GamePlayList[0];
  p->CleanUp();
  EXPECT_TRUE(p->m_GamePlayList.empty());
  Orv::EventManager::Instance().DispatchEvent(Ev::GAMEUIVIEW_UPDATE);
  EXPECT_FALSE(dynamic_cast<RotateAndMoveGamePlay&>(*kept).m_initFx);
}

TEST_F(RotateAndMoveGamePlayTest, LocksSitOnTheSquaresTheLettersGoToAndKeysOnTheTrigger) {
  Plane* p = Open(MovingRow());
  RotateAndMoveGamePlay* play = Play(*p);
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->m_initFx);
  ASSERT_NE(play->lockFxList.get("art"), nullptr);
  ASSERT_EQ(play->lockFxList.get("art")->size(), 2u);
  ASSERT_EQ(play->lockFrameList.get("art")->size(), 2u);
  GeneralLetter* a = p->FindLetter("a", 1, "tar");
  GeneralLetter* r = p->FindLetter("r", 2, "tar");
  ASSERT_TRUE(a && r);
  EXPECT_EQ(a->Index, 6) << "a starts on its trace's last point (2, 1)";
  EXPECT_EQ(r->Index, 3);
  // In board space the locks stand on (2, 2) and (3, 2), where the letters belong.
  engine::Transform& board = p->transform();
  for (auto [lock, square] : {std::pair{(*play->lockFxList.get("art"))[0], 10}, {(*play->lockFxList.get("art"))[1], 11}}) {
    SCOPED_TRACE(square);
    ASSERT_NE(lock.Get(), nullptr);
    const engine::Vector3 at = board.InverseTransformPoint(lock->transform().position());
    EXPECT_NEAR(at.x, p->GetGridPosition(square).x, 0.01f);
    EXPECT_NEAR(at.y, p->GetGridPosition(square).y, 0.01f);
  }
  for (GeneralLetter* c : p->FindWordLetters("art")) {
    ASSERT_NE(c->LitterKey.Get(), nullptr);
    EXPECT_EQ(c->LitterKey->GetComponent<Orv::ParticlePlayHelper>()->FxName, "Effect_ui_key_min");
  }
  ASSERT_NE(a->LitterKey.Get(), nullptr);
  EXPECT_EQ(a->LitterKey->GetComponent<Orv::ParticlePlayHelper>()->FxName, "lock_frame_dark");

  // A second board update sets nothing up again.
  const auto first = (*play->lockFxList.get("art"))[0];
  Orv::EventManager::Instance().DispatchEvent(Ev::GAMEUIVIEW_UPDATE);
  EXPECT_EQ((*play->lockFxList.get("art"))[0], first);
  EXPECT_EQ(play->lockFxList.get("art")->size(), 2u);
}

TEST_F(RotateAndMoveGamePlayTest, MovingLettersRestThenWalkTheirTraceStepByStep) {
  Plane* p = Open(MovingRow());
  RotateAndMoveGamePlay* play = Play(*p);
  GeneralLetter* a = p->FindLetter("a", 1, "tar");
  GeneralLetter* r = p->FindLetter("r", 2, "tar");
  Fill(*p, "art");
  ASSERT_EQ(keyFx.size(), 1u);
  EXPECT_EQ(keyFx[0].lockFxList.size(), 2u);
  EXPECT_EQ(keyFx[0].lockFrameList.size(), 2u);
  ASSERT_EQ(keyFx[0].letters.size(), 3u);
  for (const auto& cell : keyFx[0].letters) EXPECT_NE(cell.Get(), nullptr) << "the payload carries the trigger's cells";

  Run(1.86f);
  EXPECT_EQ(play->TravellingLetters("tar"), 0) << "nothing starts before 1.9 s";
  EXPECT_EQ(a->Index, 6);
  RunToStart(*play, "tar");  // the travel's start: times below count from here
  EXPECT_EQ(play->TravellingLetters("tar"), 2);
  EXPECT_EQ(a->Index, 10) << "the cell takes its new square as it starts";
  EXPECT_EQ(p->CellAt(10), a);
  EXPECT_EQ(p->CellAt(6), nullptr) << "the start square is emptied";
  EXPECT_EQ(*p->GetPlaneLogicData()->WordList.get("tar"), (std::vector<int>{9, 10, 11}));
  EXPECT_EQ(a->gameObject().GetComponents<MovingItem>().size(), 2u) << "one mover per step";
  EXPECT_EQ(r->gameObject().GetComponents<MovingItem>().size(), 3u);

  // r: three points, a step of 0.35 s; it rests on (3, 0) for the first step.
  Run(0.3f);  // 0.30 s into the travel
  EXPECT_LT(Off(*p, *r, 3), 0.5f);
  Run(0.2f);  // 0.50 s: 0.15 of the 0.35 s from (3, 0) to (3, 1)
  EXPECT_NEAR(Off(*p, *r, 3), 100.0f * 0.15f / 0.35f, 6.0f);
  Run(0.58f);  // 1.08 s: r has arrived (1.05 s), a (two points, 0.7 s steps) is still on its way
  EXPECT_LT(Off(*p, *r, 11), 0.01f);
  EXPECT_EQ(play->TravellingLetters("tar"), 1);
  EXPECT_GT(Off(*p, *a, 10), 10.0f);
  Run(0.36f);  // 1.44 s
  EXPECT_EQ(play->TravellingLetters("tar"), 0);
  EXPECT_LT(Off(*p, *a, 10), 0.01f);
  EXPECT_EQ(play->lockFxList.get("art"), nullptr) << "the locks are returned with the first arrival";
  EXPECT_EQ(a->LitterKey.Get(), nullptr);
  EXPECT_FALSE(a->m_isHalf) << "the glare sets the word to full opacity";
  const auto* finish = FinishTimes(6);
  ASSERT_NE(finish, nullptr);
  EXPECT_TRUE(finish->contains(6)) << "the finish time of the moving row is saved";
}

TEST_F(RotateAndMoveGamePlayTest, ALockedWordFilledFirstStaysHalfLitAndItsRecordsFollowTheLetters) {
  Plane* p = Open(MovingRow());
  Fill(*p, "tar");
  EXPECT_TRUE(keyFx.empty()) << "a locked word is no trigger";
  GeneralLetter* a = p->FindLetter("a", 1, "tar");
  GeneralLetter* r = p->FindLetter("r", 2, "tar");
  EXPECT_TRUE(Recorded(6) && Recorded(3)) << "recorded on the start squares";
  for (GeneralLetter* c : {a, r}) {
    p->SetLetterAlpha(*c);
    EXPECT_TRUE(c->m_isHalf) << "half lit until it has been released";
  }
  Fill(*p, "art");
  Run(1.9f + 1.4f + 0.1f);
  EXPECT_FALSE(a->m_isHalf);
  EXPECT_FALSE(r->m_isHalf);
  EXPECT_TRUE(Recorded(10) && Recorded(11)) << "the new squares are recorded";
  EXPECT_TRUE(Recorded(6) && Recorded(3)) << "the old records stay";
  Fill(*p, "rat");
  EXPECT_TRUE(p->GetPlaneLogicData()->IsWin());
}

// Two words of the same kind released less than 1.9 s apart: each start keeps its own word.
TEST_F(RotateAndMoveGamePlayTest, TwoReleasesWithinTheStartDelayBothTravel) {
  auto row = With(MakeRow(9, 4, 4, "0;0;H;dog|0;1;H;cat|0;2;H;act|0;3;H;god"),
                  {Gameplay(603, 6, "god;[2.3]/[3.3]:x:d:2|act;[2.2]/[3.2]:x:t:2", "god;dog|act;cat")});
  Plane* p = Open(row);
  RotateAndMoveGamePlay* play = Play(*p);
  GeneralLetter* d = p->FindLetter("d", 2, "god");
  GeneralLetter* t = p->FindLetter("t", 2, "act");
  ASSERT_TRUE(d && t);
  EXPECT_EQ(d->Index, 15);
  EXPECT_EQ(t->Index, 11);
  Fill(*p, "dog");
  Run(1.0f);
  Fill(*p, "cat");
  EXPECT_EQ(keyFx.size(), 2u);
  Run(0.86f);
  RunToStart(*play, "god");
  EXPECT_EQ(play->TravellingLetters("act"), 0);
  Run(0.9f);
  RunToStart(*play, "act");
  Run(1.5f);
  EXPECT_EQ(d->Index, 14);
  EXPECT_EQ(t->Index, 10);
  EXPECT_LT(Off(*p, *d, 14), 0.01f);
  EXPECT_LT(Off(*p, *t, 10), 0.01f);
  EXPECT_EQ(play->TravellingLetters("god") + play->TravellingLetters("act"), 0);
  EXPECT_EQ(play->m_moveCount, 0);
}

TEST_F(RotateAndMoveGamePlayTest, RotatingLettersOrbitTheirCentreAndEndUprightOnTheirSquares) {
  Plane* p = Open(RotatingRow());
  RotateAndMoveGamePlay* play = Play(*p);
  GeneralLetter* o = p->FindLetter("o", 1, "god");
  GeneralLetter* d = p->FindLetter("d", 2, "god");
  ASSERT_TRUE(o && d);
  EXPECT_EQ(o->Index, 1);
  EXPECT_EQ(d->Index, 2);
  ASSERT_NE(play->lockFrameList.get("dog"), nullptr);
  Fill(*p, "dog");
  ASSERT_EQ(keyFx.size(), 1u);
  Run(1.86f);
  EXPECT_EQ(play->TravellingLetters("god"), 0);
  RunToStart(*play, "god");
  EXPECT_EQ(play->TravellingLetters("god"), 2);
  EXPECT_EQ(p->CellAt(3), o);
  EXPECT_EQ(p->CellAt(6), d);
  EXPECT_EQ(p->CellAt(1), nullptr);
  EXPECT_EQ(p->CellAt(2), nullptr);
  EXPECT_EQ(*p->GetPlaneLogicData()->WordList.get("god"), (std::vector<int>{0, 3, 6}));
  // Halfway the letters keep their distance from the centre cell.
  Run(0.44f);
  EXPECT_NEAR(Off(*p, *o, 0), 100.0f, 0.5f);
  EXPECT_NEAR(Off(*p, *d, 0), 200.0f, 1.0f);
  EXPECT_GT(Off(*p, *o, 1), 30.0f);
  EXPECT_GT(Off(*p, *o, 3), 30.0f);
  Run(0.36f);  // 0.80 s: a quarter turn at 100 degrees a second is not over yet
  EXPECT_EQ(play->TravellingLetters("god"), 2);
  Run(0.14f);  // 0.94 s
  EXPECT_EQ(play->TravellingLetters("god"), 0);
  for (auto [c, square] : {std::pair{o, 3}, {d, 6}}) {
    SCOPED_TRACE(square);
    EXPECT_LT(Off(*p, *c, square), 0.01f);
    const engine::Quaternion q = c->transform().localRotation();
    EXPECT_NEAR(std::abs(q.w), 1.0f, 1e-5f) << "no rotation left";
    EXPECT_FALSE(c->m_isHalf);
  }
  EXPECT_EQ(play->lockFrameList.get("dog"), nullptr) << "the lock frames go back on the first arrival";
  EXPECT_NE(play->lockFxList.get("dog"), nullptr) << "the locks themselves stay";
  ASSERT_NE(FinishTimes(7), nullptr);
  EXPECT_TRUE(FinishTimes(7)->contains(10));
}

TEST_F(RotateAndMoveGamePlayTest, ACompletedTriggerInTheSavedProgressLeavesTheWordInPlace) {
  auto row = RotatingRow();
  Plane* p = Open(row);
  Fill(*p, "dog");
  p->CleanUp();
  keyFx.clear();
  // Entered again: dog's cells are saved, so god stands on its squares and has no locks.
  Plane* q = Open(RotatingRow());
  RotateAndMoveGamePlay* play = Play(*q);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(q->FindLetter("o", 1, "god")->Index, 3);
  EXPECT_TRUE(play->lockFxList.empty());
  EXPECT_TRUE(play->lockFrameList.empty());
  q->InitLetterByRecord();
  Fill(*q, "god");
  EXPECT_TRUE(keyFx.empty());
}

// A trigger that releases two words (level 8: tea moves eat's t and turns ate's t and e) carries one
// key per letter, and every key leaves with the release: none is left behind on the trigger's letters.
TEST_F(RotateAndMoveGamePlayTest, ATriggerOfTwoWordsCarriesOneKeyPerLetterAndNoneStaysAfterTheRelease) {
  Plane* p = Open(PackRow(8));
  ASSERT_NE(p, nullptr);
  const auto keysOn = [](GeneralLetter& c) {
    int n = 0;
    for (auto* fx : c.gameObject().GetComponentsInChildren<Orv::ParticlePlayHelper>())
      if (fx->FxName == "Effect_ui_key_min" && fx->gameObject().activeInHierarchy()) ++n;
    return n;
  };
  const std::vector<GeneralLetter*> tea = p->FindWordLetters("tea");
  ASSERT_EQ(tea.size(), 3u);
  for (GeneralLetter* c : tea) EXPECT_EQ(keysOn(*c), 1) << c->gameObject().name();
  Orv::EventManager::Instance().AddEventListener(
      Ev::PlayKeyFx, Orv::EventListener::Forever(
                         [](int, const engine::EventData& d) {
                           // The level screen takes each key off its letter (its flight is its own).
                           for (const auto& h : PlayKeyFxData::FromEventData(d).letters)
                             if (GeneralLetter* c = h.Get(); c && c->LitterKey.Get()) {
                               c->LitterKey->SetActive(false);
                               c->LitterKey = {};
                             }
                         },
                         "Test.TakeKeys"));
  Fill(*p, "tea");
  EXPECT_EQ(keyFx.size(), 2u) << "one key effect per released word";
  for (GeneralLetter* c : tea) EXPECT_EQ(keysOn(*c), 0) << c->gameObject().name() << " keeps a key";
  p->CleanUp();
  ObjectManager::GetInstance().gameDataModel->ClearAllLetterRecord();
}

// The data pack's levels of moving and rotating words, played as a player would: the triggers first,
// the letters travel, then the rest; every letter ends on its solved square and the board is won.
TEST_F(RotateAndMoveGamePlayTest, TheDataPackLevelsWithLockedWordsArePlayedToTheirWin) {
  const struct {
    int stage;
    std::vector<std::string> words;  // in the order played
    int keyEffects;
  } levels[] = {{6, {"art", "rat", "tar"}, 1}, {7, {"dog", "god"}, 1}, {8, {"tea", "eat", "ate"}, 2}};
  for (const auto& l : levels) {
    SCOPED_TRACE(l.stage);
    keyFx.clear();
    Plane* p = Open(PackRow(l.stage));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->m_GamePlayList.size(), 1u);
    Fill(*p, l.words[0]);
    EXPECT_EQ(static_cast<int>(keyFx.size()), l.keyEffects);
    Run(4.0f);
    for (size_t i = 1; i < l.words.size(); ++i) Fill(*p, l.words[i]);
    EXPECT_TRUE(p->GetPlaneLogicData()->IsWin());
    const int w = p->GetPlaneLogicData()->StageConfig()->width;
    for (GeneralLetter* c : Cells(*p)) {
      SCOPED_TRACE(c->gameObject().name());
      EXPECT_EQ(c->Index, c->ConfigData.RightColumn + c->ConfigData.RightRow * w);
      EXPECT_LT(Off(*p, *c, c->Index), 0.01f);
      EXPECT_EQ(p->CellAt(c->Index), c);
      EXPECT_TRUE(c->IsFill);
    }
    p->CleanUp();
    ObjectManager::GetInstance().gameDataModel->ClearAllLetterRecord();  // the next level starts unsolved
  }
}

// The dark lock frames, and the gold light in them, ring their cells on the tile's own edge, so locked
// and open cells stand in the same rows and columns (a ring wider than the tile stood out of its row and
// column on every side).
TEST_F(RotateAndMoveGamePlayTest, LockFramesRingTheirCellsOnTheTilesEdge) {
  // From the middle of an image to the outer edge of what it draws (its middle row's first pixel more
  // than half opaque), in its parent's units.
  const auto drawnHalfWidth = [](const engine::Image& image) {
    const engine::SpriteInfo* info = image.sprite.info();
    if (!info) return -1.0f;
    const auto picture = engine::Texture2D::FromFile(info->texture);
    if (!picture) return -1.0f;
    const engine::Rect r = info->textureRect;
    const int y = static_cast<int>(r.y + r.height / 2);
    int x = static_cast<int>(r.x);
    while (x < r.x + r.width / 2 && picture->GetPixel32(x, y).a <= 128) ++x;
    const float fromEdge = (x - r.x) / r.width;  // of the picture's width
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&image.transform());
    return rect ? rect->rect().width * (0.5f - fromEdge) * image.transform().localScale().x : -1.0f;
  };
  Plane* p = Open(MovingRow());
  RotateAndMoveGamePlay* play = Play(*p);
  ASSERT_NE(play, nullptr);
  GeneralLetter* a = p->FindLetter("a", 1, "tar");
  ASSERT_TRUE(a && a->BackImage.Get() && a->LitterKey.Get());
  const float tile = drawnHalfWidth(*a->BackImage);
  ASSERT_GT(tile, 30.0f);
  std::vector<engine::GameObject*> frames = {a->LitterKey.Get()};
  for (const auto& f : *play->lockFrameList.get("art")) frames.push_back(f.Get());
  for (engine::GameObject* frame : frames) {
    ASSERT_NE(frame, nullptr);
    for (engine::GameObject* ring : {frame, frame->Find("lock_frame")}) {
      ASSERT_NE(ring, nullptr);
      SCOPED_TRACE(ring->Path());
      const auto* image = ring->GetComponent<engine::Image>();
      ASSERT_NE(image, nullptr);
      EXPECT_NEAR(drawnHalfWidth(*image), tile, 1.0f) << "the ring's edge against the tile's";
    }
  }
}

}  // namespace
}  // namespace yelvo::test
