// A desk of a study room, with whoever studies at it.
#pragma once

#include "scene/map/academy/rows.hpp"

namespace academy {

/// Its origin is the middle of the sitter's figure.
class Desk : public Group {
public:
    static constexpr int creators = 0;

    /// `number` is `creators`, or from 1 for the students.
    Desk(int number, std::optional<AcademySeatRow> sitter);

    void offerSeat(Callback<> onTap);
    /// A breathing button beside the sitter, whose picture has its name.
    void offer(const std::string& name, std::string text, Callback<> onTap);
    /// The shield, and the time that it has left.
    void showProtection(Callback<> onExpired);

    /// The player appears at this free desk.
    void playSeating(Callback<> onComplete);
    /// A shoe is thrown at the sitter, who flies off the stage.
    void playThrowingOut(Callback<> onComplete);

private:
    void showSitter();
    void addExperience();
    void addNamePlate();
    void kickAnimation(Callback<> onComplete);
    bool isCreators() const { return number == creators; }

    int number;
    std::optional<AcademySeatRow> sitter;
    // Behind the desk, and in front of it.
    Handle<Group> figure;
    Handle<Group> labels;
};

} // namespace academy
