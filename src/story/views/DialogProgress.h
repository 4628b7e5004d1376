#pragma once
// The dialog's states and the two portrait sides, shared by the dialog, its portraits and the items.

enum class DialogProgress : int { WRITING = 0, ACTING = 1, WAIT = 2, FINISHED = 3 };
enum class PortraitLocation : int { LEFT = 0, RIGHT = 1 };
enum class StoryNewIconType : int { TASK = 0, RECIPE = 1, FOOD = 2 };
