// The icons of the universal events. Each event's pictures come as a pack, which the first tap on its icon downloads.
#pragma once

#include "gamelib/downloads/downloadProgress.hpp"
#include "gamelib/events/eventColumn.hpp"
#include "gamelib/events/eventRegistry.hpp"

namespace events {

/// A child of the column, which holds the downloads' bar.
class UniversalIcons : public Group {
public:
    explicit UniversalIcons(Handle<EventColumn> column);

    /// One for each event that is shown now.
    std::vector<EntryBuilder> entries();

private:
    enum class Pending { download, unpacking };

    std::optional<Icon> iconOf(const UniversalEvent& event);
    void tap(const UniversalEvent& event);
    void fetch(const UniversalEvent& event);
    void hear(const UniversalEvent& event, DownloadEvent::Phase phase);

    Handle<EventColumn> column;
    Handle<DownloadProgress> bar;
    /// By the event's id.
    std::map<int, Pending> pending;
};

} // namespace events
