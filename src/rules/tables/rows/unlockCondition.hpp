// What the player must have reached for a feature to open.
#pragma once

#include "util/value.hpp"

/// A chapter must be passed; the others are reached.
enum class UnlockKind { office = 1, chapter, servants, adultHeirs, heirs, marriedHeir, wives };

struct UnlockCondition {
    UnlockKind cType{};
    int cNum = 0;

    static UnlockCondition from(const Value& row)
    {
        return {.cType = static_cast<UnlockKind>(row.at(1).int32()), .cNum = row.at(2).int32()};
    }
};
