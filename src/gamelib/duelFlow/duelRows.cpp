/*
 * Turns the positional rows of the server's answers into typed structs, so that code using them
 * need not know the positions. The `from` functions read their fields by number; the `Or` readers
 * supply a fallback where a value is absent, while plain `int32`, `integer` and `number` name none
 * here. Notices and visits share one check of the fight type. A servant's books are the exception
 * to the fixed layout, since their form is recognised from the items themselves.
 */
#include "gamelib/duelFlow/duelRows.hpp"

#include "rules/bookRules.hpp"

#include <algorithm>

namespace duelFlow {
namespace {

FightType fightTypeOf(const Value& value)
{
    // Only 1 to 5 name a kind of dispatch. A 6, a negative number or a missing value becomes
    // `none`, so no cast yields a value outside the enum.
    const int type = value.int32Or(0);
    return type >= 1 && type <= static_cast<int>(FightType::chase) ? static_cast<FightType>(type) : FightType::none;
}

} // namespace

NoticeRow NoticeRow::from(const Value& row)
{
    // Position 4 is not read. Any nonzero value at 8 counts as a rout here, whereas `DefendRow`
    // accepts only 1.
    return {.userID = row.at(1).integerOr(0),
            .nickName = row.at(2).textOr(),
            .servantID = row.at(3).int32Or(0),
            .opponent = row.at(5).textOr(),
            .beaten = row.at(6).int32Or(0),
            .time = row.at(7).textOr(),
            .isRout = row.at(8).int32Or(0) != 0,
            .honorID = row.at(9).int32Or(0),
            .killStreak = row.at(10).int32Or(0),
            .fightType = fightTypeOf(row.at(11)),
            .areaType = row.at(12).int32Or(0)};
}

std::vector<NoticeRow> noticesFrom(const Value& rows)
{
    return rows.isList() ? rows.map(NoticeRow::from) : std::vector<NoticeRow>();
}

RivalSlot RivalSlot::from(const Value& row)
{
    return {.servantID = row.at(1).int32(), .lv = row.at(2).int32Or(0), .honorID = row.at(3).int32Or(1)};
}

Amount SentBooks::total(const TableSet& tables) const
{
    // A sent total wins over the books. The argument of `value_or` is evaluated in both cases, so
    // `tables` must be usable even when the total was sent.
    return attributeTotal.value_or(getBookAttrs(tables, books).total());
}

SentBooks SentBooks::from(const Value& list)
{
    if (!list.isList())
        return {};
    const auto items = list.items();
    // An empty list passes this test too and gives no books and no sent total. A single item that
    // is not a list sends the whole answer to the sum below.
    if (std::ranges::all_of(items, &Value::isList))
        return {.books = list.map(Book::from)};
    // The items 120 and 80 give an `attributeTotal` of 200 and leave `books` empty.
    Amount total = 0;
    for (const Value& number : items)
        total += number.integer();
    return {.attributeTotal = total};
}

EnemyServant EnemyServant::from(const Value& row)
{
    // The critical values are nested: position 2 is itself a list, with the addition first and the
    // ratio second.
    const Value& crit = row.at(2);
    return {.hp = row.at(1).integer(),
            .critAdd = crit.at(1).number(),
            .critRatio = crit.at(2).number(),
            .books = SentBooks::from(row.at(3))};
}

FightResult FightResult::from(const Value& row)
{
    return {.bookExp = row.at(1).integerOr(0), .score = row.at(2).integerOr(0), .stars = row.at(3).integerOr(0)};
}

BuffOffer BuffOffer::from(const Value& row)
{
    return {.buffType = row.at(1).int32(), .percent = row.at(2).numberOr(0)};
}

RivalOutfit RivalOutfit::from(const Value& row)
{
    return {.servantID = row.at(1).int32(), .skinID = row.at(2).int32Or(0), .expiry = row.at(3).integerOr(0)};
}

DefendRow DefendRow::from(const Value& row, bool isCross)
{
    // A row between servers has the area at 10 and so moves the user to 11; otherwise the user is
    // at 10 and the area stays 0. A wrong `isCross` would therefore read an area as a user.
    return {.name = row.at(1).textOr(),
            .servantID = row.at(3).int32Or(0),
            .beaten = row.at(4).int32Or(0),
            .time = row.at(5).integerOr(0),
            .scoreChange = row.at(6).integerOr(0),
            .fightType = fightTypeOf(row.at(7)),
            .isRout = row.at(8).int32Or(0) == 1,
            .killStreak = row.at(9).int32Or(0),
            .userID = row.at(isCross ? 11 : 10).integerOr(0),
            .areaType = isCross ? row.at(10).int32Or(0) : 0,
            .memberID = row.at(12).integerOr(0)};
}

EnemyRow EnemyRow::from(const Value& row)
{
    // The score comes from position 3 but is set late, because designated initialisers must follow
    // the order of the struct's members.
    return {.userID = row.at(1).integer(),
            .name = row.at(2).textOr(),
            .officeLV = row.at(4).int32Or(0),
            .influence = row.at(5).integerOr(0),
            .time = row.at(6).integerOr(0),
            .areaType = row.at(7).int32Or(0),
            .score = row.at(3).integerOr(0),
            .allianceID = row.at(8).int32Or(0)};
}

ChaseTarget ChaseTarget::from(const Value& row)
{
    return {.name = row.at(1).textOr(),
            .honorID = row.at(2).int32Or(0),
            .headID = row.at(3).int32Or(1),
            .officeLV = row.at(4).int32Or(1),
            .influence = row.at(5).integerOr(0),
            .servantCount = row.at(6).int32Or(0),
            .score = row.at(7).integerOr(0),
            .rank = row.at(8).int32Or(0),
            .areaType = row.at(9).int32Or(0)};
}

std::optional<KillStreak> KillStreak::from(const Value& row)
{
    // This test separates "no streak" from a streak whose fields are merely missing, which would
    // get the fallbacks below.
    if (!row.isList() || row.size() == 0)
        return std::nullopt;
    return KillStreak{.length = row.at(1).int32Or(0),
                      .name = row.at(2).textOr(),
                      .second = row.at(3).textOr(),
                      .areaType = row.at(4).int32Or(0),
                      .secondAreaType = row.at(5).int32Or(0)};
}

LastChallenge LastChallenge::from(const Value& row)
{
    return {.userID = row.at(1).integerOr(0), .name = row.at(2).textOr(), .areaType = row.at(3).int32Or(0)};
}

TribunalRankRow TribunalRankRow::from(const Value& row)
{
    return {.nickName = row.at(1).textOr(),
            .officeLV = row.at(2).int32Or(1),
            .score = row.at(3).integerOr(0),
            .honorID = row.at(5).int32Or(0)};
}

} // namespace duelFlow
