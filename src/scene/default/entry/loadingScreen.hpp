// The bar and the tip that stand while a role logs in and its tables load.
#pragma once

#include "gamelib/widgets/progressBar.hpp"

namespace entry {

/// It gives up and goes by itself after a minute.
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
