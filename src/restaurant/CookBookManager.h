#pragma once
// The recipe-book flow over the town, one per game. Least form: whether a collected recipe waits to be
// made (the home pop-up queue waits for it; settable until the recipe book comes) and its checks, noted
// in Orv::CallTrace ("CookBookManager.CheckCookBookCollectComplete").
#include <set>
#include <vector>

#include "restaurant/CookBookVO.h"

class CookBookManager {
 public:
  static CookBookManager& Instance();

  bool haveCompleteCookBook = false;
  bool ViewJumping = false;
  bool IsHaveCompleteCookBook() const { return haveCompleteCookBook; }
  bool HasCookbookCanMake() const { return haveCompleteCookBook; }
  void CheckCookBookCollectComplete();
  // Announces the cook-book feature when it is open; noted in Orv::CallTrace ("CookBookManager.CookBookFunctionOpen").
  void CookBookFunctionOpen();
  // The recipes the recipe book shows, in display order; empty until the book's status check has run.
  std::vector<CookBookVO> displayList;
  // Whether a recipe is made or being made (a skin of that recipe is listed then). Least form until the
  // recipe book's statuses come: the recipes in activeCookBooks; asked as
  // "CookBookManager.IsCookBookActive(<id>)" in Orv::CallTrace.
  bool IsCookBookActive(int cookBookId) const;
  std::set<int> activeCookBooks;
};
