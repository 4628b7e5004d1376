#pragma once
#include <optional>
#include <string>
#include "core/BaseModel.h"
#include "restaurant/CookBookVO.h"

// The model of the recipe book. For now it holds nothing yet and notes its start-up in Orv::CallTrace
// ("CookBookModel.InitModel"); it grows with its feature.
class CookBookModel : public Orv::BaseModel {
 public:
  void InitModel() override;
  // A cook book won in a level; for now noted in Orv::CallTrace ("CookBookModel.AddCookBook(<id>,<notice>)").
  void AddCookBook(int cookBookId, bool notice);
  // Whether the book is open and its opening finished (settable until the feature comes).
  bool openCookBook = false, finishOpen = true;
  bool IsOpenCookBook() const { return openCookBook; }
  bool IsFinishOpen() const { return finishOpen; }
 public:
  // The recipe states for the server ("menu"): until the recipe book comes nothing is adopted or
  // reported ("null"); the calls are noted in Orv::CallTrace ("CookBookModel.<operation>(<json>)").
  void SyncRecipeServerData(const std::string& dataJson);
  void DataConflictChange(const std::string& dataJson);
  std::string GetRecipeDataToServer() { return "null"; }
 public:
  // The recipe set last (none before any), settable until the recipe book comes.
  struct CookBookDataVO {
    std::optional<CookBookVO> LatestCookBook;
  };
  CookBookDataVO cookbookDataVo;
  static constexpr const char* MENU_CARD_CREATE_KEY = "MENU_CARD_CREATE_KEY";
  static constexpr const char* MENU_CARD_Sprite_KEY = "MENU_CARD_Sprite_KEY";
  // The recipe the menu board shows: the local value, else the server item, else "1".
  std::string GetMenuCardSprite();
  // Marks the menu board as created.
  void SaveMenuCard();
  // Stores the recipe the menu board shows, locally and in the server item store.
  void SaveMenuCardSprite(int cookBookId);
};
