#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The texts people read, in their language. Every such text is written in
// English in the source as `words("Context", "text")`, which the
// translation tools find as they find Qt's own translate() calls. The
// program installs the lookup at its start; without one, and for a text
// that has no translation, the English stands.
//
// A text that holds a count is looked up with it (`%n` in the text), so
// that the translation can take the plural form the count asks for. The
// source writes such a text in the plural; English takes its singular
// from a lookup of its own ("1 run"), in every locale.
std::string words(const char *context, const char *text, const char *disambiguation = nullptr, int count = -1);

// A text whose place holders %1, %2, ... are filled in order, as
// QString::arg() fills them: each value goes where the lowest number
// still in the text stands. The values are not looked at again, so a
// value may itself hold a '%'.
std::string filled(const std::string &text, std::initializer_list<std::string> values);

// The items one after another, a comma and a blank apart: "make, cc1plus".
std::string listed(const std::vector<std::string> &items);

// For a table of texts kept in English until they are shown: marks the
// text for the translation tools without looking it up.
#define SKOROSCHET_WORDS(context, text) text

// While one lives, words() on its thread gives every text in the English
// of the source, whatever the locale: for what scripts read (JSON, CSV,
// the metrics), which must be the same in every language.
class WordsInEnglish {
public:
    WordsInEnglish();
    ~WordsInEnglish();
    WordsInEnglish(const WordsInEnglish &) = delete;
    WordsInEnglish &operator=(const WordsInEnglish &) = delete;

private:
    bool wasInEnglish_;
};

using WordsLookup = std::string (*)(const char *context, const char *text, const char *disambiguation, int count);
void installWordsLookup(WordsLookup lookup);
// The English forms of the texts with a count, used wherever the English
// stands: without a translation and inside WordsInEnglish.
void installEnglishPluralsLookup(WordsLookup lookup);
