// The outfits of one servant or wife.
#pragma once

#include "util/value.hpp"

#include <map>

/// An outfit that has been obtained.
struct SkinRow {
    int skinID = 0;
    /// The outfit item that was last used for it.
    int skinIndex = 0;
    /// 0 while it is held for a time; 1 once it is owned for good, and one more for each upgrade.
    int level = 0;
    /// 0 for never.
    Seconds expiry = 0;

    static SkinRow from(const Value& row)
    {
        return {.skinID = row.at(1).int32(),
                .skinIndex = row.at(2).int32Or(0),
                .level = row.at(3).int32Or(0),
                .expiry = row.at(4).integerOr(0)};
    }

    bool isPermanent() const { return expiry == 0; }
    bool isInForce(Seconds now) const { return isPermanent() || expiry > now; }

    bool operator==(const SkinRow&) const = default;
};

struct Wardrobe {
    /// The outfit worn; 0 is the classic look.
    int skinID = 0;
    /// By outfit id. An outfit that has run out stays here.
    std::map<int, SkinRow> skins;

    void takeOffExpired(Seconds now)
    {
        const auto worn = skins.find(skinID);
        if (worn != skins.end() && !worn->second.isPermanent() && worn->second.expiry < now)
            skinID = 0;
    }

    bool operator==(const Wardrobe&) const = default;
};
