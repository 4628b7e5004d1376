// The skin carousel: card positions and content sizes in both directions, the visible window and the
// reuse of cards on scrolling, selection, and the badges of a card by consume type and ownership.
#include "skins/CommonTableViewLogic.h"

#include <gtest/gtest.h>

#include "boot/res/ResLoader.h"
#include "core/CustomEvent.h"
#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "home/RewardViewsTest.h"
#include "skins/CommonTableCellLogic.h"
#include "skins/CosplayDataModel.h"
#include "support/SpritePixels.h"
#include "town/ITownCosplayItem.h"

namespace yelvo::test {
namespace {

// Builds a carousel in code for each test: Skins fills the rows, then Table lays out cards for
// them. The order matters, because Table passes on pointers to whatever rows holds at that moment.
class CommonTableViewTest : public RewardViewsTest {
 protected:
  void SetUp() override {
    RewardViewsTest::SetUp();
    // The base set-up has to run first, since the models are reached through it.
    Models().cosplayDataModel->InitModel();
  }
  // n skin rows of slot 3001 with ids 5, 7, 9, ...
  void Skins(int n) {
    // Replaces every row, so pointers handed out by an earlier Data call must not be used after
    // this.
    rows.assign(static_cast<size_t>(n), ITownCosplayItem{});
    for (int i = 0; i < n; ++i) {
      rows[static_cast<size_t>(i)].id = 5 + 2 * i;
      rows[static_cast<size_t>(i)].slotID = 3001;
    }
  }
  // The pointers follow row order, so a card's zero-based index is also its index in rows: index 1
  // is the skin with id 7.
  std::vector<const ITownCosplayItem*> Data() const {
    std::vector<const ITownCosplayItem*> out;
    for (const ITownCosplayItem& r : rows) out.push_back(&r);
    return out;
  }
  // A scroll area of the visible size, a plain card template of the card size, the table on it.
  CommonTableViewLogic& Table(bool vertical, engine::Vector2 visible, engine::Vector2 card, float gap = 10, float head = 1) {
    engine::GameObject& templ = engine::GameObject::Create("Card", &canvas->transform(), true);
    templ.rectTransform()->set_sizeDelta(card);
    templ.AddComponent<CommonTableCellLogic>();
    templ.SetActive(false);
    engine::GameObject& area = engine::GameObject::Create("Table", &canvas->transform(), true);
    area.rectTransform()->set_sizeDelta(visible);
    auto& scroll = area.AddComponent<engine::ScrollRect>();
    // Exactly one direction is switched on, and the table takes its own direction from it. The
    // scroll area is complete before the table is added.
    scroll.horizontal = !vertical;
    scroll.vertical = vertical;
    engine::GameObject& content = engine::GameObject::Create("Content", &area.transform(), true);
    content.rectTransform()->set_sizeDelta(visible);
    scroll.content = content.rectTransform();
    auto& table = area.AddComponent<CommonTableViewLogic>();
    table.m_cell = &templ;
    table.cellInterval = gap;
    table.cellIntervalHead = head;
    // Comes last because it lays out the cards from the template, gaps and rows set above. It is
    // given the address of the fixture's loader, which lasts for the whole test.
    table.InitData(Data(), &loader);
    return table;
  }
  // The indices come out in the iteration order of m_cells; the tests compare them with ascending
  // lists.
  static std::vector<int> Live(const CommonTableViewLogic& t) {
    std::vector<int> out;
    for (const auto& [i, c] : t.m_cells) out.push_back(i);
    return out;
  }
  // Owns the skins that the tables' data points to.
  std::vector<ITownCosplayItem> rows;
  ResLoader loader;
};

// Horizontal: 3 x 200 + 2 gaps of 10 + a head of 1 at both ends = 622, with positions measured
// from the middle, so the first card is at -311 + 1 + 100 = -210. Vertical: the head is not used
// and a gap stands at both ends, 4 x 100 + 5 x 10 = 450, starting at -10 and going down by 110.
TEST_F(CommonTableViewTest, CardsStandAlongTheScrollDirection) {
  struct Case {
    const char* name;
    bool vertical;
    int n;
    float card;
    float total;
    std::vector<float> at;  // card positions along the direction
  } cases[] = {
      {"three horizontal cards of 200, gap 10, head 1", false, 3, 200, 622, {-210, 0, 210}},
      {"four vertical cards of 100, gap 10", true, 4, 100, 450, {-10, -120, -230, -340}},
      {"no skin", false, 0, 200, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skins(c.n);
    // A view of 700 is longer than every total here, so all cards are live and can be checked by
    // index.
    CommonTableViewLogic& t = Table(c.vertical, {700, 700}, {c.card, c.card});
    EXPECT_EQ(t.m_currentDir, c.vertical ? ViewDirection::Vertical : ViewDirection::Horizontal);
    EXPECT_FLOAT_EQ(t.m_totalViewSize, c.total);
    const engine::Vector2 size = t.m_contentRectTransform->sizeDelta();
    EXPECT_FLOAT_EQ(c.vertical ? size.y : size.x, c.total);
    ASSERT_EQ(t.m_cells.size(), c.at.size());
    for (size_t i = 0; i < c.at.size(); ++i) {
      const engine::Vector2 p = t.m_cells.at(static_cast<int>(i))->gameObject().rectTransform()->anchoredPosition();
      EXPECT_FLOAT_EQ(c.vertical ? p.y : p.x, c.at[i]) << i;
      EXPECT_FLOAT_EQ(c.vertical ? p.x : p.y, 0);
    }
  }
}

// The row is 2 x 100 + 10 + 2 = 212 long in a view of 600, so there is nothing to scroll.
TEST_F(CommonTableViewTest, ARowThatFitsNeverRecyclesAndStartsAtTheViewsLeftEdge) {
  Skins(2);
  CommonTableViewLogic& t = Table(false, {600, 200}, {100, 100});
  EXPECT_FALSE(t.m_isSizeEnough);
  // Both ways of moving to the far end are tried; neither may park a card in the reuse list.
  t.SetNormalizedPosition(true, 1);
  t.OnScrollValueChanged({1, 0});
  EXPECT_EQ(Live(t), (std::vector<int>{0, 1}));
  EXPECT_TRUE(t.m_reUseCellList.empty());
  StepSeconds(0.2f);
  // The row of 212 starts at the view's left edge (its content pinned there by anchors and pivot (0, 0.5)).
  const engine::Vector3 row = t.m_contentRectTransform->transform().TransformPoint(
      {t.m_contentRectTransform->rect().xMin(), 0, 0});
  // Both edges are turned into world positions, since the content and the view each measure x in
  // their own space.
  const engine::Vector3 view = t.gameObject().transform().TransformPoint({t.gameObject().rectTransform()->rect().xMin(), 0, 0});
  EXPECT_NEAR(row.x, view.x, 1e-3f);
  // A row longer than the view starts at its left edge and scrolls.
  Skins(10);
  CommonTableViewLogic& lng = Table(false, {300, 200}, {100, 100});
  EXPECT_TRUE(lng.m_isSizeEnough);
  EXPECT_FLOAT_EQ(lng.m_contentRectTransform->pivot().x, 0);
}

// The content can travel 1092 - 300 = 792, and card i covers 1 + 110i to 101 + 110i. At 0.5 the
// view shows 396 to 696: card 3 ends at 431 and card 6 begins at 661, so the window is 3 to 6,
// partly visible cards included. The last case goes back from the end to 0.25, so cards are reused
// in both directions.
TEST_F(CommonTableViewTest, ScrollingKeepsTheVisibleWindowAndReusesTheOtherCards) {
  Skins(10);
  CommonTableViewLogic& t = Table(false, {300, 200}, {100, 100});
  ASSERT_FLOAT_EQ(t.m_totalViewSize, 1092);
  struct Case {
    float x;
    int start, end;
  } cases[] = {{0, 0, 2}, {0.5f, 3, 6}, {1, 7, 9}, {0.25f, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    t.OnScrollValueChanged({c.x, 0});
    EXPECT_EQ(t.m_startIndex, c.start);
    EXPECT_EQ(t.m_endIndex, c.end);
    std::vector<int> window;
    for (int i = c.start; i <= c.end; ++i) window.push_back(i);
    EXPECT_EQ(Live(t), window);
    // Live and parked cards together stay at ten: with four in the window, six wait for reuse.
    EXPECT_EQ(t.m_cells.size() + t.m_reUseCellList.size(), 10u) << "no card is made beyond the first ten";
    // A reused card must be bound again to its new place: its number, which counts from 1, and its
    // position.
    for (const auto& [i, cell] : t.m_cells) {
      EXPECT_EQ(cell->m_index, i + 1);
      EXPECT_FLOAT_EQ(cell->gameObject().rectTransform()->anchoredPosition().x, t.CellPosition(i).x);
    }
  }
}

TEST_F(CommonTableViewTest, ASelectionCarriesTheSkinIdNotTheIndex) {
  Skins(3);
  CommonTableViewLogic& t = Table(false, {700, 200}, {100, 100});
  std::vector<std::string> seen;
  // Both events go into one list, so their order is checked as well as their content. An integer
  // payload is written as its number, anything else as "list".
  for (auto tag : {CustomEvent::EventTypeVal::COSPLAY_PREVIEW, CustomEvent::EventTypeVal::COSPLAY_ITEMSCAL})
    Orv::EventManager::Instance().AddEventListener(tag, Orv::EventListener::Forever([&seen](int id, const engine::EventData& d) {
      seen.push_back(std::to_string(id) + ":" + (d.kind() == engine::EventData::Kind::Int ? d.ToString() : "list"));
    }, "test.carousel." + std::to_string(static_cast<int>(tag))));
  t.m_cells.at(1)->Onclick();
  EXPECT_EQ(t.m_selectIndex, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"28:list", "28:list", "28:list", "27:7"}))
      << "each live card's scale, then the preview of card 2's skin 7";
  // One step outside each end gives null instead of a row; index 2 is the last valid one.
  EXPECT_EQ(t.getDataByIndex(-1), nullptr);
  EXPECT_EQ(t.getDataByIndex(3), nullptr);
  EXPECT_EQ(t.getDataByIndex(2)->id, 9);
}

// The last case repeats the coins price with a new tag on an owned skin, and there every badge
// must be hidden. Type 6 shows none even while locked.
TEST_F(CommonTableViewTest, BadgesFollowTheConsumeTypeOfALockedSkinAndNoneShowOnAnOwnedOne) {
  // The plain template of Table has no badge nodes, so the real card layout is loaded here.
  const engine::GameObject* templ = loader.LoadSync<engine::GameObject>("CommonTableCell");
  ASSERT_NE(templ, nullptr) << "the card layout of the data pack";
  struct Case {
    const char* name;
    int type;
    bool owned;
    bool tagged;
    bool price, ad, prosperity, tag;
    const char* icon;  // the price badge's icon, "" when not shown
  } cases[] = {
      {"coins", 1, false, false, true, false, false, false, "common_gold_small_new"},
      {"diamonds, new", 2, false, true, true, false, false, true, "ui_commo_big_diamond"},
      {"an advert", 3, false, false, false, true, false, false, ""},
      {"an exchange item", 4, false, false, true, false, false, false, "img_mark_exchange"},
      {"a prosperity level", 5, false, false, false, false, true, false, ""},
      {"stars", 9, false, false, true, false, false, false, "bigShell"},
      {"an event skin", 6, false, false, false, false, false, false, ""},
      {"owned, new, coins", 1, true, true, false, false, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& card = engine::Instantiate(*templ, &canvas->transform());
    CommonTableCellLogic* cell = card.GetComponent<CommonTableCellLogic>();
    ASSERT_NE(cell, nullptr);
    ITownCosplayItem skin;
    skin.id = 2;
    skin.slotID = 3002;
    skin.consumeType = static_cast<CosplayConsumeType>(c.type);
    skin.consumeNum = 40;
    // Every case gets an exchange icon, even coins and diamonds, whose badges must show their own
    // currency's picture instead.
    skin.exchangeIcon = c.type == 9 ? "bigShell" : "img_mark_exchange";
    skin.tagType = c.tagged ? CosplayTagType::CTT_NEW : CosplayTagType::CTT_NONE;
    // Emptied for each case so that ownership does not carry over. A skin is owned when its slot's
    // entry holds its id as text, and this must be settled before setData picks the badges.
    Models().cosplayDataModel->cosplayMap = {};
    if (c.owned) Models().cosplayDataModel->cosplayMap.insert_or_assign(3002, "2");
    cell->setData(1, &skin, &loader);
    EXPECT_EQ(cell->PriceNode->gameObject().activeSelf(), c.price);
    EXPECT_EQ(cell->ADNode->gameObject().activeSelf(), c.ad);
    EXPECT_EQ(cell->prosperousNode->gameObject().activeSelf(), c.prosperity);
    EXPECT_EQ(cell->TagIcon->gameObject().activeSelf(), c.tag);
    if (c.price) {
      EXPECT_EQ(cell->PriceIcon->sprite.name(), c.icon);
      EXPECT_EQ(cell->PriceLb->text, "40");
    }
  }
}

// A price badge shows what the price is paid in: the picture of each sold currency has the shape and the
// colour of that item's counter picture in the top bar (a star price that showed a plain pink disc could
// not be told apart from any other badge).
TEST_F(CommonTableViewTest, EachPriceBadgeShowsItsItemsOwnPicture) {
  // The opaque mask of a picture sampled on a 16 x 16 grid, and the mean colour of its opaque pixels.
  struct Look {
    std::vector<bool> mask;
    engine::Color mean;
  };
  // An unknown sprite or unreadable texture leaves the mask empty, which the size checks of 256
  // below turn into a failure naming the picture.
  auto look = [](const std::string& sprite) {
    Look out;
    const engine::SpriteInfo* info = engine::SpriteCatalog::Find(sprite);
    const auto tex = info ? engine::Texture2D::FromFile(info->texture) : nullptr;
    if (!tex) return out;
    // Samples the middle of each grid cell, so pictures of different sizes can be compared. In a
    // 64 pixel wide picture x = 0 reads column 2 and x = 15 column 62, which stays inside.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        out.mask.push_back(tex->GetPixel32((2 * x + 1) * tex->width / 32, (2 * y + 1) * tex->height / 32).a >= 128);
    out.mean = SpriteMeanColour(sprite);
    return out;
  };
  const struct {
    const char* currency;
    CosplayConsumeType type;
    const char* counter;  // the top bar's picture of the item
  } cases[] = {
      {"coins", CosplayConsumeType::CCT_COIN, "icon_coin"},
      {"gems", CosplayConsumeType::CCT_MONEY, "icon_gem"},
      {"stars", CosplayConsumeType::CCT_Star, "icon_star"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.currency);
    const std::string badge = CommonTableCellLogic::consumeTypeDic.at(static_cast<int>(c.type));
    const Look a = look(badge), b = look(c.counter);
    ASSERT_EQ(a.mask.size(), 256u) << badge;
    ASSERT_EQ(b.mask.size(), 256u) << c.counter;
    int same = 0;
    // Cells clear in both pictures count as equal too, so at least 230 of 256 allows 26 cells to
    // differ, enough for small differences at the edges.
    for (size_t i = 0; i < a.mask.size(); ++i) same += a.mask[i] == b.mask[i];
    EXPECT_GE(same, 230) << badge << " has another shape than " << c.counter;
    // The shape alone would not tell two round pictures apart, so the mean colour has to agree as
    // well, within 0.15 on each channel.
    EXPECT_NEAR(a.mean.r, b.mean.r, 0.15f) << badge;
    EXPECT_NEAR(a.mean.g, b.mean.g, 0.15f) << badge;
    EXPECT_NEAR(a.mean.b, b.mean.b, 0.15f) << badge;
  }
}

}  // namespace
}  // namespace yelvo::test
