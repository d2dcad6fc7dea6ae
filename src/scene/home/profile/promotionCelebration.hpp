// The celebration of a new office: its edict unrolls, and the player changes into its robe.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/tables/rows/officeRow.hpp"

namespace profile {

/// Named "promoted". Once the edict is open, a tap anywhere or Back closes it.
class PromotionCelebration : public Popup {
public:
    explicit PromotionCelebration(const OfficeRow& office);

    void dismiss() override;

private:
    Handle<Group> addFigure(int robe);
    void showStamp(int level);
    void takeOffice();

    int officeLV;
    int fanfare;
    bool isClosable = false;
    Handle<Group> oldFigure;
    Handle<Group> newFigure;
    Handle<Group> stamp;
};

} // namespace profile
