// The bar and the tip that stand while a role logs in and its tables load.
#pragma once

#include "gamelib/widgets/progressBar.hpp"

namespace entry {

/// It goes when a request fails for good, and gives up by itself after a minute without an answer.
class LoadingScreen : public Group {
public:
    LoadingScreen();

    /// Runs the bar to its end and then calls back.
    void finish(Callback<> onFull);

private:
    Handle<gUI::ProgressBar> bar;
    Timer timeOut;
};

} // namespace entry
