// Touch and tap events, and the interface of a list to which a widget can hand a drag.
#pragma once

#include "engine/geometry.hpp"

#include <functional>

struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase = Phase::began;
    /// Where the finger is, and where it came down, on the stage.
    Point at;
    Point start;

    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// A listener gives true to consume the event; otherwise it passes on to the parent and to what lies beneath.
using TouchListener = std::function<bool(const Touch&)>;
using TapListener = std::function<bool(Point)>;

/// A display object that scrolls its descendants. A widget finds the nearest with `ancestor<Scroller>()`.
class Scroller {
public:
    /// Goes on with a touch that began on a descendant, as if it began now. The descendant hears no more of it.
    virtual void takeFocus(const Touch& touch) = 0;
    virtual void stopScrolling() = 0;
    /// The mouse wheel; positive is toward the end of the content. False when it cannot scroll at all.
    virtual bool scrollByWheel(float units) = 0;

protected:
    ~Scroller() = default;
};
