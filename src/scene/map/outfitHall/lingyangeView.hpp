// The hall of outfits: every outfit of servants, or of wives, with the player who holds it.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/map/outfitHall/lingyangeViewModel.hpp"

namespace outfitHall {

class LingyangeView : public ViewOf<LingyangeViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/lingyange/bg1.jpg";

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
