// The four attributes of servants, heirs and the player.
#pragma once

#include "util/value.hpp"

#include <array>
#include <string_view>

/// Numbered as on the wire and in the tables (`specialtyID`).
enum class Attribute { force = 1, brains, political, charm };

inline constexpr std::array allAttributes{Attribute::force, Attribute::brains, Attribute::political, Attribute::charm};

/// One number for each attribute.
template <class Number>
struct PerAttribute {
    std::array<Number, allAttributes.size()> values{};

    Number& operator[](Attribute attribute) { return values.at(static_cast<std::size_t>(attribute) - 1); }
    Number operator[](Attribute attribute) const { return values.at(static_cast<std::size_t>(attribute) - 1); }
    Number total() const { return values[0] + values[1] + values[2] + values[3]; }

    PerAttribute& operator+=(const PerAttribute& other)
    {
        for (const Attribute attribute : allAttributes)
            (*this)[attribute] += other[attribute];
        return *this;
    }
    bool operator==(const PerAttribute&) const = default;
};

using Attributes = PerAttribute<Amount>;

/// The four elements of `row` from `firstPosition` on.
Attributes attributesFrom(const Value& row, int firstPosition = 1);

/// "Мощь", "Интеллект", "Политика" or "Харизма"; empty for any other number.
std::string_view attributeName(Attribute attribute);
