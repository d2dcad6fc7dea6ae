/*
 * Keeps the docket behind the affairs screen. Replies to entering and deciding replace it whole,
 * while spent tokens and finished waits change it locally until the next such reply. The question,
 * the reward preview and the end of the wait are not stored but worked out from the docket and the
 * tables whenever they are asked for.
 */
#include "scene/home/affairs/affairsViewModel.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/affairs.hpp"
#include "rules/items.hpp"
#include "rules/production.hpp"

namespace affairs {
namespace {

constexpr int enteredFunnelPoint = 16;

} // namespace

// The fields are taken from places 1 to 4 of the row. The two IDs fall back to 0.
Docket Docket::from(const Value& row)
{
    return {row.at(1).int32(), row.at(2).integer(), row.at(3).int32Or(0), row.at(4).int32Or(0)};
}

void AffairsViewModel::reqEnter(Callback<> onEntered)
{
    reread([onEntered] {
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

void AffairsViewModel::reread(Callback<> onRead)
{
    call(affairs::enter, {}, [=, this](const Value& answer) {
        affairs = Docket::from(answer["affairs"]);
        onRead();
    });
}

void AffairsViewModel::reqProgressAffairs(int answerID, Callback<const Awards&> onComplete)
{
    call(affairs::decide, {{"answerID", answerID}}, [=, this](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        affairs = Docket::from(answer["affairs"]);
        // The reward is booked before the callback runs, so whatever the callback redraws already
        // reads the new holdings.
        userModel().award(reward);
        onComplete(reward);
    });
}

void AffairsViewModel::reqUseProp(int count, Callback<> onComplete)
{
    // A successful use adds the count here without another request. After a lost answer it is
    // unknown whether the tokens were spent, so the docket is read from the server instead.
    gReq::reqUseProp({Item::affairsOrder, count}, keepingAlive([=, this](const PropYield&) {
                         affairs.lastTimes += count;
                         onComplete();
                     }),
                     rereadAfterLoss(keepingAlive([=, this] { reread(onComplete); })));
}

std::optional<AffairQuestion> AffairsViewModel::getQuestionConfig() const
{
    const auto kinds = serverData().table<AffairRow>();
    const AffairRow* kind = kinds.find(affairs.affairsID);
    const AffairQuestion* question = kind ? kind->findQuestion(affairs.questionID) : nullptr;
    // The question is returned as a copy, so the caller does not depend on `kinds`, which ends
    // with this call.
    return question ? std::optional(*question) : std::nullopt;
}

Awards AffairsViewModel::previewOf(const AffairAnswer& answer) const
{
    return getAnswerAward(answer, affairs.affairsID, userModel().officeLV, player::getAttrs());
}

Seconds AffairsViewModel::caseInterval() const
{
    return clientData().table<ProducingCoolRow>().at(static_cast<int>(ProducingKind::affairs)).cool;
}

// With a `coolTime` of 1000 and an interval of 600, the next case is due at 1600.
Seconds AffairsViewModel::nextCaseAt() const
{
    return affairs.coolTime + caseInterval();
}

void AffairsViewModel::addAffairsTimes()
{
    const Points grown =
        calPoint({.count = affairs.lastTimes, .tick = affairs.coolTime},
                 player::getProducingMax(ProducingKind::affairs), caseInterval(), timelib::getCurTime());
    // Count and tick must be stored together: with the old tick kept, the next call would count
    // the same waits again.
    affairs.lastTimes = grown.count;
    affairs.coolTime = grown.tick;
}

} // namespace affairs
