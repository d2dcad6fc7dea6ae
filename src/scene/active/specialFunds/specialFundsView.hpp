// The special funds screen: the event's dates and time left, the player's gold, and a card for each fund.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/labels.hpp"
#include "scene/active/specialFunds/specialFundsViewModel.hpp"

namespace specialFunds {

class SpecialFundsView : public ViewOf<SpecialFundsViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/specialFunds/bg.jpg";

private:
    void create() override;

    void addCard(Handle<Group> row, const SpecialFundRow& fund);
    void buy(const SpecialFundRow& fund, Handle<DisplayObject> button, Handle<DisplayObject> stamp);

    Handle<Text> gold;
};

} // namespace specialFunds
