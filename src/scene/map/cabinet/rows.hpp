// The rows of the cabinet's answers.
#pragma once

#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "rules/tables/rows/cabinetRow.hpp"

namespace cabinet {

struct EventState {
    CabinetRow task;
    /// Whether the player holds a seat.
    bool isDispatched = false;
    int people = 0;
    bool isAwardDue = false;

    static EventState from(const Value& row);
};

enum class Phase { notBegun, dispatch, settlement, awards, over };

/// The same for all tasks.
struct TimeInfo {
    /// When each phase but the last ends.
    std::array<Seconds, 4> ends{};

    Phase phaseAt(Seconds now) const;
    Seconds endOf(Phase phase) const { return ends.at(static_cast<std::size_t>(phase)); }

    static TimeInfo from(const Value& row);
};

struct SeatRow {
    int seatID = 0;
    std::int64_t userID = 0;
    std::string name;

    static SeatRow from(const Value& row);
};

/// The player who presides over a task.
struct HonorInfo {
    static constexpr int defaultFigure = 10249;

    std::string name;
    int figureID = defaultFigure;
    int areaType = 0;

    /// Nothing when nobody does.
    static std::optional<HonorInfo> from(const Value& row);
};

struct RankRow {
    std::int64_t userID = 0;
    std::string name;
    figures::PlayerLook look;
    Amount sum = 0;
    int rank = 0;
    std::vector<figures::servant::Look> servants;

    static RankRow from(const Value& row);
};

/// The caption of a task's attribute, and that of its sum in the ranking.
std::string attributeOf(const CabinetRow& task);
std::string sumCaptionOf(const CabinetRow& task);

} // namespace cabinet
