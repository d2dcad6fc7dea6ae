// The list of a family's open rank events: a row for each, with its dates and a status that follows the clock.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/active/rankEvents/rankEventsViewModel.hpp"
#include "ui/button.hpp"

namespace rankEvents {

class RankEventsView : public ViewOf<RankEventsViewModel> {
public:
    /// Builds the list again, as when the screen was entered.
    void rebuild();

protected:
    void create() override;

private:
    struct Row {
        ActiveTimeDetail schedule;
        Handle<Group> panel;
        Handle<Text> status;
        Handle<ui::Button> button;
    };

    void addRow(Handle<Group> parent, const ActiveTimeDetail& schedule);
    void showStatus(const Row& row) const;
    void showRedDot(const Row& row) const;
    void open(const Row& row);

    Handle<Group> content;
    /// By event type; a row that has scrolled away is made again.
    std::map<int, Row> rows;
};

template <Family F>
class RankViewOf : public RankEventsView {
public:
    using Model = RankModelOf<F>;
};

} // namespace rankEvents
