// The limited-time goals open now: a row for each activity with its dates and countdown, which opens its goals.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/active/limitedGoals/limitAwardViewModel.hpp"
#include "ui/button.hpp"

namespace limitedGoals {

class LimitAwardView : public ViewOf<LimitAwardViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/limitAward/bg.jpg";

private:
    void create() override;

    void build();
    void addRow(Handle<Group> parent, const Activity& activity);

    Handle<Group> content;
    bool hasReportedEnd = false;
};

} // namespace limitedGoals
