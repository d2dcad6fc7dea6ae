/*
 * Holds what the server said of the palace: the title holders, the salary, the comments on show
 * and the last reported popularity. `reqEnter` has to be answered first, since the halls and the
 * bow read the holders and the salary it stores. The state's bonus lives in the `PalaceMemo` scene
 * data instead, and is replaced when an answer brings a new one. Requests that change this state
 * do so before they call back, so a callback can already use the getters.
 */
#include "scene/map/palace/palaceViewModel.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/userModel.hpp"
#include "rules/commands/palace.hpp"
#include "util/numlib.hpp"

#include <cmath>

namespace palace {
namespace {

constexpr int enteredFunnelPoint = 22;

} // namespace

// Fields are read by position, starting from 1. The two IDs have no fallback; a missing figure
// becomes 1, and the other fields become empty or 0.
PalaceHolderRow PalaceHolderRow::from(const Value& row)
{
    return {.honorID = row.at(1).int32(),
            .userID = row.at(2).integer(),
            .nickName = row.at(3).textOr(),
            .figureID = row.at(4).int32Or(1),
            .declaration = row.at(5).textOr(),
            .areaType = row.at(6).int32Or(0),
            .popularity = row.at(7).integerOr(0)};
}

// When field 1 holds no name, field 5 stands in for it.
PalacePopularityRow PalacePopularityRow::from(const Value& row)
{
    const std::string name = row.at(1).textOr();
    return {.nickName = name.empty() ? row.at(5).textOr() : name,
            .userID = row.at(2).integer(),
            .popularity = row.at(3).integerOr(0),
            .areaType = row.at(4).int32Or(0)};
}

// The sort is stable, so equal popularity keeps the order received, and tied players still get
// different places. From A 10, B 30, C 30 comes B, C, A, which puts C in place 2. A player who is
// not found keeps place 0 and popularity 0.
PopularityRanking getPopularValue(std::vector<PalacePopularityRow> rows, std::int64_t ownUserID)
{
    PopularityRanking ranking{.rows = std::move(rows)};
    std::ranges::stable_sort(ranking.rows, std::greater{}, &PalacePopularityRow::popularity);
    const auto own = std::ranges::find(ranking.rows, ownUserID, &PalacePopularityRow::userID);
    if (own != ranking.rows.end()) {
        ranking.ownPlace = static_cast<int>(own - ranking.rows.begin()) + 1;
        ranking.ownPopularity = own->popularity;
    }
    return ranking;
}

void PalaceViewModel::reqEnter(Callback<> onEntered)
{
    call(palace::enter, {}, [=, this](const Value& answer) {
        auto holders = answer["info"].map(PalaceHolderRow::from);
        const Amount salary = answer["sly"].at(1).at(4).integerOr(0);
        const int ownTitle = answer["sly"].at(2).int32Or(0);
        palaceInfo = std::move(holders);
        palaceSly = salary;
        userModel().edit([=](PlayerRecord& record) { record.honorID = ownTitle; });
        // Entering only takes over the bonus; no gold is credited.
        getRefreshData(answer, false);
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

Amount PalaceViewModel::getRefreshData(const Value& answer, bool isAddNum)
{
    if (answer["countryWelfare"].isAbsent())
        return 0;
    sceneData<PalaceMemo>().tPalaceView = StateBonus::from(answer["countryWelfare"]);
    if (!isAddNum)
        return 0;
    const auto gold = static_cast<Amount>(std::floor(stateBonus().amount));
    userModel().award(AwardEntry::resource(Resource::gold, gold));
    return gold;
}

// The request carries the salary with the bonus as this client knows it. If the answer's first
// welfare field is 1, no gold is credited and the flag stays set; a new bonus, if present, is
// stored, so that the next bow sends the new sum.
void PalaceViewModel::reqGetSalary(const HolderShown& holder, Callback<const BowResult&> onComplete)
{
    call(palace::bow,
         {{"targetUserID", holder.userID},
          {"honorID", holder.honorID},
          {"areaType", holder.areaType},
          {"nickName", holder.nickName},
          {"salary", salaryWithBonus()}},
         [=, this](const Value& answer) {
             const Value& welfare = answer["welfare"];
             if (welfare.at(1).int32Or(0) == 1) {
                 if (welfare.at(2).isPresent())
                     sceneData<PalaceMemo>().tPalaceView = StateBonus::from(welfare.at(2));
                 return onComplete({.changedBonus = answer["msg"].textOr()});
             }
             const Amount popularity = answer["info"].at(2).integerOr(0);
             // The bonus is already credited inside `getRefreshData`, and the plain salary is
             // awarded on the next line. With a salary of 500 and a bonus of 12 the result says
             // 512, though the award below is only 500.
             BowResult result{.gold = getRefreshData(answer, true) + palaceSly, .popularity = popularity};
             userModel().award(AwardEntry::resource(Resource::gold, palaceSly));
             // `isBowOpen` reads this same flag.
             sceneData<HubMemo>().setFlag(HubFlag::salary, 0);
             iNowPopular = popularity;
             addPopularValue(holder.userID, popularity);
             onComplete(result);
         });
}

// The ranking exists only during the callback, so a receiver must copy whatever it wants to keep.
void PalaceViewModel::reqGetPopularValue(Callback<const PopularityRanking&> onComplete)
{
    call(palace::popularityList, {}, [=](const Value& answer) {
        onComplete(getPopularValue(answer["info"].map(PalacePopularityRow::from), userModel().userID));
    });
}

void PalaceViewModel::reqSendDanmu(const HolderShown& holder, std::string_view text, Callback<> onComplete)
{
    if (holder.userID == 0) {
        gUI::toast("Князя нет во дворце, сообщение не отправить");
        return;
    }
    const auto cleaned = numlib::inputLimit(text, {.len = commentLength, .isRequired = true});
    if (!cleaned)
        return;
    const RuntimeData& runtime = runtimeData();
    // The callback's `[=]` copies `holder` although it is a reference, so the caller's object may
    // be gone when the answer comes.
    call(palace::sendComment,
         {{"targetUserID", holder.userID},
          {"honorID", holder.honorID},
          {"content", *cleaned},
          {"areaType", holder.areaType},
          {"nickName", holder.nickName},
          {"deviceID", runtime.deviceID},
          {"IDFA", runtime.idfa}},
         [=, this](const Value& answer) {
             auto comments = answer["barrage"].map([](const Value& text) { return text.textOr(); });
             const Amount popularity = answer["info"].at(2).integerOr(0);
             // The answer gives the new total of gold, so it is set, not added.
             userModel().setTotal(AwardEntry::resource(Resource::gold, answer["info"].at(1).integer()));
             flyingComments = std::move(comments);
             iNowPopular = popularity;
             addPopularValue(holder.userID, popularity);
             onComplete();
         });
}

void PalaceViewModel::reqGetDanmu(int honorID, std::int64_t userID, Callback<> onComplete)
{
    call(palace::listComments, {{"targetUserID", userID}, {"honorID", honorID}}, [=, this](const Value& answer) {
        flyingComments = answer["info"].map([](const Value& text) { return text.textOr(); });
        onComplete();
    });
}

std::vector<PalaceHolderRow> PalaceViewModel::getDetailInfo(int honorID) const
{
    std::vector<PalaceHolderRow> rows;
    std::ranges::copy_if(palaceInfo, std::back_inserter(rows),
                         [&](const PalaceHolderRow& row) { return row.honorID == honorID; });
    if (rows.empty())
        rows.push_back({.honorID = honorID});
    return rows;
}

bool PalaceViewModel::getIsHavePerson(int honorID) const
{
    return std::ranges::count(palaceInfo, honorID, &PalaceHolderRow::honorID) > 0;
}

// Updates every row of the player, since popularity belongs to the player and not to a single
// title.
void PalaceViewModel::addPopularValue(std::int64_t userID, Amount popularity)
{
    for (PalaceHolderRow& row : palaceInfo)
        if (row.userID == userID)
            row.popularity = popularity;
}

const StateBonus& PalaceViewModel::stateBonus() const
{
    return sceneData<PalaceMemo>().tPalaceView;
}

// The cast drops the fraction, which for amounts from 0 up agrees with the rounding down in
// `getRefreshData`.
Amount PalaceViewModel::salaryWithBonus() const
{
    return palaceSly + static_cast<Amount>(stateBonus().amount);
}

bool PalaceViewModel::isBowOpen() const
{
    return sceneData<HubMemo>().isRed(HubFlag::salary);
}

} // namespace palace
