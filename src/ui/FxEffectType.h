#pragma once
// Which part of the game a pooled effect serves; every use in the game passes InGame.
enum class FxEffectType : int { InGame = 0, OutGame = 1, Map = 2 };
