#pragma once
// The handlers of the data keys whose models this subsystem's neighbours own in src/player, src/skins,
// src/tasks and src/restaurant ("items", "skins", "characters", "menu", "avatar", "name", "stage",
// "chapter"). Each forwards to its model.
#include "server/IRespond.h"

class GoodsRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

class SkinsRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

class RecipeRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

class HeadIconRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

class NickNameRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

class GameStageRespond : public IRespond {
 public:
  void Process(const std::string& data) override;
  void SpecialProcess(const std::string& data) override;
  std::optional<std::string> Toobtain() override;
};

// "chapter" is read only by the conflict rule: no effect, nothing reported.
class ChapterRespond : public IRespond {
 public:
  void Process(const std::string&) override {}
  void SpecialProcess(const std::string&) override {}
  std::optional<std::string> Toobtain() override { return std::nullopt; }
};
