#include "util/typesetting.hpp"

#include "util/numlib.hpp"
#include "util/russian.hpp"
#include "util/utf8.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace typesetting {
namespace {

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

char32_t lower(char32_t c)
{
    if (c >= U'А' && c <= U'Я')
        return c + (U'а' - U'А');
    return c == U'Ё' ? U'ё' : c;
}

bool isLetter(char32_t c)
{
    c = lower(c);
    return (c >= U'а' && c <= U'я') || c == U'ё';
}

std::string lowered(std::u32string_view word)
{
    std::string text;
    for (const char32_t c : word)
        utf8::append(text, lower(c));
    return text;
}

/// Prepositions, conjunctions and particles of two letters; a word of one letter keeps with the next whatever it is.
constexpr std::array<std::string_view, 16> shortWords{"по", "на", "за", "из", "до", "от", "не",    "во",
                                                      "со", "ко", "об", "но", "ни", "да", "из-за", "из-под"};

/// Cut at their full stop: "мин." is "мин".
constexpr std::array<std::string_view, 19> units{"тыс", "млн", "млрд", "трлн", "%",   "₽",  "с",  "сек", "мин", "ч",
                                                 "дн",  "нед", "мес",  "г",    "лет", "шт", "ур", "сл",  "ед"};

bool isWord(std::u32string_view word, std::span<const std::string_view> list)
{
    return std::ranges::find(list, lowered(word)) != list.end();
}

bool isCountedNoun(std::u32string_view word)
{
    // A noun of two words comes with its words held together: "золотых слитков" is read by its first.
    const std::string text = lowered(word.substr(0, word.find(U'\u00a0')));
    return std::ranges::any_of(russian::countedNouns, [&](const russian::Noun& noun) {
        return std::ranges::any_of(std::array{noun.one, noun.few, noun.many},
                                   [&](std::string_view form) { return form.substr(0, form.find(' ')) == text; });
    });
}

bool isFigure(std::u32string_view word)
{
    return !word.empty() && isDigit(word.back()) && std::ranges::all_of(word, [](char32_t c) {
        return isDigit(c) || std::u32string_view(U",.:+-−–\u00a0").find(c) != std::u32string_view::npos;
    });
}

/// A word without the punctuation that follows it: "марта," is "марта".
std::u32string_view bare(std::u32string_view word)
{
    return word.substr(0, word.find_last_not_of(U".,;:!?)]»“\"") + 1);
}

/// A time of day, "7:00" or "07:08:09", or a range of them, "8:00–22:00".
bool isTime(std::u32string_view word)
{
    return isFigure(word) && word.find(U':') != std::u32string_view::npos && isDigit(word.front());
}

/// The months in the genitive, as a date names them: "7 марта".
constexpr std::array<std::string_view, 12> months{"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

/// Words that a figure after them names: "Сервер 15", "район 2".
constexpr std::array<std::string_view, 8> numbered{"сервер", "сервера", "сервере", "серверу",
                                                   "район",  "района",  "районе",  "№"};

/// A date keeps with its time, as a figure does with its unit: "7 марта, 00:00", "5 марта 2019, 07:00",
/// "05.03.2019 07:08:09", "5 марта в 07:00", and a time with the dash before it ("8:00 — 22:00").
bool keepsDateTogether(std::u32string_view before, std::u32string_view after)
{
    const bool isMonth = isWord(bare(before), months);
    const bool isDay = isFigure(before) && before.size() <= 2;
    const bool isDate = isFigure(bare(before)) && !isTime(bare(before));
    if (isDay && isWord(bare(after), months))
        return true;
    if (isMonth && (isFigure(bare(after)) || after == U"в"))
        return true;
    return (isDate || before == U"—" || before == U"–") && isTime(bare(after));
}

} // namespace

bool keepsTogether(std::u32string_view before, std::u32string_view after)
{
    if (after.starts_with(U'—') || after.starts_with(U'–'))
        return true;
    before.remove_prefix(std::min(before.find_first_not_of(U"(«[„\""), before.size()));
    if (before.empty())
        return false;
    const bool isShortWord = std::ranges::all_of(before, [](char32_t c) { return isLetter(c) || c == U'-'; }) &&
                             (before.size() == 1 || (before.size() <= 6 && isWord(before, shortWords)));
    if (isShortWord)
        return true;
    // A level stands before its figure: "ур. 5", as a server's name does: "Сервер 15".
    const std::u32string_view word = bare(after);
    if ((before == U"ур." || isWord(bare(before), numbered)) && isFigure(word))
        return true;
    if (keepsDateTogether(before, after))
        return true;
    // A label keeps with its figure: "Боеспособность: 1,23 млн", but not a time's hours with its minutes.
    if (before.ends_with(U':') && std::ranges::any_of(before, isLetter) && isFigure(word))
        return true;
    // An amount keeps with the name that it counts: "Монеты +5000", "Монеты −4500", "Корзина плодов ×2".
    const bool isAmount = word.size() > 1 &&
                          std::u32string_view(U"+−×").find(word.front()) != std::u32string_view::npos &&
                          isFigure(word.substr(1));
    if (isAmount && isLetter(bare(before).empty() ? U' ' : bare(before).back()))
        return true;
    // A capital begins a phrase of its own: "+1050\nМонеты лавки".
    const bool isCapital = !word.empty() && isLetter(word.front()) && lower(word.front()) != word.front();
    return isFigure(before) && !isCapital && (isWord(word, units) || isCountedNoun(word));
}

std::string withQuotedNamesWhole(std::string text)
{
    constexpr std::string_view opening = "«", closing = "»";
    for (std::size_t open = text.find(opening); open != std::string::npos; open = text.find(opening, open + 1)) {
        const std::size_t close = text.find(closing, open);
        if (close == std::string::npos || close - open > longestQuotedName)
            continue;
        std::size_t end = close;
        for (std::size_t at = text.find(' ', open); at != std::string::npos && at < end; at = text.find(' ', at)) {
            text.replace(at, 1, numlib::noBreakSpace);
            end += numlib::noBreakSpace.size() - 1;
        }
    }
    return text;
}

} // namespace typesetting
