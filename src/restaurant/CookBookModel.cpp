#include "restaurant/CookBookModel.h"

#include "core/CallTrace.h"
#include "server/ServerManager.h"

void CookBookModel::InitModel() { Orv::CallTrace::Record("CookBookModel.InitModel"); }

void CookBookModel::AddCookBook(int cookBookId, bool notice) {
  Orv::CallTrace::Record("CookBookModel.AddCookBook(" + std::to_string(cookBookId) + "," + (notice ? "True" : "False") + ")");
}

std::string CookBookModel::GetMenuCardSprite() {
  if (auto local = GetItem(std::string(MENU_CARD_Sprite_KEY)); local && !local->empty()) return *local;
  if (auto server = ServerManager::Instance().GetServerItem(MENU_CARD_Sprite_KEY); server && !server->empty()) return *server;
  return "1";
}

void CookBookModel::SaveMenuCard() { SaveItem(std::string(MENU_CARD_CREATE_KEY), std::string(MENU_CARD_CREATE_KEY)); }

void CookBookModel::SaveMenuCardSprite(int cookBookId) {
  SaveItem(std::string(MENU_CARD_Sprite_KEY), std::to_string(cookBookId));
  ServerManager::Instance().SaveServerItem(MENU_CARD_Sprite_KEY, std::to_string(cookBookId));
}
