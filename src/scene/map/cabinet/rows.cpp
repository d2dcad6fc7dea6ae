/*
 * Turns the server's rows into the cabinet's types and supplies the captions of a task's
 * attribute. Fields are read by position, so each index here must agree with the answer's layout.
 * Task and servant IDs are resolved through the rule tables on the way, so the screens receive
 * whole rows and looks.
 */
#include "scene/map/cabinet/rows.hpp"

#include "data/serverData.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantRow.hpp"

#include <algorithm>

namespace cabinet {
namespace {

figures::servant::Look servantLookFrom(const Value& row)
{
    // Only what the tables know has pictures.
    const int servantID = serverData().table<ServantRow>().at(row.at(1).int32()).servantID;
    // A missing card and a card that the honour table does not know both end up as card 1.
    const int cardID = row.at(2).int32Or(1);
    return {servantID, row.at(3).int32Or(0), serverData().table<ServantHonorRow>().contains(cardID) ? cardID : 1};
}

} // namespace

EventState EventState::from(const Value& row)
{
    return {.task = serverData().table<CabinetRow>().at(row.at(1).int32()),
            .isDispatched = row.at(2).flagOr(),
            .people = row.at(3).int32(),
            .isAwardDue = row.at(5).flagOr()};
}

Phase TimeInfo::phaseAt(Seconds now) const
{
    // The index of the first end still ahead is the phase, so the ends must ascend and match the
    // order of `Phase`. With ends 100, 200, 300 and 400, time 99 gives `notBegun`, 100 already
    // gives `dispatch`, and from 400 on none is found, which gives index 4, `over`.
    return static_cast<Phase>(std::ranges::find_if(ends, [=](Seconds end) { return now < end; }) - ends.begin());
}

TimeInfo TimeInfo::from(const Value& row)
{
    return {{row.at(1).integer(), row.at(2).integer(), row.at(3).integer(), row.at(4).integer()}};
}

SeatRow SeatRow::from(const Value& row)
{
    return {.seatID = row.at(1).int32(), .userID = row.at(2).integer(), .name = row.at(3).text()};
}

std::optional<HonorInfo> HonorInfo::from(const Value& row)
{
    // An empty row means that nobody presides. Once there is a row, fields missing from it get
    // defaults instead.
    if (row.size() == 0)
        return {};
    return HonorInfo{.name = row.at(2).textOr("Игрок"),
                     .figureID = row.at(3).int32Or(defaultFigure),
                     .areaType = row.at(5).int32Or(0)};
}

RankRow RankRow::from(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .name = row.at(2).text(),
            .look = {.figureID = row.at(3).int32(), .officeLV = row.at(4).int32(), .honorID = row.at(5).int32Or(0)},
            .sum = row.at(6).integer(),
            .rank = row.at(7).int32(),
            .servants = row.at(8).map(servantLookFrom)};
}

std::string attributeOf(const CabinetRow& task)
{
    // Type 0 counts all attributes together and has no entry in `Attribute`; other types are cast
    // directly, so their numbers must match that enum.
    return std::string(task.eventType == 0 ? "Сумма характеристик"
                                           : attributeName(static_cast<Attribute>(task.eventType)));
}

std::string sumCaptionOf(const CabinetRow& task)
{
    // Indexed by `eventType`, so the order matters: type 2 gives "Сумма интеллекта: ". A type
    // above 4 makes `at` throw.
    constexpr std::array captions{
        "Сумма характеристик: ", "Сумма мощи: ", "Сумма интеллекта: ", "Сумма политики: ", "Сумма харизмы: "};
    return captions.at(task.eventType);
}

} // namespace cabinet
