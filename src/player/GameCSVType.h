#pragma once
// The level lines: None (in calls: the line being played), the main line, the holiday line and the
// challenge line.
enum class GameCSVType : int { None = 0, MainLine = 1, Halloween = 2, Challenge = 3 };
