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

std::string drawName(const Value& names, russian::Sex sex)
{
    return draw(names["surnames"]) + ' ' + draw(names[sex == russian::Sex::woman ? "womenNames" : "menNames"]);
}

} // namespace

std::string getName(russian::Sex sex)
{
    return drawName(readNames(), sex);
}

std::string getChildName(russian::Sex sex)
{
    return getName(sex);
}

std::string getName1(russian::Sex sex)
{
    const Value names = readNames();
    return draw(names["epithets"]) + drawName(names, sex) + ' ' + std::to_string(gRandom().between(0, 1000));
}

} // namespace gFunc
