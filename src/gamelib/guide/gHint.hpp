// Announces each newly opened feature once: by a notice where it was earned, and by a prompt on its hub.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/gates/gates.hpp"
#include "gamelib/navigation/popup.hpp"
#include "util/service.hpp"

#include <set>

class Hint : public Service<Hint> {
public:
    Hint();

    /// Prompts for the first of these that is open and not yet announced: its hotspot, found in `hub` by the name in
    /// `gates::factsOf`, is scrolled into view and lit. `onDone` runs once the server has taken note.
    void checkTrigger(std::initializer_list<Gate> features, Handle<Group> hub, Callback<Gate> onDone = {});
    /// Shows the notice of the first of these that is open and has had none, and says which that was. While
    /// `announcing`, what the moment itself announces (a birth, an exam's result), still stands, the notice waits for
    /// it to go, so that it covers nothing of it.
    std::optional<Gate> checkTrigger2(std::initializer_list<Gate> features, Handle<DisplayObject> announcing = {});
    /// Notices wait while `shown` stands too: a run of announcements, one after another, that none may cover.
    void holdNoticesWhile(Handle<DisplayObject> shown);
    /// The last notice shown, while it stands.
    Handle<Popup> shownNotice() const { return notice; }
    /// Takes away a prompt that is showing.
    void checkRun() { prompt.remove(); }

    /// Whether its prompt had been shown before this login; the feature then skips its first-visit pictures.
    bool wasKnownAtLogin(Gate feature) const { return knownAtLogin.contains(feature); }
    /// The unlock panel's numbers of the features prompted since the last call, oldest first.
    std::vector<int> takeFirstClear() { return std::exchange(isFirstClear, {}); }

private:
    void init();
    void report(Gate feature, Callback<Gate> onDone);
    /// The notices that have waited, once nothing holds them.
    void showWaiting();

    std::set<Gate> knownAtLogin;
    /// Those whose prompt the server knows of, and those whose notice has been shown.
    std::set<Gate> tIsFinish;
    std::set<Gate> tNowFinish;
    std::vector<int> isFirstClear;
    Handle<Group> prompt;
    /// What notices wait for, and those that wait, in the order they fell due.
    std::vector<Handle<DisplayObject>> holds;
    std::vector<Gate> waiting;
    Handle<Popup> notice;
};

inline Hint& gHint()
{
    return Hint::instance();
}
