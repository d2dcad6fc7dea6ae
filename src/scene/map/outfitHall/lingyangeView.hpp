// The hall of outfits: every outfit of servants, or of wives, with the player who holds it.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/map/outfitHall/lingyangeViewModel.hpp"

namespace outfitHall {

class LingyangeView : public ViewOf<LingyangeViewModel> {
public:
    /// `isOwn` leaves out the link to the ranking; `level` is the one that closing it returns to.
    void openDetail(const SkinBaseRow& outfit, bool isOwn, int level);

private:
    void create() override;
    void showType(SkinType type, bool isFetched);
    void addCardHolder(Handle<Group> card, const SkinBaseRow& outfit);

    Handle<Group> list;
    SkinType shown = SkinType::servant;
};

} // namespace outfitHall
