// The block of icons below the mansion's top bar: one for each event, offer and outside page that is available now.
#pragma once

#include "gamelib/events/eventIcon.hpp"
#include "util/signal.hpp"

namespace events {

class EventColumn : public Group {
public:
    EventColumn();

    /// Builds the icons anew. Whatever else has been put into the column stays.
    void refresh();
    /// For a tap on an event that has closed since its icon was built.
    void reportClosed();
    /// Where its icons lie on the stage.
    std::vector<Rect> iconAreas() const;
    /// Areas of the stage that no icon may cover: the rows of icons end above the first that would, and the icons
    /// that find no room are left out. Takes effect at once.
    void keepClearOf(std::vector<Rect> areas);

    /// After every refresh.
    Signal<> refreshed;

private:
    /// Whether a row of icons would lie over an area kept clear.
    bool coversKeptClear(int row) const;

    Handle<Group> icons;
    std::vector<EntryBuilder> builders;
    std::vector<Rect> keptClear;
};

} // namespace events

namespace gUI {

/// "events". `parent` stands at the stage's origin. Build it before a pending deep link runs, since it registers one.
Handle<events::EventColumn> createActiveButton(Handle<Group> parent);

} // namespace gUI
