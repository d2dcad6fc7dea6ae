#include "ui/randomNames.hpp"

#include "engine/platform/resources.hpp"
#include "util/random.hpp"

namespace gFunc {
namespace {

Value readNames()
{
    return resources().readData("content/names.json").value_or(Value());
}

std::string draw(const Value& table)
{
    return table.at(gRandom().between(1, table.size())).text();
}

/// Of the one list of men's and women's names.
std::string drawGiven(const Value& names)
{
    const Value& men = names["menNames"];
    const Value& women = names["womenNames"];
    const auto menCount = static_cast<std::int64_t>(men.size());
    const auto given = gRandom().between(1, menCount + static_cast<std::int64_t>(women.size()));
    return (given <= menCount ? men.at(given) : women.at(given - menCount)).text();
}

std::string drawName(const Value& names)
{
    // The given name is drawn first, so that a seed gives the names it always gave.
    const std::string given = drawGiven(names);
    return draw(names["surnames"]) + ' ' + given;
}

} // namespace

std::string getName()
{
    return drawName(readNames());
}

std::string getChildName()
{
    // An heir bears the family's name already.
    return drawGiven(readNames());
}

std::string getName1()
{
    const Value names = readNames();
    return draw(names["epithets"]) + drawName(names) + ' ' + std::to_string(gRandom().between(0, 1000));
}

} // namespace gFunc
