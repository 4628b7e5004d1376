#pragma once
// The town map's controller. Only the two look-ups the town music asks exist so far: the current town
// map (-1 until the player's data says one) and the map part of an area of a map.
enum class MapPartName : int { None = 0, R1_Part = 10, R2_Part = 20 };

class TownMapCtrl {
 public:
  // The per-frame advance of the map switch; for now it counts frames and notes its first call in
  // Orv::CallTrace ("TownMapCtrl.Update"). One instance for the run.
  static TownMapCtrl& Instance();
  void Update(float dt);
  int updates = 0;

  static int GetCurTownMapID();
  // The home screen reports each activity icon it refreshes; for now noted in Orv::CallTrace
  // ("TownMapCtrl.AddOpenActivity(<type>,<open>)").
  static void AddOpenActivity(int type, bool open);
  // The first town's areas lie in R1_Part, the second's in R2_Part; anything else is None.
  static MapPartName GetMapNameByMapIDAreaID(int mapId, int areaId);

  // The current map until the town keeps it with the player's data.
  static int curTownMapID;
};
