/*
 * Checks requests and answers against the field lists of their command's definition. fieldsOf
 * splits a list into names, lackedField looks for the first required one that is absent, and
 * requestFault adds the search for unnamed fields. requestOf runs the whole check before it adds
 * the command's code.
 */
#include "rules/command.hpp"

#include "util/diagnostics.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace commandFields {
namespace {

// The name is a view into the definition's text, so that text must outlive it.
struct Field {
    std::string_view name;
    bool isOptional = false;
};

// "teamID userID?" gives a required teamID and an optional userID. Empty words from doubled blanks
// are skipped.
std::vector<Field> fieldsOf(std::string_view list)
{
    std::vector<Field> fields;
    while (!list.empty()) {
        const auto end = std::min(list.find(' '), list.size());
        if (const std::string_view word = list.substr(0, end); !word.empty())
            fields.push_back(word.ends_with('?') ? Field{word.substr(0, word.size() - 1), true} : Field{word});
        // The last word has no blank after it, and removing more than the list holds would be
        // undefined.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return fields;
}

std::string lackedField(const WireCommand& command, std::string_view list, const Value& message, std::string_view what)
{
    for (const Field& field : fieldsOf(list))
        if (!field.isOptional && message[field.name].isAbsent())
            return fmt::format("the {} of {} lacks its field {}", what, command.code, field.name);
    return {};
}

} // namespace

std::string requestFault(const WireCommand& command, const Value& request, bool isWhole)
{
    if (std::string fault = lackedField(command, command.request, request, "request"); !fault.empty())
        return fault;
    if (!isWhole || !request.isRecord())
        return {};
    const std::vector<Field> named = fieldsOf(command.request);
    // "cmd" is let through because no definition lists it, though a request on the wire carries
    // it.
    for (const auto& [name, value] : request.fields())
        if (name != "cmd" && std::ranges::find(named, std::string_view(name), &Field::name) == named.end())
            return fmt::format("the request of {} carries {}, which its definition does not name", command.code, name);
    return {};
}

std::string answerFault(const WireCommand& command, const Value& answer)
{
    return lackedField(command, command.answer, answer, "answer");
}

Value requestOf(const WireCommand& command, Value fields)
{
    if (std::string fault = requestFault(command, fields, true); !fault.empty())
        reportFailure(fault);
    fields.set("cmd", command.code);
    return fields;
}

} // namespace commandFields
