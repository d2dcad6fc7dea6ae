/*
 * Fetches the rankings, turns the answers into typed rows and keeps them for the popups. Each
 * request stores its result before it calls onComplete, so a callback can read the new state at
 * once. The worships draw their target from the stored rows, so the ranking must have been fetched
 * before. Their answers set the worshipped flag and enter the gain in the user model before the
 * caller is told.
 */
#include "scene/map/rankings/rankViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/userModel.hpp"
#include "rules/commands/rankings.hpp"
#include "rules/servantVisibility.hpp"
#include "rules/tables/rows/rankRow.hpp"
#include "util/random.hpp"

namespace rankings {
namespace {

constexpr std::string_view noLocalTarget = "Поклониться нельзя";
constexpr std::string_view noCrossTarget = "Некому поклониться";

// Draws a row with equal chances, or gives null for an empty list. Both ends of between count, so
// three rows give an index from 0 to 2. The pointer leads into the given vector and ends with it.
template <class Row>
const Row* drawn(const std::vector<Row>& rows)
{
    return rows.empty() ? nullptr : &rows[static_cast<std::size_t>(gRandom().between(0, std::ssize(rows) - 1))];
}

} // namespace

LocalRankRow LocalRankRow::from(const Value& row)
{
    // This position holds a number in some lists and a text in another, so it is read both ways
    // and the row keeps both readings.
    const Value& ranked = row.at(3);
    return {.name = row.at(1).text(),
            .officeLV = row.at(2).int32Or(0),
            .value = ranked.integerOr(0),
            .stage = ranked.textOr(),
            .userID = row.at(4).integer(),
            .honorID = row.at(5).int32Or(0)};
}

CrossInfluenceRow CrossInfluenceRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32(),
            .name = row.at(2).text(),
            .influence = row.at(4).integerOr(0),
            .userID = row.at(5).integer()};
}

CrossAllianceRow CrossAllianceRow::from(const Value& row)
{
    // A missing area or id becomes 0, and reqCrossWorship refuses a target that has either.
    return {.areaType = row.at(1).int32Or(0),
            .name = row.at(2).text(),
            .influence = row.at(3).integerOr(0),
            .lv = row.at(4).int32Or(1),
            .id = row.at(5).integerOr(0),
            .leader = row.at(7).textOr(),
            .memberCount = row.at(8).int32Or(0)};
}

ServantRankRow ServantRankRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0),
            .owner = row.at(2).text(),
            .total = row.at(4).integerOr(0),
            .userID = row.at(5).integerOr(0),
            .servantID = row.at(7).int32(),
            .skinID = row.at(8).int32Or(0)};
}

void RankViewModel::reqLocalRank(Callback<> onComplete)
{
    call(rankings::enterLocal, {}, [=, this](const Value& answer) {
        std::array<LocalRanking, 3> fetched;
        // The order must follow LocalRank, whose numbers start at 1. With i = 1 the rows come from
        // "point", the place and the flag from position 2, and LocalRank::campaign finds them at
        // index 1.
        const char* lists[] = {"influence", "point", "favor"};
        for (std::size_t i = 0; i < fetched.size(); ++i) {
            const int position = static_cast<int>(i) + 1;
            fetched[i] = {.rows = answer[lists[i]].map(LocalRankRow::from),
                          .ownPlace = answer["rank"].at(position).int32Or(0),
                          .isWorshipped = answer["worship"].at(position).int32Or(0) == 1};
        }
        // The three lists are replaced together, after all of them have been read.
        locals = std::move(fetched);
        onComplete();
    });
}

void RankViewModel::reqCrossRank(Callback<> onComplete)
{
    call(rankings::enterCross, {}, [=, this](const Value& answer) {
        CrossRanking fetched{.fluence = answer["fluence"].map(CrossInfluenceRow::from),
                             .alliance = answer["alliance"].map(CrossAllianceRow::from),
                             .servant = answer["servant"].map(ServantRankRow::from)};
        // The flags lie by CrossRank less 4, so position 1 of the answer belongs to influence and
        // lands at index 0.
        for (std::size_t i = 0; i < fetched.worship.size(); ++i)
            fetched.worship[i] = answer["worship"].at(static_cast<int>(i) + 1).int32Or(0) == 1;
        // An empty entry means that the player has no place, so its size is tested before its
        // fields are read and the optional stays empty.
        if (const Value& own = answer["info"].at(1); own.size() > 0)
            fetched.ownPlace = own.at(1).int32();
        if (const Value& own = answer["info"].at(2); own.size() > 0)
            fetched.ownAlliance = {own.at(1).text(), own.at(2).int32()};
        // Key 0 stands for all servants. The copy has to be taken before the next line moves the
        // rows away.
        servantTotal[0] = fetched.servant;
        crossRank = std::move(fetched);
        onComplete();
    });
}

void RankViewModel::showServantRank(int servantID, Callback<> onComplete)
{
    // For a cached ranking onComplete runs before this method returns, otherwise after the answer.
    // Either way crossRank.servant is replaced, and with it the rows that getMyServantRank
    // searches and reqCrossWorship draws from.
    if (const auto cached = servantTotal.find(servantID); cached != servantTotal.end()) {
        crossRank.servant = cached->second;
        return onComplete();
    }
    call(rankings::servantRank, {{"servantID", servantID}}, [=, this](const Value& answer) {
        auto rows = answer["servant"].map(ServantRankRow::from);
        servantTotal[servantID] = rows;
        crossRank.servant = std::move(rows);
        onComplete();
    });
}

// The pointer leads into the stored rows and holds only until the next reqLocalRank answer
// replaces them. It is null for an empty list or when worshipTarget finds nobody.
const LocalRankRow* RankViewModel::getWorship(LocalRank rank) const
{
    const LocalRanking& ranking = local(rank);
    const auto& rows = ranking.rows;
    if (rows.empty())
        return nullptr;
    const auto count = static_cast<int>(rows.size());
    const auto target = worshipTarget(count, ranking.ownPlace, static_cast<int>(gRandom().between(1, count)));
    return target ? &rows[static_cast<std::size_t>(*target - 1)] : nullptr;
}

// Places count from 1, and an ownPlace of 0 never equals the drawn one. With 5 rows and the player
// at 3, a drawn 3 becomes 4; with the player at 5, a drawn 5 becomes 4, as there is no row after
// the last. A single row that is the player's own gives nothing.
std::optional<int> worshipTarget(int count, int ownPlace, int drawn)
{
    if (count <= 0 || (count == 1 && ownPlace == 1))
        return {};
    if (drawn != ownPlace)
        return drawn;
    return ownPlace < count ? ownPlace + 1 : ownPlace - 1;
}

void RankViewModel::reqWorship(LocalRank rank, Callback<const WorshipResult&> onComplete)
{
    const LocalRankRow* found = getWorship(rank);
    if (!found) {
        gUI::toast(noLocalTarget);
        return;
    }
    // Copied, because a new ranking may replace the rows before the answer comes.
    const LocalRankRow target = *found;
    call(rankings::worshipLocal, {{"rankType", static_cast<int>(rank)}, {"userID", target.userID}},
         [=, this](const Value& answer) {
             const Value& info = answer["info"];
             const int level = info.at(1).int32();
             const auto* row = serverData().table<RankRow>().find(level);
             const WorshipResult result{.miracle = info.at(4).int32Or(0),
                                        .worshipLevel = level,
                                        .officeLV = target.officeLV,
                                        .figureID = info.at(3).int32Or(1),
                                        .name = target.name,
                                        .honorID = info.at(5).int32Or(0),
                                        .gold = row ? row->gold : 0};
             locals.at(index(rank)).isWorshipped = true;
             // The answer brings the new total, so it is set and not added. The gold in the result
             // is read from the table by worship level, and is 0 when the table has no such row.
             userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(2).integer()));
             onComplete(result);
         });
}

void RankViewModel::reqCrossWorship(CrossRank rank, Callback<const WorshipResult&> onComplete)
{
    // What the request needs, gathered from three row types. The servant pointer is set only for
    // the servant ranking and tells the later steps that a servant was drawn.
    struct Target {
        std::int64_t id = 0;
        int areaType = 0;
        const ServantRankRow* servant = nullptr;
    };
    std::optional<Target> target;
    if (rank == CrossRank::influence) {
        if (const auto* row = drawn(crossRank.fluence))
            target = Target{row->userID, row->areaType};
    } else if (rank == CrossRank::alliances) {
        if (const auto* row = drawn(crossRank.alliance))
            target = Target{row->id, row->areaType};
    } else if (const auto* row = drawn(crossRank.servant)) {
        target = Target{row->userID, row->areaType, row};
    }
    // An empty list leaves no target; a row with id or area 0 is refused in the same way, before
    // anything is sent.
    if (!target || target->id == 0 || target->areaType == 0) {
        gUI::toast(noCrossTarget);
        return;
    }
    // The row is copied out of the list because showServantRank or a new fetch can replace the
    // list while the answer is awaited.
    const std::optional<ServantRankRow> servant =
        target->servant ? std::optional(*target->servant) : std::optional<ServantRankRow>();
    call(rankings::worshipCross,
         {{"rankType", static_cast<int>(rank)}, {"id", target->id}, {"aType", target->areaType}},
         [=, this](const Value& answer) {
             const Value& worship = answer["worship"];
             const Amount exp = answer["info"].at(1).integerOr(0);
             const WorshipResult result{.worshipLevel = worship.at(1).int32(),
                                        .officeLV = worship.at(2).int32Or(1),
                                        .figureID = worship.at(3).int32Or(1),
                                        .name = servant ? servant->owner : worship.at(4).textOr(),
                                        .honorID = worship.at(5).int32Or(0),
                                        .exp = exp,
                                        .servantID = servant ? servant->servantID : 0,
                                        .skinID = servant ? servant->skinID : 0};
             crossRank.worship.at(index(rank)) = true;
             // Unlike the local worship, the answer gives the gain itself, so it is added to what
             // the player has.
             userModel().award(AwardEntry::resource(Resource::exp, exp));
             onComplete(result);
         });
}

// The place is the position of the player's first row, counted from 1: a match at index 4 gives
// place 5. It refers to the ranking now shown, so it changes with the servant chosen.
std::optional<OwnServantPlace> RankViewModel::getMyServantRank() const
{
    const auto& rows = crossRank.servant;
    const auto own = std::ranges::find(rows, userModel().userID, &ServantRankRow::userID);
    if (own == rows.end())
        return {};
    return OwnServantPlace{static_cast<int>(own - rows.begin()) + 1, own->total};
}

std::vector<int> getChannelServant()
{
    std::vector<int> shown;
    for (const ServantRow& row : serverData().table<ServantRow>())
        if (isServantShown(row, runtimeData().channelID))
            shown.push_back(row.servantID);
    std::ranges::sort(shown);
    return shown;
}

} // namespace rankings
