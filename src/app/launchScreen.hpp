// The picture and the progress sign that stand while the channel starts.
#pragma once

#include "engine/display/image.hpp"

class LaunchScreen : public Group {
public:
    /// Also puts the border pictures into the window's bands, where they stay.
    LaunchScreen();

    /// Runs the sign to its end, fades, goes, and then calls back. Only the first call counts.
    void finish(Callback<> onGone);

private:
    Handle<Image> bar;
    Handle<Image> circle;
    bool isFinishing = false;
};
