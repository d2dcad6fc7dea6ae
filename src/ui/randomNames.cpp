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

std::string drawInitials(const Value& names)
{
    const std::string first = draw(names["firstInitials"]);
    return first + ". " + draw(names["secondInitials"]) + ".";
}

} // namespace

std::string getName()
{
    const Value names = readNames();
    const std::string firstName = draw(names["firstNames"]);
    return firstName + drawInitials(names);
}

std::string getChildName()
{
    return draw(readNames()["firstNames"]);
}

std::string getName1()
{
    const Value names = readNames();
    std::string name = draw(names["epithets"]);
    name += draw(names["firstNames"]);
    for (auto count = gRandom().between(1, 2); count > 0; --count) {
        // A second set of initials stands apart from the number that closes the first.
        if (name.back() != ' ')
            name += ' ';
        name += drawInitials(names);
        name += std::to_string(gRandom().between(0, 100));
    }
    return name;
}

} // namespace gFunc
