// The in-laws' screen: the chosen in-law above, with what can be done for him, and the list of them all below.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/inLaws/qinJiaViewModel.hpp"

namespace inLaws {

class QinJiaView : public ViewOf<QinJiaViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/inLaws/reception.jpg";

private:
    void create() override;
    /// The panel and the list, or the notice that there are none, anew from the model.
    void build();
    /// The entry as it has been read, with the study results that it brought.
    void showEntered();
    void createMainView(Handle<Group> page);
    void createEmptyView(Handle<Group> page);
    void fillRow(Handle<Group> row, int index);
    /// The panel and the rows, which keep their places until the next entry.
    void refreshSelect();
    void refreshRed();

    void openLetters();
    void openHeirPicker();
    void recall();
    void offerBlock();
    void openRequests();
    /// One after the other, from that one on.
    void showStudyResult(std::size_t first);

    Handle<Group> body, top, requestsButton;
    Handle<gUI::RowView> list;
    std::vector<UserID> listed;
    UserID selected = 0;
};

} // namespace inLaws
