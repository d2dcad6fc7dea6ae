// The edict of a celebration: it lies rolled up in the middle, and unrolls across the stage to show what is written.
//
//     const auto scroll = gUI::createUnrollingScroll({.parent = panel, .height = 260, .y = 400});
//     ui::newText({.parent = scroll->paper, .text = "Указ", .color = gColor::ink});
//     scroll->unroll([this] { stampIn(); });
#pragma once

#include "engine/display/group.hpp"

namespace gUI {

struct UnrollingScrollOptions {
    Handle<Group> parent;
    std::string name = "scroll";
    /// Of the paper when it is open. The silk border takes 30 of it on every side.
    float width = 670, height = 300;
    float x = 0, y = 0;
};

class UnrollingScroll : public Group {
public:
    explicit UnrollingScroll(const UnrollingScrollOptions& options);

    void unroll(Callback<> onComplete = {}, Millis time = 1000);

    /// What is written goes here, about the middle of the paper. Text on it is `gColor::ink`.
    Handle<Group> paper;

private:
    void open(float share);

    Size size;
    Handle<Container> window;
    Handle<DisplayObject> leftRoller;
    Handle<DisplayObject> rightRoller;
};
Handle<UnrollingScroll> createUnrollingScroll(const UnrollingScrollOptions& options);

} // namespace gUI
