/*
 * Lays out the open rooms on a scrolling picture, two to a row, and reports a tap on one of them.
 * The constructor sizes the content from the number of rooms, draws the background and builds the
 * nearest tiles at once, leaving the rest to short delayed steps. getMapNum and getMapDeskPos
 * share the same page and strip sizes, so the tiles fall on the background drawn for them. The
 * list of rooms is fixed at construction, and the tap handlers rely on that.
 */
#include "scene/map/academy/roomMap.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "scene/map/academy/texts.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

constexpr int firstPageRooms = 6;
constexpr int stripRooms = 2;
constexpr float firstPageHeight = 1352;
constexpr float stripHeight = 313;
constexpr float closingHeight = 60;
constexpr int stripsAtOnce = 3;
constexpr Millis stripDelay = 10;

constexpr Point pupilPlaces[deskCount] = {{-88, -8}, {88, -8}, {0, 0}};

// When the time runs out only the text changes. The tile stays, and its tap handler deals with the
// ended study.
void addCountdown(Handle<Text> text, Seconds endsAt)
{
    gFunc::displayCountdown({.txtObj = text, .endsAt = endsAt, .prefix = "Осталось: ", .onComplete = [text] {
                                 text->setRuns({{"Завершено", gColor::warning}});
                             }});
}

} // namespace

// Even indexes stand on the left and odd ones on the right. Index 5 is in row 2 of the first page,
// at (560, 1200). Index 7 is in row 3, the first strip, and stands in that strip's middle: 1352 +
// 313 × 0.5 = 1508.5.
Point getMapDeskPos(int index)
{
    constexpr int firstPageRows = firstPageRooms / stripRooms;
    const int row = index / stripRooms;
    return {index % stripRooms == 0 ? 190.f : 560.f,
            row < firstPageRows ? 600 + 300 * static_cast<float>(row)
                                : firstPageHeight + stripHeight * (static_cast<float>(row - firstPageRows) + 0.5f)};
}

int getMapNum(int roomCount)
{
    // Rounds up, so a single room still gets a whole strip: 6 rooms give 1, 7 give 2 and 9 give 3.
    // Without the bound at zero, a short list would subtract from the first page.
    return 1 + (std::max(roomCount - firstPageRooms, 0) + stripRooms - 1) / stripRooms;
}

RoomMap::RoomMap(Rect area, std::vector<AcademyRoomRow> given, Callback<int> onEnter)
    : ScrollView({.area = area, .bounces = false}), rooms(std::move(given)), onEnter(std::move(onEnter))
{
    setName("rooms");
    // Strips are numbered from 1 below the first page, so `topOf(strips + 1)` is also the bottom
    // of the last one. One more picture is drawn there to cover the closing 60.
    const int strips = getMapNum(static_cast<int>(rooms.size())) - 1;
    const auto topOf = [](int strip) { return firstPageHeight + stripHeight * static_cast<float>(strip - 1); };
    setContentSize(Size{stageSize.width, topOf(strips + 1) + closingHeight});
    newImage(content(), groundsPicture)->setAnchor(anchor::topLeft);
    for (int strip = 1; strip <= strips + 1; ++strip)
        newImage(content(), "assets/image/academy/strip.jpg", 0, topOf(strip))->setAnchor(anchor::topLeft);

    // The first 12 rooms are built now, which covers the first page and three strips. Strip 4
    // follows after 40 ms with indexes 12 and 13, strip 5 after 50 ms, and so on, which spreads
    // the work of a long list.
    addRooms(0, firstPageRooms + stripsAtOnce * stripRooms);
    for (int strip = stripsAtOnce + 1; strip <= strips; ++strip) {
        const int end = firstPageRooms + strip * stripRooms;
        after(stripDelay * strip, [=, this] { addRooms(end - stripRooms, end); });
    }
    if (rooms.empty())
        addEmptyHint();
}

void RoomMap::addRooms(int from, int to)
{
    // The upper end may lie past the list, as with an odd number of rooms in the last strip, so
    // the size is checked as well.
    for (int index = from; index < to && index < std::ssize(rooms); ++index)
        addRoom(index);
}

void RoomMap::addRoom(int index)
{
    const AcademyRoomRow& room = rooms[index];
    const auto tile = newGroup(content());
    tile->setPosition(getMapDeskPos(index));
    newImage(tile, "assets/image/academy/terrace.png", 0, -50);
    // Draws one pupil fewer than `people`: 3 people give pupils 1 and 2, and 0 or 1 give none.
    // `people` may be at most `deskCount + 1`, or the index would leave `pupilPlaces`.
    for (int pupil = 1; pupil < room.people; ++pupil)
        newImage(tile, fmt::format("assets/image/academy/pupil{}.png", pupil))->setPosition(pupilPlaces[pupil - 1]);

    const auto plate = gUI::createPlate({.parent = tile, .width = 310, .height = 92, .y = 90});
    const auto write = [&](std::string text, float size, Color color, float y) {
        return ui::newText({.parent = plate,
                            .text = std::move(text),
                            .size = size,
                            .color = color,
                            .fitWidth = plate->inner(14).width(),
                            .y = y});
    };
    write(room.nickName, 22, gColor::yellow, -26);
    write("Ранг: " + player::getOfficeName(room.officeLV), 18, gColor::lightWhite, 1);
    addCountdown(write("", 18, gColor::green, 26), room.endsAt);

    // Keeps a reference into `rooms`, which holds as long as that vector is not changed after
    // construction. The time is compared at the tap, because a study can end while the map is
    // open.
    gFunc::setTap(tile,
                  [this, &room] {
                      if (timelib::getCurTime() > room.endsAt)
                          gUI::toast(studyOverText);
                      else
                          onEnter(room.teamID);
                  },
                  {.name = fmt::format("room{}", index + 1), .pressedScale = 0.95f});
}

void RoomMap::addEmptyHint()
{
    newImage(content(), "assets/image/academy/usher.png", 210, 860);
    const auto bubble = gUI::createBubble({.parent = content(),
                                           .text = "Сейчас нет ни одной комнаты. Создайте свою!",
                                           .tail = gUI::Tail::left,
                                           .size = 26,
                                           .x = 320,
                                           .y = 720});
    // Serves twice: it runs once now, and again whenever the bubble is tapped.
    const auto popIn = [bubble] { animations::popIn(bubble, {.noMask = true}); };
    gFunc::touchRelease(bubble, popIn);
    popIn();
}

} // namespace academy
