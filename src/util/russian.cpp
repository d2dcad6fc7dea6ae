/*
 * Builds the Russian phrases that hang on a number or a name: counted nouns, ordinals, places,
 * quantities and quotations. `agreeing` picks the noun's form from the last digits, and the
 * counting functions set it after a figure from `numlib`, its inner blanks made unbreakable. The
 * longer phrases are put together from the shorter ones, so a change to `times`, `ordinal` or
 * `leadingName` shows in each phrase built on them.
 */
#include "util/russian.hpp"

#include "util/numlib.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace russian {

namespace {

/// A noun of several words after its count keeps them together at a line's end: «15 золотых слитков».
std::string unbroken(std::string_view form)
{
    std::string joined;
    for (const char c : form) {
        if (c == ' ')
            joined += numlib::noBreakSpace;
        else
            joined += c;
    }
    return joined;
}

} // namespace

std::string_view agreeing(std::int64_t count, const Noun& noun)
{
    const auto lastTwo = (count < 0 ? -count : count) % 100;
    const auto last = lastTwo % 10;
    // The teens must be caught before the last digit is looked at: 11 and 112 take `many`, while
    // 21 takes `one` and 22 takes `few`.
    if (lastTwo >= 11 && lastTwo <= 14)
        return noun.many;
    if (last == 1)
        return noun.one;
    return last >= 2 && last <= 4 ? noun.few : noun.many;
}

std::string agreeingAfterCount(std::int64_t count, const Noun& noun)
{
    return unbroken(agreeing(count, noun));
}

std::string counted(std::int64_t count, const Noun& noun)
{
    return fmt::format("{} {}", numlib::grouped(count), agreeingAfterCount(count, noun));
}

std::string countedDecimal(double count, const Noun& noun)
{
    const auto whole = static_cast<std::int64_t>(count);
    // A count without a fraction, such as 2.0, agrees as a whole number does. A fraction takes the
    // genitive singular in Russian whatever its digits, which is the form that `few` holds.
    if (static_cast<double>(whole) == count)
        return counted(whole, noun);
    return fmt::format("{} {}", numlib::decimalText(count), unbroken(noun.few));
}

std::string_view bySex(Sex sex, std::string_view man, std::string_view woman)
{
    return sex == Sex::woman ? woman : man;
}

std::string ordinal(std::int64_t number, Ordinal ending)
{
    // Indexed by the value of `ending`, so the order must match that of the enumerators in
    // `Ordinal`.
    constexpr std::string_view endings[] = {"е", "й", "я", "го", "му", "м", "м"};
    return fmt::format("{}-{}", number, endings[static_cast<int>(ending)]);
}

std::string place(std::int64_t number)
{
    return ordinal(number, Ordinal::neuter) + " место";
}

std::string placeOrUnranked(std::int64_t place)
{
    return place > 0 ? numlib::grouped(place) : std::string(unranked);
}

// Unlike the overload for numbers, this one leaves the text ungrouped and replaces only an empty
// one.
std::string placeOrUnranked(std::string_view place)
{
    return std::string(place.empty() ? unranked : place);
}

std::string bandOfPlaces(std::int64_t first, std::int64_t last)
{
    return fmt::format("{} {}", bandOfPlacesLead(first, last), numlib::spanned(first, last));
}

std::string_view bandOfPlacesLead(std::int64_t first, std::int64_t last)
{
    return first == last ? "Место" : "Места";
}

std::string place(std::string_view number)
{
    // At most nine digits, so `stoll` cannot overflow. "5" becomes "5-е место"; "10000+" is no
    // plain number and takes no ending, "место 10000+".
    const bool isNumber = !number.empty() && number.size() < 10 &&
                          std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? place(std::stoll(std::string(number))) : fmt::format("место {}", number);
}

std::string atPlace(std::int64_t number)
{
    return "на " + ordinal(number, Ordinal::prepositional) + " месте";
}

std::string times(std::string_view name, std::int64_t count)
{
    return fmt::format("{} ×{}", name, numlib::grouped(count));
}

std::string timesOrNothing(std::string_view name, std::int64_t count)
{
    return count == 0 ? "ничего" : times(name, count);
}

std::string withHeld(std::string_view needed, std::string_view held)
{
    return fmt::format("{} (у вас {})", needed, held);
}

std::string timesHeld(std::string_view name, std::int64_t count, std::int64_t held)
{
    return withHeld(times(name, count), numlib::grouped(held));
}

std::string leadingName(std::string_view lead)
{
    // Strips any mix of closing blanks and colons, so that a lead with or without its own colon
    // ends in exactly one. A lead with nothing else in it gives an empty text, and `listed` then
    // shows the item alone.
    while (!lead.empty() && (lead.back() == ' ' || lead.back() == ':'))
        lead.remove_suffix(1);
    return lead.empty() ? std::string() : fmt::format("{}: ", lead);
}

std::string listed(std::string_view lead, std::string_view what)
{
    return leadingName(lead) + std::string(what);
}

std::string timesListed(std::string_view lead, std::string_view name, std::int64_t count)
{
    return listed(lead, times(name, count));
}

std::string quoted(std::string_view name)
{
    std::string inner;
    for (std::size_t at = 0; at < name.size();) {
        // Guillemets inside the name become the inner pair, as the outer pair is added at the end:
        // Меч «Заря» turns into «Меч „Заря“». Each is several bytes long in UTF-8, hence the
        // comparison by prefix and the step by its size.
        if (name.substr(at).starts_with("«")) {
            inner += "„";
            at += std::string_view("«").size();
        } else if (name.substr(at).starts_with("»")) {
            inner += "“";
            at += std::string_view("»").size();
        } else
            inner += name[at++];
    }
    return fmt::format("«{}»", inner);
}

std::string ofLevel(std::int64_t level)
{
    return ordinal(level, Ordinal::genitive) + " уровня";
}

std::string withNote(std::string_view name, std::string_view note)
{
    return fmt::format("{} ({})", name, note);
}

std::string aroundName(std::string_view before, std::string_view name, std::string_view after)
{
    const bool closes = after.empty() || after.front() == ' ' || after.front() == ',' || after.front() == '.' ||
                        after.front() == '!' || after.front() == '?';
    // With no name, the blank that led to it would stand before a comma, a full stop or another
    // blank: "Привет " and "!" give "Привет!". Before other characters, such as an opening
    // bracket, the blank is kept.
    if (name.empty() && closes && before.ends_with(' '))
        before.remove_suffix(1);
    return fmt::format("{}{}{}", before, name, after);
}

} // namespace russian
