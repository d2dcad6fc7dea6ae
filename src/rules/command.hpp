// A command of the game's protocol as both sides name it: its code on the wire, the fields of its request and those of
// its answer. Each feature defines its own in rules/commands/, and a request is sent and registered by its definition.
#pragma once

#include "util/value.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

struct WireCommand {
    /// "091100", or a variant's own, as "040001_GC" or "020100_N".
    std::string_view code;
    /// The request's fields beside "cmd", by their names on the wire with one blank between; a field that a request
    /// may leave out ends with "?".
    std::string_view request;
    /// The fields that every answer but a refusal carries, in the same way.
    std::string_view answer;

    constexpr bool operator==(const WireCommand& other) const { return code == other.code; }
};

namespace commandFields {

/// A list of fields as a definition writes it, held as a value so that definitions can share it.
template <std::size_t size>
struct FieldList {
    std::array<char, size - 1> text{};

    constexpr FieldList(const char (&list)[size]) { std::copy_n(list, size - 1, text.begin()); }
    constexpr std::string_view view() const { return {text.data(), text.size()}; }
};

/// Lists of fields joined at compile time with one blank between, for a definition that writes only its own beside
/// those it shares: `.request = commandFields::joined<crossServerFields, "warType?">`.
template <FieldList... lists>
inline constexpr auto joinedText = [] {
    std::array<char, (lists.view().size() + ...) + sizeof...(lists) - 1> joined{};
    auto at = joined.begin();
    bool isFirst = true;
    for (const std::string_view list : {lists.view()...}) {
        if (!isFirst)
            *at++ = ' ';
        isFirst = false;
        at = std::ranges::copy(list, at).out;
    }
    return joined;
}();
template <FieldList... lists>
inline constexpr std::string_view joined{joinedText<lists...>.data(), joinedText<lists...>.size()};

/// What is wrong with the request of `command`: a field that it names and the request lacks, or, when `isWhole`, one
/// that the request carries and it does not name. Empty when nothing is wrong; else it names the command and the field.
std::string requestFault(const WireCommand& command, const Value& request, bool isWhole);
/// A field that the definition names and the answer lacks, in the same way.
std::string answerFault(const WireCommand& command, const Value& answer);

/// The request of `command` with `fields`, its own. A fault of theirs (`requestFault`, whole) is reported, and the
/// request goes as it is: the server refuses what it cannot read.
Value requestOf(const WireCommand& command, Value fields = Value::record());

} // namespace commandFields
