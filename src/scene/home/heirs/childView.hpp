// The heirs' hall: the selected heir, the seats, and the buttons that train or restore them all.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/heirs/childViewModel.hpp"
#include "scene/home/heirs/heirPanel.hpp"

namespace heirs {

class ChildView : public ViewOf<ChildViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/heirs/nursery.jpg";

private:
    void create() override;
    void hide() override;

    void redraw();
    void fillRow(Handle<Group> row, int index);
    void showSelected();
    void showOneKey();
    /// A completion that toasts and redraws.
    Callback<> announcing(std::string_view notice);

    void train(int childID);
    void trainAll();
    void playTraining(const Training& training);
    void offerRestore(int childID);
    void offerRestoreAll();
    void offerSeat();
    void takeExam(int childID);

    Handle<Group> content;
    Handle<HeirPanel> panel;
    Handle<gUI::ValueLine> counter;
    Handle<gUI::RowView> seats;
    Handle<DisplayObject> oneKey;
    int voiceChannel = 0;
};

} // namespace heirs
