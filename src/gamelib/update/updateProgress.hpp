// The panel that shows how much of an update pack has come.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/progressBar.hpp"

class UpdateProgress : public Popup {
public:
    UpdateProgress();

    /// The counter and the bar move to these amounts of bytes. A total of 0 is not known yet.
    void doAnimal(Amount done, Amount total);

private:
    void setProcess(Amount done, Amount total);

    Handle<Text> counter;
    Handle<gUI::ProgressBar> bar;
    Amount shownDone = 0;
};
