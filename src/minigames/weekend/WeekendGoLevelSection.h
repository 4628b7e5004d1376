#pragma once
// The part of the weekend event that runs: none (before, after or without a period), the warm-up, and the
// two counting sections.
enum class WeekendGoLevelSection { Section_pastDue = 0, Section_1 = 1, Section_2 = 2, Section_3 = 3 };
