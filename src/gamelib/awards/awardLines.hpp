// An award or a price as one line: its small icon and a number.
#pragma once

#include "engine/text/text.hpp"
#include "rules/award.hpp"
#include "ui/gColor.hpp"

namespace gUI {

struct AwardLineOptions {
    Handle<Group> parent;
    std::string name;
    AwardEntry award;
    float size = 30;
    Color color = gColor::lightWhite;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};
/// The icon and the signed amount: "+500".
Handle<Group> createAwardEffect(const AwardLineOptions& options);
/// A gain as it rises over a screen: that line, named "gain" unless the options name it, on a trail of shade that
/// keeps it readable over whatever it crosses.
Handle<Group> createGainLine(AwardLineOptions options);

struct CostLineOptions {
    Handle<Group> parent;
    std::string name = "cost";
    /// A caption before the icon: "Стоимость: ".
    std::string text;
    AwardEntry cost;
    /// "Бронзовый ключ ×1 (у вас 23)", or the price alone.
    bool showsHeld = true;
    float size = 22;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};

/// It follows the player's holdings by itself, and shows a shortfall in the warning colour.
class CostLine : public Group {
public:
    explicit CostLine(CostLineOptions options);

    void setCost(const AwardEntry& cost);
    bool isAffordable() const;

private:
    void showNumbers();

    CostLineOptions options;
    Handle<Text> caption;
    Handle<DisplayObject> icon;
    Handle<Text> numbers;
};
Handle<CostLine> createCostLine(const CostLineOptions& options);

struct NeedLineOptions {
    Handle<Group> parent;
    std::string name;
    AwardEntry need;
    float iconSize = 50;
    float size = 20;
    /// From the icon's left edge to the text's end.
    float width = 400;
    /// Of the icon's left edge, at the line's middle.
    float x = 0, y = 0;
};
/// What a step takes of an item against what the player holds: its icon, which shows the item's detail, and
/// "Домашние яства ×1 (у вас 20)", green when the player holds enough and red otherwise.
Handle<Group> createNeedLine(const NeedLineOptions& options);

} // namespace gUI
