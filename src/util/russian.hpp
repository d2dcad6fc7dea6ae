// Joins of names, counts and notes as Russian writes them, so that no text runs a word into a number or another word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace russian {

/// The three forms of a noun after a number: "советник", "советника", "советников". An animate noun counted as the
/// object of a verb takes the form of many after 2 to 4 as well: "победил 3 советников".
struct Noun {
    std::string_view one;
    std::string_view few;
    std::string_view many;
    bool isAnimate = false;
};

// The things that the game counts. A template that puts a number before one of them goes through `counted`.
inline constexpr Noun days{"день", "дня", "дней"};
inline constexpr Noun hours{"час", "часа", "часов"};
inline constexpr Noun minutes{"минута", "минуты", "минут"};
inline constexpr Noun seconds{"секунда", "секунды", "секунд"};
inline constexpr Noun weeks{"неделя", "недели", "недель"};
/// How often: "3 раза в день".
inline constexpr Noun repeats{"раз", "раза", "раз"};
inline constexpr Noun ingots{"слиток", "слитка", "слитков"};
inline constexpr Noun goldIngots{"золотой слиток", "золотых слитка", "золотых слитков"};
inline constexpr Noun coins{"монета", "монеты", "монет"};
inline constexpr Noun points{"балл", "балла", "баллов"};
inline constexpr Noun scores{"очко", "очка", "очков"};
inline constexpr Noun victories{"победа", "победы", "побед"};
inline constexpr Noun attempts{"попытка", "попытки", "попыток"};
inline constexpr Noun waves{"волна", "волны", "волн"};
inline constexpr Noun pieces{"штука", "штуки", "штук"};
inline constexpr Noun levels{"уровень", "уровня", "уровней"};
inline constexpr Noun characters{"символ", "символа", "символов"};
inline constexpr Noun servants{"советник", "советника", "советников", true};
inline constexpr Noun players{"игрок", "игрока", "игроков", true};
inline constexpr Noun heirs{"наследник", "наследника", "наследников", true};
inline constexpr Noun beauties{"красавица", "красавицы", "красавиц", true};
inline constexpr Noun people{"человек", "человека", "человек", true};
inline constexpr Noun guests{"гость", "гостя", "гостей", true};
inline constexpr Noun members{"участник", "участника", "участников", true};
inline constexpr Noun prisoners{"пленник", "пленника", "пленников", true};
inline constexpr Noun criminals{"преступник", "преступника", "преступников", true};
inline constexpr Noun enemies{"враг", "врага", "врагов", true};
inline constexpr Noun soldiers{"солдат", "солдата", "солдат", true};
inline constexpr Noun kills{"убийство", "убийства", "убийств"};
inline constexpr Noun items{"предмет", "предмета", "предметов"};
inline constexpr Noun chests{"сундук", "сундука", "сундуков"};
inline constexpr Noun keys{"ключ", "ключа", "ключей"};
inline constexpr Noun places{"место", "места", "мест"};
inline constexpr Noun alliances{"союз", "союза", "союзов"};
inline constexpr Noun servers{"сервер", "сервера", "серверов"};
inline constexpr Noun rounds{"раунд", "раунда", "раундов"};
inline constexpr Noun fights{"бой", "боя", "боёв"};
inline constexpr Noun battles{"битва", "битвы", "битв"};
inline constexpr Noun tasks{"задание", "задания", "заданий"};
inline constexpr Noun books{"книга", "книги", "книг"};
inline constexpr Noun units{"единица", "единицы", "единиц"};
inline constexpr Noun gifts{"подарок", "подарка", "подарков"};
inline constexpr Noun stars{"звезда", "звезды", "звёзд"};
inline constexpr Noun steps{"шаг", "шага", "шагов"};
inline constexpr Noun metres{"метр", "метра", "метров"};
inline constexpr Noun years{"год", "года", "лет"};
inline constexpr Noun months{"месяц", "месяца", "месяцев"};

/// Every noun above, for the checks that read the game's texts.
inline constexpr Noun countedNouns[] = {
    days,     hours,     minutes,  seconds,   weeks,     repeats,   ingots,     goldIngots, coins,   points,
    scores,   victories, attempts, waves,     pieces,    levels,    characters, servants,   players, heirs,
    beauties, people,    guests,   members,   prisoners, criminals, enemies,    soldiers,   kills,   items,
    chests,   keys,      places,   alliances, servers,   rounds,    fights,     battles,    tasks,   books,
    units,    gifts,     stars,    steps,     metres,    years,     months,
};

/// Who the player is, by the figure chosen; the texts that speak to or of the player take the form of that sex.
enum class Sex { man, woman };

/// "получил" or "получила".
std::string_view bySex(Sex sex, std::string_view man, std::string_view woman);

/// The ending of an ordinal written in figures, by its case and gender: "37-е место", "на 37-м месте", "60-го уровня".
enum class Ordinal { neuter, masculine, feminine, genitive, dative, prepositional, instrumental };
/// "37-е", "37-й", "37-я", "37-го", "37-му", "37-м"; the ending does not depend on the number.
std::string ordinal(std::int64_t number, Ordinal ending);
/// A place in a ranking: "37-е место".
std::string place(std::int64_t number);
/// A place as a text arrives: "37-е место" for a number, "место 10000+" for anything else.
std::string place(std::string_view number);
/// A band of places: "Места 4–5", "Место 7".
std::string bandOfPlaces(std::int64_t first, std::int64_t last);
/// The word that stands before a band's figures where they are drawn apart: "Места" for a range, "Место" for one.
std::string_view bandOfPlacesLead(std::int64_t first, std::int64_t last);
/// "на 37-м месте".
std::string atPlace(std::int64_t number);
/// What a ranking says of one who holds no place in it, after a label as alone: "Моё место: Без рейтинга".
inline constexpr std::string_view unranked = "Без рейтинга";
/// A place after its label: "37" (grouped, "12 480"), or "Без рейтинга" for a place of 0 or below.
std::string placeOrUnranked(std::int64_t place);
/// A place as a text arrives, or "Без рейтинга" where none came.
std::string placeOrUnranked(std::string_view place);

/// The form that agrees with `count`: 1, 21 and 101 take `one`; 2 to 4, 22 to 24 `few`; 11 to 14 and the rest `many`.
std::string_view agreeing(std::int64_t count, const Noun& noun);
/// The agreeing form where its count stands just before it, set apart: its words keep together at a line's end.
std::string agreeingAfterCount(std::int64_t count, const Noun& noun);
/// "3 советника"; a noun of several words keeps them together at a line's end, "15 золотых слитков".
std::string counted(std::int64_t count, const Noun& noun);
/// "1,5 секунды": a whole count as `counted` has it, a fraction with the genitive of one, which is `few`.
std::string countedDecimal(double count, const Noun& noun);
/// "Корзина плодов ×2": an item and how many of it.
std::string times(std::string_view name, std::int64_t count);
/// The same, or "ничего" for none: a gain of nothing is not written as a multiple.
std::string timesOrNothing(std::string_view name, std::int64_t count);
/// "2,31 млн (у вас 199,74 млн)": what a step takes, and how much of it the player holds, each as written.
std::string withHeld(std::string_view needed, std::string_view held);
/// "Бронзовый ключ ×1 (у вас 23)": what a step takes of an item, and how many the player holds.
std::string timesHeld(std::string_view name, std::int64_t count, std::int64_t held);
/// "Потратить: Пилюля бодрости ×1": a name, an item or a rank after a lead that would ask another case of it
/// («Потратить пилюлю…», «Приказ императора Ли Юаня»). The tables and the players give names in one form only, so
/// the name stands after a colon, where its case does not change. A lead that ends in a blank or a colon is trimmed;
/// with no lead the name stands alone.
std::string listed(std::string_view lead, std::string_view what);
/// What `listed` sets before the name: "Потратить: ", or nothing for no lead.
std::string leadingName(std::string_view lead);
/// "Потратить: Пилюля бодрости ×1".
std::string timesListed(std::string_view lead, std::string_view name, std::int64_t count);
/// "«Дар хозяину»": a name in a sentence as its title, in its own form («с подарком «Дар хозяину»»). Quotes inside it
/// become „…“.
std::string quoted(std::string_view name);
/// "2-го уровня": a level inside a sentence, «босса 2-го уровня», where a label writes «ур. 2».
std::string ofLevel(std::int64_t level);
/// "Сунь Хао (сервер 1)": a name and what stands in brackets after it.
std::string withNote(std::string_view name, std::string_view note);
/// "Советник Ли Бо победил": a name within a phrase. Where the name is unknown (empty) the phrase closes over it,
/// "Советник победил", without a doubled blank or one before the punctuation.
std::string aroundName(std::string_view before, std::string_view name, std::string_view after);

} // namespace russian
