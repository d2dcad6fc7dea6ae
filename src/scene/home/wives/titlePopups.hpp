// Conferring a title: where a wife stands, the choice of a title, and the announcement.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

class TitleDetail : public WindowPopup {
public:
    /// `onConfer` runs when its button "confer" has closed it.
    TitleDetail(int wifeID, Callback<> onConfer);
};

/// Each row's button is "choose" and the title's id.
class TitleList : public WindowPopup {
public:
    /// It has closed when `onConferred` runs.
    TitleList(WifeViewModel& model, int wifeID, Callback<int /*oldTitle*/> onConferred);

private:
    void addRow(Handle<Group> row, int positionID);
    void choose(int positionID);

    WifeViewModel& model;
    const int wifeID;
    Callback<int> onConferred;
};

class TitleResult : public StagePopup {
public:
    TitleResult(int wifeID, int oldTitle);
};

} // namespace wives
