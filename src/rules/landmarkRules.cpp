/*
 * Turns a landmark's attribute code into a servant's value and a label; both use the same range
 * test, so number and words agree for any code.
 */
#include "rules/landmarkRules.hpp"

namespace landmarkRules {
namespace {

bool isAttribute(int prope)
{
    return prope >= static_cast<int>(Attribute::force) && prope <= static_cast<int>(Attribute::charm);
}

} // namespace

Amount builderValue(const Attributes& attributes, int prope)
{
    return isAttribute(prope) ? attributes[static_cast<Attribute>(prope)] : attributes.total();
}

std::string_view indexChangePrope(int prope)
{
    return isAttribute(prope) ? attributeName(static_cast<Attribute>(prope)) : "Общие";
}

} // namespace landmarkRules
