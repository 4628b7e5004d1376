#pragma once
// The play state of the story engine. The game enters only Inactive, Playing and Paused; story items
// that wait for the player write Paused and their views' callbacks write Playing again.
enum class CutsceneState : int { Inactive = 0, Playing = 1, PreviewPlaying = 2, Scrubbing = 3, Paused = 4 };
