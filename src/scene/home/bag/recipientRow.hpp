// One servant or wife in the picker, with the value that the item raises.
#pragma once

#include "gamelib/widgets/labels.hpp"
#include "scene/home/bag/items.hpp"
#include "ui/button.hpp"

namespace bag {

enum class Stat { attributes, skillExp, bookExp, favor, charm };

Stat statRaisedBy(int propID, Recipient recipient);
/// Those who have that stat and are not in exile: servants by their books, wives by the stat, the greatest first.
std::vector<int> candidatesFor(Stat stat);

class RecipientRow : public Group {
public:
    static constexpr Size size{640, 160};

    RecipientRow(int personID, Stat stat);
    /// The files that its row shows.
    static std::vector<std::string> pictures(int personID, Stat stat);

    /// Counts from the value last shown to the present one.
    void showValueEffect();

    Handle<ui::Button> button;

private:
    int personID;
    Stat stat;
    Amount shown;
    Handle<gUI::ValueLine> statLine;
    Timer counting;
};

} // namespace bag
