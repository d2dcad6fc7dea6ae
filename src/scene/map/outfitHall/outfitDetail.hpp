// One outfit: its wearer in it, who holds it, what it gives; and the ranking of the players who hold it.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "gamelib/requests/servantDetail.hpp"
#include "scene/map/outfitHall/lingyangeViewModel.hpp"

namespace outfitHall {

struct DetailOptions {
    SkinBaseRow outfit;
    std::optional<SkinHolderRow> holder;
    /// Of a servant's outfit with a holder.
    std::optional<ServantDetailInfo> servant;
    bool isOwn = false;
    int level = backLevel::screen;
};

class OutfitDetail : public Popup {
public:
    OutfitDetail(LingyangeViewModel& model, const DetailOptions& options);

private:
    void addBells();
    void addHolder(LingyangeViewModel& model, const DetailOptions& options);
    void addGift(const DetailOptions& options);
};

} // namespace outfitHall
