/*
 * Builds an heir from the positional rows of the server's answers, and adds up what it brings to
 * the player. A full row fills the heir's own fields first, then its marriage state, which either
 * describes an open proposal or carries the spouse's row. Family rows can also be taken alone,
 * through the same function. Heir and spouse rows place the same facts at different positions, so
 * each has its own reader.
 */
#include "rules/heir.hpp"

namespace {

Sex sexFrom(const Value& value)
{
    // Any value other than boy's 1, an absent one included, gives a girl.
    return value.int32Or(0) == static_cast<int>(Sex::boy) ? Sex::boy : Sex::girl;
}

Spouse spouseFrom(const Value& row)
{
    return {{.childID = row.at(1).int32(),
             .nickName = row.at(2).textOr(),
             .sex = sexFrom(row.at(13)),
             .imageID = row.at(10).int32Or(0),
             .identityID = row.at(3).int32Or(0),
             .lv = row.at(11).int32Or(0),
             .isAdult = row.at(12).flagOr(),
             .attributes = attributesFrom(row, 4)},
            row.at(8).integerOr(0),
            row.at(14).integerOr(0)};
}

void takeMarriageState(Heir& heir, const Value& state)
{
    heir.status = static_cast<MarriageState>(state.at(1).int32Or(0));
    // One cell with two meanings: for a proposal its time, then the addressee's id and name; for a
    // marriage the whole family row. In the other states it is not read, and the proposal and
    // family fields keep their earlier values.
    const Value& details = state.at(2);
    if (heir.status == MarriageState::proposedToAll || heir.status == MarriageState::proposedToOne)
        heir.requestTime = details.at(1).integerOr(0);
    if (heir.status == MarriageState::proposedToOne) {
        heir.requestUserID = details.at(2).integerOr(0);
        heir.requestName = details.at(3).textOr();
    }
    if (heir.getIsMarriage())
        heir.initFamily(details);
}

} // namespace

Heir Heir::from(const Value& childRow)
{
    Heir heir;
    heir.initData(childRow);
    return heir;
}

void Heir::initData(const Value& childRow)
{
    // All reading goes into a copy, which replaces the heir only at the end, so a read that throws
    // halfway leaves the heir as it was. Starting from the present heir keeps the fields the row
    // does not mention.
    Heir next = *this;
    static_cast<Child&>(next) = {.childID = childRow.at(1).int32(),
                                 .nickName = childRow.at(2).textOr(),
                                 .sex = sexFrom(childRow.at(4)),
                                 .imageID = childRow.at(3).int32Or(0),
                                 .identityID = childRow.at(14).int32Or(0),
                                 .lv = childRow.at(7).int32(),
                                 .isAdult = childRow.at(17).flagOr(),
                                 .mommy = childRow.at(5).int32(),
                                 .attributes = attributesFrom(childRow, 9)};
    next.talentLV = childRow.at(6).int32();
    next.exp = childRow.at(8).integer();
    next.trainTimes = childRow.at(15).int32Or(0);
    next.trainTime = childRow.at(16).integerOr(0);
    next.requestID = childRow.at(19).integerOr(0);
    next.isVisit = childRow.at(21).flagOr();
    takeMarriageState(next, childRow.at(20));
    *this = std::move(next);
}

void Heir::initFamily(const Value& familyRow)
{
    // An empty row clears the spouse but leaves requestName alone.
    if (familyRow.items().empty()) {
        family = {};
        return;
    }
    family = spouseFrom(familyRow);
    // The in-law's name is no part of Spouse; it takes the place of the name kept from the
    // proposal.
    requestName = familyRow.at(9).textOr();
}

Attributes Heir::contribution() const
{
    Attributes sum = attributes;
    // A spouse can remain stored from an earlier row, so the state decides whether it counts, not
    // the family field.
    if (getIsMarriage())
        sum += family.attributes;
    return sum;
}

std::string_view getIdentityName(int identityID)
{
    // The degrees of the exams, by their own titles, the same for a son and a daughter; the three highest are the first
    // three of the palace exam: third, second and first.
    constexpr std::array names{"Туншэн", "Сюцай", "Цзюйжэнь", "Цзиньши", "Таньхуа", "Банъянь", "Чжуанъюань"};
    // Degrees count from 1: 1 gives the first title and 7 the last, while 0 and 8 give an empty
    // text.
    return identityID >= 1 && identityID <= std::ssize(names) ? names[identityID - 1] : "";
}
