#pragma once
// The four early experiment groups (sign-in level, sign-in type, level test, task test), settled once
// by Init through a weighted pick among named groups and kept in ABTestModel's early-group dictionary.
// Nothing in start-up, login or play calls Init: in a normal run the group names stay empty (and go out
// empty with every analytics event), the two sign-in values 0 and the task table the shipped one.
//
// Weighted configuration (a constant named after the test), parts separated by "|": part 0 the default
// values ("a;b"), then "<group>#<weight>;<value>[;<value>]" per group. An active test (its
// configuration-constant row's status set) scores each group weight × a draw from 1 to 99 and takes the
// highest (the earlier group on a tie); an inactive one answers the defaults with the group "default".
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ABTestModel;

class ABTest {
 public:
  static constexpr const char* LevelTest = "LevelTest";
  static constexpr const char* TaskTest = "TaskTest";
  static constexpr const char* SignInLevel = "SignInLevel";
  static constexpr const char* SignInType = "SignInType";

  // The weighted pick over `value` for the test `key`; `groupName` is cleared first and names the winner.
  static std::optional<std::vector<std::string>> GetRandomValue(const std::string& key, const std::string& value,
                                                                std::string& groupName);
  // The pick over the configuration constant named `key`.
  static std::optional<std::vector<std::string>> GetValuesByKey(const std::string& key, std::string& groupName);
  static void Init();

  static std::string stageName() { return "stage"; }
  static std::string gamePlayName() { return "gameplay"; }
  static ABTestModel* abTestModel();

  static inline int32_t signInLevel = 0;
  static inline int32_t signInType = 0;
  static inline std::string taskName;
  static inline std::string stageTag;
  static inline std::string taskTag;
  static inline std::string signLevelTag;
  static inline std::string signTypeTag;

  struct Weighted {
    std::vector<std::string> values;
    std::pair<std::string, int64_t> group;  // name, score
  };
  static inline std::vector<Weighted> weightList;
  static inline bool randomReady = false;

  // Back to a run's first state (the engine reset between tests).
  static void Reset();
};
