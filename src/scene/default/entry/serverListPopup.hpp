// The window in which the player picks a server, from its page of the list or from the recent ones.
#pragma once

#include "data/routeData.hpp"
#include "gamelib/dialogs/windowPopup.hpp"

namespace entry {

class ServerListPopup : public WindowPopup {
public:
    /// `onChosen` runs once the choice is in `runtimeData`.
    explicit ServerListPopup(Callback<> onChosen);

private:
    void addLastServer();
    void toggleRecent();
    void closeRecent();
    void addPageTabs();
    void showPage(int page);
    Handle<Group> addChoice(Handle<Group> parent, const AreaEntry& server, float width);

    Callback<> onChosen;
    std::vector<AreaEntry> servers;
    /// The heading, the pages' tabs and the page shown.
    Handle<Group> allServers;
    Handle<Group> pageList;
    Handle<Group> recentPanel;
};

} // namespace entry
