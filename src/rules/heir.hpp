// An heir, and the spouse that it gains by marrying another player's heir.
#pragma once

#include "rules/attribute.hpp"

#include <optional>
#include <string>

enum class Sex { boy = 1, girl = 2 };

enum class MarriageState {
    free = 0,
    proposedToAll = 1,
    proposedToOne = 2,
    refused = 3,
    timedOut = 4,
    married = 5,
    /// Married, and announced by the marriage screens.
    announced = 6,
};

/// What an heir and a spouse have in common; enough to draw either.
struct Child {
    int childID = 0;
    /// Empty until the player gives one.
    std::string nickName;
    Sex sex = Sex::girl;
    /// The picture while under age.
    int imageID = 0;
    /// The degree taken at coming of age.
    int identityID = 0;
    int lv = 0;
    bool isAdult = false;
    /// The mother's wife id.
    int mommy = 0;
    Attributes attributes;

    Amount getTotalAttr() const { return attributes.total(); }
    bool operator==(const Child&) const = default;
};

struct Spouse : Child {
    Seconds marriageTime = 0;
    /// The in-law's user id.
    std::int64_t requestNameID = 0;

    bool operator==(const Spouse&) const = default;
};

struct Heir : Child {
    int talentLV = 0;
    Amount exp = 0;
    /// Vitality, and the moment from which its next point is counted.
    int trainTimes = 0;
    Seconds trainTime = 0;
    /// Away on a visit to the in-laws.
    bool isVisit = false;

    MarriageState status = MarriageState::free;
    // The open proposal.
    std::int64_t requestID = 0;
    std::int64_t requestUserID = 0;
    Seconds requestTime = 0;
    /// The player addressed by the proposal; after the marriage, the in-law.
    std::string requestName;
    Spouse family;

    /// The full row of the heir, wife and marriage answers.
    static Heir from(const Value& childRow);
    /// Takes such a row, keeping what its marriage state does not tell. A malformed row changes nothing.
    void initData(const Value& childRow);
    /// Replaces the spouse; an empty row leaves nobody.
    void initFamily(const Value& familyRow);

    int getMaxLV() const { return talentLV * 10; }
    /// Whether training can do it any good, vitality aside.
    bool isTrainable() const { return !isAdult && !nickName.empty() && lv < getMaxLV(); }
    /// Whether it has reached its talent's last level and may take the exam that makes it an adult.
    bool isReadyForExam() const { return !isAdult && lv >= getMaxLV(); }
    bool awaitsAnswer() const
    {
        return status == MarriageState::proposedToAll || status == MarriageState::proposedToOne;
    }
    /// Its own proposal is open, or has failed and is yet to be withdrawn.
    bool isPending() const
    {
        return awaitsAnswer() || status == MarriageState::refused || status == MarriageState::timedOut;
    }
    bool getIsMarriage() const { return status == MarriageState::married || status == MarriageState::announced; }
    /// What the heir adds to the player's attributes: its own, and its spouse's.
    Attributes contribution() const;

    bool operator==(const Heir&) const = default;
};

/// Empty for an unknown degree.
std::string_view getIdentityName(int identityID);
