// The academy's grounds, which scroll: a terrace for every open room.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "scene/map/academy/rows.hpp"

namespace academy {

/// Of the room at that index of the list, from 0.
Point getMapDeskPos(int index);
/// The first page holds six rooms, and every further strip two.
int getMapNum(int roomCount);

/// Under the rooms, drawn by the screen's first frame whatever it shows.
inline constexpr std::string_view groundsPicture = "assets/image/academy/grounds.jpg";

/// Its rooms are named "room1", "room2" and so on.
class RoomMap : public ScrollView {
public:
    RoomMap(Rect area, std::vector<AcademyRoomRow> rooms, Callback<int> onEnter);

private:
    void addRooms(int from, int to);
    void addRoom(int index);
    void addEmptyHint();

    std::vector<AcademyRoomRow> rooms;
    /// With the room's id.
    Callback<int> onEnter;
};

} // namespace academy
