// The list of a servant's books. A row, named "book" and its id, opens the panel that raises it.
#pragma once

#include "gamelib/widgets/rowView.hpp"

struct Book;

namespace servants {

class DetailFrame;

class BookTab : public Group {
public:
    explicit BookTab(DetailFrame& frame);

private:
    void refreshServantBook();
    void fillRow(Handle<Group> row, const Book& book);
    Handle<DisplayObject> addArrow(std::string name, float y, float direction);
    void showArrows();

    DetailFrame& frame;
    Handle<gUI::RowView> list;
    Handle<DisplayObject> upArrow, downArrow;
};

} // namespace servants
