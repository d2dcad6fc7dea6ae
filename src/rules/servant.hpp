// A servant's own state. What follows from it and the tables is in servantRules.hpp.
#pragma once

#include "rules/wardrobe.hpp"

#include <vector>

struct Book {
    int bookID = 0;
    /// With the levels that outfits added, without the academy's.
    int bookLV = 1;

    /// [book id, level]
    static Book from(const Value& pair);
    bool operator==(const Book&) const = default;
};

struct Halo {
    int haloID = 0;
    int haloLV = 0;

    /// [halo id, level]
    static Halo from(const Value& pair);
    bool operator==(const Halo&) const = default;
};

namespace ServantSkill {
constexpr int critRatio = 1;
constexpr int critAdd = 2;
} // namespace ServantSkill

struct Servant : Wardrobe {
    int servantID = 0;
    int lv = 1;
    /// Coins already paid towards the next level.
    Amount exp = 0;
    /// The servant's title.
    int honorID = 1;
    Amount bookExp = 0;
    Amount skillExp = 0;
    std::vector<Book> books;
    /// Levels by skill id.
    std::map<int, int> skills;
    std::vector<Halo> halos;
    /// The attribute fruits eaten, by item id.
    std::map<int, Amount> props;

    /// Takes the levels of a list of [skill id, level].
    void initSkills(const Value& pairs);

    // Null when the servant has none.
    Book* findBook(int bookID);
    const Book* findBook(int bookID) const;
    Halo* findHalo(int haloID);
    const Halo* findHalo(int haloID) const;

    Amount getSoldier() const { return Amount{lv} * 5000; }

    bool operator==(const Servant&) const = default;
};
