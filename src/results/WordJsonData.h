#pragma once
// One online definition of a word: part of speech, attribution, source dictionary and the text with
// its markup removed.
#include <string>

#include "engine/scene/Fields.h"

class WordJsonData {
 public:
  std::string partOfSpeech;
  std::string attributionText;
  std::string sourceDictionary;
  std::string text;

  YELVO_RECORD(WordJsonData, partOfSpeech, attributionText, sourceDictionary, text)
};
