// The panel that raises one book: by its specialty's item, by book experience, or by the scripture of its stars.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/home/servants/servantViewModel.hpp"

namespace servants {

class DetailFrame;

/// Named "book"; its rows are "item", "experience" and "scripture", each with the button "raise".
class BookPopup : public WindowPopup {
public:
    BookPopup(DetailFrame& frame, int bookID, Callback<> onChanged);

private:
    struct Offer {
        BookMeans means;
        std::string name;
        /// Without one, book experience is spent.
        std::optional<int> propID;
        std::string label;
        int chance = 100;
        bool isAffordable = false;
    };

    const Book& book() const;
    std::vector<Offer> offers() const;
    void refresh();
    void addSummary();
    void addOffer(const Offer& offer, float y);
    std::string_view obstacleTo(const Offer& offer) const;
    void raise(const Offer& offer);
    void showResult(bool isSuccess);

    DetailFrame& frame;
    const int bookID;
    Callback<> onChanged;
    Handle<Group> body;
    /// The present and the next value, which pulse after a success.
    std::vector<Handle<DisplayObject>> values;
};

} // namespace servants
