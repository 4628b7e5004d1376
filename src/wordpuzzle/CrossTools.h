#pragma once

// Static utilities of the word puzzle. For now only the start-up call exists; it notes itself in
// Orv::CallTrace ("CrossTools.InitLetterNumberTap") until the glyph tables come with the word puzzle.
class CrossTools {
 public:
  // Builds the per-language letter-to-glyph tables; called once by the build configuration.
  static void InitLetterNumberTap();
  // Sets the level colour style from the saved choice; called once by the game set-up. For now it notes
  // itself in Orv::CallTrace ("CrossTools.InitMainColor") until the level colours come.
  static void InitMainColor();
};
