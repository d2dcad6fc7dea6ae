// A servant as a line of a list: his portrait, his name, a few facts, and room for a control at the right.
#pragma once

#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"

namespace gUI {

/// A caption with its colon and blank, and the value.
using ServantFact = std::pair<std::string, std::string>;

/// Whose lines they are: servants', unless a list of wives borrows them.
struct LineSubject {
    /// The line is named by this and the id.
    std::string_view name;
    std::string (*nameOf)(int id);
    /// Up to 140 each way.
    Handle<Group> (*createPortrait)(Handle<Group> parent, int id);
    /// The files that `createPortrait` may show.
    std::vector<std::string> (*portraitPictures)(int id);
};
extern const LineSubject servantLines;

struct ServantLineOptions {
    Handle<Group> parent;
    /// One of the player's own.
    int servantID = 0;
    /// Up to three.
    std::vector<ServantFact> facts;
    Color nameColor = gColor::yellow;
    float width = 645;
    LineSubject subject = servantLines;
};

/// Named "servant<id>".
class ServantLine : public Plate {
public:
    /// With the gap to the next line.
    static constexpr float rowHeight = 166;

    explicit ServantLine(const ServantLineOptions& options);

    /// These build in `control`.
    Handle<ui::Button> addButton(std::string name, std::string text, Callback<> onRelease,
                                 Btn btnType = Btn::vermilion);
    Handle<Text> addStatus(std::string text, Color color = gColor::warning);

    Handle<Group> portrait;
    /// Its origin is the middle of the room at the right, which is 170 wide.
    Handle<Group> control;
};
Handle<ServantLine> createServantLine(const ServantLineOptions& options);

} // namespace gUI
