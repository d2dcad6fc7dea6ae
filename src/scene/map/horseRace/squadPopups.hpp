// The popups of the squads: creating one, finding one and its card, the captain's applications, and the two notices.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/switch.hpp"
#include "scene/map/horseRace/horseRaceViewModel.hpp"

class TextField;

namespace gUI {
class RowView;
}

namespace horseRace {

class HorseRaceView;

class CreateSquadPopup : public WindowPopup {
public:
    CreateSquadPopup(HorseRaceViewModel& model, HorseRaceView& view);

private:
    void confirm();

    HorseRaceViewModel& model;
    HorseRaceView& view;
    Handle<TextField> field;
    Handle<gUI::Switch> isPublic;
    Amount cost = 0;
};

class FindSquadPopup : public WindowPopup {
public:
    FindSquadPopup(HorseRaceViewModel& model, HorseRaceView& view);

private:
    void find();

    HorseRaceViewModel& model;
    HorseRaceView& view;
    Handle<TextField> field;
};

/// What a find showed, and the application to it.
class SquadCard : public WindowPopup {
public:
    SquadCard(HorseRaceViewModel& model, int leaderID, const eventKit::FoundSquad& squad, Callback<> onJoined);
};

class ApplicationsPopup : public WindowPopup {
public:
    ApplicationsPopup(HorseRaceViewModel& model, HorseRaceView& view);
    void dismiss() override;

private:
    void rebuild();
    void addApplicant(Handle<Group> row, int index);

    HorseRaceViewModel& model;
    HorseRaceView& view;
    Handle<Group> list;
};

void showJoinedNotice(HorseRaceView& view);
void showCreatedNotice(HorseRaceView& view);

} // namespace horseRace
