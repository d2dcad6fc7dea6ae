// The floor of the cell: the prisoner with his name and his health, or the jailer once all are finished.
#pragma once

#include "engine/display/image.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "scene/map/prison/prisonerViewModel.hpp"

namespace prison {

/// It stands at the stage's origin, and keeps showing a state until it is told of the next.
class Cell : public Group {
public:
    Cell(const PrisonerViewModel& model, Callback<> onHit);

    /// Shows the model's state. After a hit the prisoner speaks, and his name comes back only after a while.
    void refresh(bool isAfterHit);
    /// The board comes down on the prisoner who is shown.
    void hurtEffect(bool isInstant, Callback<> onComplete);
    /// No prisoner and no health, until the next `refresh`.
    void showFinished();

private:
    void addPrisoner(const PrisonerEntry& prisoner, bool isAfterHit);
    void addJailer();
    void repent();
    void showHealth(double percent, Millis trailTime);

    const PrisonerViewModel& model;
    Callback<> onHit;
    PrisonerEntry shown;
    Handle<Group> floor;
    Handle<Image> figure;
    /// The name plate and the pointer.
    Handle<Group> signs;
    Handle<Group> health;
    Handle<gUI::ProgressBar> trail;
    Handle<gUI::ProgressBar> bar;
};

} // namespace prison
