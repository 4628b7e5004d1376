#pragma once
// The only kind of letter cell that is made: LetterBase plus filling, the question mark and the return
// to the pool.
#include "wordpuzzle/LetterBase.h"

class GeneralLetter : public LetterBase {
 public:
  engine::Sprite defaultSprite;
  bool hasDefaultSprite = false;
  bool WaitForTile = false;

  void Recovery() override;
  void SetLetter(bool isHide, bool needTileFill, bool showCreamFx) override;
  // Back to the empty look; a cell reset is no longer filled, so a cell taken from the pool again
  // starts empty.
  void ResetLetter() override;
  void SetWenhao(bool isVisible);

  YELVO_NO_FIELDS(GeneralLetter, LetterBase)

 private:
  void RememberDefaultSprite();
};
