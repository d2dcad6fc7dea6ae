// The order in which new servants and wives are presented.
#include "gamelib/celebrations/celebrations.hpp"

#include "data/serverData.hpp"
#include "gamelib/celebrations/servantSets.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/story/storyPlayer.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "util/random.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr std::array offers{
    "Ваши деяния, честность и справедливость давно мне известны. Могу ли я стать вашим помощником?",
    "Ваш покорный слуга всячески желает вам помочь по мере своих сил…",
    "Ваша милость трудится без устали. Позвольте мне помочь вам!"};

std::vector<story::Line> dialogueOf(const std::vector<int>& servantIDs)
{
    story::Line thanks =
        story::playerSays(std::string(russian::bySex(player::sex(), "Премного благодарен!", "Премного благодарна!")));
    thanks.voice = "storyguideIsay";
    std::vector<story::Line> lines;
    for (const int servantID : servantIDs) {
        lines.push_back(
            {.name = getServantName(servantID),
             .text = offers.at(static_cast<std::size_t>(gRandom().between(0, static_cast<int>(offers.size()) - 1))),
             .figure = story::servant(servantID),
             .voice = fmt::format("servant{}", servantID)});
        lines.push_back(thanks);
    }
    return lines;
}

/// Presents each of the ids, the next one when the last has called back.
void inTurn(std::vector<int> ids, const Callback<int, Callback<>>& present, const Callback<>& onDone)
{
    if (ids.empty())
        return tryCall(onDone);
    const int first = ids.front();
    ids.erase(ids.begin());
    present(first, [=] { inTurn(ids, present, onDone); });
}

/// The bonus of the servant's set, then `next`; at once `next` when he belongs to none.
void celebrateSetOf(int servantID, std::span<const int> comingAfter, const Callback<>& next)
{
    const int servantType = serverData().tables().row<ServantRow>(servantID).servantType;
    const auto* set = celebration::findSetOfType(servantType);
    const auto halo = set ? upgradeHalo(set->tag, 1, servantID, comingAfter) : nullptr;
    if (!halo)
        return next();
    halo->onClosed = next;
}

} // namespace

Handle<Popup> showUnLockServant(const UnlockStoryOptions& options)
{
    const std::vector<int> joined = userModel().unLockServantList;
    if (joined.empty()) {
        tryCall(options.onDone);
        return {};
    }
    const auto teller = story::createPlayer({.dim = 0.8f, .reveal = story::Reveal::typewriter});
    // What they open is told of once the last has gone, not over the next one.
    gHint().holdNoticesWhile(teller);
    // Each one whole, his set's bonus after him, before the next.
    const auto recruit = [showTitle = options.showTitle, joined](int servantID, const Callback<>& next) {
        const std::vector<int> comingAfter(std::ranges::find(joined, servantID) + 1, joined.end());
        showRecruitingEffect({.servantID = servantID, .showTitle = showTitle, .onComplete = [=] {
                                  celebrateSetOf(servantID, comingAfter, next);
                              }});
    };
    // Only now do they leave the list, so that a story cut short by a change of screen is told again.
    const auto finish = teller->whileShown([=, onDone = options.onDone] {
        userModel().edit([&](PlayerRecord& record) {
            for (const int servantID : joined)
                std::erase(record.unLockServantList, servantID);
        });
        // What follows opens before the story goes, so that the notices wait for it as well.
        teller->tween({.alpha = 0, .time = 100, .onComplete = [=] {
                           tryCall(onDone);
                           teller->close();
                       }});
    });
    teller->setAlpha(DisplayObject::touchOnlyAlpha);
    teller->tween({.alpha = 1, .time = 200, .onComplete = [=] {
                       teller->play(dialogueOf(joined), [=] {
                           teller->clear();
                           inTurn(joined, recruit, finish);
                       });
                   }});
    return teller;
}

void celebrateNewcomers(const Awards& awards, Callback<> onDone)
{
    std::vector<int> wifeIDs;
    for (const AwardEntry& award : awards)
        if (award.is(WifeSub::unlock))
            wifeIDs.push_back(award.id);
    const auto weddings = [=] { inTurn(wifeIDs, marryAnimations, onDone); };

    if (std::ranges::any_of(awards, [](const AwardEntry& award) { return award.is(ServantSub::unlock); }))
        showUnLockServant({.onDone = weddings});
    else
        weddings();
}

} // namespace gUI
