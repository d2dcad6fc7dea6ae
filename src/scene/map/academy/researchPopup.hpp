// The levels of the academy, each of which raises one book for all servants, and the research of the next.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "rules/attribute.hpp"
#include "scene/map/academy/academyViewModel.hpp"

namespace academy {

/// A level of the academy with the book that it raises.
struct BookInfo {
    int academyLv = 0;
    Amount academyExp = 0;
    int bookID = 0;
    std::string name;
    Attribute specialtyID = Attribute::force;
};

class ResearchPopup : public WindowPopup {
public:
    explicit ResearchPopup(AcademyViewModel& model);

private:
    void refreshRow();
    void buildRow(Handle<Group> row, const BookInfo& level);
    std::vector<std::string> rowPictures(const BookInfo& level) const;
    void research(const BookInfo& level, Handle<Group> card);
    /// Names the servants who gain by the level, one after another.
    void announce(const BookInfo& level, Point at);

    AcademyViewModel& model;
    std::vector<BookInfo> levels;
    Handle<gUI::ValueLine> experience;
    Handle<gUI::RowView> list;
    Guard shield;
};

} // namespace academy
