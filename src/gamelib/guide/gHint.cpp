/*
 * Keeps two separate records of what has been announced, one for prompts and one for notices, both
 * filled at login from the server's list. A prompt is shown at once and recorded when the server
 * answers its report; a notice is recorded at once, kept in memory only, and queued until nothing
 * holds it back.
 */
#include "gamelib/guide/gHint.hpp"

#include "data/clientData.hpp"
#include "gamelib/guide/featureNotice.hpp"
#include "gamelib/guide/featurePrompt.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/roleEntry.hpp"
#include "rules/tables/rows/sceneUnlockRow.hpp"
#include "sdks/sdk.hpp"
#include "ui/layers.hpp"

namespace {

/// The gate itself decides, so that nothing is announced that its hub does not yet let the player into.
std::optional<Gate> firstDue(std::initializer_list<Gate> features, const std::set<Gate>& announced)
{
    // The caller's order is the priority: for prison and then tribunal, both open, prison is
    // returned until it is in `announced`, and tribunal after that.
    for (const Gate feature : features)
        if (!announced.contains(feature) && gates::isAvailable(feature) && scenes().has(gates::factsOf(feature).scene))
            return feature;
    return {};
}

} // namespace

Hint::Hint()
{
    userModel().loginMapped.connect(this, [this](const Value&) { init(); });
    // What the session had to tell goes with it, rather than over the entry.
    userModel().wasReset.connect(this, [this] {
        holds.clear();
        waiting.clear();
        notice.remove();
    });
}

void Hint::init()
{
    holds.clear();
    waiting.clear();
    knownAtLogin.clear();
    for (const int id : sceneData<UnlockMemo>().announced)
        knownAtLogin.insert(static_cast<Gate>(id));
    // A feature whose notice was shown but whose prompt never was is missing from the server's
    // list, so its notice can come again after the next login.
    tIsFinish = tNowFinish = knownAtLogin;
    isFirstClear.clear();
}

void Hint::checkTrigger(std::initializer_list<Gate> features, Handle<Group> hub, Callback<Gate> onDone)
{
    const auto feature = firstDue(features, tIsFinish);
    // Only the first due feature is looked for. If this hub lacks its hotspot, nothing is shown or
    // reported and it stays due.
    const auto hotspot = feature ? hub->find(gates::factsOf(*feature).hotspot).as<hud::Hotspot>() : nullptr;
    if (!hotspot)
        return;
    const SceneUnlockRow row = clientData().table<SceneUnlockRow>().at(static_cast<int>(*feature));
    prompt.remove();
    prompt = showFeaturePrompt(hub, hotspot, "Открыто: " + row.name, row.text);
    report(*feature, std::move(onDone));
}

void Hint::report(Gate feature, Callback<Gate> onDone)
{
    gNet().call({.data = {{"cmd", roleEntry::report.code}, {"sceneID", feature}}, .ackFunc = [=, this](const Value&) {
                     isFirstClear.push_back(gates::factsOf(feature).panelNumber);
                     if (feature == Gate::prison)
                         sdk().submitExtraData(RoleEvent::prisonOpened);
                     if (feature == Gate::tribunal)
                         sdk().submitExtraData(RoleEvent::yamenOpened);
                     // Recorded before `onDone` runs, so that a callback which triggers again or
                     // takes the panel numbers finds this feature done.
                     tIsFinish.insert(feature);
                     tryCall(onDone, feature);
                 }});
}

std::optional<Gate> Hint::checkTrigger2(std::initializer_list<Gate> features, Handle<DisplayObject> announcing)
{
    const auto feature = userModel().isOpenGongNent ? firstDue(features, tNowFinish) : std::nullopt;
    if (!feature)
        return feature;
    // Marked when queued, not when shown, so that a second trigger during the wait does not queue
    // it twice.
    tNowFinish.insert(*feature);
    waiting.push_back(*feature);
    // The hold must be in place before `showWaiting`, which would otherwise open the notice at
    // once.
    if (announcing)
        holdNoticesWhile(announcing);
    showWaiting();
    return feature;
}

void Hint::holdNoticesWhile(Handle<DisplayObject> shown)
{
    holds.push_back(shown);
    ui::layers().popups->goesWith(shown, [this] { showWaiting(); });
}

void Hint::showWaiting()
{
    // A handle turns empty once its object has gone, so one call drops all the ended holds; a
    // single one still standing keeps the queue waiting.
    std::erase_if(holds, [](const Handle<DisplayObject>& hold) { return !hold; });
    if (!holds.empty() || waiting.empty())
        return;
    // One at a time: the next waits for this one to be tapped away.
    notice = gUI::touchGongnengClear(waiting.front());
    waiting.erase(waiting.begin());
    holdNoticesWhile(notice);
}
