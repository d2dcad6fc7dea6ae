#include "gamelib/guide/gGuide.hpp"

#include "gamelib/hud/hubMemo.hpp"
#include "model/loginMapping.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/roleEntry.hpp"
#include "sdks/sdk.hpp"
#include "ui/layers.hpp"

namespace {

/// The server stores a checkpoint as its id plus this.
constexpr int storedBase = 100;
/// Stands for a step that the script lacks. It and all checkpoints below it resume with the main quests.
constexpr int storedUnknown = 122;

void clearLayer()
{
    ui::layers().guide->removeChildren();
}

} // namespace

Guide::Guide()
{
    userModel().loginMapped.connect(this, [this](const Value& answer) { resume(loginGuidePosition(answer)); });
    userModel().wasReset.connect(this, [this] { dueID = guideIndex = guideStep::notStarted; });
    // A request that failed leaves its screen as it was, and a spotlight would hold the player to a control that can
    // no longer do what it asks: the step stays due, and shows again at its next trigger.
    gNet().gaveUp.connect(this, clearLayer);
    sdk().setDeepLinkHold([this] {
        return dueID == guideStep::notStarted || isBefore(guideStep::openWives) ||
               (dueID == guideStep::openWives && userModel().officeLV > 1);
    });
}

const GuideStep* Guide::step(int id) const
{
    return id >= 1 && id <= std::ssize(script.steps) ? &script.steps[id - 1] : nullptr;
}

bool Guide::isDue(std::initializer_list<int> ids) const
{
    return std::ranges::find(ids, dueID) != ids.end();
}

void Guide::resume(int storedValue)
{
    loginValue = storedValue;
    int last = storedValue;
    if (last > storedBase && last <= storedUnknown)
        last = guideStep::leaveWives;
    else if (last > storedBase && step(last - storedBase))
        last -= storedBase;
    else if (last > 0)
        last = std::max<int>(last, guideStep::promote);
    setHadDoneGuideID(last);
}

void Guide::setHadDoneGuideID(int last)
{
    last = std::max(last, 0);
    if (last >= std::ssize(script.steps)) {
        if (!script.steps.empty() && loginValue <= storedUnknown) {
            dueID = guideStep::claimQuest;
            serverFlag();
        }
        dueID = guideIndex = guideStep::finished;
        return;
    }
    serverNextData = last + 1;
    const auto section = step(serverNextData)->sp;
    while (last >= 1 && (!step(last)->sp || step(last)->sp == section))
        --last;
    dueID = guideIndex = last + 1;
}

void Guide::checkTrigger(std::initializer_list<int> ids)
{
    if (isDue(ids))
        showGuide();
}

bool Guide::checkRun(std::initializer_list<int> ids)
{
    if (!isDue(ids))
        return false;
    clearLayer();
    goNext();
    return true;
}

void Guide::standAside(std::initializer_list<int> ids)
{
    if (isDue(ids))
        clearLayer();
}

void Guide::keepPlace(int due)
{
    if (step(due) || due == guideStep::finished)
        dueID = guideIndex = due;
    if (userModel().officeLV > 1)
        checkRun({guideStep::promote});
}

void Guide::jumpTo(int id)
{
    if (step(id))
        dueID = guideIndex = id;
}

void Guide::showGuide()
{
    const GuideStep* due = step(guideIndex);
    if (!due || userModel().officeLV < due->officeLV)
        return;
    const MainQuest& quest = sceneData<HubMemo>().mainMission;
    // The first quest was claimed while the answer to the claim was lost.
    if (guideIndex == guideStep::claimQuest && quest.number > 1) {
        clearLayer();
        return goNext();
    }
    if (due->mainMission && (quest.isAllDone || quest.number > *due->mainMission)) {
        clearLayer();
        dueID = guideStep::claimQuest;
        serverFlag();
        return;
    }
    if (due->isHadAdultChild && *due->isHadAdultChild != userModel().isHadAdultChild)
        return;
    clearLayer();
    tryCall(script.show, guideIndex, [this] {
        clearLayer();
        goNext();
    });
}

void Guide::goNext()
{
    const GuideStep* done = step(guideIndex);
    if (!done)
        return;
    if (done->sp.value_or(0) < 1)
        return advance();
    // A step may be completed again, or jumped over, while its report is on its way.
    serverFlag([this, reported = guideIndex] {
        if (guideIndex == reported)
            advance();
    });
}

void Guide::advance()
{
    const GuideStep* next = step(++guideIndex);
    if (next && guideIndex < serverNextData && next->sp == step(serverNextData)->sp)
        guideIndex = serverNextData;
    dueID = next ? guideIndex : guideStep::finished;
}

void Guide::serverFlag(Callback<> onComplete)
{
    if (dueID == guideStep::claimQuest)
        sdk().submitExtraData(RoleEvent::tutorialDone);
    gNet().call(
        {.data = {{"cmd", roleEntry::serverFlag.code}, {"guideID", step(dueID) ? storedBase + dueID : storedUnknown}},
         .ackFunc = [onComplete](const Value&) { tryCall(onComplete); }});
}
