// The reward panel of a timed event: the bands of its rankings with what each pays, the player's place, the ranking
// itself, a line that counts down through the event's phases, and the claim, once, after the results are settled.
// One panel for every event; what an event changes is in its `RewardPanelOptions`.
#pragma once

#include "engine/display/group.hpp"
#include "rules/award.hpp"
#include "rules/eventPhase.hpp"

#include <algorithm>

namespace eventKit {

/// One reward band: its places, and a list of awards for each of its rows (two when a band gives to two roles).
struct RewardBand {
    int minRank = 0;
    int maxRank = 0;
    std::vector<Awards> sections;
};

/// A place as the server sends it: a number, or anything else for none.
struct Place {
    std::optional<int> number;
    /// As shown.
    std::string text;

    static Place from(const Value& value);
};

enum class BoardClaim { unavailable, claimable, claimed };

/// The claim of a board from its flag and place: a numbered place within the last band's last place can claim.
BoardClaim boardClaim(bool isClaimed, const Place& place, const std::vector<RewardBand>& bands);

/// What a board shows of the player, from the event's award list.
struct BoardRecord {
    Place place;
    bool isClaimed = false;
    /// The event's own verdict, where its server sends one; otherwise the place decides.
    std::optional<BoardClaim> claim;
};

/// One line of a ranking, in the columns that the board names.
struct RankingLine {
    std::vector<std::string> cells;
    /// Of its texts, in place of that of its place.
    std::optional<Color> color;
    /// Such as opening the card of the line's player.
    Callback<> onTap;
};
/// A line of the player's own below the ranking: "Рейтинг: 5".
struct OwnLine {
    std::string heading;
    /// "нет" when empty.
    std::string value;
    bool isGreen = false;
    /// By default "own" and its place from 1.
    std::string name;
};
struct Ranking {
    /// In place order.
    std::vector<RankingLine> lines;
    std::vector<OwnLine> own;
    /// The board's place as the ranking has it, for events whose award list may lag behind.
    std::optional<Place> place;
};

/// The heads of a squad ranking, after "Рейтинг", and of a personal one.
inline const std::vector<std::string> squadRankingColumns{"Название", "Номер главы отряда", "Результаты"};
inline const std::vector<std::string> personalRankingColumns{"Игрок", "Мои результаты"};
/// What stands in place of a squad ranking while squads still form.
inline constexpr std::string_view squadsFormingNotice = "Пока формируются отряды, рейтинга нет. Вступите в отряд!";

/// The pictures over a squad band's two sections: the captain's row, then the other members'.
inline const std::vector<std::string> squadSectionImages{"assets/eventKit/captain.png", "assets/eventKit/member.png"};

struct RewardBoard {
    /// The tab's caption; unused with one board.
    std::string tab;
    /// The line before the place.
    std::string placeLabel = "Моё место в рейтинге: ";
    /// The caption of the button that opens the ranking.
    std::string rankingButton;
    /// After "Рейтинг".
    std::vector<std::string> rankingColumns;
    /// The pictures over the sections of a band, one for each.
    std::vector<std::string> sectionImages;
    std::vector<RewardBand> bands;
    /// The event's own requests. A completion runs only on success; the claim's once the awards are applied.
    Callback<Callback<const Ranking&>> reqRanking;
    Callback<Callback<const Awards&>> reqClaim;
    /// A board without a claim lists what its bands pay and nothing more, such as the kills of an event's enemies.
    bool hasClaim = true;
    /// Pictures that head the bands in place of their places, one for each.
    std::vector<std::string> bandTitles;
    /// For a player who takes no part: the text in place of the place, and the notice in place of the claim.
    std::optional<std::string> absentPlace;
    std::optional<std::string> absentNotice;
};

struct RewardPanelOptions {
    std::string title = "Рейтинговые награды";
    std::vector<RewardBoard> boards;
    /// The event's award list: a record for each board, in their order.
    Callback<Callback<const std::vector<BoardRecord>&>> reqRecords;
    ActiveTimeDetail schedule;
    /// The event's own, for whether a reward still waits.
    eventPhase::PhaseOptions phases;
    /// Asked when the ranking opens; a text shows in its place, such as while squads still form.
    std::function<std::optional<std::string>()> rankingNotice;
    /// The dots mark the claim button with one board, and the tabs with several.
    bool dotsOnTabs = false;
    /// A band from the first, second or third place wears that place's medal, whatever its last place.
    bool medalsByMinRank = false;
    /// Once the panel has closed, with whether a reward still waits to be claimed.
    Callback<bool> onClosed;
};

/// Fetches the boards' records and opens the panel "rewardPanel" on the answers.
void openRewardPanel(RewardPanelOptions options);

/// Bands given as consecutive rows of one table, `rowsPerBand` each, the row of `positionId` 1 first.
template <class Row>
std::vector<RewardBand> bandsOf(const std::vector<Row>& rows, std::size_t rowsPerBand)
{
    std::vector<RewardBand> bands;
    for (std::size_t first = 0; first + rowsPerBand <= rows.size(); first += rowsPerBand) {
        RewardBand band{.minRank = rows[first].minRank, .maxRank = rows[first].maxRank};
        std::vector<const Row*> members;
        for (std::size_t at = first; at < first + rowsPerBand; ++at)
            members.push_back(&rows[at]);
        std::ranges::stable_partition(members, [](const Row* row) { return row->positionId == 1; });
        for (const Row* row : members)
            band.sections.push_back(row->rewardFormat);
        bands.push_back(std::move(band));
    }
    return bands;
}

/// Whether a reward waits: the event is over and settled, and a board can claim.
bool isRewardWaiting(const ActiveTimeDetail& schedule, Seconds now, BoardClaim claim,
                     const eventPhase::PhaseOptions& phases);

} // namespace eventKit
