/*
 * Sets what the player's inventory gained against what the reward panels showed. After each frame
 * the held counts are compared with the previous frame's, rises and falls go into running sums,
 * and the open panels' cells are read and kept. An accounting then adds up the kept cells per
 * item, lets earlier promises cover gains that no cell explains, reports items whose sums differ,
 * and empties the window. The frame step must have taken its first counts before an accounting
 * yields anything. Promises outlive a window until a gain settles them; expectations are judged at
 * the next accounting.
 */
#include "e2e/TourLedger.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/IItemVO.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "home/CommonReceiveRewardsItemLogic.h"
#include "activities/MailRewardBaseLogic.h"
#include "activities/MailViewLogic.h"
#include "home/AwardItemLogic.h"
#include "home/CommonReceiveRewardsViewLogic.h"
#include "home/TaskView_openbox_nodeLogic.h"
#include "minigames/slotmachine/SlotMachineReawrdEntity.h"
#include "minigames/slotmachine/SlotMachineRewardItem.h"
#include "minigames/slotmachine/SlotMachineViewLogic.h"
#include "home/RewardVO.h"
#include "minigames/diceboard/RichmanModel.h"
#include "player/EItemID.h"
#include "player/ItemDataModel.h"
#include "results/SettlementElementLogic.h"
#include "restaurantevents/pizza/TakeawayModel.h"
#include "results/SuccessOpenBoxViewLogic.h"
#include "results/SuccessViewLogic.h"
#include "ui/ViewManager.h"

namespace yelvo::test {
namespace {

constexpr int kCoin = 1001;
constexpr int kGem = 1004;
constexpr int kCookFood = 4;  // the item table's type of the restaurant's foods

std::string NameOf(int item) {
  // An id without a row in the item table still gets a readable name, such as "item (77)", so a
  // finding can be written for it.
  const IItemVO* row = StaticDataManager::GetInstance().GetIItemVOByItemId(item);
  return (row ? row->name : std::string("item")) + " (" + std::to_string(item) + ")";
}

// The item a reward cell's picture stands for: the big and small pictures the screens draw by item, the
// item table's own icons after them; 0 for a picture of no item.
int ItemOfPicture(const std::string& picture) {
  // Needed because the lookups below turn a missing file name into "": an empty picture would
  // otherwise match the first row that has none.
  if (picture.empty()) return 0;
  auto& rows = StaticDataManager::GetInstance().ItemMap.list;
  for (const IItemVO& row : rows) {
    // A row with a relatedID draws another row's picture, so only a row that is its own picture's
    // owner may match. If row 12 has relatedID 7, iconId is 7 and row 12 is passed over; a row 7
    // without a relatedID answers for the picture.
    const int iconId = row.relatedID >= 1 ? row.relatedID : row.id;
    if (iconId == row.id && (RewardVO::getFileBigName(iconId).value_or("") == picture || RewardVO::getFileName(iconId).value_or("") == picture ||
                             MailViewLogic::ItemIconName(iconId) == picture))
      return row.id;
  }
  // A second pass over the whole table, so that a row's own icon counts only when no row matched
  // by the drawn pictures.
  for (const IItemVO& row : rows)
    if (row.icon == picture) return row.id;
  return 0;
}

std::string Bare(std::string name) {
  // Cuts from the marker to the end of the name: "MailView(Clone)" becomes "MailView", and a name
  // without it comes back unchanged.
  if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
  return name;
}

}  // namespace

TourLedger::Counts TourLedger::InventoryNow() {
  Counts out;
  ObjectManager& models = ObjectManager::GetInstance();
  ItemDataModel* items = models.itemDataModel.get();
  // The empty result tells Frame that there is nothing to count from yet.
  if (!items) return out;
  // The cook foods are the restaurant's stock, which its kitchen fills and its guests empty: no reward.
  for (const IItemVO& row : StaticDataManager::GetInstance().ItemMap.list)
    if (const int n = items->GetItemNum(row.id, true); n != 0 && row.type != kCookFood) out[row.id] = n;
  // The events keep their own pieces: the pizzas of the delivery, the dice of the board.
  if (models.takeawayModel) out[static_cast<int>(EItemID::TakeawayPizza)] = models.takeawayModel->GetOwnItemNum();
  // Event counts are entered even at zero, and after the table's loop, so a model's own number
  // replaces one found under the same id.
  if (models.richmanModel) {
    out[RichmanModel::kGeneralDiceId] = models.richmanModel->GetOwnGeneralItemCount();
    out[static_cast<int>(EItemID::GoldDice)] = models.richmanModel->GetDiceGoldCount();
  }
  return out;
}

// The keys must be ids that InventoryNow also uses, as Frame looks up the period and the count of
// a piece by one id.
std::map<int, std::string> TourLedger::PeriodsNow() {
  std::map<int, std::string> out;
  ObjectManager& models = ObjectManager::GetInstance();
  if (models.takeawayModel) out[static_cast<int>(EItemID::TakeawayPizza)] = models.takeawayModel->activityDataVo.activitySoleId;
  if (models.richmanModel) out[RichmanModel::kGeneralDiceId] = models.richmanModel->activityDataVo.activitySoleId;
  return out;
}

std::map<const void*, std::vector<TourLedger::Listed>> TourLedger::PanelsNow() {
  std::map<const void*, std::vector<Listed>> out;
  // Exists is asked first so that reading the panels does not depend on a view manager being
  // there; without one, no panel is open.
  if (!Orv::ViewManager::Exists()) return out;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList()) {
    Orv::BaseViewLogic* v = h.Get();
    if (!v || v->IsClosed() || !v->gameObject().activeInHierarchy()) continue;
    const std::string panel = Bare(v->gameObject().name());
    if (auto* screen = dynamic_cast<CommonReceiveRewardsViewLogic*>(v)) {
      // This makes an entry even if no cell follows. Frame reads a present key as a panel still
      // open, and a missing one as closed.
      std::vector<Listed>& cells = out[screen];
      for (CommonReceiveRewardsItemLogic* cell : screen->gameObject().GetComponentsInChildren<CommonReceiveRewardsItemLogic>()) {
        if (!cell->gameObject().activeInHierarchy()) continue;
        // A skin's cell shows its picture; the skins are not counted items.
        if (cell->skinNode.Get() && cell->skinNode->activeInHierarchy()) continue;
        engine::Image* icon = cell->imgIcon.Get();
        engine::Text* label = cell->textNum.Get();
        // Only a cell a player sees lists its item (one laid out past the panel's window lists nothing).
        if (!icon || !ScreenChecks::Seen(*icon)) continue;
        const std::string picture = icon->activeSprite().name();
        // A cell without a visible number stands for a single piece, so it lists 1.
        const long n = label && label->gameObject().activeInHierarchy() ? ScreenChecks::CountIn(label->text) : 1;
        cells.push_back({ItemOfPicture(picture), n, picture, panel});
      }
    } else if (auto* results = dynamic_cast<SuccessViewLogic*>(v)) {
      std::vector<Listed>& cells = out[results];
      // The cells are the keys of this map; the values are not needed here.
      for (const auto& [h2, unused] : results->collectDic) {
        const SettlementElementLogic* cell = h2.Get();
        const engine::Image* icon = cell ? cell->ElementIcon.Get() : nullptr;
        if (!cell || !icon || !ScreenChecks::Seen(*icon)) continue;
        const engine::Text* label = cell->ElementLb.Get();
        // The item comes from the cell's data and not from its picture. A missing label gives -1
        // rather than 1, so it lowers the item's listed sum.
        cells.push_back({cell->ItemVo.id, label ? ScreenChecks::CountIn(label->text) : -1, icon ? icon->activeSprite().name() : "", panel});
      }
      // The star box the results open when their bar fills: the coins it shows.
      for (const SuccessOpenBoxViewLogic* box : results->gameObject().GetComponentsInChildren<SuccessOpenBoxViewLogic>())
        if (const engine::Text* count = box->BoxRewardCount.Get(); count && count->gameObject().activeInHierarchy())
          out[box] = {{kCoin, ScreenChecks::CountIn(count->text), "the star box", "SuccessView's star box"}};
    } else if (auto* chest = dynamic_cast<TaskView_openbox_nodeLogic*>(v)) {
      // The shared reward chest (task gifts, the weekend's gifts): its cells, skins aside.
      std::vector<Listed>& cells = out[chest];
      for (const AwardItemLogic* cell : chest->gameObject().GetComponentsInChildren<AwardItemLogic>()) {
        const engine::Image* icon = cell->Icon.Get();
        if (!cell->ItemVo || cell->IsTyped() || !icon || !ScreenChecks::Seen(*icon)) continue;
        const engine::Text* label = cell->Text.Get();
        cells.push_back({cell->ItemVo->id, label && label->gameObject().activeInHierarchy() ? ScreenChecks::CountIn(label->text) : 1,
                         icon ? icon->activeSprite().name() : "", panel});
      }
    } else if (auto* slots = dynamic_cast<SlotMachineViewLogic*>(v)) {
      // The slot machine's reward row once the reels have stopped: its coin and gem cells (chips and
      // skins go to the machine's own counts).
      const SlotMachineReawrdEntity* row = slots->reawrdEntity.Get();
      // A row not shown leaves no entry, so once it hides, Frame files its last reading among the
      // closed ones.
      if (!row || !row->show) continue;
      std::vector<Listed>& cells = out[row];
      for (const auto& [key, entry] : row->rewardImgDic) {
        // entry.k is an index into mainList and is checked at both ends before the cast to size_t,
        // which would turn a negative value into a huge index.
        if ((key != kCoin && key != kGem) || entry.k < 0 || entry.k >= static_cast<int32_t>(row->mainList.size())) continue;
        const SlotMachineRewardItem* cell = row->mainList[static_cast<size_t>(entry.k)];
        const engine::Text* label = cell ? cell->rewardNum.Get() : nullptr;
        const engine::Image* icon = cell ? cell->rewardImg.Get() : nullptr;
        cells.push_back({key, label ? ScreenChecks::CountIn(label->text) : -1, icon ? icon->activeSprite().name() : "", panel});
      }
    }
  }
  return out;
}

void TourLedger::Frame() {
  const Counts now = InventoryNow();
  if (now.empty()) return;
  const std::map<int, std::string> periods = PeriodsNow();
  // The first counts are the baseline: with last_ equal to now, nothing already held is taken for
  // a gain. The same happens on the first frame after Restart.
  if (!started_) {
    last_ = now;
    periods_ = periods;
    started_ = true;
  }
  // An event's pieces as a new period of it has set them are where its counting starts.
  for (const auto& [id, period] : periods)
    if (const auto was = periods_.find(id); was != periods_.end() && was->second != period) {
      // Moving the old count to the new one makes this frame's difference zero. If a period ends
      // with 2 pieces and the next sets 5, last_ becomes 5 and no gain of 3 is recorded.
      if (const auto is = now.find(id); is != now.end()) last_[id] = is->second;
      else last_.erase(id);
    }
  periods_ = periods;
  // Both maps are needed, because InventoryNow leaves out table items at zero: an item held at 3
  // and then used up is only in last_, and one just received may be only in now.
  std::set<int> items;
  for (const auto& [id, n] : last_) items.insert(id);
  for (const auto& [id, n] : now) items.insert(id);
  for (int id : items) {
    // Rises and falls are summed apart, so a later spend does not hide a payment: 100 to 300 to
    // 250 over two frames gives gained 200 and spent 50. Within one frame only the net change is
    // seen.
    const long was = last_.count(id) ? last_.at(id) : 0, is = now.count(id) ? now.at(id) : 0;
    if (is > was) gained_[id] += is - was;
    if (is < was) spent_[id] += was - is;
    // Logged in the frame of the change, while the views open at that moment can still be named
    // beside it.
    if (was != is && (id == kCoin || id == kGem)) {
      std::string open;
      for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
        if (const Orv::BaseViewLogic* v = h.Get(); v && !v->IsClosed() && v->isView && v->gameObject().activeInHierarchy())
          open += " " + Bare(v->gameObject().name());
      // A fall brings its own minus sign from to_string, so only a rise needs the plus added.
      coinLog_.push_back(where + ": " + (id == kCoin ? "coins " : "gems ") + (is > was ? "+" : "") + std::to_string(is - was) + " (" +
                         std::to_string(was) + " -> " + std::to_string(is) + "), open:" + open);
    }
  }
  // Must follow the comparison above, which needs the previous frame's counts.
  last_ = now;
  std::map<const void*, std::vector<Listed>> open = PanelsNow();
  // A panel that closed keeps its last reading under a key of its own (its address may come again).
  for (auto& [key, cells] : panels_)
    if (!open.count(key) && !cells.empty()) closed_.push_back(std::move(cells));
  // Runs after the closed readings have been moved out, since erasing the keys first would lose
  // them.
  for (auto it = panels_.begin(); it != panels_.end();)
    it = open.count(it->first) ? std::next(it) : panels_.erase(it);
  // An empty reading does not replace an earlier one of a panel that stays open, so cells that
  // vanish before the panel closes still count.
  for (auto& [key, cells] : open)
    if (!cells.empty() || !panels_.count(key)) panels_[key] = std::move(cells);
}

std::vector<ScreenFinding> TourLedger::Account(const std::string& at) {
  std::vector<ScreenFinding> out;
  if (!started_) return out;
  // Works on a copy of the closed readings joined with those of panels still open, so a panel need
  // not close to be counted.
  std::vector<std::vector<Listed>> all = closed_;
  for (const auto& [key, cells] : panels_) all.push_back(cells);
  std::map<int, long> listed;
  std::map<int, std::string> listedBy;
  for (const auto& cells : all)
    for (const Listed& c : cells) {
      // Such a cell is reported by itself and kept out of the sums, so what it stood for can also
      // turn up below as paid but unlisted.
      if (c.item == 0) {
        out.push_back({"reward panel", c.panel, "at " + at + ": a cell shows the picture \"" + c.picture + "\" of no item, count " +
                                                    std::to_string(c.count)});
        continue;
      }
      // Cells of one item add up across panels: two cells of 100 coins match a gain of 200.
      listed[c.item] += c.count;
      if (!listedBy.count(c.item) || listedBy[c.item].find(c.panel) == std::string::npos)
        listedBy[c.item] += (listedBy[c.item].empty() ? "" : " and ") + c.panel;
    }
  // A payment shown before, in another window, settles a gain of its item and count here.
  for (auto it = promised_.begin(); it != promised_.end();) {
    const long gain = gained_.count(it->item) ? gained_.at(it->item) : 0;
    // Only the part of the gain not yet listed can settle a promise. With 50 gained, 20 listed and
    // 30 promised, 50 - 20 covers the 30 and listed becomes 50. A second promise of 30 then finds
    // 0 left and waits for a later window.
    if (gain - (listed.count(it->item) ? listed.at(it->item) : 0) >= it->count) {
      listed[it->item] += it->count;
      listedBy[it->item] += (listedBy[it->item].empty() ? "" : " and ") + it->panel;
      it = promised_.erase(it);
    } else {
      ++it;
    }
  }
  std::set<int> items;
  for (const auto& [id, n] : gained_) items.insert(id);
  for (const auto& [id, n] : listed) items.insert(id);
  // Taking ids from both maps catches a payment without a listing as well as a listing without a
  // payment.
  for (int id : items) {
    const long gain = gained_.count(id) ? gained_.at(id) : 0, shown = listed.count(id) ? listed.at(id) : 0;
    if (gain == shown) continue;
    std::string what;
    if (shown == 0)
      what = "paid " + std::to_string(gain) + " of " + NameOf(id) + " that no panel listed";
    else if (gain == 0)
      what = listedBy[id] + " listed " + std::to_string(shown) + " of " + NameOf(id) + ", which nothing paid";
    else
      what = listedBy[id] + " listed " + std::to_string(shown) + " of " + NameOf(id) + "; the inventory gained " + std::to_string(gain);
    // Coins and gems get the "coin change" kind only when nothing was listed for them; a listing
    // with a differing count stays a "reward panel" finding.
    out.push_back({(id == kCoin || id == kGem) && shown == 0 ? "coin change" : "reward panel", NameOf(id), "at " + at + ": " + what});
  }
  // What a screen said its action would pay now.
  std::map<int, long> expected;
  std::map<int, std::string> expectedBy;
  for (const Listed& c : expected_) {
    // Expectations of one item are summed before the check, and only a shortfall is reported: 200
    // and 100 expected need a gain of at least 300.
    expected[c.item] += c.count;
    expectedBy[c.item] = c.panel;
  }
  for (const auto& [id, n] : expected)
    if (const long gain = gained_.count(id) ? gained_.at(id) : 0; gain < n)
      out.push_back({"reward panel", NameOf(id), "at " + at + ": " + expectedBy[id] + " showed " + std::to_string(n) + " of " + NameOf(id) +
                                                     "; its action paid " + std::to_string(gain)});
  expected_.clear();
  gained_.clear();
  spent_.clear();
  closed_.clear();
  // The keys stay, with no cells, for panels still open. If one closes without a further reading,
  // Frame finds it empty and files nothing.
  for (auto& [key, cells] : panels_) cells.clear();
  return out;
}

void TourLedger::Promise(const std::vector<Listed>& cells) {
  // A count of zero would be settled by any gain that is not below its listing, and a picture of
  // no item has no gain to match, so neither is kept.
  for (const Listed& c : cells)
    if (c.item != 0 && c.count > 0) promised_.push_back(c);
}

std::vector<TourLedger::Listed> TourLedger::CellsUnder(const engine::GameObject& root, const std::string& panel) {
  std::vector<Listed> out;
  for (size_t i = 0; i < root.childCount(); ++i) {
    // Each direct child is one cell, while its images and texts are looked for throughout the
    // child's own subtree.
    const engine::GameObject* cell = root.GetChild(i);
    if (!cell || !cell->activeInHierarchy()) continue;
    std::string picture;
    // -1 marks a count not found yet: the first active text that gives zero or more sets it, and
    // it becomes 1 if none does. The picture is likewise the first active one that belongs to an
    // item, so frames and backgrounds that match no item are passed over.
    long count = -1;
    for (const engine::Image* image : cell->GetComponentsInChildren<engine::Image>())
      if (picture.empty() && image->gameObject().activeInHierarchy() && ItemOfPicture(image->activeSprite().name()) != 0)
        picture = image->activeSprite().name();
    for (const engine::Text* text : cell->GetComponentsInChildren<engine::Text>())
      if (count < 0 && text->gameObject().activeInHierarchy()) count = ScreenChecks::CountIn(text->text);
    if (!picture.empty()) out.push_back({ItemOfPicture(picture), count < 0 ? 1 : count, picture, panel});
  }
  return out;
}

// Reads the item and count from each cell's data instead of its label. A picture that matches no
// item is still returned, with item 0.
std::vector<TourLedger::Listed> TourLedger::MailCells() {
  std::vector<Listed> out;
  if (!Orv::ViewManager::Exists()) return out;
  for (const auto& h : Orv::ViewManager::Instance().GetViewLogicList())
    if (const auto* mail = dynamic_cast<const MailViewLogic*>(h.Get()); mail && !mail->IsClosed())
      for (const auto& cell : mail->rewardNodeList)
        if (const MailRewardBaseLogic* c = cell.Get(); c && c->gameObject().activeInHierarchy() && !c->Data.isCosplay)
          out.push_back({ItemOfPicture(c->Data.iconName), c->Data.itemNum, c->Data.iconName, "the mail"});
  return out;
}

// Appends, so several calls before one Account are judged together.
void TourLedger::Expect(const std::vector<Listed>& cells) { expected_.insert(expected_.end(), cells.begin(), cells.end()); }

// last_ and periods_ need no clearing, because the next Frame that finds an inventory overwrites
// both while started_ is false. Until then Last() still returns the old counts. The coin log runs
// on across the restart.
void TourLedger::Restart() {
  started_ = false;
  gained_.clear();
  spent_.clear();
  panels_.clear();
  closed_.clear();
}

}  // namespace yelvo::test
