/*
 * Keeps the installed lookups in atomics and a thread-local English flag. words() asks the
 * installed translation unless a WordsInEnglish lives on this thread, then falls back to the
 * English plurals lookup, or to the source text with %n replaced. filled() puts values in place
 * holders by rank.
 */
#include "cli/words/words.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

std::atomic<WordsLookup> installedLookup{nullptr};
std::atomic<WordsLookup> englishPlurals{nullptr};
thread_local bool inEnglish = false;

// The English of a text with a count: %n as the number.
std::string withCount(std::string text, int count)
{
    const std::string number = std::to_string(count);
    // The search resumes after the inserted number, so a digit of it is never taken for a place
    // holder; every %n becomes the count.
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

}  // namespace

void installWordsLookup(WordsLookup lookup)
{
    installedLookup.store(lookup);
}

void installEnglishPluralsLookup(WordsLookup lookup)
{
    englishPlurals.store(lookup);
}

std::string words(const char *context, const char *text, const char *disambiguation, int count)
{
    const WordsLookup lookup = installedLookup.load();
    if (lookup && !inEnglish)
        return lookup(context, text, disambiguation, count);
    // A count of -1, the default, marks a text without one: its English is returned as written.
    if (count < 0)
        return text;
    const WordsLookup plurals = englishPlurals.load();
    return plurals ? plurals(context, text, disambiguation, count) : withCount(text, count);
}

// The thread's earlier state is kept so that nested guards restore it in turn.
WordsInEnglish::WordsInEnglish() : wasInEnglish_(inEnglish)
{
    inEnglish = true;
}

WordsInEnglish::~WordsInEnglish()
{
    inEnglish = wasInEnglish_;
}

std::string listed(const std::vector<std::string> &items)
{
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::string filled(const std::string &text, std::initializer_list<std::string> values)
{
    // Where each place holder stands, found once in the text as written.
    struct Place {
        std::size_t at;
        std::size_t length;
        int number;
    };
    std::vector<Place> places;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '%' || text[at + 1] < '1' || text[at + 1] > '9')
            continue;
        std::size_t end = at + 1;
        int number = 0;
        // Digits are read only while the number stays below 100, so at most three digits make one
        // place holder: "%1234" reads as %123 followed by "4".
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && number < 100)
            number = number * 10 + (text[end++] - '0');
        places.push_back({at, end - at, number});
        // The loop's increment moves on to the first character after the digits.
        at = end - 1;
    }
    std::vector<int> numbers;
    for (const Place &place : places)
        numbers.push_back(place.number);
    std::sort(numbers.begin(), numbers.end());
    // Ranks follow the distinct numbers in order: in "%3 of %7, %3" both %3 take the first value
    // and %7 the second.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::string result;
    std::size_t from = 0;
    for (const Place &place : places) {
        result.append(text, from, place.at - from);
        const auto rank =
            static_cast<std::size_t>(std::lower_bound(numbers.begin(), numbers.end(), place.number) - numbers.begin());
        if (rank < values.size())
            result += values.begin()[rank];
        else
            result.append(text, place.at, place.length);
        from = place.at + place.length;
    }
    result.append(text, from, std::string::npos);
    return result;
}
