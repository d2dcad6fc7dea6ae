// The hall of a task, where the player takes a free seat for his servants.
#pragma once

#include "scene/map/cabinet/hallPage.hpp"

namespace cabinet {

/// Its seats are named "seat1", "seat2" and so on.
class SeatHall : public HallPage {
public:
    SeatHall(CabinetViewModel& model, const CabinetRow& task);

private:
    void drawSeats();
    void drawSeat(int seatID);
    void openPicker(int seatID);
    void showDispatchNotice();

    Handle<Group> seats;
};

} // namespace cabinet
