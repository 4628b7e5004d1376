#pragma once
// The weekend event's configuration texts: each starts at its default and a key of the held period's
// parameters replaces it. Section lengths are seconds split by ";"; a reward list is "id;count" entries
// split by "|"; a goal is "levels,reward list".
#include <string>

class WeekendGOLevelActivityData {
 public:
  std::string duration = "86400;86400;86400";
  std::string stageParam1 = "1001;1|1004;2";
  std::string stageParam2_1 = "2,1001;1|1004;1";
  std::string stageParam2_2 = "5,1001;1|2000;1";
  std::string stageParam2_3 = "10,1001;1|2001;1";
  std::string stageParam3_1 = "2,1004;1|2002;1";
  std::string stageParam3_2 = "4,1004;1|2003;1";
  std::string stageParam3_3 = "5,1004;1|2004;1";
};
