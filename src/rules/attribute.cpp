/*
 * Reads attributes out of a row and gives their display names.
 */
#include "rules/attribute.hpp"

Attributes attributesFrom(const Value& row, int firstPosition)
{
    Attributes attributes;
    int position = firstPosition;
    // Fills in enum order: from position 1, elements 1 to 4 become force, brains, political and
    // charm.
    for (Amount& value : attributes.values)
        value = row.at(position++).integer();
    return attributes;
}

std::string_view attributeName(Attribute attribute)
{
    switch (attribute) {
    case Attribute::force: return "Мощь";
    case Attribute::brains: return "Интеллект";
    case Attribute::political: return "Политика";
    case Attribute::charm: return "Харизма";
    }
    return {};
}
