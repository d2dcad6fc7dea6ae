// Joins of names, counts and notes as Russian writes them, so that no text runs a word into a number or another word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace russian {

/// The three forms of a noun after a number: "советник", "советника", "советников".
struct Noun {
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

/// Days of a term: "15 дней".
inline constexpr Noun days{"день", "дня", "дней"};
/// How often: "3 раза в день".
inline constexpr Noun repeats{"раз", "раза", "раз"};

/// The form that agrees with `count`: 1, 21 and 101 take `one`; 2 to 4, 22 to 24 `few`; 11 to 14 and the rest `many`.
std::string_view agreeing(std::int64_t count, const Noun& noun);
/// "3 советника"
std::string counted(std::int64_t count, const Noun& noun);
/// "Корзина плодов x2": an item and how many of it.
std::string times(std::string_view name, std::int64_t count);
/// "Сунь Хао (1 Сервер)": a name and what stands in brackets after it.
std::string withNote(std::string_view name, std::string_view note);
/// "Советник Ли Бо победил": a name within a phrase. Where the name is unknown (empty) the phrase closes over it,
/// "Советник победил", without a doubled blank or one before the punctuation.
std::string aroundName(std::string_view before, std::string_view name, std::string_view after);

} // namespace russian
