#pragma once

// The booster offered for an advert inside a level.
enum class ADItemStatus : int { None = 0, Lightning = 1, Finger = 2, Hint = 3, Done = 4 };
