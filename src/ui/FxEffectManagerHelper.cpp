/*
 * Builds the list of effects for the running level from three fixed tables and hands it to the
 * shared pool one entry at a time. The list is worked out afresh on each call from the current
 * level type and build type, so both must be settled before the preload runs. The pool plays only
 * names that were preloaded, so an effect missing from these tables stays unseen unless other code
 * preloads it.
 */
#include "ui/FxEffectManagerHelper.h"

#include "core/GameConst.h"
#include "player/GameCSVType.h"
#include "ui/FxEffectManager.h"
#include "wordpuzzle/GameViewLogicData.h"

namespace Orv {
namespace {

const char* const kAlways[] = {
    "Effect_ui_huancifangkuan_lizi", "Effect_ui_huancifangkuan_hao", "effect_ui_daoju_tishi_1",
    "effect_daoju_huojian_baozha", "effect_ui_jinbici_baoxiang_1", "Effect_ui_ewaijinbici_b",
    "effect_jinbici_tuowei", "effect_jinbici_ewaici_bk_1", "Effect_ui_huancifangkuan_b",
    "effect_ui_daoju_shandian_new", "effect_ewaici_chuxian", "effect_daoju_huojian_1", "Laser_1",
    "effect_ui_jinbici_baoxiang", "Effect_SettlementView_jinbi_flip", "Effect_SettlementView_jinbi",
    "effect_combo_caidai_1", "effect_YelvoRestaurant_combo_chuxian_tuowei", "Effect_ui_qieyewanfa_biankuang",
    "Effect_ui_qieyewanfa_tuowei", "Effect_ui_qieyewanfa_liangbian", "Effect_ui_qieyewanfa_liangbian2",
    "Effect_ui_key_min", "Effect_ui_key_max", "Effect_ui_lock", "lock_frame_dark", "lock_frame"};
const char* const kChallenge[] = {"effect_challengestar", "Effect_LimitStepCount_lizituowei_1"};
const char* const kTown[] = {"effect_ui_shoujifankui", "effect_shucaishouji_fankui", "effect_shucaishouji_tuowei",
                             "caipu_ani", "dagou_anim", "effect_caipuwancheng_lizi", "ui_effect_LeavesCollect",
                             "effect_cancheshouji_tuowei"};
// Matched against the table by its full text, case included. A different spelling here would
// quietly leave that effect with one instance.
constexpr const char* kTwice = "effect_YelvoRestaurant_combo_chuxian_tuowei";

}  // namespace

std::vector<std::pair<std::string, int>> FxEffectManagerHelper::LevelFxList() {
  std::vector<std::pair<std::string, int>> list;
  // The std::string makes this a comparison of characters; two bare char pointers would compare
  // addresses.
  for (const char* n : kAlways) list.emplace_back(n, std::string(n) == kTwice ? 2 : 1);
  // This test and the next are independent, so a challenge level in the MAIN build gets all three
  // tables: 27 + 2 + 8 = 37 names.
  if (GameViewLogicData::m_Instance().m_gameCsvType == GameCSVType::Challenge)
    for (const char* n : kChallenge) list.emplace_back(n, 1);
  if (GameConst::GAME_TYPE == GameConstType::MAIN)
    for (const char* n : kTown) list.emplace_back(n, 1);
  return list;
}

void FxEffectManagerHelper::PreloadLevelFx(ResLoader* loader) {
  // Running this again for a later level does not pile up instances, since the pool skips a name
  // that already has enough idle ones.
  for (const auto& [name, count] : LevelFxList())
    FxEffectManager::Instance().PreLoadFx(loader, name, count, FxEffectType::InGame);
}

}  // namespace Orv
