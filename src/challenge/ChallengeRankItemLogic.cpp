/*
 * Fills one rank cell from its ChallengeRankVO: place, portrait, texts and colours. Sprites are
 * set through the parent view, so without one the pictures are left as they are while the texts
 * are still filled.
 */
#include "challenge/ChallengeRankItemLogic.h"

#include "challenge/ChallengePopSupport.h"
#include "challenge/EnterChallengeAlertViewLogic.h"
#include "core/StaticDataManager.h"
#include "engine/text/NumberFormat.h"
#include "tasks/album/IAlbumCharacterVO.h"

const char* ChallengeRankItemLogic::MedalOf(int rank) {
  switch (rank) {
    case 1: return "ui_challenge_rank_gold";
    case 2: return "ui_challenge_rank_silver";
    case 3: return "ui_challenge_rank_copper";
    default: return "";
  }
}

void ChallengeRankItemLogic::Init() {
  const ChallengeRankVO& vo = data();
  // Rank 2 shows the silver medal and rank 4 its number; a rank of 0 or below also falls to the
  // number.
  const bool medal = vo.rank >= 1 && vo.rank <= 3;
  if (engine::Image* img = RankImage.Get()) {
    // The medal and the number are switched both ways, so a cell reused for another row does not
    // keep the old one.
    img->gameObject().SetActive(medal);
    if (medal && parentLogic().Get()) ChallengePopSupport::SetSprite(*parentLogic().Get(), img, MedalOf(vo.rank), false);
  }
  if (engine::Text* t = RankText.Get()) {
    t->gameObject().SetActive(!medal);
    t->text = engine::NumberFormat::ToString(vo.rank);
  }
  if (const IAlbumCharacterVO* row = StaticDataManager::GetInstance().AlbumCharacterMap.GetItem(vo.headId);
      row && parentLogic().Get()) {
    ChallengePopSupport::SetSprite(*parentLogic().Get(), HeadImage.Get(), row->PicPortrait, false);
    // The background's sprite name comes from the portrait's: "cat" needs a "cat_bg" as well.
    ChallengePopSupport::SetSprite(*parentLogic().Get(), HeadBg.Get(), row->PicPortrait + "_bg", false);
  }
  if (engine::Text* t = NameText.Get()) t->text = vo.userName;
  if (engine::Text* t = ScoreText.Get()) t->text = engine::NumberFormat::ToString(vo.currentScore);
  // The player's own row is recognised by a userId of -1, not by name or rank.
  const bool self = vo.userId == -1;
  if (engine::GameObject* g = SelfBg.Get()) g->SetActive(self);
  if (engine::GameObject* g = OtherBg.Get()) g->SetActive(!self);
  const engine::Color colour = self ? kSelfColour : kOtherColour;
  for (engine::Text* t : {RankText.Get(), NameText.Get(), ScoreText.Get()})
    if (t) t->color = colour;
}
