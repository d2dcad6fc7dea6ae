#include "util/russian.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

TEST(Russian, NounAgreesWithCount)
{
    constexpr russian::Noun servants{"советник", "советника", "советников"};
    const struct {
        std::int64_t count;
        std::string_view text;
    } cases[] = {{0, "0 советников"},
                 {1, "1 советник"},
                 {2, "2 советника"},
                 {4, "4 советника"},
                 {5, "5 советников"},
                 {11, "11 советников"},
                 {12, "12 советников"},
                 {14, "14 советников"},
                 {21, "21 советник"},
                 {22, "22 советника"},
                 {101, "101 советник"},
                 {111, "111 советников"},
                 {-3, "−3 советника"},
                 {12345, "12\u00a0345 советников"},
                 {100001, "100\u00a0001 советник"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(russian::counted(count, servants), text) << count;
    // A fraction takes the genitive of one, a whole number agrees as above.
    EXPECT_EQ(russian::countedDecimal(1.5, russian::seconds), "1,5 секунды");
    EXPECT_EQ(russian::countedDecimal(5, russian::seconds), "5 секунд");
    // An adjective and its noun after their count are never parted by a line's end; the noun alone may wrap.
    EXPECT_EQ(russian::counted(15, russian::goldIngots), "15 золотых\u00a0слитков");
    EXPECT_EQ(russian::countedDecimal(1.5, russian::goldIngots), "1,5 золотых\u00a0слитка");
    EXPECT_EQ(russian::agreeing(15, russian::goldIngots), "золотых слитков");
    EXPECT_EQ(russian::agreeingAfterCount(21, russian::goldIngots), "золотой\u00a0слиток");
}

TEST(Russian, JoinsKeepWordsApart)
{
    EXPECT_EQ(russian::times("Корзина плодов", 2), "Корзина плодов ×2");
    EXPECT_EQ(russian::times("Корзина плодов", 20000), "Корзина плодов ×20\u00a0000");
    EXPECT_EQ(russian::timesHeld("Бронзовый ключ", 1, 12345), "Бронзовый ключ ×1 (у вас 12\u00a0345)");
    EXPECT_EQ(russian::withNote("Сунь Хао", "сервер 1"), "Сунь Хао (сервер 1)");
}

TEST(Russian, OrdinalsAndFormsBySex)
{
    EXPECT_EQ(russian::place(37), "37-е место");
    EXPECT_EQ(russian::atPlace(1), "на 1-м месте");
    EXPECT_EQ(russian::place("12"), "12-е место");
    EXPECT_EQ(russian::place("10000+"), "место 10000+");
    // One who holds no place: a place of 0 as the server writes it, or no text at all.
    EXPECT_EQ(russian::placeOrUnranked(12480), "12\u00a0480");
    EXPECT_EQ(russian::placeOrUnranked(0), "Без рейтинга");
    EXPECT_EQ(russian::placeOrUnranked(""), "Без рейтинга");
    EXPECT_EQ(russian::placeOrUnranked("10000+"), "10000+");
    // A band of places: a range heads its figures with the plural.
    EXPECT_EQ(russian::bandOfPlaces(4, 5), "Места 4–5");
    EXPECT_EQ(russian::bandOfPlaces(7, 7), "Место 7");
    EXPECT_EQ(russian::bandOfPlacesLead(4, 5), "Места");
    EXPECT_EQ(russian::bandOfPlacesLead(7, 7), "Место");
    EXPECT_EQ(russian::ordinal(60, russian::Ordinal::genitive), "60-го");
    EXPECT_EQ(russian::ordinal(3, russian::Ordinal::masculine), "3-й");
    EXPECT_EQ(russian::ordinal(2, russian::Ordinal::feminine), "2-я");
    EXPECT_EQ(russian::bySex(russian::Sex::woman, "получил", "получила"), "получила");
    EXPECT_EQ(russian::bySex(russian::Sex::man, "получил", "получила"), "получил");
}

namespace {

/// A number put into a template before a noun that the game counts: "{} слитков", "# золотых слитков",
/// `std::to_string(n) + " место"`. Such a noun agrees with one class of numbers only, so it goes through `counted` or
/// `place`, or the text is worded so that no noun follows the number.
std::regex handCountedNoun()
{
    std::set<std::string> forms;
    for (const russian::Noun& noun : russian::countedNouns)
        for (const std::string_view form : {noun.one, noun.few, noun.many}) {
            // The last word, after a blank or a no-break one.
            const std::string word(form.substr(form.find_last_of(" \xa0") + 1));
            forms.insert(word);
            // With a capital too: "2 Неделя". Every noun here begins with a small letter of а to я.
            std::size_t at = 0;
            std::string capital;
            utf8::append(capital, utf8::decode(word, at) - 0x20);
            forms.insert(capital + word.substr(at));
        }
    std::string alternatives;
    for (const std::string& form : forms)
        alternatives += (alternatives.empty() ? "" : "|") + form;
    // A Cyrillic letter begins with one of these two bytes; none may follow the noun.
    return std::regex(R"((\{[^{}"]*\}|#|\+\s*"|\{")\s(\S+(ых|их)\s)?()" + alternatives + R"()(?![\xD0\xD1]))");
}

} // namespace

TEST(Russian, NoTemplatePutsANumberBeforeANounByHand)
{
    // A name, not a number, stands before these nouns.
    constexpr std::string_view allowed[] = {"у наследника {} игрока"};
    const std::regex literal(R"("(?:[^"\\]|\\.)*")"), counted = handCountedNoun();
    std::vector<std::string> found;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if ((entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") ||
            entry.path().filename() == "russian.cpp")
            continue;
        ++files;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            if (std::ranges::any_of(allowed, [&](std::string_view text) { return line.find(text) != line.npos; }))
                continue;
            // After `counted` a noun in the genitive names whose they are: "3 советников игрока".
            std::smatch join;
            const bool joins = std::regex_search(line, join, counted) && join[1].str() != "{}" &&
                               join[1].str() != "#" && join.prefix().str().find("counted(") == std::string::npos;
            bool inLiteral = false;
            for (auto match = std::sregex_iterator(line.begin(), line.end(), literal); match != std::sregex_iterator();
                 ++match)
                inLiteral = inLiteral || std::regex_search(match->str(), counted);
            if (inLiteral || joins)
                found.push_back(fmt::format("{}:{}: {}", entry.path().string(), number, line));
        }
    }
    EXPECT_GT(files, 500);
    for (const std::string& line : found)
        ADD_FAILURE() << line;
}

// The words for no place stand once, in `russian::unranked`: a ranking's every row and the server's answers read them
// from there, and a copy of them elsewhere drifts from the glossary's name.
TEST(Russian, TheWordsForNoPlaceAreWrittenOnce)
{
    std::vector<std::string> found;
    for (const std::string_view root : {"src", "devserver"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if ((entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") ||
                entry.path().filename() == "russian.hpp")
                continue;
            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);)
                if (++number; line.find("\"Без рейтинга\"") != std::string::npos)
                    found.push_back(fmt::format("{}:{}: {}", entry.path().string(), number, line));
        }
    for (const std::string& line : found)
        ADD_FAILURE() << line;
}

// A noun the game counts is declared once, among `countedNouns`; a copy of its forms elsewhere drifts from it.
TEST(Russian, ACountedNounIsDeclaredOnce)
{
    const std::regex declaration(R"re(russian::Noun\s+(\w+)\s*\{\s*"([^"]*)",\s*"([^"]*)",\s*"([^"]*)")re");
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp")
            continue;
        std::ifstream source(entry.path());
        int number = 0;
        for (std::string line; std::getline(source, line);) {
            ++number;
            std::smatch found;
            if (!std::regex_search(line, found, declaration))
                continue;
            for (const russian::Noun& noun : russian::countedNouns)
                if (found[2].str() == noun.one && found[3].str() == noun.few && found[4].str() == noun.many)
                    copies.push_back(fmt::format("{}:{}: {} copies \"{}\"", entry.path().string(), number,
                                                 found[1].str(), noun.one));
        }
    }
    for (const std::string& copy : copies)
        ADD_FAILURE() << copy;
}

namespace {

bool isLetter(char32_t c)
{
    return (c >= U'а' && c <= U'я') || (c >= U'А' && c <= U'Я') || c == U'ё' || c == U'Ё' || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (isLetter(utf8::decode(text, at)))
            words.back() += text.substr(start, at - start);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool endsWith(std::string_view word, std::string_view end)
{
    return word.size() > end.size() + 2 && word.ends_with(end);
}

/// Who says a text. The player's own words and the game's speak of the player as "я" and address the player; a
/// person of the game has an "я" and a "господин" of their own, and speaks to the player as "ты".
enum class Speaker { player, another };

/// What a text says that fits a lord and not a lady: an address ("Господин", "Отец!") or a masculine past of "я" or
/// "ты" ("Я получил", "ты пришёл").
std::string lordsOnlyWording(std::string_view text, Speaker speaker = Speaker::player)
{
    static const std::set<std::string, std::less<>> address{
        "господин", "Господин", "господина", "Господина", "господину", "господином", "господине", "отец",
        "Отец",     "отца",     "отцу",      "отцом",     "Папа",      "папа",       "папы",      "папе",
        "папу",     "Батюшка",  "батюшка",   "батюшки",   "сударь",    "Сударь"};
    const std::vector<std::string> words = wordsOf(text);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (speaker == Speaker::player && address.contains(words[i]))
            return words[i];
        const bool isSelf = speaker == Speaker::player && (words[i] == "я" || words[i] == "Я");
        if (!isSelf && words[i] != "ты" && words[i] != "Ты")
            continue;
        // "я не знал", "ты уже пришёл": the verb may stand a word further.
        for (std::size_t next = i + 1; next < std::min(words.size(), i + 3); ++next)
            if (endsWith(words[next], "л") || endsWith(words[next], "лся"))
                return words[i] + ' ' + words[next];
    }
    return {};
}

} // namespace

namespace {

/// Every string literal of the sources in `folders`, with its file, line and what stands before it on the line;
/// lines that choose a form by sex, and comments, are left out. Gives the number of files read.
int forEachLiteral(std::initializer_list<const char*> folders, std::initializer_list<std::string_view> extensions,
                   const std::function<void(const std::filesystem::path& file, int number, const std::string& text,
                                            std::string_view before)>& read)
{
    const std::regex literal(R"("(?:[^"\\]|\\.)*")");
    int files = 0;
    for (const char* folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end())
                continue;
            ++files;
            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                if (line.find("bySex(") != line.npos || line.find("//") == line.find_first_not_of(' '))
                    continue;
                for (auto match = std::sregex_iterator(line.begin(), line.end(), literal);
                     match != std::sregex_iterator(); ++match)
                    read(entry.path(), number, match->str(), std::string_view(line).substr(0, match->position()));
            }
        }
    return files;
}

} // namespace

// Columns are laid out as separate texts, never by a run of blanks, which no font keeps aligned.
TEST(Russian, NoShownTextLaysOutWithBlanks)
{
    const std::regex run(R"((\S|^) {2,}(\S|$))"), russianLetter("[А-Яа-яЁё]");
    const int files =
        forEachLiteral({"src", "devserver", "content"}, {".cpp", ".hpp", ".json"},
                       [&](const std::filesystem::path& file, int number, const std::string& text, std::string_view) {
                           const std::string inner = text.substr(1, text.size() - 2);
                           const bool isShown =
                               std::regex_search(inner, russianLetter) || inner.find_first_not_of(" /") == inner.npos;
                           if (isShown && std::regex_search(inner, run))
                               ADD_FAILURE() << file.string() << ':' << number << ": " << text;
                       });
    EXPECT_GT(files, 900);
}

// A toast reports a status or a refusal, which ends without «!»: «Награда получена», «Имя изменено». A real event keeps
// its mark, and a shortage is worded by its own formula, «Не хватает …».
TEST(Russian, AToastDoesNotExclaim)
{
    constexpr std::string_view events[] = {"\"Банкет сорван!\""};
    const int files = forEachLiteral(
        {"src"}, {".cpp", ".hpp"},
        [&](const std::filesystem::path& file, int number, const std::string& text, std::string_view before) {
            const bool isToast = before.ends_with("toast(") || before.ends_with("toast(fmt::format(");
            const bool isShortage = text.find("Недостаточно") != text.npos || text.find("Не хватает") != text.npos;
            if (isToast && text.ends_with("!\"") && !isShortage && std::ranges::find(events, text) == std::end(events))
                ADD_FAILURE() << file.string() << ':' << number << ": " << text;
        });
    EXPECT_GT(files, 500);
}

// A loss is written with the minus sign, «Баллы трибунала −4», as `numlib::signedGrouped` writes it; a hyphen before a
// figure reads as a dash.
TEST(Russian, ALossTakesTheMinusSign)
{
    const std::regex hyphenBeforeFigure(R"((^"|[^\s\d{}"]*\s)-("$|\d|\{\}))"), russianLetter("[А-Яа-яЁё]");
    const int files =
        forEachLiteral({"src"}, {".cpp", ".hpp"},
                       [&](const std::filesystem::path& file, int number, const std::string& text, std::string_view) {
                           if (std::regex_search(text, russianLetter) && std::regex_search(text, hyphenBeforeFigure))
                               ADD_FAILURE() << file.string() << ':' << number << ": " << text;
                       });
    EXPECT_GT(files, 500);
}

// «ур.» is a label's short form before or after its figure («ур. 2», «+1 ур.»); a sentence or a word before it
// writes the level out: «советник 60-го уровня», «Повысить уровень».
TEST(Russian, ALevelInASentenceIsWrittenInFull)
{
    // A word is any run of letters, whatever their bytes: neither a figure, a placeholder nor a sign.
    const std::regex inSentence(R"(ур\.,|ур\. [^\s\d{(+\-"]|[^\s\d{}()+\-"«»]{4,} ур\.)");
    forEachLiteral({"src", "devserver", "content"}, {".cpp", ".hpp", ".json"},
                   [&](const std::filesystem::path& file, int number, const std::string& text, std::string_view) {
                       if (std::regex_search(text, inSentence))
                           ADD_FAILURE() << file.string() << ':' << number << ": " << text;
                   });
}

// A text that fits a lord alone is written through `bySex`, on the line that picks the form.
TEST(Russian, TheLadyIsNotSpokenToAsALord)
{
    for (const auto& [text, found] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"Отец!", "Отец"},
             {"Господин, к вам пришли с визитом!", "Господин"},
             {"Я получил новый чин!", "Я получил"},
             {"Откуда ты, безумец, взялся?", "ты взялся"},
             {"А ты не знал?", "ты знал"},
             {"Ваша милость, к вам гости!", ""},
             {"Я сохраню тебе жизнь", ""},
             {"Вы получили награду", ""}})
        EXPECT_EQ(lordsOnlyWording(text), found) << text;
    EXPECT_EQ(lordsOnlyWording("Ты опоздал: всё уже поделено.", Speaker::another), "Ты опоздал");
    EXPECT_EQ(lordsOnlyWording("Я пережил пять ревизий у господина Симэня!", Speaker::another), "");

    // Said by men the game shows: a prisoner.
    constexpr std::string_view speakersOwn[] = {"Если бы я знал, чем всё кончится"};
    // The tables hold what the game's people say to the player, and in the consorts' stories the player's own lines.
    const int files = forEachLiteral(
        {"src", "devserver", "content"}, {".cpp", ".hpp", ".json"},
        [&](const std::filesystem::path& file, int number, const std::string& text, std::string_view before) {
            const bool isTable = file.extension() == ".json";
            const std::string found = lordsOnlyWording(
                text, isTable && before.find("\"self\"") == before.npos ? Speaker::another : Speaker::player);
            if (!found.empty() &&
                std::ranges::none_of(speakersOwn, [&](std::string_view own) { return text.find(own) != text.npos; }))
                ADD_FAILURE() << file.string() << ':' << number << ": «" << found << "» in " << text;
        });
    EXPECT_GT(files, 900);
}

namespace {

bool isPlaceholder(std::string_view word)
{
    return word == "{}" || word == "#" || word == "%s" || (word.starts_with('{') && word.ends_with('}'));
}

/// The masculine past of a verb that another player's name stands beside, where the text cannot know that player's
/// sex: "{} победил босса", " уже открыл до вас тайник " after a name, "Вас опередил " before one. `before` is what
/// the source line holds ahead of the literal: a masculine noun there is the subject ("Ваш советник " + name + "
/// прибыл"), and the verb agrees with it whoever is named.
std::string deedOfUnknownSex(std::string_view text, std::string_view before)
{
    static const std::set<std::string, std::less<>> nouns{
        "предел",  "титул",    "балл",  "зал",    "файл",    "генерал", "трибунал", "финал",
        "канал",   "протокол", "посол", "символ", "арсенал", "перевал", "причал",   "частокол",
        "колокол", "стол",     "пол",   "угол",   "узел",    "промысел"};
    static const std::set<std::string, std::less<>> subjects{
        "советник", "Советник", "правитель", "Правитель", "игрок", "Игрок", "соперник", "Соперник",
        "участник", "Участник", "босс",      "Босс",      "союз",  "Союз",  "отряд",    "Отряд"};
    static const std::set<std::string, std::less<>> adverbs{"уже", "не", "ещё", "первым", "тоже", "вас", "вам"};
    const auto isDeed = [&](const std::string& word) {
        std::size_t at = 0;
        const char32_t first = utf8::decode(word, at);
        std::string small;
        utf8::append(small, first >= U'А' && first <= U'Я' ? first + 0x20 : first);
        // Four letters at least: "чел.", "сил", "дел" are nouns.
        return word.size() >= 8 && (endsWith(word, "л") || endsWith(word, "лся")) &&
               !nouns.contains(small + word.substr(at));
    };
    // Words and placeholders in their order.
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == ' ' || text[at] == '\n') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n')
            ++end;
        const std::string_view chunk = text.substr(at, end - at);
        const std::vector<std::string> words = wordsOf(chunk);
        if (isPlaceholder(chunk) || chunk.starts_with('{'))
            tokens.emplace_back("{}");
        else if (!words.empty())
            tokens.push_back(words.front());
        at = end;
    }
    std::vector<std::string> ahead = wordsOf(before);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // "Советник {} прибыл", "Ваш советник " + name + " победил ": the verb agrees with the noun. After "и" it
        // goes on with a subject told before.
        const bool subjectAhead =
            std::ranges::any_of(ahead, [&](const std::string& word) { return subjects.contains(word); });
        ahead.push_back(tokens[i]);
        if (!isDeed(tokens[i]) || subjectAhead)
            continue;
        // Back over "уже", "не" to a name: a placeholder, or the start of a text that begins with a blank.
        std::size_t back = i;
        while (back > 0 && adverbs.contains(tokens[back - 1]))
            --back;
        if (back > 0 && tokens[back - 1] == "и")
            continue;
        const bool nameBefore = back == 0 ? text.starts_with(' ') : tokens[back - 1] == "{}";
        const bool nameAfter =
            i + 1 == tokens.size() ? text.ends_with(' ') : tokens[i + 1] == "{}" && i + 2 == tokens.size();
        if (nameBefore || nameAfter)
            return tokens[i];
    }
    return {};
}

} // namespace

// A deed of another player whose sex the screen does not know is told so that it fits a lord and a lady alike: "{}:
// босс повержен", "Тайник уже открыт игроком {}", or in the present, "{} побеждает босса".
TEST(Russian, AnotherPlayersDeedFitsEitherSex)
{
    struct Case {
        std::string_view text, before, found;
    };
    for (const Case& c :
         {Case{"{} победил босса {} ур.", "", "победил"}, Case{" уже открыл до вас тайник ", "", "открыл"},
          Case{"Вас опередил ", "", "опередил"}, Case{" и открыл тайник", "", ""},
          Case{"Последнее строительство завершил {}", "", "завершил"}, Case{"Советник {} прибыл к нам", "", ""},
          Case{" прибыл на аудиенцию!", "\"Ваш советник \", name, ", ""}, Case{"{}: босс повержен", "", ""},
          Case{"Тайник уже открыт игроком {}", "", ""}, Case{"{} побеждает босса", "", ""},
          Case{"Файл {} повреждён", "", ""}, Case{"Как прошёл день в управе?", "", ""},
          Case{"Предел уровня: {}", "", ""}})
        EXPECT_EQ(deedOfUnknownSex(c.text, c.before), c.found) << c.text;

    const int files = forEachLiteral(
        {"src", "devserver", "content"}, {".cpp", ".hpp", ".json"},
        [&](const std::filesystem::path& file, int number, const std::string& text, std::string_view before) {
            const std::string found = deedOfUnknownSex(std::string_view(text).substr(1, text.size() - 2), before);
            if (!found.empty())
                ADD_FAILURE() << file.string() << ':' << number << ": «" << found << "» in " << text;
        });
    EXPECT_GT(files, 900);
}

TEST(Russian, PhraseClosesOverAnUnknownName)
{
    struct Case {
        std::string_view before, name, after, joined;
    };
    for (const Case& c :
         {Case{"Ваш советник ", "Ли Бо", " прибыл!", "Ваш советник Ли Бо прибыл!"},
          Case{"Ваш советник ", "", " прибыл!", "Ваш советник прибыл!"},
          Case{"Отправил советника ", "", ", который ", "Отправил советника, который "},
          Case{"отозвали советника ", "", "", "отозвали советника"}, Case{"Советник ", "", "", "Советник"}})
        EXPECT_EQ(russian::aroundName(c.before, c.name, c.after), c.joined) << c.before << '|' << c.after;
}

TEST(Russian, NamesStandWhereTheirCaseHolds)
{
    struct Case {
        std::string_view lead, what, joined;
    };
    for (const Case& c :
         {Case{"Потратить", "Пилюля бодрости ×1", "Потратить: Пилюля бодрости ×1"},
          Case{"Потратить ", "Малая печать ×1", "Потратить: Малая печать ×1"},
          Case{"Отправлено:", "Цинь Мин", "Отправлено: Цинь Мин"}, Case{"", "Корзина плодов ×2", "Корзина плодов ×2"}})
        EXPECT_EQ(russian::listed(c.lead, c.what), c.joined) << c.lead;
    EXPECT_EQ(russian::leadingName("Использовать "), "Использовать: ");
    EXPECT_EQ(russian::leadingName(""), "");
    EXPECT_EQ(russian::timesListed("потрачено", "Пропуск в академию", 1), "потрачено: Пропуск в академию ×1");
    EXPECT_EQ(russian::quoted("Дар хозяину"), "«Дар хозяину»");
    EXPECT_EQ(russian::quoted("Книга «Думы»"), "«Книга „Думы“»");
    EXPECT_EQ(russian::ofLevel(2), "2-го уровня");
    EXPECT_EQ(russian::ofLevel(11), "11-го уровня");
}

namespace {

/// The words after which a name of the tables or of a player would change its form: a verb that takes its object
/// («Потратить Пилюля бодрости»), or a noun whose name stands beside it in another case («советника Юань Фан»,
/// «Приказ императора Ли Юань», «босса 2 ур.» aside). The names come in one form only, so a template sets them as
/// subjects, after a colon or in quotes. Player's names after «игрока» stand as labels and are let be.
const std::set<std::string, std::less<>> governing{
    "потратить",  "использовать", "тратит",      "дарит",    "отправить", "отправляет", "советника",
    "императора", "битву",        "поздравляем", "вернули",  "выгнать",   "отозвать",   "красавицы",
    "наследника", "принёс",       "посетить",    "победить", "наградить"};

/// The governing word that a literal ends with, where a name is glued after it: `"… word {}"` inside the literal, or
/// `"… word " + name` after it.
std::string governingBeforeName(std::string_view text, std::string_view after)
{
    const auto lastWord = [](std::string_view head) {
        std::vector<std::string> words = wordsOf(head);
        // The word stands right before the blank: "Потратить: {}" has a colon between.
        const auto beforeBlank = head.size() >= 2 ? static_cast<unsigned char>(head[head.size() - 2]) : 0;
        if (words.empty() || !head.ends_with(' ') || (beforeBlank < 0x80 && !std::isalpha(beforeBlank)))
            return std::string();
        std::string word = words.back();
        // Small letters for the look-up: the Cyrillic capitals А to П and Р to Я sit 0x20 and 0x50 below.
        std::string small;
        for (std::size_t at = 0; at < word.size();) {
            const char32_t c = utf8::decode(word, at);
            utf8::append(small, c >= U'А' && c <= U'Я' ? c + 0x20 : c);
        }
        return small;
    };
    for (std::size_t at = text.find("{}"); at != text.npos; at = text.find("{}", at + 2))
        if (const std::string word = lastWord(text.substr(0, at)); governing.contains(word))
            return word;
    const std::size_t next = after.find_first_not_of(' ');
    if (next != after.npos && after[next] == '+')
        if (const std::string word = lastWord(text); governing.contains(word))
            return word;
    return {};
}

} // namespace

TEST(Russian, NoTemplateGluesANameIntoAnotherCase)
{
    struct Case {
        std::string_view text, after, found;
    };
    for (const Case& c :
         {Case{"Отправить {} в поддержку?", "", "отправить"}, Case{" отправляет на битву ", " + name", "битву"},
          Case{"Приказ императора ", " + name + \"!\"", "императора"}, Case{"Потратить ", ",", ""},
          Case{"Потратить: {}", "", ""}, Case{"В поддержку идёт {}. Отправить?", "", ""},
          Case{"побеждает 3 советников игрока ", " + name", ""}, Case{"Советник ", " + name + \" прибыл\"", ""}})
        EXPECT_EQ(governingBeforeName(c.text, c.after), c.found) << c.text;

    const std::regex literal(R"("(?:[^"\\]|\\.)*")");
    int files = 0;
    for (const char* folder : {"src", "devserver", "content"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".hpp" && extension != ".json")
                continue;
            ++files;
            std::ifstream source(entry.path());
            int number = 0;
            for (std::string line; std::getline(source, line);) {
                ++number;
                if (line.find("//") == line.find_first_not_of(' '))
                    continue;
                for (auto match = std::sregex_iterator(line.begin(), line.end(), literal);
                     match != std::sregex_iterator(); ++match) {
                    const std::string text = match->str().substr(1, match->str().size() - 2);
                    const std::string after =
                        line.substr(static_cast<std::size_t>(match->position() + match->length()));
                    if (const std::string word = governingBeforeName(text, after); !word.empty())
                        ADD_FAILURE() << entry.path().string() << ':' << number << ": «" << word << "» in " << text;
                }
            }
        }
    EXPECT_GT(files, 900);
}
