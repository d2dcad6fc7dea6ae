#include "drive/wordingCheck.hpp"
#include "drive/screenReader.hpp"
#include "drive/typesettingCheck.hpp"

#include "data/serverData.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/platform/resources.hpp"
#include "engine/text/text.hpp"
#include "rules/tables/tableCatalog.hpp"
#include "util/russian.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <unordered_map>

using namespace std::string_view_literals;

namespace drive {
namespace {

/// Words that break the rules below on purpose: the adviser "Цао Цао" bears his name twice.
constexpr std::array<std::string_view, 1> allowed{"Цао"};
/// Words that a number joins with a hyphen: "Топ-8".
constexpr std::array<std::string_view, 1> hyphenedBeforeNumber{"топ"};

/// The sign of a multiple, and the letters of either alphabet that texts have put for it ("x2", "2х").
constexpr std::array<std::string_view, 3> timesSigns{"×", "x", "х"};

/// Ideographs, their radicals and the punctuation and full-width forms that go with them. The wide blank that indents
/// a paragraph reads as a blank.
bool isChinese(char32_t c)
{
    return (c >= 0x2e80 && c <= 0x2fdf) || (c > 0x3000 && c <= 0x303f) || (c >= 0x3400 && c <= 0x4dbf) ||
           (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff01 && c <= 0xff60) ||
           (c >= 0x20000 && c <= 0x3ffff);
}

bool isCyrillicUpper(char32_t c)
{
    return c >= 0x400 && c <= 0x42f;
}
bool isCyrillicLower(char32_t c)
{
    return c >= 0x430 && c <= 0x45f;
}
bool isCyrillic(char32_t c)
{
    return isCyrillicUpper(c) || isCyrillicLower(c);
}
bool isLatin(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool isUpper(char32_t c)
{
    return isCyrillicUpper(c) || (c >= 'A' && c <= 'Z');
}
bool isWordCharacter(char32_t c)
{
    return isCyrillic(c) || isLatin(c) || isDigit(c);
}

char32_t lower(char32_t c)
{
    if (c >= 0x410 && c <= 0x42f)
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40f)
        return c + 0x50;
    return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
}

/// A stretch of letters and digits, and what stands between it and the word before.
struct Word {
    std::u32string characters;
    std::u32string before;

    std::string text() const
    {
        std::string out;
        for (const char32_t c : characters)
            utf8::append(out, c);
        return out;
    }
};

std::vector<Word> wordsOf(const std::u32string& text)
{
    std::vector<Word> words;
    std::u32string between;
    for (std::size_t at = 0; at < text.size();) {
        if (!isWordCharacter(text[at])) {
            between += text[at++];
            continue;
        }
        Word word{.before = std::exchange(between, {})};
        while (at < text.size() && isWordCharacter(text[at]))
            word.characters += text[at++];
        words.push_back(std::move(word));
    }
    return words;
}

std::string lowered(std::u32string_view letters)
{
    std::string text;
    for (const char32_t c : letters)
        utf8::append(text, lower(c));
    return text;
}

bool isOneOf(std::u32string_view letters, std::span<const std::string_view> list)
{
    return std::ranges::find(list, lowered(letters)) != list.end();
}

/// The letters on the far side of a digit at `border`, looking the way `step` goes.
std::u32string_view lettersFrom(std::u32string_view word, std::size_t border, bool forward)
{
    const auto isLetter = [](char32_t c) { return !isDigit(c); };
    if (forward) {
        const auto end = std::find_if_not(word.begin() + static_cast<long>(border), word.end(), isLetter);
        return word.substr(border, static_cast<std::size_t>(end - word.begin()) - border);
    }
    std::size_t start = border + 1;
    while (start > 0 && isLetter(word[start - 1]))
        --start;
    return word.substr(start, border + 1 - start);
}

/// Why a word reads as two run together, or nothing.
std::string_view joinIn(std::u32string_view word)
{
    for (std::size_t at = 1; at < word.size(); ++at) {
        const char32_t before = word[at - 1];
        const char32_t after = word[at];
        if (isCyrillicLower(before) && isUpper(after))
            return "a small letter runs into a capital";
        if ((isCyrillic(before) && isLatin(after)) || (isLatin(before) && isCyrillic(after)))
            return "Cyrillic and Latin letters run together";
        if (isCyrillic(before) && isDigit(after) && !isOneOf(lettersFrom(word, at - 1, false), timesSigns))
            return "a word runs into a number";
        if (isDigit(before) && isCyrillic(after)) {
            const auto letters = lettersFrom(word, at, true);
            // A unit stands a blank after its number too: "18 тыс.", "8 ч.".
            if (!isOneOf(letters, timesSigns))
                return "a number runs into a word";
        }
    }
    return {};
}

/// A Latin letter that looks like a Cyrillic one, standing alone among Cyrillic words: "B соответствие".
bool isLookAlike(const std::vector<Word>& words, std::size_t index)
{
    const std::u32string& letters = words[index].characters;
    if (letters.size() != 1 || std::u32string_view(U"ABCEHKMOPTaceopy").find(letters[0]) == std::u32string::npos)
        return false;
    const auto isCyrillicWord = [&](std::size_t at) {
        return at < words.size() && isCyrillic(words[at].characters[0]);
    };
    return (index > 0 && isCyrillicWord(index - 1)) || isCyrillicWord(index + 1);
}

/// Words after which a number and its noun stand in the genitive: "более 3 дней", "в течение 2 дней".
constexpr std::array<std::string_view, 14> genitiveBefore{"более", "менее", "больше", "меньше", "до",
                                                          "из",    "от",    "около",  "после",  "свыше",
                                                          "кроме", "для",   "без",    "течение"};

/// The months as a date writes them, after the day's number: "5 марта".
constexpr std::array<std::string_view, 12> monthsOfADate{"января",   "февраля", "марта",  "апреля",
                                                         "мая",      "июня",    "июля",   "августа",
                                                         "сентября", "октября", "ноября", "декабря"};

/// Words that follow a number as no noun counted by it, though they end as one does: "в 5 утра", "5 числа", "или".
constexpr std::array<std::string_view, 14> notCountedAfterNumber{"для",  "или",    "когда", "тогда", "всегда",
                                                                 "туда", "сюда",   "почти", "ради",  "между",
                                                                 "утра", "вечера", "ночи",  "числа"};

/// Nouns of what is measured, not counted, which take the genitive of one after any number: "100 урона", "500 опыта",
/// "20 энергии".
constexpr std::array<std::string_view, 20> measuredNouns{
    "урона",     "опыта",  "золота",       "серебра", "зерна",    "продовольствия", "влияния", "почёта",
    "богатства", "вклада", "здоровья",     "энергии", "близости", "известности",    "силы",    "мощи",
    "удачи",     "славы",  "выносливости", "еды"};

/// Endings of words that follow a number and are no noun: a verb's past "вступили", a short participle "пройдена",
/// "открыта".
constexpr std::array<std::u32string_view, 8> notNounEndings{U"ли",  U"ена", U"ана", U"ита",
                                                            U"ыта", U"ята", U"ами", U"ями"};

/// A noun that the game does not count in `russian::countedNouns`, read by its ending: after 5, 11 or 20 it stands in
/// the genitive plural, never as "60 слитки", "5 ключи", "5 билета"; after 1 it never ends as a plural, "1 ключи",
/// unless the count itself is in the genitive, "до 1 минуты". After 2 to 4 the ending cannot tell "3 ключи" from "3
/// минуты", and is left alone.
/// Nouns that a number follows as a name of one, not a count: "главу 80 кампании", "уровень 5 здания".
constexpr std::array<std::string_view, 22> numberedBefore{
    "глава",   "главу", "главы", "главе", "уровень", "уровня", "уровне", "этап",   "этапа",   "этапе",   "сервер",
    "сервера", "место", "места", "номер", "волна",   "волну",  "раунд",  "раунда", "комната", "комнату", "стол"};

bool disagreesByEnding(const Word& noun, std::uint64_t count, bool isGenitive)
{
    const std::u32string& letters = noun.characters;
    if (letters.size() < 3 || !std::ranges::all_of(letters, isCyrillicLower) ||
        isOneOf(letters, notCountedAfterNumber) || isOneOf(letters, monthsOfADate) || isOneOf(letters, measuredNouns) ||
        std::ranges::any_of(notNounEndings, [&](std::u32string_view end) { return letters.ends_with(end); }) ||
        (count >= 1000 && lowered(letters) == "года"))
        return false;
    const auto lastTwo = count % 100, last = count % 10;
    const char32_t end = letters.back();
    const bool endsAsPlural = end == U'ы' || end == U'и';
    if (last == 1 && lastTwo != 11)
        return endsAsPlural && !isGenitive;
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return false;
    return endsAsPlural || end == U'а' || end == U'я';
}

/// "1 советников", "5 дня", "проживёт 3 дней": the noun after a number takes the form that the number asks for. A
/// number that ends a fraction ("1.5 дня") or a date, or that counts a multiple ("×5") or a gain ("+5"), is no count;
/// nor is a VIP level ("VIP 14 открыты").
bool isDisagreeing(const std::vector<Word>& words, std::size_t index)
{
    const Word& number = words[index];
    if (index + 1 >= words.size() || words[index + 1].before != U" " ||
        (index > 0 && words[index - 1].characters == U"VIP") || !std::ranges::all_of(number.characters, isDigit) ||
        number.characters.size() > 12 ||
        (!number.before.empty() &&
         std::u32string_view(U".,/:×+-−№").find(number.before.back()) != std::u32string::npos))
        return false;
    std::uint64_t count = 0;
    for (const char32_t digit : number.characters)
        count = count * 10 + (digit - U'0');
    const auto lastTwo = count % 100, last = count % 10;
    const bool isOne = last == 1 && lastTwo != 11;
    const bool isFew = last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14);
    const std::string noun = lowered(words[index + 1].characters);
    const bool isGenitive = index > 0 && isOneOf(words[index - 1].characters, genitiveBefore);
    for (const russian::Noun& forms : russian::countedNouns) {
        if (noun != forms.one && noun != forms.few && noun != forms.many)
            continue;
        // "1 дня" stands only where the count is in the genitive, "не более 1 дня", or an animate object, "победил 1
        // советника".
        if (isOne && noun == forms.few && forms.few != forms.one)
            return !isGenitive && !forms.isAnimate;
        if (isOne)
            return noun == forms.many && forms.many != forms.one;
        if (isFew && noun == forms.few)
            return false;
        if (isFew && noun == forms.many)
            return !forms.isAnimate && !isGenitive;
        if (isFew)
            return true;
        return noun != forms.many;
    }
    const bool isNumbering = index > 0 && isOneOf(words[index - 1].characters, numberedBefore);
    return !isNumbering && disagreesByEnding(words[index + 1], count, isGenitive);
}

/// "21 золотых слитков", "5 золотой слиток", "3 торговых побед": an adjective between a number and its noun leaves the
/// noun the form that the number asks for, and after a number that takes the noun's form of one the adjective is of
/// one too.
bool isDisagreeingPastAnAdjective(const std::vector<Word>& words, std::size_t index)
{
    constexpr std::array<std::u32string_view, 10> adjectiveEndings{U"ых", U"их", U"ой", U"ый", U"ий",
                                                                   U"ая", U"яя", U"ое", U"ые", U"ие"};
    if (index + 2 >= words.size() || words[index + 1].before != U" " || words[index + 2].before != U" ")
        return false;
    const std::u32string_view adjective = words[index + 1].characters;
    if (adjective.size() < 4 || !isCyrillicLower(adjective.front()) ||
        std::ranges::none_of(adjectiveEndings, [&](std::u32string_view end) { return adjective.ends_with(end); }))
        return false;
    std::vector<Word> withoutAdjective = words;
    withoutAdjective.erase(withoutAdjective.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    if (isDisagreeing(withoutAdjective, index))
        return true;
    const std::string noun = lowered(words[index + 2].characters);
    const bool isCounted = std::ranges::any_of(russian::countedNouns, [&](const russian::Noun& forms) {
        const auto last = [](std::string_view form) { return form.substr(form.rfind(' ') + 1); };
        return noun == last(forms.one) || noun == last(forms.few) || noun == last(forms.many);
    });
    const Word& number = words[index];
    if (!isCounted || !std::ranges::all_of(number.characters, isDigit) || number.characters.size() > 12 ||
        (!number.before.empty() && std::u32string_view(U".,/:").find(number.before.back()) != std::u32string::npos))
        return false;
    std::uint64_t count = 0;
    for (const char32_t digit : number.characters)
        count = count * 10 + (digit - U'0');
    const bool isOne = count % 10 == 1 && count % 100 != 11;
    return isOne && (adjective.ends_with(U"ых") || adjective.ends_with(U"их"));
}

/// "по окончании", "по достижении": "по" meaning "after" takes the prepositional case of these nouns, never the dative.
constexpr std::array<std::string_view, 6> afterPo{"окончанию", "завершению", "достижению",
                                                  "истечению", "прибытию",   "возвращению"};

bool isWrongCaseAfterPo(const std::vector<Word>& words, std::size_t index)
{
    return index > 0 && lowered(words[index - 1].characters) == "по" && words[index].before == U" " &&
           isOneOf(words[index].characters, afterPo);
}

bool isRepeat(const Word& word, const Word* previous)
{
    if (!previous || word.characters.size() < 2 || word.characters.size() != previous->characters.size() ||
        word.before.find_first_not_of(U' ') != std::u32string::npos)
        return false;
    return std::ranges::all_of(word.characters, [](char32_t c) { return isCyrillic(c) || isLatin(c); }) &&
           std::ranges::equal(word.characters, previous->characters, {}, lower, lower);
}

/// Whether the bracket at `at` holds only small letters that end the word before it, as "принес(ла)" does.
bool isEnding(const std::u32string& text, std::size_t at)
{
    const auto close = text.find(U')', at);
    if (text[at] != U'(' || close == std::u32string::npos || close == at + 1 ||
        !std::all_of(text.begin() + static_cast<long>(at) + 1, text.begin() + static_cast<long>(close),
                     isCyrillicLower))
        return false;
    return isCyrillic(text[at - 1]);
}

/// The letters that end just before `at`.
std::u32string_view lastWord(std::u32string_view text, std::size_t at)
{
    std::size_t start = at;
    while (start > 0 && isWordCharacter(text[start - 1]))
        --start;
    return text.substr(start, at - start);
}

bool isInChinese(const std::u32string& characters)
{
    return std::ranges::any_of(characters, isChinese);
}

/// "игроки , которые", "получено .", "(Сервер 1 )": nothing stands between a word and the sign after it.
bool hasBlankBeforePunctuation(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U' '); at != std::u32string::npos; at = characters.find(U' ', at + 1))
        if (const auto next = characters.find_first_not_of(U' ', at);
            next != std::u32string::npos &&
            std::u32string_view(U",.;:!?)»").find(characters[next]) != std::u32string::npos)
            return true;
    return false;
}

/// "битвы,Полученные", "22%!Боеспособность", "7 дн.Фонд", "союза:(Обязательно)": a sign of punctuation is followed by a
/// blank. After a full stop only a capital tells a new sentence from an abbreviation such as "т.е.".
bool hasPunctuationRunOn(const std::u32string& characters)
{
    for (std::size_t at = 1; at + 1 < characters.size(); ++at)
        if (const char32_t sign = characters[at], next = characters[at + 1];
            (std::u32string_view(U",;!?").find(sign) != std::u32string::npos && isCyrillic(next)) ||
            (std::u32string_view(U",;:!?").find(sign) != std::u32string::npos && (next == U'(' || next == U'[')) ||
            ((sign == U'.' || sign == U':') && isCyrillicUpper(next) && !isDigit(characters[at - 1])))
            return true;
    return false;
}

/// "1, чем выше ранг": the number of a list's item is followed by a full stop.
bool hasListNumberWithComma(const std::u32string& characters)
{
    for (std::size_t line = 0; line != std::u32string::npos;) {
        std::size_t end = line;
        while (end < characters.size() && isDigit(characters[end]))
            ++end;
        if (end > line && end + 2 < characters.size() && characters[end] == U',' && characters[end + 1] == U' ' &&
            isCyrillicLower(characters[end + 2]))
            return true;
        line = characters.find(U'\n', line);
        if (line != std::u32string::npos)
            ++line;
    }
    return false;
}

/// "1.Правила", "2.[Полная казна]", "6.VIP6": the number of a list's item stands apart from its text.
bool hasListNumberRunOn(const std::u32string& characters)
{
    for (std::size_t at = 1; at + 1 < characters.size(); ++at)
        if (characters[at] == U'.' && isDigit(characters[at - 1]) &&
            (isCyrillic(characters[at + 1]) || isUpper(characters[at + 1]) || characters[at + 1] == U'['))
            return true;
    return false;
}

/// "-8(теряет", "(1 Сервер)нанес", "]Безграничная", "Вэй Чжэн«Кулачный бой»": a bracket or a quote keeps a blank from
/// the words outside it. A word's ending in brackets, "принес(ла)", is part of the word.
bool hasBracketRunOn(const std::u32string& characters)
{
    for (std::size_t at = 1; at < characters.size(); ++at) {
        const char32_t before = characters[at - 1];
        const char32_t sign = characters[at];
        const bool opensOnWord =
            (sign == U'(' || sign == U'[' || sign == U'«') && isWordCharacter(before) && !isEnding(characters, at);
        const bool closesOnWord = (before == U')' || before == U']' || before == U'»') && isWordCharacter(sign);
        if (opensOnWord || closesOnWord)
            return true;
    }
    return false;
}

/// "Денег-4500", "Золотые слитки+64": a sign of a change stands apart from the word before it.
bool hasSignRunOn(const std::u32string& characters)
{
    for (std::size_t at = 1; at + 1 < characters.size(); ++at)
        if ((characters[at] == U'+' || characters[at] == U'-' || characters[at] == U'−') &&
            (isCyrillic(characters[at - 1]) || characters[at - 1] == U'»') && isDigit(characters[at + 1]) &&
            !isOneOf(lastWord(characters, at), hyphenedBeforeNumber))
            return true;
    return false;
}

/// "исключается 30  игрок": within a sentence, words stand one blank apart. Columns laid out with blanks begin with a
/// capital or a number.
bool hasDoubleBlankInSentence(const std::u32string& characters)
{
    for (std::size_t at = 1; at + 2 < characters.size(); ++at)
        if (characters[at] == U' ' && characters[at + 1] == U' ' && characters[at - 1] != U' ' &&
            characters[at - 1] != U'\n') {
            const auto next = characters.find_first_not_of(U' ', at);
            if (next != std::u32string::npos && isCyrillicLower(characters[next]))
                return true;
        }
    return false;
}

/// "Сладости наследника x1 Быстрое развитие": after an item's count a sentence goes on in small letters or after a
/// sign; a capital there begins a second phrase run into the first.
bool hasPhraseRunOnAfterCount(const std::u32string& characters)
{
    for (std::size_t at = 0; at + 3 < characters.size(); ++at) {
        if (!isOneOf(characters.substr(at, 1), timesSigns) || !isDigit(characters[at + 1]) ||
            (at > 0 && isWordCharacter(characters[at - 1])))
            continue;
        std::size_t next = at + 1;
        while (next < characters.size() && isDigit(characters[next]))
            ++next;
        if (next + 1 < characters.size() && characters[next] == U' ' && isCyrillicUpper(characters[next + 1]))
            return true;
    }
    return false;
}

bool hasIdeographicBlank(const std::u32string& characters)
{
    return characters.find(U'\u3000') != std::u32string::npos;
}

/// "Спасите~", "1~3": Russian ends an exclamation with "!" and writes a range with a dash.
bool hasTilde(const std::u32string& characters)
{
    return characters.find(U'~') != std::u32string::npos;
}

/// Three full stops or more where the one sign «…» belongs.
bool hasDotsForAnEllipsis(const std::u32string& characters)
{
    return characters.find(U"...") != std::u32string::npos;
}

/// "на 6%": a percent stands after a blank, «на 6 %».
bool hasPercentRunOn(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U'%'); at != std::u32string::npos; at = characters.find(U'%', at + 1))
        if (at > 0 && isDigit(characters[at - 1]))
            return true;
    return false;
}

/// The digits that run from `at`, and where they end.
std::size_t digitsFrom(const std::u32string& characters, std::size_t at)
{
    while (at < characters.size() && isDigit(characters[at]))
        ++at;
    return at;
}

/// "05/03 в 00ч.", "05/03/2024", "07/03 16:00": a day and a month with a slash, where "10/24" is a part of a whole.
bool hasSlashedDate(const std::u32string& characters)
{
    for (std::size_t at = 0; at + 5 <= characters.size(); ++at) {
        if ((at > 0 && isWordCharacter(characters[at - 1])) || digitsFrom(characters, at) != at + 2 ||
            characters[at + 2] != U'/' || digitsFrom(characters, at + 3) != at + 5)
            continue;
        const std::u32string_view after = std::u32string_view(characters).substr(at + 5);
        const bool hasTime =
            after.size() >= 6 && after[0] == U' ' && isDigit(after[1]) && isDigit(after[2]) && after[3] == U':';
        if ((!after.empty() && after[0] == U'/') || after.starts_with(U" в ") || hasTime)
            return true;
    }
    return false;
}

/// "Мл. чиновник VIII ранга/Чиновник VII ранга": two words or names set against each other with a slash read as a
/// translation's held and needed; a game writes what is asked and where the player stands. A part of a whole,
/// "3/10", has figures about its slash, and a unit, "м/с", "км/ч", short letters.
bool hasWordsSlashed(const std::u32string& characters)
{
    const auto lettersAlong = [&](std::size_t from, std::ptrdiff_t step) {
        std::size_t count = 0;
        for (auto at = static_cast<std::ptrdiff_t>(from);
             at >= 0 && at < std::ssize(characters) && isCyrillic(characters[static_cast<std::size_t>(at)]); at += step)
            ++count;
        return count;
    };
    for (std::size_t at = characters.find(U'/'); at != std::u32string::npos; at = characters.find(U'/', at + 1))
        if (at > 0 && lettersAlong(at - 1, -1) >= 3 && lettersAlong(at + 1, 1) >= 2)
            return true;
    return false;
}

/// " ×500, чтобы создать отряд?": beside the picture of what is spent, a sentence names the amount alone ("Потратить
/// [слиток] 500, чтобы…"); the sign × is for a count under a picture and after an item's name.
bool hasMultipleInASentence(const std::u32string& characters)
{
    std::size_t at = characters.find_first_not_of(U' ');
    if (at == std::u32string::npos || characters[at] != U'×')
        return false;
    const std::size_t figures = ++at;
    while (at < characters.size() && (isDigit(characters[at]) || characters[at] == U'\u00a0'))
        ++at;
    if (at == figures)
        return false;
    if (at < characters.size() && characters[at] == U',')
        ++at;
    return at + 1 < characters.size() && characters[at] == U' ' && isCyrillicLower(characters[at + 1]);
}

/// "Почёт ×0": an award or a cost of nothing is not shown at all. A count under a picture, "×0", tells what is left.
bool hasMultipleOfNothing(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U" ×0"); at != std::u32string::npos; at = characters.find(U" ×0", at + 1))
        if (const std::size_t next = at + 3;
            at > 0 && isCyrillic(characters[at - 1]) &&
            (next == characters.size() ||
             (!isDigit(characters[next]) &&
              !(characters[next] == U',' && next + 1 < characters.size() && isDigit(characters[next + 1])))))
            return true;
    return false;
}

/// "710:59:48": a countdown over a day shows days and hours.
bool hasCounterOverADay(const std::u32string& characters)
{
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (!isDigit(characters[at]) || (at > 0 && (isDigit(characters[at - 1]) || characters[at - 1] == U':')))
            continue;
        const std::size_t end = digitsFrom(characters, at);
        if (end + 6 > characters.size() || characters[end] != U':' || digitsFrom(characters, end + 1) != end + 3 ||
            characters[end + 3] != U':' || digitsFrom(characters, end + 4) != end + 6)
            continue;
        int hours = 0;
        for (std::size_t digit = at; digit < end && hours <= 24; ++digit)
            hours = hours * 10 + static_cast<int>(characters[digit] - U'0');
        if (hours > 24)
            return true;
    }
    return false;
}

/// "Достоприме-\nчательности": a word parted by hand. A long word that must part holds soft hyphens where it may, and
/// the text engine draws the hyphen where the line ends.
bool hasWordHyphenedByHand(const std::u32string& characters)
{
    for (auto at = characters.find(U"-\n"); at != std::u32string::npos; at = characters.find(U"-\n", at + 1))
        if (at > 0 && at + 2 < characters.size() && isWordCharacter(characters[at - 1]) &&
            isWordCharacter(characters[at + 2]))
            return true;
    return false;
}

/// "Место моего союза: 10 000+": the mark of one who holds no place in a ranking is no place to show; he is «Без
/// рейтинга».
bool hasPlaceOfNone(const std::u32string& characters)
{
    static const std::wregex mark(LR"((^|\D)10[\u00a0 ]?000\+)");
    const std::wstring text(characters.begin(), characters.end());
    return std::regex_search(text, mark);
}

/// "[Сервер 2] Речной дракон": a server's tag before a name takes a small letter, "[сервер 2]", as the server's own
/// note after a name keeps its capital, "Ли Бо (Сервер 2)".
bool hasServerTagWithCapital(const std::u32string& characters)
{
    return characters.find(U"[Сервер") != std::u32string::npos;
}

/// "Первый день - день подготовки", "8 ч. - 22 ч.": between words a dash, in a range an en dash.
bool hasHyphenForADash(const std::u32string& characters)
{
    return characters.find(U" - ") != std::u32string::npos;
}

/// "4–5 место", "11-20 место": a range of places is "Места 4–5" or "4–5-е места".
bool hasRangeOfPlacesAsOne(const std::u32string& characters)
{
    static const std::wregex range(LR"(\d[–-][\d \u00a0]*\d место)");
    const std::wstring text(characters.begin(), characters.end());
    return std::regex_search(text, range);
}

/// "      При дворе…": blanks that stand for a paragraph's indent at the start of a line. One blank may begin the text,
/// to join it to a text set just before it (a name's deed to the name), but after a line feed even one is an indent.
bool hasIndentOfBlanks(const std::u32string& characters)
{
    const auto isBlank = [](char32_t c) { return c == U' ' || c == U'\u00a0'; };
    for (std::size_t line = 0; line < characters.size();) {
        std::size_t at = line;
        while (at < characters.size() && isBlank(characters[at]))
            ++at;
        if (at - line >= (line == 0 ? 2u : 1u) && at < characters.size() && characters[at] != U'\n')
            return true;
        const std::size_t end = characters.find(U'\n', line);
        line = end == std::u32string::npos ? characters.size() : end + 1;
    }
    return false;
}

bool hasStraightQuote(const std::u32string& characters)
{
    return characters.find(U'"') != std::u32string::npos;
}

/// "!.", "!!", "??", ",,", "!?": one sign ends a phrase; only «?!» joins two. A full stop may end an abbreviation
/// before a comma, "5 тыс., 3 млн", and three of them are an ellipsis's own fault.
bool hasPiledMarks(const std::u32string& characters)
{
    constexpr std::u32string_view marks = U"!?.,;:";
    // What is not known yet, "???", stands alone.
    if (characters.find_first_not_of(U'?') == std::u32string::npos)
        return false;
    for (std::size_t at = 1; at < characters.size(); ++at) {
        const char32_t before = characters[at - 1], sign = characters[at];
        if (marks.find(before) == std::u32string::npos || marks.find(sign) == std::u32string::npos ||
            (before == U'?' && sign == U'!') ||
            (U"!?"sv.find(before) != std::u32string_view::npos && sign == U'.' && at + 1 < characters.size() &&
             characters[at + 1] == U'.') ||
            (before == U'.' && std::u32string_view(U".,;:").find(sign) != std::u32string::npos))
            continue;
        return true;
    }
    return false;
}

/// "4-9", "17.5": where the figure before the `separator` at `at` begins and the one after it ends, when both are
/// there.
std::optional<std::pair<std::size_t, std::size_t>> figuresAround(const std::u32string& characters, std::size_t at,
                                                                 char32_t separator)
{
    if (characters[at] != separator || !isDigit(characters[at - 1]) || !isDigit(characters[at + 1]))
        return std::nullopt;
    std::size_t from = at - 1;
    while (from > 0 && isDigit(characters[from - 1]))
        --from;
    return std::pair{from, digitsFrom(characters, at + 1)};
}

/// "4-9 марта", "места 11-20": a range of days or figures takes an en dash, "4–9 марта". A date written year first,
/// "2024-03-05", is a fault of its own; a number joined to a word, "1-й", "Топ-8", is none.
bool hasHyphenInARange(const std::u32string& characters)
{
    for (std::size_t at = 1; at + 1 < characters.size(); ++at) {
        const auto figures = figuresAround(characters, at, U'-');
        if (!figures)
            continue;
        const auto [from, end] = *figures;
        const bool isJoinedBefore =
            from > 0 && (isWordCharacter(characters[from - 1]) ||
                         std::u32string_view(U".-:/").find(characters[from - 1]) != std::u32string::npos);
        const bool isJoinedAfter =
            end < characters.size() && (isWordCharacter(characters[end]) || characters[end] == U'-');
        // A range runs up, "4-9"; "66-1" names a stage of a chapter.
        const auto valueOf = [&](std::size_t first, std::size_t last) {
            std::uint64_t value = 0;
            for (std::size_t digit = first; digit < last && digit < first + 18; ++digit)
                value = value * 10 + (characters[digit] - U'0');
            return value;
        };
        if (!isJoinedBefore && !isJoinedAfter && valueOf(from, at) < valueOf(at + 1, end))
            return true;
    }
    return false;
}

/// "75.00", "$4.99": a price is the amount with a decimal comma and the store's currency after it, "75 ₽".
bool hasPriceWithAPoint(const std::u32string& characters)
{
    if (characters.find(U'$') != std::u32string::npos)
        return true;
    for (std::size_t at = 1; at + 2 < characters.size(); ++at) {
        if (characters[at] != U'.' || !isDigit(characters[at - 1]) || digitsFrom(characters, at + 1) != at + 3)
            continue;
        std::size_t from = at - 1;
        while (from > 0 && isDigit(characters[from - 1]))
            --from;
        const bool isPartOfMore =
            (from > 0 && (isWordCharacter(characters[from - 1]) || characters[from - 1] == U'.')) ||
            (at + 3 < characters.size() &&
             (isWordCharacter(characters[at + 3]) ||
              (characters[at + 3] == U'.' && at + 4 < characters.size() && isDigit(characters[at + 4]))));
        if (!isPartOfMore)
            return true;
    }
    return false;
}

/// "Принёс(ла)": a text is worded for both sexes, or takes the player's own form.
bool hasBracketedEnding(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U'('); at != std::u32string::npos; at = characters.find(U'(', at + 1))
        if (at > 0 && isEnding(characters, at))
            return true;
    return false;
}

/// The forms in which a text tells that something is done, a status that takes no «!»: "Сохранено!", "Награда
/// получена!", "Письмо отправлено!". What a character exclaims and a real event keep theirs: "Новая должность!",
/// "Враг повержен!".
constexpr std::array<std::string_view, 57> statusForms{
    "получено",     "получена",      "получен",     "получены",    "сохранено",    "сохранён",    "сохранена",
    "отправлено",   "отправлена",    "отправлен",   "изменено",    "изменён",      "изменена",    "добавлено",
    "добавлен",     "отклонено",     "отклонён",    "использован", "использовано", "выполнено",   "выполнены",
    "завершено",    "завершена",     "завершён",    "закончено",   "повышено",     "повышен",     "восстановлены",
    "восстановлен", "восстановлено", "обновлено",   "куплено",     "создано",      "создан",      "удалено",
    "установлено",  "принято",       "скопировано", "успешно",     "дано",         "получила",    "надето",
    "надет",        "надета",        "снято",       "снят",        "снята",        "переодет",    "переодета",
    "пуст",         "пуста",         "пусто",       "пусты",       "закончились",  "закончилась", "закончился",
    "кончились"};

/// How a refusal or a fault of the game's begins, which states and does not exclaim: "Нельзя выбрать", "Ошибка
/// сервера", "Сбой данных", "Не удалось войти", "Не хватает золотых слитков", "Вы уже вступили в союз", "Некому
/// поклониться".
constexpr std::array<std::string_view, 10> refusalOpenings{"нельзя",     "невозможно",      "ошибка", "сбой",
                                                           "не удалось", "не хватает",      "некому", "вы уже",
                                                           "достигнут",  "проблемы с сетью"};

/// What a refusal says inside its phrase: "Длина не может превышать 40 символов", "Событие ещё не началось", "Советник
/// уже в бою", "Повышение не удалось". A warning or a character may exclaim: "Это нельзя отменить!", "Этого не может
/// быть!".
constexpr std::array<std::string_view, 11> refusalWords{
    "не может превышать", "не может быть пуст", "не должно быть", "ещё не начал",         "уже в бою",  "уже есть",
    "уже повержен",       "уже достиг",         "не удалось",     "максимальный уровень", "не осталось"};

/// "Сохранено!", "Попытки закончились!", "Нельзя использовать знак!": a mere status, a refusal or a fault ends with a
/// full stop or nothing. Each phrase that ends with «!» is read from the mark before it.
bool hasExclamationOnAStatus(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U'!'); at != std::u32string::npos; at = characters.find(U'!', at + 1)) {
        if (isOneOf(lastWord(characters, at), statusForms))
            return true;
        const std::size_t mark = at == 0 ? std::u32string::npos : characters.find_last_of(U".!?…\n:", at - 1);
        const std::size_t start = mark == std::u32string::npos ? 0 : mark + 1;
        std::string phrase = lowered(std::u32string_view(characters).substr(start, at - start));
        phrase.erase(0, phrase.find_first_not_of(" \u00a0"));
        if (std::ranges::any_of(refusalOpenings,
                                [&](std::string_view opening) {
                                    return phrase.starts_with(opening) &&
                                           (phrase.size() == opening.size() || phrase[opening.size()] == ' ' ||
                                            phrase[opening.size()] == ',');
                                }) ||
            std::ranges::any_of(refusalWords,
                                [&](std::string_view words) { return phrase.find(words) != std::string::npos; }))
            return true;
    }
    return false;
}

/// "-5", "Баллы -4", "(-10 %)": a loss takes the minus sign, "−5", never a hyphen; a hyphen joins a figure to a word
/// or a figure before it: "Топ-8", "66-1".
bool hasHyphenForAMinus(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U'-'); at != std::u32string::npos; at = characters.find(U'-', at + 1))
        if (at + 1 < characters.size() && isDigit(characters[at + 1]) &&
            (at == 0 || std::u32string_view(U" \u00a0(\n:[").find(characters[at - 1]) != std::u32string::npos))
            return true;
    return false;
}

/// "Вести союза: Поздравляем: …": one colon gives a line its label, and a word between two is a label of a label.
bool hasPiledColons(const std::u32string& characters)
{
    for (std::size_t at = characters.find(U": "); at != std::u32string::npos; at = characters.find(U": ", at + 1)) {
        std::size_t end = at + 2;
        while (end < characters.size() && isCyrillic(characters[end]))
            ++end;
        if (end > at + 2 && end + 1 < characters.size() && characters[end] == U':' && characters[end + 1] == U' ' &&
            isCyrillicUpper(characters[at + 2]))
            return true;
    }
    return false;
}

/// "Текущий эффект: Юань Фан: интеллект +5000", "Эффект: длится 7 дней, каждый день вы получаете: …": words after a
/// label's colon that end in a colon of their own are a second label on the line. A list of values under labels
/// ("Побед: 5, поражений: 3", "Моё место: Без рейтинга, сбор: 100") is no pile, nor are columns set apart by blanks,
/// a colon within brackets or quotes, or one past a sentence's end.
bool hasLabelsPiledOnALine(const std::u32string& characters)
{
    const auto isLabelColon = [&](std::size_t at) {
        return at > 0 && characters[at] == U':' && at + 1 < characters.size() &&
               (characters[at + 1] == U' ' || characters[at + 1] == U'\u00a0') && isCyrillic(characters[at - 1]);
    };
    constexpr std::u32string_view apart = U".,!?;()[]«»„“\"—\n";
    std::optional<std::size_t> label;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (characters[at] == U'\n')
            label.reset();
        if (!isLabelColon(at))
            continue;
        if (label) {
            const std::u32string_view words =
                std::u32string_view(characters).substr(*label + 2, at > *label + 2 ? at - *label - 2 : 0);
            if (!words.empty() && isCyrillic(words.front()) &&
                words.find_first_of(apart) == std::u32string_view::npos &&
                words.find(U"  ") == std::u32string_view::npos)
                return true;
        }
        label = at;
    }
    return false;
}

/// "Сервер: Сервер 1": a label names what its value is, and the value does not say its word again; "Сервер: 1".
bool hasLabelRepeatedInItsValue(const std::u32string& characters)
{
    const std::u32string text = utf8::decoded(lowered(characters));
    const auto isLetter = [](char32_t c) { return isCyrillic(c) || isLatin(c); };
    for (std::size_t colon = text.find(U": "); colon != std::u32string::npos; colon = text.find(U": ", colon + 1)) {
        std::size_t start = colon;
        while (start > 0 && isLetter(text[start - 1]))
            --start;
        std::size_t end = colon + 2;
        while (end < text.size() && isLetter(text[end]))
            ++end;
        const std::u32string_view label = std::u32string_view(text).substr(start, colon - start);
        // The players' own words stand in as «Имя», a name beside a name.
        if (!label.empty() && label != U"имя" && label == std::u32string_view(text).substr(colon + 2, end - colon - 2))
            return true;
    }
    return false;
}

/// "Всего допросов: 1.", "Осталось попыток: 3.", "…игрока Лю Мин. Побед подряд: 5!": a label and its figure, a line
/// or a phrase of their own, are no sentence and end with no full stop, nor exclaim.
bool hasLabelWithAStop(const std::u32string& characters)
{
    constexpr std::u32string_view figure = U"0123456789 \u00a0,/×%+−{}";
    const auto isALabelWithAStop = [&](std::u32string_view text) {
        const std::size_t colon = text.find(U": ");
        return colon != std::u32string_view::npos && text.size() > colon + 3 &&
               (text.ends_with(U'.') || text.ends_with(U'!')) && isCyrillicUpper(text.front()) &&
               std::ranges::all_of(text.substr(0, colon), [](char32_t c) { return isCyrillic(c) || c == U' '; }) &&
               std::ranges::any_of(text.substr(colon + 2), [](char32_t c) { return isDigit(c) || c == U'{'; }) &&
               text.substr(colon + 2, text.size() - colon - 3).find_first_not_of(figure) == std::u32string_view::npos;
    };
    for (std::size_t line = 0; line < characters.size();) {
        const std::size_t next = std::min(characters.find(U'\n', line), characters.size());
        const std::u32string_view text = std::u32string_view(characters).substr(line, next - line);
        // The line itself and each phrase that begins after a sentence's end within it.
        for (std::size_t start = 0; start < text.size(); start = text.find_first_of(U".!?", start) + 2) {
            if (isALabelWithAStop(text.substr(start)))
                return true;
            const std::size_t end = text.find_first_of(U".!?", start);
            if (end == std::u32string_view::npos || end + 1 >= text.size() || text[end + 1] != U' ')
                break;
        }
        line = next + 1;
    }
    return false;
}

/// "Подумаешь, Ст. чиновник!", "Эх, Мл. чиновник IX ранга?": after a comma a short rank is a label's, as in "Лю Цзюнь,
/// Ст. чиновник V ранга", but a label never exclaims nor asks, and the phrase that does is speech.
bool hasShortRankSaid(const std::u32string& characters)
{
    for (const std::u32string_view rank : {U", Ст. "sv, U", Мл. "sv})
        for (std::size_t at = characters.find(rank); at != std::u32string::npos; at = characters.find(rank, at + 1)) {
            const std::size_t end = characters.find_first_of(U".!?\n«»", at + rank.size());
            if (end != std::u32string::npos && (characters[end] == U'!' || characters[end] == U'?'))
                return true;
        }
    return false;
}

/// "Алая заря (Уровень: 2)": a level in brackets after a name is a label's short one, «(ур. 2)», and a label inside
/// brackets is a label of a label.
bool hasLevelLabelInBrackets(const std::u32string& characters)
{
    for (const std::u32string_view label : {U"(Уровень: "sv, U"(уровень: "sv})
        for (std::size_t at = characters.find(label); at != std::u32string::npos; at = characters.find(label, at + 1))
            if (at + label.size() < characters.size() && isDigit(characters[at + label.size()]))
                return true;
    return false;
}

/// "достичь ранга «Ст. чиновник V ранга»", "по достижении ранга Ст. чиновник IX ранга": an office's name holds its rank
/// already, so the words before it name the office, «должности», and say «ранг» but once.
bool hasRankBeforeARankedOffice(const std::u32string& characters)
{
    // A blank of the regex's may be a no-break one, which the names of `model/names` hold.
    static const std::regex twice("ранг(а|е|у|ом)?(?: |\xc2\xa0)(«.*?(?: |\xc2\xa0)ранга»|(мл|ст)\\.(?: |\xc2\xa0)"
                                  "чиновник(?: |\xc2\xa0)[ivx]+(?: |\xc2\xa0)ранга)");
    return std::regex_search(lowered(characters), twice);
}

/// A fault that the text as a whole shows, once however often it occurs.
struct TextRule {
    bool (*isBroken)(const std::u32string& characters);
    std::string_view fault;
};

constexpr TextRule textRules[] = {
    {isInChinese, "it is in Chinese"},
    {hasBlankBeforePunctuation, "a blank stands before a sign of punctuation"},
    {hasPunctuationRunOn, "a sign of punctuation runs into the next word"},
    {hasListNumberWithComma, "a number of a list is followed by a comma"},
    {hasListNumberRunOn, "a number of a list runs into its text"},
    {hasBracketRunOn, "a bracket runs into a word"},
    {hasSignRunOn, "a word runs into a sign and a number"},
    {hasDoubleBlankInSentence, "two blanks stand between words"},
    {hasPhraseRunOnAfterCount, "a phrase runs on after a count"},
    {hasIdeographicBlank, "an ideographic blank stands in it"},
    {hasTilde, "a tilde stands in it"},
    {hasDotsForAnEllipsis, "full stops stand for an ellipsis"},
    {hasPercentRunOn, "a percent runs into its number"},
    {hasSlashedDate, "a date is written with slashes"},
    {hasWordsSlashed, "two words are set against each other with a slash"},
    {hasMultipleOfNothing, "a multiple of nothing is shown"},
    {hasMultipleInASentence, "a multiple stands in a sentence beside its picture, where the amount stands alone"},
    {hasCounterOverADay, "a counter runs over 24 hours"},
    {hasHyphenForADash, "a hyphen between blanks stands for a dash"},
    {hasWordHyphenedByHand, "a word is parted by a hyphen typed before a line feed"},
    {hasServerTagWithCapital, "a server's tag before a name takes a small letter, «[сервер 2]»"},
    {hasPlaceOfNone, "the mark of no place, «10 000+», is shown where the glossary writes «Без рейтинга»"},
    {hasStraightQuote, "a straight quote stands for «»"},
    {hasRangeOfPlacesAsOne, "a range of places is written as one place"},
    {hasIndentOfBlanks, "a line begins with blanks for an indent"},
    {hasPiledMarks, "marks are piled where one ends the phrase"},
    {hasPriceWithAPoint, "a price is written with a point and no currency"},
    {hasBracketedEnding, "a bracketed ending stands for the other sex"},
    {hasHyphenForAMinus, "a hyphen stands for the minus sign «−»"},
    {hasShortRankSaid, "a rank is cut short inside a sentence that is said"},
    {hasPiledColons, "a colon follows a colon's one word, a label of a label"},
    {hasLabelWithAStop, "a label and its figure end with a full stop or «!», as no sentence does"},
    {hasLevelLabelInBrackets, "a level in brackets reads «(ур. 2)», not «(Уровень: 2)»"},
    {hasRankBeforeARankedOffice, "«ранг» is said twice where an office is named, «должность» names it"},
    {hasLabelsPiledOnALine, "two labels stand on one line, a colon after a label's words"},
    {hasLabelRepeatedInItsValue, "a label's word stands again at the head of its value"},
};

/// "x8", "Корзина плодов x2", "2х", "X100": a multiple takes the sign ×, which no letter of either alphabet stands
/// for, small or capital. A letter between two numbers is a size: "1920x1080"; a capital alone is a Roman numeral:
/// "X ранга".
bool hasLetterForATimesSign(const std::u32string& characters)
{
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (characters[at] != U'x' && characters[at] != U'х' && characters[at] != U'X' && characters[at] != U'Х')
            continue;
        const bool wordBefore = at > 0 && isWordCharacter(characters[at - 1]);
        const bool digitAfter = at + 1 < characters.size() && isDigit(characters[at + 1]);
        const bool wordAfter = at + 1 < characters.size() && isWordCharacter(characters[at + 1]);
        if ((!wordBefore && digitAfter) || (at > 0 && isDigit(characters[at - 1]) && !wordAfter))
            return true;
    }
    return false;
}

/// Where a date written as a record, "04.03.2024", that begins at `at` ends; nothing if none begins there.
std::optional<std::size_t> recordDateFrom(const std::u32string& characters, std::size_t at)
{
    if (digitsFrom(characters, at) != at + 2 || at + 10 > characters.size() || characters[at + 2] != U'.' ||
        digitsFrom(characters, at + 3) != at + 5 || characters[at + 5] != U'.' ||
        digitsFrom(characters, at + 6) != at + 10)
        return std::nullopt;
    return at + 10;
}

/// "04.03.2024 — 09.03.2024": a range of days reads "4–9 марта", as the calendar's texts write it.
bool hasDaysAsRecords(const std::u32string& characters)
{
    for (std::size_t at = 0; at < characters.size(); ++at) {
        auto end = recordDateFrom(characters, at);
        if (!end)
            continue;
        std::size_t next = *end;
        if (next < characters.size() && characters[next] == U' ')
            ++next;
        if (next >= characters.size() || std::u32string_view(U"-–—").find(characters[next]) == std::u32string::npos)
            continue;
        ++next;
        if (next < characters.size() && characters[next] == U' ')
            ++next;
        if (recordDateFrom(characters, next))
            return true;
    }
    return false;
}

/// "2024-03-05 09:01", "03-05 16:00", "05-03-2024": a date begins with its day and parts it with points,
/// "05.03.2024 09:01", "5 марта, 16:00".
bool hasDateInAnotherOrder(const std::u32string& characters)
{
    for (std::size_t at = 0; at < characters.size(); ++at) {
        if (at > 0 && (isWordCharacter(characters[at - 1]) || characters[at - 1] == U'-' || characters[at - 1] == U'.'))
            continue;
        const std::size_t year = digitsFrom(characters, at);
        if (year == at + 4 && year + 6 <= characters.size() && characters[year] == U'-' &&
            digitsFrom(characters, year + 1) == year + 3 && characters[year + 3] == U'-' &&
            digitsFrom(characters, year + 4) == year + 6)
            return true;
        // A month and a day with a hyphen, and the time after them.
        if (year == at + 2 && year + 9 <= characters.size() && characters[year] == U'-' &&
            digitsFrom(characters, year + 1) == year + 3 && characters[year + 3] == U' ' &&
            digitsFrom(characters, year + 4) == year + 6 && characters[year + 6] == U':')
            return true;
        // A day, a month and a year with hyphens.
        if (year == at + 2 && year + 8 <= characters.size() && characters[year] == U'-' &&
            digitsFrom(characters, year + 1) == year + 3 && characters[year + 3] == U'-' &&
            digitsFrom(characters, year + 4) == year + 8)
            return true;
    }
    return false;
}

/// "×1.2", "бонус 17.5": a fraction takes a decimal comma. A run of several points is a version or an address.
bool hasDecimalPoint(const std::u32string& characters)
{
    for (std::size_t at = 1; at + 1 < characters.size(); ++at) {
        const auto figures = figuresAround(characters, at, U'.');
        if (!figures)
            continue;
        const auto [from, end] = *figures;
        // A full stop after the figure ends the sentence; a point and a digit go on to a version.
        const auto isPartOfMore = [&](std::size_t next) {
            return next < characters.size() &&
                   (isWordCharacter(characters[next]) ||
                    (characters[next] == U'.' && next + 1 < characters.size() && isDigit(characters[next + 1])));
        };
        if ((from == 0 || !(isWordCharacter(characters[from - 1]) || characters[from - 1] == U'.')) &&
            !isPartOfMore(end))
            return true;
    }
    return false;
}

constexpr TextRule typographyRules[] = {
    {hasLetterForATimesSign, "a multiple is written with a letter for the sign ×"},
    {hasDaysAsRecords, "a range of days is written as two records, where it reads «4–9 марта»"},
    {hasDateInAnotherOrder, "a date is written year first, month first or with hyphens"},
    {hasHyphenInARange, "a hyphen stands in a range, where it takes an en dash"},
    {hasDecimalPoint, "a fraction is written with a point for the decimal comma"},
};

/// Words that are written with ё, and whose spelling with е is no other word: "еще" is always "ещё", while "все" may
/// be "all of them". A stem ending in "-" stands for the adjective in each of its endings.
constexpr std::string_view withYo[] = {
    "ещё",
    "её",
    "моё",
    "твоё",
    "своё",
    "чьё",
    "вперёд",
    "трёх",
    "четырёх",
    "втроём",
    // verbs whose ending takes the stress
    "идёт",
    "идёте",
    "идём",
    "идёшь",
    "придёшь",
    "пойдёшь",
    "найдёшь",
    "уйдёшь",
    "ждёшь",
    "начнёшь",
    "возьмёшь",
    "поймёшь",
    "живёшь",
    "обретёшь",
    "обретёт",
    "придёт",
    "придёте",
    "придём",
    "пойдёт",
    "пойдёте",
    "пойдём",
    "найдёт",
    "найдёте",
    "найдём",
    "пройдёт",
    "произойдёт",
    "войдёт",
    "уйдёт",
    "дойдёт",
    "зайдёт",
    "перейдёт",
    "подойдёт",
    "ждёт",
    "ждёте",
    "ждём",
    "подождёт",
    "подождёте",
    "подождём",
    "начнёт",
    "начнёте",
    "начнём",
    "начнётся",
    "даёт",
    "даётся",
    "продаёт",
    "продаётся",
    "передаёт",
    "создаёт",
    "отдаёт",
    "выдаёт",
    "выдаётся",
    "остаётся",
    "встаёт",
    "берёт",
    "возьмёт",
    "наберёт",
    "соберёт",
    "заберёт",
    "живёт",
    "проживёт",
    "ведёт",
    "приведёт",
    "несёт",
    "принесёт",
    "растёт",
    "поймёт",
    "зовёт",
    "умрёт",
    "умрёте",
    "пьёт",
    "бьёт",
    "поёт",
    "течёт",
    "цветёт",
    "везёт",
    "спасёт",
    "нанёс",
    "принёс",
    "унёс",
    "привёл",
    "провёл",
    "истёк",
    "шёл",
    "пришёл",
    "нашёл",
    "ушёл",
    "вошёл",
    "прошёл",
    "произошёл",
    "дошёл",
    "перешёл",
    // short participles
    "завершён",
    "решён",
    "побеждён",
    "повреждён",
    "обновлён",
    "сохранён",
    "заменён",
    "определён",
    "заключён",
    "исключён",
    "внесён",
    "включён",
    "отключён",
    "разрешён",
    "запрещён",
    "утверждён",
    "лишён",
    "приглашён",
    "освобождён",
    "возвращён",
    "помещён",
    "окружён",
    "вооружён",
    "поражён",
    "пленён",
    "казнён",
    "проведён",
    "переведён",
    "приведён",
    // nouns
    "счёт",
    "счёту",
    "счётом",
    "счёте",
    "отчёт",
    "отчёта",
    "отчёты",
    "отчётов",
    "учёт",
    "учёта",
    "почёт",
    "почёта",
    "зачёт",
    "расчёт",
    "расчёта",
    "отсчёт",
    "отсчёта",
    "подсчёт",
    "пересчёт",
    "грабёж",
    "главарём",
    "учёба",
    "учёбы",
    "учёбу",
    "учёбе",
    "учёбой",
    "ребёнок",
    "ребёнка",
    "ребёнку",
    "ребёнком",
    "полёт",
    "полёта",
    "объём",
    "объёма",
    "объёму",
    "приём",
    "приёма",
    "подъём",
    "подъёма",
    "шёлк",
    "актёр",
    "тётушка",
    "тётя",
    "ёлка",
    "озёр",
    "звёзд",
    // adjectives
    "чёрн-",
    "жёлт-",
    "зелён-",
    "тёмн-",
    "тёпл-",
    "твёрд-",
    "лёгк-",
    "жёстк-",
    "серьёзн-",
    "учётн-",
    "почётн-",
    "определённ-",
    "завершённ-",
    "заключённ-",
    "подчинённ-",
    "закалённ-",
    "сохранённ-",
    "обновлённ-",
    "разрешённ-",
    "запрещённ-",
    "включённ-",
    "утверждённ-",
    "приглашённ-",
    "освобождённ-",
    "возвращённ-",
    "шёлков-",
};
constexpr std::string_view adjectiveEndings[] = {"ый", "ий", "ая", "ое",  "ые", "ие",  "ого", "ой", "ым",
                                                 "им", "ых", "их", "ому", "ую", "ыми", "ими", "ом"};

/// A word as written with е, and the same word with ё.
const std::unordered_map<std::string, std::string>& yoWords()
{
    static const auto words = [] {
        std::unordered_map<std::string, std::string> table;
        const auto add = [&](std::string right) {
            std::string wrong = right;
            for (std::size_t at = wrong.find("ё"); at != std::string::npos; at = wrong.find("ё", at))
                wrong.replace(at, std::string_view("ё").size(), "е");
            table.emplace(std::move(wrong), std::move(right));
        };
        for (const std::string_view word : withYo)
            if (word.ends_with('-'))
                for (const std::string_view ending : adjectiveEndings)
                    add(std::string(word.substr(0, word.size() - 1)) + std::string(ending));
            else
                add(std::string(word));
        return table;
    }();
    return words;
}

/// Words after which "все" means everything: "всё ещё", "всё же", "всё равно", "всё-таки", "всё время".
constexpr std::array<std::string_view, 7> afterAllThings{"ещё", "еще", "же", "равно", "таки", "время", "это"};
/// Prepositions after which "чем" and "всем" are "чём" and "всём": "о чём", "во всём".
constexpr std::array<std::string_view, 6> beforeWhatAbout{"о", "об", "обо", "в", "во", "при"};

/// After a comma, the words before which "все" is everything: "всё, что", "всё, чтобы".
constexpr std::array<std::string_view, 2> beforeThat{"что", "чтобы"};
/// Short neuter forms that only "всё" takes: "всё готово", "всё кончено".
constexpr std::array<std::string_view, 5> neuterAfterAll{"готово", "кончено", "решено", "сделано", "потеряно"};
/// Words before which "счета" is the genitive of one account: "пополнения счёта", "со счёта".
constexpr std::array<std::string_view, 6> beforeAccount{"пополнения", "пополнение", "пополнено",
                                                        "со",         "номер",      "остаток"};
/// Words after which "счета" is of one account: "счёта союза".
constexpr std::array<std::string_view, 2> afterAccount{"союза", "игрока"};
/// Words after which "звезды" are many stars: "все звёзды", "ваши звёзды".
constexpr std::array<std::string_view, 8> beforeStars{"все", "эти", "те", "ваши", "наши", "мои", "твои", "яркие"};

/// Whether "все" stands before a neuter word, which only "всё" agrees with: "всё возможное", "всё было", "всё
/// получилось", "всё готово".
bool isBeforeNeuter(const Word& next)
{
    const std::u32string& word = next.characters;
    if (next.before != U" " || word.size() < 4)
        return false;
    const std::string text = lowered(word);
    return text.ends_with("ое") || text.ends_with("ее") || text.ends_with("ло") || text.ends_with("лось") ||
           isOneOf(word, neuterAfterAll);
}

/// The word written with ё where this text has е, or nothing.
std::string yoFor(const std::vector<Word>& words, std::size_t index)
{
    const std::string word = lowered(words[index].characters);
    const bool isAfter = index > 0 && words[index].before == U" ";
    if (word == "счета" && ((isAfter && isOneOf(words[index - 1].characters, beforeAccount)) ||
                            (index + 1 < words.size() && words[index + 1].before == U" " &&
                             isOneOf(words[index + 1].characters, afterAccount))))
        return "счёта";
    if (word == "звезды" && isAfter && isOneOf(words[index - 1].characters, beforeStars))
        return "звёзды";
    if (const auto found = yoWords().find(word); found != yoWords().end())
        return found->second;
    const bool isAfterPreposition =
        index > 0 && isOneOf(words[index - 1].characters, beforeWhatAbout) && words[index].before == U" ";
    if ((word == "чем" || word == "всем") && isAfterPreposition)
        return word == "чем" ? "чём" : "всём";
    if (word != "все")
        return {};
    const bool isBeforeThing = index + 1 < words.size() &&
                               (words[index + 1].before == U" " || words[index + 1].before == U"-") &&
                               isOneOf(words[index + 1].characters, afterAllThings);
    const bool endsThat =
        index >= 2 && lowered(words[index - 2].characters) == "вот" && lowered(words[index - 1].characters) == "и";
    const bool beforeWhat = index + 1 < words.size() && words[index + 1].before == U", " &&
                            isOneOf(words[index + 1].characters, beforeThat);
    const bool beforeNeuter = index + 1 < words.size() && isBeforeNeuter(words[index + 1]);
    return isBeforeThing || endsThat || beforeWhat || beforeNeuter ? "всё" : std::string{};
}

/// Words cut short with a hyphen or a full stop ("характ-ки", "кол-во", "кол. слитков"), where the glossary writes the
/// whole word or its one short form ("хар-ки").
constexpr std::array<std::string_view, 4> clippedStems{"характ", "характер", "кол", "колич"};
constexpr std::array<std::string_view, 10> clippedEndings{"ки", "к",  "кам", "ками", "ках",
                                                          "ка", "во", "ва",  "ву",   "вом"};

bool isClipped(const std::vector<Word>& words, std::size_t index)
{
    if (!isOneOf(words[index].characters, clippedStems) || index + 1 >= words.size())
        return false;
    const Word& next = words[index + 1];
    return (next.before == U"-" && isOneOf(next.characters, clippedEndings)) || next.before.starts_with(U'.');
}

/// Labels in Latin letters that the game writes in Russian: "ур.", "здоровье", "против", "макс.", "ОК", "Ошибка".
constexpr std::array<std::string_view, 12> latinLabels{"lv",  "hp",  "max", "ok",  "error", "exp",
                                                       "atk", "def", "sec", "min", "forum", "vs"};

/// "S2 Нефритовые врата", "R3": a number marked with a Latin letter, where the game writes a word ("Сервер 2") or the
/// number alone. A version's letter, "V2.3.30", stands as it is.
bool isNumberMarkedWithALatinLetter(const std::vector<Word>& words, std::size_t index)
{
    const std::u32string& letters = words[index].characters;
    const bool isMarked = letters.size() >= 2 && isLatin(letters.front()) &&
                          std::ranges::all_of(letters.substr(1), [](char32_t c) { return isDigit(c); });
    const bool isVersion = index + 1 < words.size() && words[index + 1].before == U".";
    return isMarked && !isVersion;
}

/// The forms in which a lord is addressed or named.
constexpr std::array<std::string_view, 6> lordForms{"господин",   "господина", "господину",
                                                    "господином", "господине", "господа"};

/// "Ты опоздал", "ты уже пришёл": the masculine past of a verb said to "ты", which a lady is not. The verb may stand a
/// word further; "был", "сам", "стол" and the like are no such verb.
bool isPastOfALordSaidToThePlayer(const std::vector<Word>& words, std::size_t index)
{
    if (lowered(words[index].characters) != "ты")
        return false;
    constexpr std::array<std::string_view, 6> notVerbs{"стол", "пол", "угол", "посол", "символ", "зал"};
    for (std::size_t next = index + 1; next < std::min(words.size(), index + 3); ++next) {
        const std::u32string_view word = words[next].characters;
        if (word.size() >= 3 && (word.ends_with(U"л") || word.ends_with(U"лся")) && !isOneOf(word, notVerbs))
            return true;
    }
    return false;
}

/// "Вы получил", "вы отправила": "вы" takes the plural of a verb's past, whoever the player is.
bool isSingularPastAfterYou(const std::vector<Word>& words, std::size_t index)
{
    if (lowered(words[index].characters) != "вы" || index + 1 >= words.size() || words[index + 1].before != U" ")
        return false;
    constexpr std::array<std::string_view, 6> notVerbs{"стол", "пол", "угол", "посол", "символ", "зал"};
    const std::u32string_view next = words[index + 1].characters;
    return next.size() >= 3 && std::ranges::all_of(next, isCyrillicLower) && !isOneOf(next, notVerbs) &&
           (next.ends_with(U"л") || next.ends_with(U"ла") || next.ends_with(U"лся") || next.ends_with(U"лась"));
}

/// "5 Марта": a month after its day's number takes a small letter.
bool isMonthCapitalised(const std::vector<Word>& words, std::size_t index)
{
    const std::u32string& month = words[index].characters;
    return index > 0 && words[index].before == U" " && isCyrillicUpper(month.front()) &&
           std::ranges::all_of(words[index - 1].characters, isDigit) && isOneOf(month, monthsOfADate);
}

/// Words that a sentence goes on with after a comma, and so never take a capital there, as a name may: "Победа, Вы
/// получили…", "Ваша милость, Это ваш дом".
constexpr std::array<std::string_view, 33> goingOnAfterAComma{
    "вы",   "вас",  "вам", "вами", "мы",   "нас", "нам", "он",  "она",    "оно", "они",
    "я",    "меня", "мне", "это",  "этот", "эта", "эти", "что", "чтобы",  "как", "когда",
    "если", "но",   "а",   "и",    "или",  "да",  "нет", "не",  "теперь", "уже", "который"};

bool isCapitalAfterAComma(const std::vector<Word>& words, std::size_t index)
{
    return index > 0 && words[index].before == U", " && isCyrillicUpper(words[index].characters.front()) &&
           isOneOf(words[index].characters, goingOnAfterAComma);
}

/// Words that go on a sentence after a colon and never begin a name: "Условие открытия: Достигнут", "Статус:
/// Выполнено", "Важно: Нужно собрать".
constexpr std::array<std::string_view, 11> goingOnAfterAColon{"достигнут", "достигнута", "достигнуто", "достигнуты",
                                                              "нужно",     "необходимо", "требуется",  "можно",
                                                              "нельзя",    "доступно",   "недоступно"};

/// "Условие открытия: Достигнут", "Внимание: Вы не можете", "Правитель: Нет", "Задание: Допросите узников": inside the
/// client's own lines a sentence or a value goes on after a colon in small letters. A name or a list of names keeps
/// its capitals: "Открыто: Прачечная"; and so does what the server sends after a label of the client's, a condition of
/// its tables ("Потратить монеты") or a letter's subject, which the check tells by the words that begin it.
bool isCapitalAfterAColon(const std::vector<Word>& words, std::size_t index)
{
    const std::u32string& word = words[index].characters;
    if (index == 0 || !words[index].before.ends_with(U": ") || !isCyrillicUpper(word.front()) ||
        !std::all_of(word.begin() + 1, word.end(), isCyrillicLower))
        return false;
    // "Рейтинг: Нет" is the glossary's "Без рейтинга", which the spelling names.
    const bool isNoPlace = lowered(word) == "нет" && words[index].before == U": " &&
                           isOneOf(words[index - 1].characters, std::array<std::string_view, 2>{"рейтинг", "место"});
    // A request to the player in the plural of "вы": "Допросите", "Соберите", "Отправьте".
    const bool isRequest =
        word.size() >= 5 && (word.ends_with(U"ите") || word.ends_with(U"йте") || word.ends_with(U"ьте"));
    return (isOneOf(word, goingOnAfterAComma) && !isNoPlace) || isOneOf(word, goingOnAfterAColon) ||
           isOneOf(word, statusForms) || isRequest;
}

/// "Я — Ст. чиновник IV ранга", "Подумаешь, Ст. чиновник!": a rank in speech is said in full; its short form is a
/// label's, where it begins the text, a line, a quote or what follows a colon.
bool isShortRankInSpeech(const std::vector<Word>& words, std::size_t index)
{
    constexpr std::array<std::string_view, 2> shortRanks{"ст", "мл"};
    const Word& word = words[index];
    if (index == 0 || index + 1 >= words.size() || !isCyrillicUpper(word.characters.front()) ||
        !isOneOf(word.characters, shortRanks) || words[index + 1].before != U". ")
        return false;
    // After a small word of the sentence; a name and its rank, "Лю Цзюнь, Ст. чиновник", or a list of labels, "VIP 3,
    // Ст. чиновник", is a label's.
    const std::u32string& before = word.before;
    return (before == U" " && isCyrillicLower(words[index - 1].characters.front())) || before.ends_with(U"— ");
}

/// "босса 2 ур.", "советники 60 ур. и выше": in a sentence a level is "2-го уровня"; a label writes "ур. 2", and a
/// gain "+1 ур.".
bool isLevelAfterItsNumber(const std::vector<Word>& words, std::size_t index)
{
    return index > 0 && lowered(words[index].characters) == "ур" && words[index].before == U" " &&
           std::ranges::all_of(words[index - 1].characters, isDigit) && !words[index - 1].before.ends_with(U'+') &&
           (index + 1 >= words.size() || words[index + 1].before.starts_with(U'.'));
}

/// "Loading", "SDK": a word in Latin letters that the player would read, where the game writes Russian. VIP stays VIP,
/// a Roman numeral is a rank's ("IV ранга"), and a currency's code follows its amount ("1500 KZT").
bool isLatinWord(const std::vector<Word>& words, std::size_t index)
{
    const std::u32string& letters = words[index].characters;
    if (letters.size() < 2 || !std::ranges::all_of(letters, isLatin) || isOneOf(letters, latinLabels) ||
        lowered(letters) == "vip" || std::ranges::all_of(letters, [](char32_t c) {
            return std::u32string_view(U"IVXLCDM").find(c) != std::u32string_view::npos;
        }))
        return false;
    const bool isCurrency = letters.size() == 3 && std::ranges::all_of(letters, isUpper) && index > 0 &&
                            std::ranges::all_of(words[index - 1].characters, isDigit);
    // Joined to a Latin neighbour by a point, a slash or a colon, it is part of an address, a path or a name of the
    // code's, which other rules read.
    const auto isJoined = [&](std::size_t left) {
        return left + 1 < words.size() && !words[left + 1].before.empty() &&
               std::u32string_view(U"./:_@?=&#").find(words[left + 1].before.back()) != std::u32string::npos &&
               !isCyrillic(words[left].characters.back()) && !isCyrillic(words[left + 1].characters.front());
    };
    // «Wi-Fi» is written so in Russian too.
    const auto isWiFi = [&](std::size_t left) {
        return left + 1 < words.size() && lowered(words[left].characters) == "wi" &&
               lowered(words[left + 1].characters) == "fi" && words[left + 1].before == U"-";
    };
    if (isWiFi(index) || (index > 0 && isWiFi(index - 1)))
        return false;
    return !isCurrency && !isJoined(index) && !(index > 0 && isJoined(index - 1));
}

} // namespace

/// Where a unit's symbol `unit` stands after a number in `text`: "5 мин", "5\u00a0мин", and nothing of a word after it.
std::vector<std::size_t> unitsAfterNumbers(const std::u32string& text, std::u32string_view unit)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = text.find(unit); at != std::u32string::npos; at = text.find(unit, at + 1)) {
        const std::size_t end = at + unit.size();
        const bool followsNumber =
            at >= 2 && (text[at - 1] == U' ' || text[at - 1] == U'\u00a0') && isDigit(text[at - 2]);
        if (followsNumber && (end == text.size() || !isWordCharacter(text[end])))
            ends.push_back(end);
    }
    return ends;
}

/// "3 ч. 20 мин.", "5 мин. и снова": a unit's symbol takes no full stop, "3 ч 20 мин", as the norm writes it. At the
/// end of a sentence the stop is the sentence's.
bool hasUnitWithStop(const std::u32string& text)
{
    for (const std::u32string_view unit : {U"ч"sv, U"мин"sv})
        for (const std::size_t end : unitsAfterNumbers(text, unit)) {
            if (end == text.size() || text[end] != U'.')
                continue;
            std::size_t next = end + 1;
            while (next < text.size() && (text[next] == U' ' || text[next] == U'\u00a0'))
                ++next;
            if (next < text.size() && (isDigit(text[next]) || isCyrillicLower(text[next]) ||
                                       std::u32string_view(U",;:)").find(text[next]) != std::u32string::npos))
                return true;
        }
    return false;
}

/// "30 с", "30 сек.": seconds are written in a word, "30 секунд", where the symbol «с» reads as the preposition, "5 с
/// половиной".
bool hasSecondsAsASymbol(const std::u32string& text)
{
    if (!unitsAfterNumbers(text, U"сек").empty())
        return true;
    for (const std::size_t end : unitsAfterNumbers(text, U"с"))
        if (end == text.size() || std::u32string_view(U".,;:!?)").find(text[end]) != std::u32string::npos)
            return true;
    return false;
}

/// "8:00-22:00", "8:00 — 22:00": a range of hours is written "8:00–22:00"; "с 8:00 до 23:00" is Russian too.
bool hasHourRangeOtherwise(const std::string& text)
{
    static const std::regex range(R"(\d:\d\d(-| ?– | ?— |–\s|—\s)\d{1,2}:\d\d)");
    return std::regex_search(text, range);
}

/// Things that the glossary names once, under the other names that they went by: what a locked feature needs is always
/// "Условие открытия".
constexpr std::pair<std::string_view, std::string_view> otherNames[] = {
    {"лимит числа покупок", "лимит покупок"},
    {"условия разблокировки", "условие открытия"},
    {"условия открытия", "условие открытия"},
    {"очки события", "монеты лавки или баллы рейтинга"},
    {"восстановление прошло успешно", "советник восстановлен"},
    {"месячная карта", "карта месяца"},
    {"карта года", "годовая карта"},
    {"карты года", "годовая карта"},
    {"ордер преследования", "ордер на розыск"},
    // An outfit is a «облик», the look that a servant or a wife wears without one too.
    {"классический образ", "классический облик"},
    // The trade's many posts at once, on its button, its window and its result's banner alike.
    {"мгновенные связи", "быстрые торги"},
    // The two currencies of every event: its ranking's points and its shop's coins.
    {"очки +", "монеты лавки +"},
    {"баллы +", "баллы рейтинга +"},
    {"не хватает очков", "не хватает монет лавки"},
    {"требуемые очки", "цена"},
    {"текущие очки", "монеты лавки"},
    {"очки инстанса", "монеты лавки"},
    {"баллы инстанса", "баллы рейтинга"},
    {"обмен очков", "обмен"},
    {"обмен баллов", "обмен"},
    {"накопленный балл", "баллы рейтинга"},
    {"очки набега", "монеты лавки"},
    {"слава набега", "баллы рейтинга"},
    {"инстанс", "боссы союза"},
    {"инстанса", "боссы союза"},
    {"инстансу", "боссы союза"},
    {"инстансом", "боссы союза"},
    {"инстансе", "боссы союза"},
    {"инстансы", "боссы союза"},
    {"инстансов", "боссы союза"},
    {"инстансам", "боссы союза"},
    {"инстансами", "боссы союза"},
    {"инстансах", "боссы союза"},
    // One who holds no place; "нет в рейтинге" stays a sentence's own words.
    {"вне рейтинга", "без рейтинга"},
    {"рейтинг: нет", "без рейтинга"},
    {"место: нет", "без рейтинга"},
    // The player's number, on cards, notices, lists and the settings alike.
    {"id игрока", "номер игрока"},
    {"id:", "номер игрока"},
    {"номер:", "номер игрока"},
    // Whom the hunts, the tomb and the bosses' fights send the player against.
    {"неприятель", "враг"},
    {"неприятеля", "враг"},
    {"неприятелю", "враг"},
    {"неприятелем", "враг"},
    {"неприятеле", "враг"},
    {"неприятели", "враг"},
    {"неприятелей", "враг"},
    {"неприятелям", "враг"},
    {"неприятелями", "враг"},
    {"неприятелях", "враг"},
    // The event in which alliances drop out until one is left; the servers' own contest of the tribunal is another.
    {"состязание трибунала", "трибунал на выбывание"},
    {"состязания трибунала", "трибунал на выбывание"},
    // The bonus that a state gives its subjects.
    {"бонус вашего государства", "государственный бонус"},
    {"бонуса вашего государства", "государственный бонус"},
    // A player in a ranking's column, on a label, in a list of applicants.
    {"никнейм", "игрок"},
    {"никнейма", "игрок"},
    {"никнейму", "игрок"},
    {"никнеймом", "игрок"},
    {"никнейме", "игрок"},
    {"никнеймы", "игрок"},
    {"никнеймов", "игрок"},
    // The shop of an event, that sells for its coins.
    {"магазин события", "лавка события"},
    {"магазина события", "лавка события"},
    {"магазину события", "лавка события"},
    {"магазином события", "лавка события"},
    {"магазине события", "лавка события"},
    // One who holds no title, a servant or a player alike.
    {"нет титула", "без титула"},
    // A shortage has one formula, with what is short in the genitive.
    {"недостаточно", "не хватает"},
    // One left out of an event is told so, and why.
    {"вы временно не можете участвовать", "вы не участвуете в событии"},
    {"вы ещё не участвуете", "вы не участвуете в событии"},
    {"вы пока не участвуете", "вы не участвуете в событии"},
    // What the player signs in with.
    {"аккаунт", "учётная запись"},
    {"аккаунта", "учётная запись"},
    {"аккаунту", "учётная запись"},
    {"аккаунтом", "учётная запись"},
    {"аккаунте", "учётная запись"},
    {"аккаунты", "учётная запись"},
    {"аккаунтов", "учётная запись"},
    // The share of a recharge given back, and what the capital's plunder spends.
    {"кэшбэк", "возврат"},
    {"кешбэк", "возврат"},
    {"энтузиазм", "боевой дух"},
    {"энтузиазма", "боевой дух"},
    {"энтузиазму", "боевой дух"},
    {"энтузиазмом", "боевой дух"},
    // What a member has given his alliance, which its shop takes: on its screens, its awards and its icon alike.
    {"вклад в союз", "личный вклад"},
    {"вклада в союз", "личный вклад"},
    {"вкладу в союз", "личный вклад"},
    {"вкладом в союз", "личный вклад"},
    {"вкладе в союз", "личный вклад"},
    {"союзный вклад", "личный вклад"},
    {"союзного вклада", "личный вклад"},
};

/// "Не больше 40 знаков": a length is counted in «символов», "40 символов"; a sign of the game's stays a «знак» ("5
/// знаков отличия", "Знак честолюбцев").
bool hasLengthInSigns(const std::string& text)
{
    static const std::regex length("\\d(\\s|\u00a0)+знак(а|ов)?\\s*($|[.,;:!?)])");
    return std::regex_search(text, length);
}

/// "Нет информации о защите": an empty list says in the game's words what it has not yet had ("Врагов пока нет"), not
/// in a form's.
bool hasInformationWanting(const std::u32string& characters)
{
    return lowered(characters).find("нет информации о") != std::string::npos;
}

/// The glossary's name for what `text` calls otherwise, or nothing.
std::string_view glossaryNameIn(const std::u32string& characters)
{
    const std::string text = lowered(characters);
    const auto isLetterAt = [&](std::size_t at) {
        std::size_t from = at;
        while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xc0) == 0x80)
            --from;
        return isWordCharacter(utf8::decode(text, from));
    };
    for (const auto& [other, name] : otherNames)
        for (std::size_t at = text.find(other); at != std::string::npos; at = text.find(other, at + 1))
            // A name that ends with a sign runs on into its figure: "монеты лавки +60".
            if ((at == 0 || !isLetterAt(at - 1)) &&
                (at + other.size() >= text.size() || other.ends_with('+') || !isLetterAt(at + other.size())))
                return name;
    return {};
}

std::vector<std::string> spellingFaults(std::string_view text)
{
    const std::vector<Word> words = wordsOf(utf8::decoded(text));
    std::vector<std::string> faults;
    if (const auto name = glossaryNameIn(utf8::decoded(text)); !name.empty())
        faults.push_back(fmt::format("the glossary calls it \"{}\"", name));
    if (hasUnitWithStop(utf8::decoded(text)))
        faults.emplace_back("a unit symbol takes no full stop");
    if (hasSecondsAsASymbol(utf8::decoded(text)))
        faults.emplace_back("seconds are written in a word, where «с» reads as a preposition");
    if (hasHourRangeOtherwise(std::string(text)))
        faults.emplace_back("a range of hours is written otherwise than «8:00–22:00»");
    if (hasLengthInSigns(std::string(text)))
        faults.emplace_back("the glossary counts a length in «символов»");
    if (hasExclamationOnAStatus(utf8::decoded(text)))
        faults.emplace_back("a mere status ends with «!»");
    if (hasInformationWanting(utf8::decoded(text)))
        faults.emplace_back("an empty list says «нет информации», as a form would");
    for (std::size_t index = 0; index < words.size(); ++index) {
        if (const std::string yo = yoFor(words, index); !yo.empty())
            faults.push_back(fmt::format("\"{}\" is written without its ё: \"{}\"", words[index].text(), yo));
        if (isClipped(words, index))
            faults.push_back(fmt::format("\"{}\" is cut short", words[index].text()));
    }
    return faults;
}

std::vector<std::string> wordingFaults(std::string_view text, russian::Sex player)
{
    // A soft hyphen only marks where a word may part.
    std::u32string characters = utf8::decoded(text);
    std::erase(characters, U'\u00ad');
    std::vector<std::string> faults;
    for (const TextRule& rule : textRules)
        if (rule.isBroken(characters))
            faults.emplace_back(rule.fault);
    for (const TextRule& rule : typographyRules)
        if (rule.isBroken(characters))
            faults.emplace_back(rule.fault);

    const std::vector<Word> words = wordsOf(characters);
    for (std::size_t index = 0; index < words.size(); ++index) {
        const Word& word = words[index];
        if (std::ranges::find(allowed, word.text()) != allowed.end())
            continue;
        if (const auto join = joinIn(word.characters); !join.empty())
            faults.push_back(fmt::format("{} in \"{}\"", join, word.text()));
        if (isLookAlike(words, index))
            faults.push_back(fmt::format("a Latin letter stands for a Cyrillic one in \"{}\"", word.text()));
        if (isRepeat(word, index > 0 ? &words[index - 1] : nullptr))
            faults.push_back(fmt::format("\"{}\" is written twice", word.text()));
        if (isDisagreeing(words, index))
            faults.push_back(fmt::format("\"{} {}\" does not agree", word.text(), words[index + 1].text()));
        if (isWrongCaseAfterPo(words, index))
            faults.push_back(fmt::format("\"по {}\" takes the prepositional case", word.text()));
        if (isOneOf(word.characters, latinLabels))
            faults.push_back(fmt::format("\"{}\" is a label in Latin letters", word.text()));
        if (isLatinWord(words, index))
            faults.push_back(fmt::format("a Latin word is shown: \"{}\"", word.text()));
        if (isSingularPastAfterYou(words, index))
            faults.push_back(fmt::format("\"{} {}\" does not agree", word.text(), words[index + 1].text()));
        if (isMonthCapitalised(words, index))
            faults.push_back(fmt::format("\"{}\" takes a small letter after its day", word.text()));
        if (isCapitalAfterAComma(words, index))
            faults.push_back(fmt::format("a capital stands after a comma: \"{}\"", word.text()));
        if (isCapitalAfterAColon(words, index))
            faults.push_back(fmt::format("a capital stands after a colon: \"{}\"", word.text()));
        if (isShortRankInSpeech(words, index))
            faults.push_back(fmt::format("a rank is cut short inside a sentence: \"{}.\"", word.text()));
        if (isLevelAfterItsNumber(words, index))
            faults.push_back(fmt::format("\"{} ур.\" stands inside a sentence, where a level reads «2-го уровня»",
                                         words[index - 1].text()));
        if (isNumberMarkedWithALatinLetter(words, index))
            faults.push_back(fmt::format("\"{}\" marks a number with a Latin letter", word.text()));
        if (player == russian::Sex::woman && isOneOf(word.characters, lordForms))
            faults.push_back(fmt::format("\"{}\" speaks of a lady as a lord", word.text()));
        if (player == russian::Sex::woman && isPastOfALordSaidToThePlayer(words, index))
            faults.push_back(fmt::format("\"{}\" is said to a lady as to a lord", words[index].text()));
        if (isDisagreeingPastAnAdjective(words, index))
            faults.push_back(fmt::format("\"{} {} {}\" does not agree", word.text(), words[index + 1].text(),
                                         words[index + 2].text()));
    }
    std::ranges::move(spellingFaults(text), std::back_inserter(faults));
    return faults;
}

void PlayersWriting::add(std::string_view typed)
{
    const std::u32string characters = utf8::decoded(typed);
    if (std::ranges::none_of(characters,
                             [](char32_t c) { return !isDigit(c) && c > U' ' && c != U'-' && c != U'+'; })) {
        // Only digits can be taken for a figure; a blank or nothing typed is nothing to look for.
        if (std::ranges::any_of(characters, isDigit) && std::ranges::find(figures, typed) == figures.end())
            figures.emplace_back(typed);
        std::ranges::sort(figures, std::greater{}, &std::string::size);
        return;
    }
    // The game keeps a name trimmed, with single blanks.
    std::string tidy;
    for (const char c : typed)
        if (c != ' ' || (!tidy.empty() && tidy.back() != ' '))
            tidy += c;
    while (tidy.ends_with(' '))
        tidy.pop_back();
    // The longest first, so that a name is not taken for a shorter one inside it.
    for (std::string text : {std::string(typed), std::move(tidy)})
        if (!text.empty() && std::ranges::find(texts, text) == texts.end())
            texts.insert(std::ranges::upper_bound(texts, text.size(), std::greater{}, &std::string::size),
                         std::move(text));
}

std::vector<std::string> namesGivenIn(std::string_view cmd, const Value& answer)
{
    // The tables come whole, and their texts are the game's.
    constexpr std::string_view tablesCommand = "020101_N";
    constexpr std::size_t longestName = 30;
    std::vector<std::string> names;
    if (cmd == tablesCommand)
        return names;
    const auto isName = [](std::string_view text) {
        const std::u32string characters = utf8::decoded(text);
        return !characters.empty() && characters.size() <= longestName &&
               (isUpper(characters[0]) || isDigit(characters[0]) || isLatin(characters[0])) &&
               std::ranges::any_of(characters, [](char32_t c) { return isCyrillic(c) || isLatin(c); }) &&
               std::ranges::count(characters, U' ') < 4 && !characters.ends_with(U'.') &&
               characters.find_first_of(U"!?,;:\n«»") == std::u32string::npos;
    };
    const auto walk = [&](const auto& self, const Value& value) -> void {
        if (value.isText() && isName(value.text()))
            names.push_back(value.text());
        for (const Value& item : value.items())
            self(self, item);
        if (value.isRecord())
            for (const auto& [key, field] : value.fields())
                if (key != "msg")
                    self(self, field);
    };
    walk(walk, answer);
    return names;
}

void PlayersWriting::putAsNames(std::string& result, const std::vector<std::string>& written)
{
    constexpr std::string_view plainName = "Имя";
    const auto isBoundary = [&](std::size_t at, bool isBefore) {
        if (isBefore ? at == 0 : at >= result.size())
            return true;
        std::size_t from = at;
        if (isBefore)
            while (from > 0 && (static_cast<unsigned char>(result[--from]) & 0xc0) == 0x80) {
            }
        return !isWordCharacter(utf8::decode(result, from));
    };
    for (const std::string& one : written)
        for (std::size_t at = result.find(one); at != std::string::npos; at = result.find(one, at + 1))
            if (isBoundary(at, true) && isBoundary(at + one.size(), false)) {
                result.replace(at, one.size(), plainName);
                at += plainName.size() - 1;
            }
}

std::string PlayersWriting::aroundIn(std::string_view text) const
{
    std::string result(text);
    putAsNames(result, texts);
    return result;
}

std::string PlayersWriting::withFiguresAroundIn(std::string_view text) const
{
    std::string result(text);
    putAsNames(result, texts);
    putAsNames(result, figures);
    return result;
}

const Names& namesOfTheGame()
{
    static Tables read;
    static Names names;
    if (!ServerData::exists())
        return names;
    const Tables tables = serverData().snapshot();
    if (tables == read && !names.familyNames.empty())
        return names;
    read = tables;
    names = {};
    const auto addName = [&](const Value& value) {
        if (!value.isText())
            return;
        const std::u32string name = utf8::decoded(value.text());
        if (name.find(U' ') != std::u32string::npos && name.size() <= 40 &&
            std::ranges::none_of(name, [](char32_t c) { return c == U'\n' || c == U'.' || c == U','; }))
            names.whole.push_back(name);
    };
    const TableCatalog& catalog = tables->catalog();
    for (const auto& [id, table] : catalog.namesById()) {
        const TableSchema& schema = catalog.schema(table);
        for (const TableSchema& column : schema.fields)
            if (lowered(utf8::decoded(column.name)).ends_with("name") && column.fields.empty())
                for (const Value& row : tables->rows(table).items())
                    addName(TableRecord(schema, row)[column.name]);
    }
    std::ranges::sort(names.whole);
    names.whole.erase(std::ranges::unique(names.whole).begin(), names.whole.end());
    const Value people = resources().readData("content/names.json").value_or(Value());
    for (const Value& family : people["surnames"].items())
        names.familyNames.push_back(utf8::decoded(family.text()));
    return names;
}

namespace {

/// Verbs after which a name would take another case, and nouns in an oblique case before a name set beside them as
/// their apposition: "Потратить Пилюля бодрости", "отправляет на битву Цинь Мин", "советника Юань Фан", "Приказ
/// императора Ли Юань".
constexpr std::array<std::string_view, 47> takingACase{
    "потратить", "потратит",  "потратили",  "использовать", "использует", "отправить",  "отправляет",  "отправили",
    "послать",   "вызвать",   "вызывает",   "дарит",        "подарить",   "подарил",    "подарила",    "купить",
    "получить",  "победить",  "победил",    "победила",     "наградить",  "назначить",  "битву",       "бой",
    "советника", "советнику", "советником", "советнике",    "императора", "императору", "императором", "красавицы",
    "красавице", "красавицу", "наследника", "наследнику",   "игрока",     "игроку",     "главы",       "главе",
    "нашли",     "нашёл",     "нашла",      "найти",        "находите",   "находит",    "обнаружили"};

/// Whether what begins at `at` follows such a word with a blank alone between.
bool followsAWordTakingACase(const std::u32string& characters, std::size_t at)
{
    if (at < 2 || characters[at - 1] != U' ' || !isWordCharacter(characters[at - 2]))
        return false;
    return isOneOf(lastWord(characters, at - 1), takingACase);
}

} // namespace

std::vector<std::string> namesOutOfCase(std::string_view text, const Names& names)
{
    // A name kept whole on its line joins its words with no-break spaces: it is the same name.
    std::u32string characters = utf8::decoded(text);
    std::ranges::replace(characters, U'\u00a0', U' ');
    const auto isLetterAt = [&](std::size_t at) { return at < characters.size() && isWordCharacter(characters[at]); };
    std::vector<std::string> faults;
    const auto check = [&](std::size_t at, std::size_t length) {
        if ((at > 0 && isLetterAt(at - 1)) || isLetterAt(at + length) || !followsAWordTakingACase(characters, at))
            return;
        std::string name;
        for (const char32_t c : characters.substr(at, length))
            utf8::append(name, c);
        std::string before;
        for (const char32_t c : lastWord(characters, at - 1))
            utf8::append(before, c);
        faults.push_back(fmt::format("the name \"{}\" stands where its case would change, after \"{}\"", name, before));
    };
    for (const std::u32string& name : names.whole)
        for (std::size_t at = characters.find(name); at != std::u32string::npos; at = characters.find(name, at + 1))
            check(at, name.size());
    for (const std::u32string& family : names.familyNames)
        for (std::size_t at = characters.find(family); at != std::u32string::npos;
             at = characters.find(family, at + 1)) {
            const std::size_t given = at + family.size() + 1;
            if (given >= characters.size() || characters[given - 1] != U' ' || !isCyrillicUpper(characters[given]))
                continue;
            std::size_t end = given;
            while (isLetterAt(end))
                ++end;
            check(at, end - at);
        }
    return faults;
}

/// Leads after which a sentence goes on, never a name or a value: "Совет: копите солдат", "Подсказка: чем выше…",
/// "Вести союза: союз достиг 3-го уровня!" (the chat's label before the alliance's news).
constexpr std::array<std::string_view, 6> sentenceLeads{"совет", "подсказка", "примечание",
                                                        "важно", "внимание",  "вести союза"};

/// Whether the words that end at `colon` are one of the leads, whole: "Вести союза", not "Известия союза".
bool endsWithALead(std::u32string_view characters, std::size_t colon)
{
    return std::ranges::any_of(sentenceLeads, [&](std::string_view lead) {
        const std::u32string letters = utf8::decoded(lead);
        if (colon < letters.size())
            return false;
        const std::size_t start = colon - letters.size();
        return lowered(characters.substr(start, letters.size())) == lead &&
               (start == 0 || !isWordCharacter(characters[start - 1]));
    });
}

std::vector<std::string> capitalsAfterALead(std::string_view text, const Names& names)
{
    const std::u32string characters = utf8::decoded(text);
    const auto beginsAName = [&](std::size_t at) {
        const auto isAt = [&](const std::u32string& name) { return characters.compare(at, name.size(), name) == 0; };
        return std::ranges::any_of(names.whole, isAt) || std::ranges::any_of(names.familyNames, isAt);
    };
    std::vector<std::string> faults;
    for (std::size_t colon = characters.find(U": "); colon != std::u32string::npos;
         colon = characters.find(U": ", colon + 1)) {
        const std::size_t start = colon + 2;
        if (start >= characters.size() || !isCyrillicUpper(characters[start]) || !endsWithALead(characters, colon) ||
            beginsAName(start))
            continue;
        std::size_t end = start;
        while (end < characters.size() && isWordCharacter(characters[end]))
            ++end;
        // A word that the next one goes on in small letters begins a sentence; "Сыма Цянь" is a name.
        if (end + 1 >= characters.size() || characters[end] != U' ' || !isCyrillicLower(characters[end + 1]))
            continue;
        std::string word;
        for (const char32_t c : characters.substr(start, end - start))
            utf8::append(word, c);
        faults.push_back(fmt::format("a sentence after a lead's colon goes on in small letters, not \"{}\"", word));
    }
    return faults;
}

std::vector<std::string> brokenNames(const Text& text, const Names& names)
{
    if (text.lineCount() < 2)
        return {};
    const std::u32string characters = utf8::decoded(text.text());
    // A name standing alone, as on an award's plate, may be set a word to a line.
    const auto isTheWholeText = [&](std::size_t at, std::size_t length) {
        return characters.find_first_not_of(U' ') == at && characters.find_last_not_of(U' ') == at + length - 1;
    };
    const auto isLetterAt = [&](std::size_t at) { return at < characters.size() && isWordCharacter(characters[at]); };
    std::vector<std::string> faults;
    const auto check = [&](std::size_t at, std::size_t length) {
        if (!isTheWholeText(at, length) &&
            text.caretAt(static_cast<int>(at)).top != text.caretAt(static_cast<int>(at + length - 1)).top) {
            std::string name;
            for (const char32_t c : characters.substr(at, length))
                utf8::append(name, c);
            faults.push_back(fmt::format("the name \"{}\" is broken between lines", name));
        }
    };
    for (const std::u32string& name : names.whole)
        for (std::size_t at = characters.find(name); at != std::u32string::npos; at = characters.find(name, at + 1))
            if ((at == 0 || !isLetterAt(at - 1)) && !isLetterAt(at + name.size()))
                check(at, name.size());
    // "Сыма Цянь": a family name, a blank and a word with a capital.
    for (const std::u32string& family : names.familyNames)
        for (std::size_t at = characters.find(family); at != std::u32string::npos;
             at = characters.find(family, at + 1)) {
            const std::size_t given = at + family.size() + 1;
            if ((at > 0 && isLetterAt(at - 1)) || given >= characters.size() || characters[given - 1] != U' ' ||
                !isCyrillicUpper(characters[given]))
                continue;
            std::size_t end = given;
            while (isLetterAt(end))
                ++end;
            check(at, end - at);
        }
    return faults;
}

namespace {

/// A text as the stage shows it: where its first character stands and where its last ends.
struct PlacedText {
    const Text* text;
    std::u32string characters;
    Rect start, end;
};

/// Whether `right` goes on where `left` ends, on the same line, as a name's deed after the name.
bool runsOn(const PlacedText& left, const PlacedText& right)
{
    const float height = std::min(left.end.height(), right.start.height());
    const float shared = std::min(left.end.bottom, right.start.bottom) - std::max(left.end.top, right.start.top);
    return &left != &right && shared >= height / 2 && std::abs(right.start.left - left.end.left) <= height / 2;
}

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\u00a0';
}

/// The faults of the blanks where texts set one after another meet: "в чате игры " + " ложные" has two, "Цзинь" + " ,"
/// stands one before a comma, and " садится за стол" under its name begins its line with one.
std::vector<std::string> joinFaults(const std::vector<PlacedText>& texts, const std::vector<Rect>& icons,
                                    std::size_t index)
{
    const PlacedText& right = texts[index];
    const std::u32string& characters = right.characters;
    const std::size_t first = characters.find_first_not_of(U" \u00a0");
    if (first == std::u32string::npos)
        return {};
    const bool opensWithBlank = first > 0;
    const bool opensWithSign = std::u32string_view(U",.;:!?)»").find(characters[first]) != std::u32string::npos;
    if (!opensWithBlank && !opensWithSign)
        return {};
    const auto left = std::ranges::find_if(texts, [&](const PlacedText& one) { return runsOn(one, right); });
    if (left == texts.end()) {
        // An icon set in the line, as the price's coin, stands a blank from the words after it.
        const auto isIconBefore = [&](const Rect& icon) {
            const Rect& line = right.start;
            const float shared = std::min(icon.bottom, line.bottom) - std::max(icon.top, line.top);
            return shared >= line.height() / 2 && std::abs(line.left - icon.right) <= line.height() / 2;
        };
        return opensWithBlank && std::ranges::none_of(icons, isIconBefore)
                   ? std::vector<std::string>{"a blank begins its line, where nothing runs into it"}
                   : std::vector<std::string>{};
    }
    const bool leftEndsWithBlank = !left->characters.empty() && isBlank(left->characters.back());
    std::vector<std::string> faults;
    if (opensWithBlank && leftEndsWithBlank)
        faults.push_back(fmt::format("two blanks stand where it runs on from \"{}\"", left->text->text()));
    if (opensWithSign && (opensWithBlank || leftEndsWithBlank))
        faults.push_back(fmt::format("a blank stands before a sign of punctuation where it runs on from \"{}\"",
                                     left->text->text()));
    return faults;
}

} // namespace

bool showsAnAddress(std::string_view text)
{
    // A scheme, or a host and its port: a name with a dot in it, an address of four numbers or "localhost".
    static const std::regex address(
        R"(([A-Za-z][A-Za-z0-9+.-]*://)|(^|[^\w.])(localhost|(\d{1,3}\.){3}\d{1,3}|([A-Za-z0-9-]+\.)+[A-Za-z]{2,}):\d{2,5}(\D|$))");
    return std::regex_search(text.begin(), text.end(), address);
}

std::vector<std::string> findWordingFaults(const PlayersWriting& writing, russian::Sex player)
{
    std::vector<std::string> faults;
    std::vector<PlacedText> placed;
    std::vector<Rect> icons;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (object.paintedPicture())
            icons.push_back(object.contentBounds());
        if (const auto* text = dynamic_cast<const Text*>(&object)) {
            std::u32string characters = utf8::decoded(text->shownText());
            const Matrix toStage = text->stageMatrix();
            const int length = static_cast<int>(characters.size());
            placed.push_back(
                {text, std::move(characters), toStage.apply(text->caretAt(0)), toStage.apply(text->caretAt(length))});
        }
    });
    for (std::size_t index = 0; index < placed.size(); ++index)
        if (const Text& text = *placed[index].text; !text.isPlayersWriting())
            for (const std::string& fault : joinFaults(placed, icons, index))
                faults.push_back(fmt::format("\"{}\" in {}: {}", text.text(), controlOf(text), fault));
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        const auto* text = dynamic_cast<const Text*>(&object);
        if (!text || text->isPlayersWriting())
            return;
        // A file's name that the text shows stands as a name does, where it is shown and nowhere else.
        PlayersWriting names = writing;
        if (!text->fileNameShown().empty())
            names.add(text->fileNameShown());
        const std::string read = names.aroundIn(text->text());
        std::vector<std::string> found = wordingFaults(read, player);
        if (showsAnAddress(read))
            found.emplace_back("it shows an address, where a link is a captioned button");
        std::ranges::move(brokenNames(*text, namesOfTheGame()), std::back_inserter(found));
        std::ranges::move(namesOutOfCase(read, namesOfTheGame()), std::back_inserter(found));
        std::ranges::move(capitalsAfterALead(read, namesOfTheGame()), std::back_inserter(found));
        std::ranges::move(partedLines(*text), std::back_inserter(found));
        std::ranges::move(cutShortFaults(*text), std::back_inserter(found));
        std::ranges::move(runTogetherFaults(*text), std::back_inserter(found));
        std::ranges::move(squeezedFaults(*text), std::back_inserter(found));
        std::ranges::move(partedQuotedNames(*text), std::back_inserter(found));
        std::ranges::move(doubledBlanks(*text), std::back_inserter(found));
        for (const std::string& fault : found)
            faults.push_back(fmt::format("\"{}\" in {}: {}", text->text(), controlOf(object), fault));
    });
    return faults;
}

} // namespace drive
