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

std::string drawName(const Value& names)
{
    const Value& men = names["menNames"];
    const Value& women = names["womenNames"];
    const auto menCount = static_cast<std::int64_t>(men.size());
    const auto given = gRandom().between(1, menCount + static_cast<std::int64_t>(women.size()));
    const Value& name = given <= menCount ? men.at(given) : women.at(given - menCount);
    return draw(names["surnames"]) + ' ' + name.text();
}

} // namespace

std::string getName()
{
    return drawName(readNames());
}

std::string getChildName()
{
    return getName();
}

std::string getName1()
{
    const Value names = readNames();
    return draw(names["epithets"]) + drawName(names) + ' ' + std::to_string(gRandom().between(0, 1000));
}

} // namespace gFunc
