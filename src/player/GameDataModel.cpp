/*
 * Keeps the player's place on the level lines, moves it forward and saves it. InitModel restores
 * the settings and file names and has to run before InitGameVO, because those names select the
 * level rows the main-line record is checked against. Stage changes go through GotoStageLogic,
 * which resets the record, saves, and for the main line also informs the server. Records are
 * written by StoreRecord, and SaveGameData adds the play time on the way. The line being played is
 * read from the level view's shared data, and many methods choose their record by it.
 */
#include "player/GameDataModel.h"

#include <cmath>
#include <map>

#include "challenge/ChallengeLevelModel.h"
#include "core/CustomEvent.h"
#include "core/CallTrace.h"
#include "core/EventManager.h"
#include "core/ObjectManager.h"
#include "core/StaticDataManager.h"
#include "core/UserEventType.h"
#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"
#include "home/MainPopManager.h"
#include "level/GameViewLogic.h"
#include "platform/AnalyticInit.h"
#include "player/CsvDataCached.h"
#include "server/ServerManager.h"
#include "shop/UserADDataModel.h"
#include "ui/ViewManager.h"
#include "wordpuzzle/GamePlayCsvData.h"
#include "wordpuzzle/GameViewLogicData.h"
#include "wordpuzzle/DynamicStageData.h"

using engine::NumberFormat;
using Orv::GameDataVO;

namespace {

// Per-language maxima, computed once per language for the run (a language whose summary row is
// missing stays at 0 and is looked up again).
struct LanguageMaxima {
  std::map<int, int32_t> LanguageMaxStageTab;    // LANGUAGE_ENUM to the highest stage
  std::map<int, int32_t> LanguageMaxLevelIDTab;  // LANGUAGE_ENUM to the highest level id
};

LanguageMaxima& Maxima() { return engine::Singleton<LanguageMaxima>::Instance(); }

std::string Num(int64_t v) { return NumberFormat::ToString(v); }

const char* LineName(GameCSVType t) {
  switch (t) {
    case GameCSVType::MainLine: return "MainLine";
    case GameCSVType::Halloween: return "Halloween";
    case GameCSVType::Challenge: return "Challenge";
    default: return "None";
  }
}

bool HasDifficulty(const std::string& d) {
  return engine::Strings::Contains(d, "easy") || engine::Strings::Contains(d, "hard");
}

// A bare integer server value, also accepted as a JSON text of digits.
bool ReadInt(const std::string& json, int32_t& out) {
  std::string t(engine::Strings::Trim(json));
  // The length check keeps a lone quote mark from counting as both the opening and the closing
  // one.
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return engine::Strings::TryParse(t, out);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void GameDataModel::InitModel() {
  Orv::CallTrace::Record("GameDataModel.InitModel");  // the registry's start order stays observable
  StaticDataManager& sdm = StaticDataManager::GetInstance();
  const auto test = engine::Strings::Split(sdm.getConfigConstant("LevelTestControl", "0;200"), ';');
  // The default "0;200" gives a minimum of 0 and a level of 200. A setting without exactly two
  // parts leaves both members at their earlier values.
  if (test.size() == 2) {
    ABTestLevelMin = engine::Strings::ToInt(test[0]);
    ABTestLevel = engine::Strings::ToInt(test[1]);
  }

  const std::string boxId = GetItem(CurSuccessViewBoxIdKey).value_or("");
  CurSuccessViewBoxId = boxId.empty() ? 1001 : engine::Strings::ToInt(boxId);
  CurSuccessViewBoxProgress = engine::Strings::ToInt(GetItem(CurSuccessViewBoxProgressKey).value_or(""));

  const std::string dynamic = GetItem(IsOpenDynamicLevelKey).value_or("");
  // With nothing stored the switch is turned on and saved at once. A stored text that is not a
  // boolean also counts as on, but is not rewritten.
  if (dynamic.empty()) {
    IsOpenDynamicLevel = true;
    SaveOpenDynamicLevel();
  } else {
    bool on = true;
    IsOpenDynamicLevel = engine::Strings::TryParse(dynamic, on) ? on : true;
  }

  LastJumpStageName = GetItem(LastJumpStageNameKey).value_or("");
  LastJumpStageId = engine::Strings::ToInt(GetItem(LastJumpStageIdKey).value_or(""));

  std::string stageName = GetItem(stageConfigKey).value_or("");
  std::string gameplayName = GetItem(gamePlayConfigKey).value_or("");
  // The two names are used as a pair, so if either is missing both are chosen anew from the
  // settings: the gameplay name is the one at the same position as the default stage name.
  if (stageName.empty() || gameplayName.empty()) {
    const DynamicStageData& d = GameConst::DynaticStageData;
    stageName = d.Default_Stage;
    gameplayName.clear();
    for (size_t i = 0; i < d.StageNameList.size() && i < d.GamePlayNameList.size(); ++i)
      if (d.StageNameList[i] == stageName) {
        gameplayName = d.GamePlayNameList[i];
        break;
      }
    // Without usable dynamic stage settings the plain level set is the only safe choice.
    if (stageName.empty()) {
      engine::Debug::LogError("GameDataModel: no default stage file in the dynamic stage settings; using \"stage\"");
      stageName = "stage";
    }
    // Without a partner in the lists the name is derived, for example "stage_hard" gives
    // "gameplay_hard".
    if (gameplayName.empty()) gameplayName = engine::Strings::Replace(stageName, "stage", "gameplay");
    SaveItem(stageConfigKey, stageName);
    SaveItem(gamePlayConfigKey, gameplayName);
  }
  // A stored difficulty wins; otherwise it is read from the stage file name. This has to happen
  // before the suffixes are cut off below, or "stage_hard" would no longer show that it is hard.
  const std::string difficulty = GetItem(stageDifficultyKey).value_or("");
  if (!difficulty.empty()) {
    _stageDifficulty = difficulty;
  } else if (engine::Strings::Contains(stageName, "hard")) {
    _stageDifficulty = "hard";
  } else if (engine::Strings::Contains(stageName, "easy")) {
    _stageDifficulty = "easy";
  }
  // The members hold the plain names, since WithSuffix adds the difficulty on each use.
  // SaveStageFile and SaveGameData store the names with the suffix, so without this step a restart
  // could lead to "stage_hard_hard".
  for (const char* suffix : {"_easy", "_hard"}) {
    stageName = engine::Strings::Replace(stageName, suffix, "");
    gameplayName = engine::Strings::Replace(gameplayName, suffix, "");
  }
  _stageFileName = stageName;
  _gameplayFileName = gameplayName;

  CurStagePassCount = engine::Strings::ToInt(GetItem(curStagePassCountKey).value_or(""));
  StageVerson = engine::Strings::ToInt(GetItem(curStageVersionKey).value_or(""));
  // Row 0 of the first page is a summary and not a level: its level_id serves as the version of
  // the level set here, and its star as the highest stage in GetMaxStage. The lookup does not
  // load, so the check is skipped while the page is not cached.
  if (auto row0 = CsvDataCached::GetCsvLineData<GameCsvData>("stage_1", 0)) {
    if (row0->level_id != StageVerson) {
      StageVerson = row0->level_id;
      StoreInt(curStageVersionKey, StageVerson);
      AnalyticInit::OnUserSet("g_user_level_version", StageVerson);
    }
  }

  const std::string challengeDifficulty = GetItem(challengeDifficultyKey).value_or("");
  if (!challengeDifficulty.empty()) _challengeDifficulty = challengeDifficulty;
  _challengeFileName = "stage_challenge";
}

// ---------------------------------------------------------------- files and stages

GameCSVType GameDataModel::PlayingLine() { return GameViewLogicData::m_Instance().m_gameCsvType; }

std::string GameDataModel::WithSuffix(const std::string& base, const std::string& difficulty) const {
  // Difficulty variants apply to English only: "stage" with "hard" gives "stage_hard" there, and
  // stays "stage" in any other language.
  if (GameConst::GAME_LANGUAGE == LANGUAGE_ENUM::en && HasDifficulty(difficulty)) return base + "_" + difficulty;
  return base;
}

std::string GameDataModel::stageFileName() const { return WithSuffix(_stageFileName, _stageDifficulty); }
std::string GameDataModel::gameplayFileName() const { return WithSuffix(_gameplayFileName, _stageDifficulty); }

std::string GameDataModel::ChallengeFileName() const {
  const ChallengeLevelModel* challenge = ObjectManager::GetInstance().challengeLevelModel.get();
  const int32_t version = challenge ? challenge->challengeLevelVo.challengeVersion : 1;
  // The version always comes last: "stage_challenge" with "easy" in English and version 2 gives
  // "stage_challenge_easy_2". Without a challenge model version 1 is used.
  return WithSuffix(_challengeFileName, _challengeDifficulty) + "_" + Num(version);
}

void GameDataModel::set_ChallengeDifficulty(const std::string& d) {
  _challengeDifficulty = d;
  SaveItem(challengeDifficultyKey, d);
}

int32_t GameDataModel::GetStageFileID() {
  const GameDataModel* m = ObjectManager::GetInstance().gameDataModel.get();
  return m && m->gameDataVO ? PageOf(m->gameDataVO->stage) : 0;
}

int32_t GameDataModel::GetMaxStage() { return GetMaxStage(GameConst::GAME_LANGUAGE); }

int32_t GameDataModel::GetMaxStage(LANGUAGE_ENUM lang) {
  auto& tab = Maxima().LanguageMaxStageTab;
  const int key = static_cast<int>(lang);
  // Only a positive value counts as known. After a failure the row is looked up again, but
  // CachedCsvFile does not reread a file whose key is still cached, even if its table is empty.
  if (auto it = tab.find(key); it != tab.end() && it->second > 0) return it->second;
  CsvDataCached::CachedCsvFile<GameCsvData>("stage_1", false, lang);
  auto row = CsvDataCached::GetCsvLineData<GameCsvData>("stage_1", 0, lang);
  if (!row) {
    engine::Debug::Log(std::string("GetMaxStage: no summary row in stage_1 of ") + GameConst::LanguageName(lang));
    tab[key] = 0;
    return 0;
  }
  tab[key] = row->star;
  engine::Debug::Log(std::string("GetMaxStage ") + GameConst::LanguageName(lang) + ": " + Num(row->star));
  return row->star;
}

int32_t GameDataModel::GetMaxLevelID(LANGUAGE_ENUM lang) {
  auto& tab = Maxima().LanguageMaxLevelIDTab;
  const int key = static_cast<int>(lang);
  if (auto it = tab.find(key); it != tab.end() && it->second > 0) return it->second;
  // The highest level id is that of the last stage's row, so the maximum stage comes first and
  // selects the page to cache. It uses the plain "stage_" files, whatever the difficulty. A
  // missing row returns 0 and stores nothing, so the next call tries again.
  const int32_t maxStage = GetMaxStage(lang);
  const std::string file = "stage_" + Num(PageOf(maxStage));
  CsvDataCached::CachedCsvFile<GameCsvData>(file, false, lang);
  auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, maxStage, lang);
  if (!row) {
    engine::Debug::LogError(std::string("GetMaxLevelID: no row for the last stage ") + Num(maxStage) + " of " +
                            GameConst::LanguageName(lang));
    return 0;
  }
  tab[key] = row->level_id;
  return row->level_id;
}

// ---------------------------------------------------------------- records and lines

GameDataVO* GameDataModel::GetGameDataVO(GameCSVType type) {
  if (type == GameCSVType::Halloween) return halloweenVO.get();
  if (type == GameCSVType::Challenge) return challengeVO.get();
  // None falls through to the main-line record. The result is null until that line's record has
  // been created.
  return gameDataVO.get();
}

void GameDataModel::InitGameVO() {
  LoadMainLineGameVO();
  if (auto* challenge = ObjectManager::GetInstance().challengeLevelModel.get()) challenge->CheckChallengeStageOpen();
}

void GameDataModel::LoadMainLineGameVO() {
  gameDataVO = std::make_shared<GameDataVO>();
  const std::string stored = GetItem(gameDataKey).value_or("");
  if (stored.empty()) {
    SaveGameData(GameCSVType::None);
    CsvDataCached::LoadGamePlayData(1);
  } else {
    gameDataVO->FromJsonOverwrite(stored);  // an unreadable record is logged and starts fresh
    GameDataVO& r = *gameDataVO;
    // A level id of 1 or less is treated as lost and looked up by stage. If that does not help and
    // the stage lies past the last one, the id becomes the last level id plus one.
    if (r.level_id <= 1) r.level_id = GetStageId(GameCSVType::MainLine, r.stage);
    if (r.level_id <= 1 && r.stage > GetMaxStage()) r.level_id = GetMaxLevelID(GameConst::GAME_LANGUAGE) + 1;
    // Stage 1 legitimately has level id 1; anything else at 1 or below has lost its level id.
    if (r.level_id < 1 || (r.level_id == 1 && r.stage > 1))
      engine::Debug::LogError("GameDataModel: no level id for stage " + Num(r.stage) + " (" + Num(r.level_id) + ")");
    CsvDataCached::LoadGamePlayData(PageOf(r.stage));
    // The fingerprint stored when the stage was entered is compared with that of the present level
    // files. If they differ, the saved board may not fit the level any more, so the same stage is
    // started afresh through GotoStageLogic, which also stores the new fingerprint.
    if (StageFingerprint(r.stage) != GetItem(StageJsonKey).value_or(""))
      GotoStageLogic(r.stage, r.level_id, true, GameCSVType::MainLine);
  }
  // The clock restarts here so that the next save adds only time since loading, and not the hours
  // the game was closed.
  gameDataVO->beginTime = GameDataVO::Now();
  // Undoes SaveMapsToText from StoreRecord; the star count on the next line is taken from the
  // unpacked data.
  gameDataVO->LoadMapsFromText();
  curStageRewardComostarCount = static_cast<int32_t>(gameDataVO->everyStarFinishTime.size());
  gameDataVO->InitStarBoxID();
  SetExtraWordTargetNum();
}

void GameDataModel::LoadChallengeGameVO(int32_t stageId) {
  challengeVO = std::make_shared<ChallengeGameDataVO>();
  challengeVO->stage = stageId;
  int32_t levelId = 1;
  // This lookup does not load, so the challenge file has to be cached beforehand. Without the row
  // the error is logged and the stage still starts, with level id 1.
  if (auto row = CsvDataCached::GetCsvLineData<GameCsvData>(ChallengeFileName(), stageId))
    levelId = row->level_id;
  else
    engine::Debug::LogError("LoadChallengeGameVO Error: level id null");
  GotoStageLogic(stageId, levelId, true, GameCSVType::Challenge);
  // Copied from the main line, so that record should be loaded first; without it the target is 0.
  challengeVO->extraWordTargetNum = gameDataVO ? gameDataVO->extraWordTargetNum : 0;
}

int32_t GameDataModel::GetStageId(GameCSVType type, int32_t stage) {
  if (!gameDataVO) return 0;
  switch (type) {
    case GameCSVType::MainLine: {
      // Stage 0 means the stage the main-line record stands on.
      const int32_t s = stage == 0 ? gameDataVO->stage : stage;
      const int32_t page = PageOf(s);
      const int32_t max = GetMaxStage();
      const std::string file = stageFileName() + "_" + Num(page);
      if (auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, s)) return row->level_id;
      // A stage within the language's range may just not be cached yet, so its page is loaded and
      // the row looked up once more; if it is still absent, the record's own level id is returned.
      if (s <= max) {
        CsvDataCached::LoadGamePlayData(page);
        auto row = CsvDataCached::GetCsvLineData<GameCsvData>(file, s);
        return row ? row->level_id : gameDataVO->level_id;
      }
      // Past the end the id is one above a last level id. If the current language ends at stage
      // 500 and English at 800, stage 600 gets the current language's last id plus one and stage
      // 900 the English one plus one.
      if (s > GetMaxStage(LANGUAGE_ENUM::en)) return GetMaxLevelID(LANGUAGE_ENUM::en) + 1;
      const int32_t id = GetMaxLevelID(GameConst::GAME_LANGUAGE) + 1;
      engine::Debug::Log("GetStageId: stage " + Num(s) + " lies past the last level; level id " + Num(id));
      return id;
    }
    case GameCSVType::Halloween: {
      if (halloweenVO)
        if (auto row = CsvDataCached::GetCsvLineData<GameCsvData>("stage_halloween", halloweenVO->stage))
          return row->level_id;
      return gameDataVO->level_id;
    }
    case GameCSVType::Challenge:
      return challengeVO ? challengeVO->level_id : 1;
    default:
      return gameDataVO->level_id;
  }
}

bool GameDataModel::IsExistStage(int32_t stage) {
  // Looks in the cache only, so the answer is also false for a stage whose page has not been
  // loaded.
  return CsvDataCached::GetCsvLineData<GameCsvData>(stageFileName() + "_" + Num(PageOf(stage)), stage) != nullptr;
}

std::string GameDataModel::StageFingerprint(int32_t stage) const {
  return GameCsvData::GetStageJsonData(stageFileName(), gameplayFileName(), stage);
}

void GameDataModel::GotoStageLogic(int32_t stage, int32_t level_id, bool needNotice, GameCSVType type) {
  engine::Debug::Log(std::string("GotoStageLogic line:") + LineName(type) + " level_id:" + Num(level_id));
  const bool challenge = type == GameCSVType::Challenge;
  // Every line except the challenge works on the main-line record here.
  GameDataVO* record = challenge ? static_cast<GameDataVO*>(challengeVO.get()) : gameDataVO.get();
  if (!record) {
    engine::Debug::LogWarning(std::string("GotoStageLogic: the ") + LineName(type) + " line has no record");
    return;
  }
  // The new position is set before the save below, so the stored record already points at the new
  // stage with its board progress reset.
  record->stage = stage;
  record->gameIndex = 0;
  record->level_id = level_id;
  record->restCacheData();
  // The letters belong to the board being left; kept, they would count as solved cells on the new
  // one.
  letterRecordTab.clear();
  if (auto* ads = ObjectManager::GetInstance().userADDataModel.get()) {
    ads->ChangeADItemStatus(ADItemStatus::None);
    ads->useItemID = EItemID::None;
  }
  SaveGameData(GameCSVType::None);
  if (!challenge) {
    if (needNotice) Orv::EventManager::Instance().DispatchEvent(UserEventType::STAGE_UPDATE);
    SaveGameStageToServer(stage, level_id);
    // LoadMainLineGameVO compares this value at the next start, so it has to be renewed with every
    // stage change; a stale one would restart the stage.
    SaveItem(StageJsonKey, StageFingerprint(stage));
    // Stage 0 asks for the current stage, which is the one set above.
    AnalyticInit::OnUserSet("g_user_max_level", GetStageId(GameCSVType::MainLine, 0));
  } else {
    SaveItem(StageJsonKey_challenge, GameCsvData::GetChallengeJsonData(ChallengeFileName(), stage));
  }
}

void GameDataModel::DoNextStageLogic(const GameCsvData& curStage, bool needNotice) {
  // The won level's stars go into the inventory in the same step that moves the line on, so no
  // moment exists in which the progress has moved and the stars are not yet saved.
  const auto& level = GameViewLogicData::m_Instance().m_stageData;
  // The reward is granted only if the level on display is the very stage passed in and its board
  // is won, so a call for another stage moves the line on without granting stars.
  if (level && level->m_mainStage && level->m_mainStage->stage == curStage.stage && level->NowPlaneData() &&
      level->NowPlaneData()->IsWin())
    level->GrantWinReward();
  switch (PlayingLine()) {
    case GameCSVType::Challenge:
      // The stage counts on from the record and the level id from the row just finished: stage 50
      // with level id 73 leads to stage 51 with level id 74.
      if (challengeVO) GotoStageLogic(challengeVO->stage + 1, curStage.level_id + 1, needNotice, GameCSVType::Challenge);
      break;
    case GameCSVType::MainLine:
      SaveItem(ExchangeItemConfigKey, "");
      if (gameDataVO) GotoStageLogic(gameDataVO->stage + 1, curStage.level_id + 1, needNotice, GameCSVType::MainLine);
      break;
    default:
      break;
  }
}

void GameDataModel::DoPlayStageLogic() {
  int32_t stage = 0;
  const GameCSVType line = PlayingLine();
  if (line == GameCSVType::Challenge) {
    stage = challengeVO ? challengeVO->stage : 0;
  } else if (line == GameCSVType::MainLine) {
    // The main line opens only a stage whose row is cached, otherwise the call ends here as the
    // last level. The challenge line is not checked this way, and other lines pass stage 0.
    if (!gameDataVO || !IsExistStage(gameDataVO->stage)) {
      engine::Debug::Log("DoPlayStageLogic: this is the last level");
      return;
    }
    stage = gameDataVO->stage;
  }
  MainPopManager::Instance().ExitUpdatePopList();
  MainPopManager::Instance().currentSceneType = CurrentSceneType::None;
  Orv::ViewManager::Instance().ShowView<GameViewLogic>(Orv::BoxViewData<int>(stage),
                                                       Orv::ViewManager::ViewLayer::BACKGROUND, false);
}

void GameDataModel::StoreRecord(const std::string& key, GameDataVO& record) {
  // The maps have to be turned into text fields before ToJson.
  record.SaveMapsToText();
  SaveItem(key, record.ToJson());
}

void GameDataModel::StoreInt(const std::string& key, int64_t v) { SaveItem(key, Num(v)); }

void GameDataModel::SaveGameData(GameCSVType type) {
  const float now = GameDataVO::Now();
  lastSaveTime = now;
  // None stands for the line being played. If that is None as well, the switch below returns and
  // nothing is written.
  if (type == GameCSVType::None) type = PlayingLine();
  GameDataVO* record = nullptr;
  const std::string* key = nullptr;
  switch (type) {
    case GameCSVType::MainLine: record = gameDataVO.get(); key = &gameDataKey; break;
    case GameCSVType::Challenge: record = challengeVO.get(); key = &gameDataKey_challenge; break;
    case GameCSVType::Halloween: record = halloweenVO.get(); key = &halloweenGameDataKey; break;
    default: return;
  }
  if (!record) return;
  // Adds the time since the last save and then moves beginTime on, so no stretch counts twice:
  // with passTime 30, beginTime 100 and now 112 the total is 42, and a save at 115 adds only 3
  // more. The absolute values keep a clock that has started over from reducing the total.
  record->passTime = std::fabs(record->passTime) + std::fabs(now - record->beginTime);
  record->beginTime = now;
  StoreRecord(*key, *record);
  if (type == GameCSVType::MainLine) {
    SaveItem(stageConfigKey, stageFileName());
    SaveItem(gamePlayConfigKey, gameplayFileName());
    StoreInt(curStagePassCountKey, CurStagePassCount);
  }
}

void GameDataModel::SaveStageFile() {
  SaveItem(stageConfigKey, stageFileName());
  SaveItem(gamePlayConfigKey, gameplayFileName());
}

void GameDataModel::SaveFileName() {
  // Writes the main-line record whichever line is being played, and without adding play time as
  // SaveGameData does.
  if (gameDataVO) StoreRecord(gameDataKey, *gameDataVO);
  SaveStageFile();
  StoreInt(curStagePassCountKey, CurStagePassCount);
  SaveItem(LastJumpStageNameKey, LastJumpStageName);
  StoreInt(LastJumpStageIdKey, LastJumpStageId);
}

void GameDataModel::SaveOpenDynamicLevel() { SaveItem(IsOpenDynamicLevelKey, engine::Strings::BoolText(IsOpenDynamicLevel)); }

void GameDataModel::SaveFirstStageConfig() { SaveItem(StageJsonKey, StageFingerprint(1)); }

void GameDataModel::SaveSuccessViewBox(int32_t boxId, int32_t progress) {
  CurSuccessViewBoxId = boxId;
  CurSuccessViewBoxProgress = progress;
  StoreInt(CurSuccessViewBoxIdKey, boxId);
  StoreInt(CurSuccessViewBoxProgressKey, progress);
}

// ---------------------------------------------------------------- boards and letters

void GameDataModel::NextGameIndex() {
  if (PlayingLine() == GameCSVType::MainLine) {
    if (gameDataVO) gameDataVO->NextGameIndex();
  } else if (halloweenVO) {
    halloweenVO->NextGameIndex();
  }
}

void GameDataModel::RecordLetter(const LetterGridRecordVO& letter) {
  // One record per cell index: a second letter for the same cell replaces the first.
  letterRecordTab.insert_or_assign(letter.index, letter);
  const GameCSVType line = PlayingLine();
  if (line == GameCSVType::MainLine && gameDataVO) {
    gameDataVO->letterGridRecord = DicToJson(letterRecordTab);
    // Listeners receive the position of the letter in creamLetters, not the letter itself; the
    // first match ends the search.
    for (size_t i = 0; i < creamLetters.size(); ++i)
      if (creamLetters[i] == letter.letterValue) {
        Orv::EventManager::Instance().DispatchEvent(CustomEvent::EventTypeVal::UploadCollectLetter, static_cast<int>(i));
        break;
      }
  } else if (line == GameCSVType::Halloween && halloweenVO) {
    halloweenVO->letterGridRecord = DicToJson(letterRecordTab);
  }
  SaveGameData(GameCSVType::None);
}

void GameDataModel::LoadLetterRecords() {
  letterRecordTab.clear();
  const GameCSVType line = PlayingLine();
  const GameDataVO* record = line == GameCSVType::MainLine  ? gameDataVO.get()
                             : line == GameCSVType::Challenge ? static_cast<GameDataVO*>(challengeVO.get())
                                                              : nullptr;
  if (!record || record->letterGridRecord.empty()) return;
  // Text that cannot be read leaves the table empty, as it was cleared at the start, and the board
  // begins without letters.
  if (auto map = DicFromJson<int32_t, LetterGridRecordVO>(record->letterGridRecord)) letterRecordTab = std::move(*map);
}

bool GameDataModel::IsLetterSuccess(int32_t index) const {
  const LetterGridRecordVO* r = letterRecordTab.get(index);
  // A record with an empty letter does not count as solved.
  return r && !r->letterValue.empty();
}

// ---------------------------------------------------------------- extra-word box

void GameDataModel::SetExtraWordTargetNum() {
  if (!gameDataVO) return;
  // The number of rewards already taken selects the setting, and its second field is the target:
  // "1,20,5" gives 20. With fewer than three fields the earlier target stays.
  const auto fields =
      engine::Strings::Split(StaticDataManager::GetInstance().GetExtraWordConfig(gameDataVO->extraWordRewardNum), ',');
  if (fields.size() >= 3) {
    const int32_t target = engine::Strings::ToInt(fields[1]);
    // The lines share one target, so it is copied to each record that exists.
    for (GameDataVO* r : {gameDataVO.get(), halloweenVO.get(), static_cast<GameDataVO*>(challengeVO.get())})
      if (r) r->extraWordTargetNum = target;
  }
  SaveGameData(GameCSVType::None);
}

void GameDataModel::AddExtraWordRewardCount() {
  for (GameDataVO* r : {gameDataVO.get(), halloweenVO.get()})
    if (r) ++r->extraWordRewardNum;
  SaveGameData(GameCSVType::None);
}

void GameDataModel::ResetExtraWordCount() {
  for (GameDataVO* r : {gameDataVO.get(), halloweenVO.get(), static_cast<GameDataVO*>(challengeVO.get())})
    if (r) r->extraWordCount = 0;
  SaveGameData(GameCSVType::MainLine);
}

// ---------------------------------------------------------------- server

void GameDataModel::SaveGameStageToServer(int32_t stage, int32_t level_id) {
  ServerManager& server = ServerManager::Instance();
  server.UpdateDataToServer("stage", Num(stage));
  server.SaveServerItem("levelid", Num(level_id));
  SetMaxLevelId(level_id);
}

void GameDataModel::SetMaxLevelId(int32_t level_id) {
  ServerManager& server = ServerManager::Instance();
  const auto stored = server.GetServerItem("max_level_id");
  // The stored maximum only rises: with 80 stored, 75 returns here, while 95 is saved and reported
  // as the new highest level.
  if (stored && engine::Strings::ToInt(*stored) >= level_id) return;
  server.SaveServerItem("max_level_id", Num(level_id));
  AnalyticInit::OnUserSet("g_user_history_max_level", level_id);
}

void GameDataModel::SyncGameStageServerData(const std::string& dataJson) {
  int32_t stage = 0;
  if (!ReadInt(dataJson, stage)) {
    engine::Debug::LogError("SyncGameStageServerData: the server stage is not an integer: " + dataJson);
    return;
  }
  // Stages below 1 are ignored, and so is the stage the player is already on; going on would reset
  // the board through GotoStageLogic.
  if (stage < 1 || !gameDataVO || stage == gameDataVO->stage) return;
  int32_t levelId = 0;
  // A level id delivered with the server's items is preferred; only without one is it worked out
  // from the stage and the level files.
  if (auto prefs = ServerManager::Instance().GetServerItem("levelid")) {
    levelId = engine::Strings::ToInt(*prefs);
    engine::Debug::Log("SyncGameStageServerData: level id from the prefs " + Num(levelId));
  } else {
    levelId = GetStageId(GameCSVType::MainLine, stage);
    engine::Debug::Log("SyncGameStageServerData: level id of stage " + Num(stage) + " is " + Num(levelId));
  }
  GotoStageLogic(stage, levelId, true, GameCSVType::MainLine);
  SaveGameData(GameCSVType::None);
}

void GameDataModel::DataConflictChange(const std::string& dataJson) {
  (void)dataJson;  // the local stage wins
  if (!gameDataVO) return;
  ServerManager::Instance().UpdateDataToServer("stage", Num(gameDataVO->stage));
  // Worked out from the local stage, so that the stage and level id sent to the server belong
  // together.
  const int32_t levelId = GetStageId(GameCSVType::MainLine, 0);
  ServerManager::Instance().SaveServerItem("levelid", Num(levelId));
  SetMaxLevelId(levelId);
}

// Without a record the player counts as being on stage 1.
int32_t GameDataModel::GetGameStageDataToServer() const { return gameDataVO ? gameDataVO->stage : 1; }

int32_t GameDataModel::GetLevelId() {
  if (auto prefs = ServerManager::Instance().GetServerItem("levelid")) {
    const int32_t v = engine::Strings::ToInt(*prefs);
    SetMaxLevelId(v);
    return v;
  }
  // The id worked out here is stored as the server item, so a later call can take the branch
  // above. Both branches also offer the id to SetMaxLevelId.
  const int32_t id = GetStageId(GameCSVType::MainLine, 0);
  ServerManager::Instance().SaveServerItem("levelid", Num(id));
  SetMaxLevelId(id);
  return id;
}
