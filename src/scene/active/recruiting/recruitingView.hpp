// The recruitment screen: a card for each servant on offer, with his books, the time left and the recruit button.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/active/recruiting/recruitingViewModel.hpp"

namespace recruiting {

class RecruitingView : public ViewOf<RecruitingViewModel> {
    void create() override;

    void buildCards();
    void addCard(Handle<Group> card, const ActiveTimeDetail& offer);
    void recruit(int servantID);

    std::vector<ActiveTimeDetail> offers;
    Handle<Group> list;
};

} // namespace recruiting
