#pragma once
// The cache through which the whole game reads the level spreadsheets: each file is read once per
// language, typed into row records and kept for the life of the app.
//
// A cache key is the file's name without folders, "_" and the language name, with every ".csv"
// removed ("Config/stage_3.csv" in German: "stage_3_de"); it is also the name of the text asset read.
// The first request for a key decides its row type; a missing file or one without data rows is cached
// as an empty table and not read again. A language switch adds the new language's files under new
// keys and keeps the old ones. Row types have a field list whose names are the column names and
// implement ICSV; Analysis runs once on each new row after its fields are filled.
//
// Static; main thread only; the engine reset empties the cache.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/GameConst.h"
#include "engine/base/Log.h"
#include "engine/text/OrderedDict.h"
#include "player/CsvLoader.h"
#include "player/ReflectUtil.h"
#include "wordpuzzle/GameCsvData.h"

// Row key -> row record, in file order.
template <class T>
using CsvTable = engine::OrderedDict<int32_t, std::shared_ptr<T>>;

class CsvDataCached {
 public:
  // Loads the file once into the cache as a table of T; nothing when its key is already cached.
  // The full-path flag is not used; LANGUAGE_ENUM::all means the current game language.
  template <class T>
  static void CachedCsvFile(const std::string& filePath, bool isFullPath = false,
                            LANGUAGE_ENUM lang = LANGUAGE_ENUM::all) {
    const std::string key = CacheKey(filePath, lang);
    if (Files().contains(key)) return;
    Files()[key];  // present before the read, so a file is never read twice
    auto table = std::make_shared<CsvTable<T>>(LoadCsvData<T>(key, isFullPath));
    Files()[key][std::type_index(typeid(T))] = std::move(table);
  }

  // The cached table of T under the key; an empty table (and a log line) when the key or the type is
  // not cached.
  template <class T>
  static CsvTable<T> GetCsvFileDatas(const std::string& key) {
    if (const CsvTable<T>* t = Find<T>(key)) return *t;
    engine::Debug::Log("不包含CSV...." + key);
    return {};
  }

  // The row with that key in the cached file of that name and language; null when absent. Never loads.
  template <class T>
  static std::shared_ptr<T> GetCsvLineData(const std::string& fileName, int32_t key,
                                           LANGUAGE_ENUM lang = LANGUAGE_ENUM::all) {
    const CsvTable<T>* t = Find<T>(fileName + "_" + LanguageName(lang));
    if (!t) return nullptr;
    const std::shared_ptr<T>* row = t->get(key);
    return row ? *row : nullptr;
  }

  // Reads the asset named by the key and types its rows; an empty table when the asset is missing.
  template <class T>
  static CsvTable<T> LoadCsvData(const std::string& key, bool isFullPath = false) {
    engine::Debug::Log("===Load CSV Data file:" + key);
    CsvTable<T> table;
    const auto raw = CsvLoader::LoadCsvFile(key, isFullPath);
    if (!raw) return table;
    for (const auto& [rowKey, cells] : *raw) {
      auto record = std::make_shared<T>();
      for (const auto& [column, cell] : cells) {
        bool converted = true;
        ReflectUtil::PiSetValue(cell, column, *record, &converted);
        if (!converted)
          engine::Debug::LogError("CsvDataCached: " + key + " row " + std::to_string(rowKey) + ": \"" + cell +
                                  "\" in column " + column + " is not a number; read as 0");
      }
      table.insert_or_assign(rowKey, record);
      record->Analysis();
    }
    return table;
  }

  // Caches stage and gameplay page n of the main line's current file set and, when the current
  // main-line stage is on that page, the pages of its extra stages.
  static void LoadGamePlayData(int32_t page);
  // The challenge rows (stage 100000 and up) of that session in the cached stage table of the current
  // language, in table order; empty when nothing is cached under the name.
  static std::vector<std::shared_ptr<GameCsvData>> GetChallengeCSVDataList(const std::string& fileName,
                                                                           int32_t session);
  // Drops one file from the cache (when the text is a cached key).
  static void RemoveCsvFile(const std::string& key);
  // Level-design tool: removes the gameplay rows no stage row refers to from the project's gameplay
  // files (suffixes "", "_easy" and "_hard"), under projectStageFolder.
  static void RemoveAllUnusedGamePlayCell();
  static void RemoveUnusedGamePlayCell(const std::string& suffix);
  // The folder of the project's level files; the data pack's "Config/ConfigStageFolder" by default.
  static std::string projectStageFolder();
  static void SetProjectStageFolder(const std::string& dir);

  static std::string CacheKey(const std::string& filePath, LANGUAGE_ENUM lang);
  static std::string LanguageName(LANGUAGE_ENUM lang);
  static bool IsCached(const std::string& key) { return Files().contains(key); }

 private:
  using TypeMap = std::map<std::type_index, std::shared_ptr<void>>;
  static engine::OrderedDict<std::string, TypeMap>& Files();

  template <class T>
  static const CsvTable<T>* Find(const std::string& key) {
    const TypeMap* types = Files().get(key);
    if (!types) return nullptr;
    auto it = types->find(std::type_index(typeid(T)));
    return it == types->end() ? nullptr : static_cast<const CsvTable<T>*>(it->second.get());
  }
};
