/*
 * Builds the pieces from which the heir screens are put together: figures, framed heads, cards,
 * lines of facts, the sheet and links to other scenes. The functions hold no state; they add
 * display objects to the parent they are given, and taps go to the caller's callback or straight
 * to a scene. Facts are prepared first as caption, value and colour, and addFacts() then sets them
 * out line by line, which addSheet() uses for both of its blocks.
 */
#include "gamelib/family/heirWidgets.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace family {
namespace {

// Left, top, right and bottom in the scene: 300 wide and 450 high, with the centre at 580, 385.
constexpr Rect sheetArea{430, 160, 730, 610};
constexpr float sheetMargin = 24;

// The position and the name pass from the text to the group that takes the tap. `std::exchange`
// leaves the text at 0, 0 inside the group; a label meant for 40, 10 would otherwise be shifted
// twice.
Handle<Group> addLink(Handle<Group> parent, ui::TextOptions label, Callback<> onTap)
{
    const auto link = newGroup(parent, std::exchange(label.x, 0), std::exchange(label.y, 0));
    link->setName(std::exchange(label.name, {}));
    label.parent = link;
    // The underline is drawn from the bounds of the finished text, so the text has to be made
    // first.
    const Rect words = ui::newStrokeText(label)->localBounds();
    newRect(link, {words.left, words.bottom, words.right, words.bottom + 2}, label.color);
    gFunc::setTap(link, std::move(onTap), {.pressedScale = 0.95f});
    return link;
}

} // namespace

std::string_view bySex(Sex sex, std::string_view son, std::string_view daughter)
{
    return sex == Sex::girl ? daughter : son;
}

std::string_view unnamedText(Sex sex)
{
    return bySex(sex, "Дайте имя наследнику", "Дайте имя наследнице");
}

Color colorOf(Sex sex)
{
    return Color::rgb(sex == Sex::boy ? 0xa0d3e8 : 0xfe8e9c);
}

Handle<DisplayObject> addFigure(Handle<Group> parent, const Child& child, Point feet, float scale)
{
    const auto figure = figures::createChildBody(parent, child);
    // With the anchor at the bottom, the position means the feet, and scaling leaves them where
    // they are.
    figure->setAnchor(anchor::bottom);
    figure->setPosition(feet);
    figure->setScale(scale);
    return figure;
}

// The picture is that of the whole body. Anchoring it at the eyes and scaling it brings the head
// into the frame: with a side of 68, an adult is scaled by 68 / 140, about 0.49, and a child by 68
// / 180, about 0.38.
Handle<Group> addHead(Handle<Group> parent, const Child& child, float x, float side)
{
    // How far down its picture a figure's eyes are, and how many pixels of it the frame shows.
    const float eyeShare = child.isAdult ? 0.19f : 0.3f;
    const float shown = child.isAdult ? 140 : 180;

    const auto head = newGroup(parent, x);
    const auto frame = newRoundedRect(head, Rect::around({}, {side, side}), 6);
    frame->setGradient(colorOf(child.sex) * gColor::gray, gColor::lacquer);
    frame->setStroke(gColor::goldLine, 2);
    // The container is 4 smaller than the frame, which leaves 2 on each side for the golden line.
    const auto figure = figures::createChildBody(newContainer(head, {side - 4, side - 4}), child);
    figure->setAnchor({0.5f, eyeShare});
    figure->setScale(side / shown);
    return head;
}

std::vector<std::string> headPictures(const Child& child)
{
    // addHead() draws the child's whole body, so the files are those of the body; a change of
    // picture there has to be matched here.
    return figures::childBodyPictures(child);
}

Handle<DisplayObject> addDegree(Handle<Group> parent, int identityID, Point at, float scale)
{
    // Where there is no picture for the degree, the empty handle is returned as it is, so a caller
    // has to test it before use.
    const auto plaque = tryImage(parent, fmt::format("assets/image/heirs/degree/{}.png", identityID), at.x, at.y);
    if (plaque)
        plaque->setScale(scale);
    return plaque;
}

// The card takes its measures from the row, which must have its size by now. A row 100 high gets a
// card of 92, which keeps neighbouring cards apart.
Handle<Group> addRowCard(Handle<Group> row, std::string name, bool isSelected, Callback<> onTap)
{
    const auto card = gUI::createPlate({.parent = row,
                                        .name = std::move(name),
                                        .kind = isSelected ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = row->width(),
                                        .height = row->height() - 8});
    // The colours of boys and girls need a dark ground.
    newRoundedRect(card, card->inner(4), 8, gColor::lacquer.withAlpha(0.5f));
    gFunc::setTap(card, std::move(onTap), {.pressedScale = 0.98f});
    return card;
}

Fact totalOf(const Child& child)
{
    return {"Хар-ки: ", numlib::grouped(child.getTotalAttr()), gColor::golden};
}

// The caption depends on the sex of the player, not on that of the child.
Fact bearerOf(const Child& child)
{
    return {std::string(russian::bySex(player::sex(), "Мать: ", "Красавица: ")), getWifeName(child.mommy),
            gColor::pink1};
}

std::vector<Fact> attributeFacts(const Child& child)
{
    std::vector<Fact> facts;
    for (const Attribute attribute : allAttributes)
        facts.push_back({fmt::format("{}: ", attributeName(attribute)), numlib::grouped(child.attributes[attribute])});
    return facts;
}

void addFacts(const FactsOptions& options)
{
    // Holds the place of the next line. `std::exchange` hands out the current value and moves on
    // by one step: from 82 with a step of 36, the lines stand at 82, 118, 154 and so on.
    float y = options.y;
    for (const Fact& fact : options.facts)
        gUI::createValueLine({.parent = options.parent,
                              .text = fact.caption,
                              .value = fact.value,
                              .size = options.size,
                              .valueColor = fact.color,
                              .width = options.width,
                              .x = options.x,
                              .y = std::exchange(y, y + options.step),
                              .anchor = options.anchor});
}

void addSheet(const Heir& heir, const SheetOptions& options)
{
    const auto sheet = gUI::createPlate({.parent = options.parent,
                                         .name = "sheet",
                                         .kind = gUI::PlateKind::panel,
                                         .width = sheetArea.width(),
                                         .height = sheetArea.height(),
                                         .x = sheetArea.center().x,
                                         .y = sheetArea.center().y});
    const Rect room = sheet->inner(sheetMargin);
    ui::TextOptions title{.parent = sheet,
                          .name = "name",
                          .text = heir.nickName.empty() ? std::string(unnamedText(heir.sex)) : heir.nickName,
                          .size = 28,
                          .color = gColor::yellow,
                          .fitWidth = room.width() - 20,
                          .y = room.top + 24};
    // An heir without a name gets the placeholder as plain text, so `onRename` can be reached only
    // for one who has a name already.
    if (heir.nickName.empty())
        ui::newStrokeText(title);
    else
        addLink(sheet, title, options.onRename);

    std::vector facts = attributeFacts(heir);
    // Together with the four attributes this makes six lines, which at the default step of 36 run
    // from 82 to 262 below the top of the room. The heading follows at 298, just where a seventh
    // line would stand, so another fact means moving the lower block.
    facts.insert(facts.begin(), {options.standing, totalOf(heir)});
    addFacts({.parent = sheet, .facts = facts, .width = room.width(), .x = room.left + 8, .y = room.top + 82});

    // A mother who is not among the player's wives is shown with a closeness of 0.
    const auto mother = userModel().wives.find(heir.mommy);
    const Amount favor = mother == userModel().wives.end() ? 0 : mother->second.favor;
    gUI::createHeading({.parent = sheet, .width = room.width(), .y = room.top + 298});
    addFacts({.parent = sheet,
              .facts = {bearerOf(heir), {"Близость: ", numlib::grouped(favor)}},
              .width = room.width(),
              .x = room.left + 8,
              .y = room.top + 332});
}

void addSpeech(Handle<Group> parent, std::vector<TextRun> words, Point tip, float width)
{
    const auto bubble = gUI::createBubble({.parent = parent, .size = 20, .width = width, .x = tip.x, .y = tip.y});
    bubble->setRuns(std::move(words));
    gFunc::touchRelease(bubble, [bubble] { animations::popIn(bubble); });
}

// The scene's name is copied into the tap's callback, because the text behind the view may be gone
// by the time of the tap. The three parts are set without a gap, so the spaces between them have
// to be in the strings, as at the end of "Перейти: ".
Handle<Group> addWayTo(Handle<Group> parent, std::string place, std::string purpose, std::string_view sceneName)
{
    const auto line = newGroup(parent);
    layout::row({ui::newStrokeText({.parent = line, .text = "Перейти: ", .size = 24}),
                 addLink(line, {.name = "link", .text = std::move(place), .size = 24, .color = gColor::green},
                         [scene = std::string(sceneName)] { gFunc::gotoScene(scene); }),
                 ui::newStrokeText({.parent = line, .text = std::move(purpose), .size = 24})},
                {.gap = 0});
    return line;
}

} // namespace family
