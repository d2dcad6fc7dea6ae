/*
 * Lays two people with plates and bubbles on a panorama over the mansion, disturbs the layout, and
 * compares the lines of drive::findStraySigns() with those that the disturbance should bring.
 * buildCourtyard() makes the layout and faults() keeps the lines that name either person. Both
 * names are the same in every courtyard, so a sheet has to be removed before the next is built, or
 * the lines of two layouts would mix. The table takes the faults one by one, while the later tests
 * cover the reach of a bobbing bubble and the exemption during a lesson.
 */
#include "drive/signsCheck.hpp"
#include "app/playFixture.hpp"
#include "engine/display/image.hpp"
#include "gamelib/hud/panorama.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"

#include <algorithm>
#include <functional>

namespace {

using Place = hud::Hotspot::BubblePlace;

/// Two people side by side on a panorama of their own, each with a plate and a bubble.
struct Courtyard {
    // Holds the panorama and whatever a case adds to it, so removing this one group clears the
    // whole courtyard.
    Handle<Group> sheet;
    Handle<hud::Hotspot> left, right;
};

// Only the elder's bubble varies, as its place and tail are given when the hotspot is made; the
// younger's stay the same. What can be changed afterwards is left to the caller.
Courtyard buildCourtyard(Point leftsBubble, gUI::Tail leftsTail)
{
    Courtyard yard;
    yard.sheet = ui::layers().popups->add<Group>();
    const auto panorama = yard.sheet->add<hud::Panorama>(hud::PanoramaOptions{.name = "fixture", .width = 750});
    const auto person = [&](std::string name, float x, Point bubbleAt, gUI::Tail tail) {
        const auto spot = panorama->addHotspot({.name = std::move(name),
                                                .text = "Учитель",
                                                .path = "assets/image/otherRole/home/3.png",
                                                .plateAt = {0, 130},
                                                .bubbleAt = bubbleAt,
                                                .bubbleTail = tail,
                                                .bubbleWidth = 160,
                                                .isPerson = true,
                                                .x = x,
                                                .y = 600});
        // Gives the person something to say. The case of unsaid news depends on it when it takes
        // the bubble's place away.
        spot->setBubble("Дела ждут");
        return spot;
    };
    yard.left = person("elder", 200, leftsBubble, leftsTail);
    yard.right = person("younger", 500, {0, -110}, gUI::Tail::bottom);
    return yard;
}

class SignsCheckTest : public PlayFixture {
protected:
    SignsCheckTest() { play("start veteran\n"); }

    /// The check's lines about the courtyard's people, not about the mansion's below it.
    static std::vector<std::string> faults()
    {
        // A line is kept if it names either person anywhere, so one that tells of a sign lying
        // across the other person is kept too.
        std::vector<std::string> found;
        for (std::string& fault : drive::findStraySigns())
            if (fault.find("#elder") != fault.npos || fault.find("#younger") != fault.npos)
                found.push_back(std::move(fault));
        return found;
    }
};

// Each way a sign strays, or a head is hidden, is named, and a courtyard laid out as it should be gives no line at all:
// an arrow at the stage's edge, which a figure passes as the picture scrolls, hides no head.
TEST_F(SignsCheckTest, NamesEachWayAPlateOrABubbleStraysFromItsFigure)
{
    // The elder stands at x 200, y 600. His plate, 130 lower, is at y 730, where the bar over the
    // plate is put, while the bar over the head is put at y 500. Moving the plate by 300 across
    // brings it to x 500, where the younger stands. In the case of the line over another's body
    // the younger comes from x 500 to 380 instead, into the way of a bubble that starts to the
    // elder's right.
    const struct {
        std::string_view name;
        Point leftsBubble;
        gUI::Tail leftsTail;
        // Run on the finished courtyard, before the check. It does nothing where the bubble's own
        // place and tail already make the case.
        std::function<void(Courtyard&)> spoil;
        // A part of the line expected, or empty where the check must give no line about either
        // person.
        std::string_view fault;
    } cases[] = {
        {"as it should be", {0, -110}, gUI::Tail::bottom, [](Courtyard&) {}, ""},
        {"a plate hidden",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->givePlateWay(true); },
         "plate of #elder is hidden"},
        {"a plate under a bar",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { newImage(yard.sheet, "assets/image/hud/namePlate.png", 200, 730)->setName("bar"); },
         "plate of #elder lies under #bar"},
        {"a plate far below",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->movePlate({0, 200}); },
         "plate of #elder stands away from its figure"},
        {"a plate beside the figure",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->movePlate({110, 0}); },
         "plate of #elder stands away from its figure"},
        {"a plate across another",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->movePlate({300, -100}); },
         "plate of #elder lies across #younger"},
        {"a head under a bar",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { newImage(yard.sheet, "assets/image/hud/namePlate.png", 200, 500)->setName("bar"); },
         "#elder stands with his head under #bar"},
        {"a head under an arrow at the stage's edge",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) {
             // The panorama's own arrow is used, not an image like the bar of the case before,
             // because the exemption is for the arrow. It is made visible so that the case cannot
             // pass merely because nothing is drawn over the head.
             const Handle<Group> arrow = yard.left->ancestor<hud::Panorama>()->leftArrow;
             arrow->setVisible(true);
             arrow->setPosition(200, 535);
         },
         ""},
        {"news unsaid",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->placeBubble(std::nullopt); },
         "#elder has news and no bubble"},
        {"a tail in the air",
         {0, -240},
         gUI::Tail::bottom,
         [](Courtyard&) {},
         "the tail of #elder's bubble is not over #elder"},
        {"a line over another's body",
         {70, -20},
         gUI::Tail::left,
         [](Courtyard& yard) { yard.right->setX(380); },
         "bubble of #elder stands over #younger"},
        {"words on his own robe",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->placeBubble(Place::atFeet); },
         "bubble of #elder stands over his own robe"},
        {"words beside his head, the tail at his mouth",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->placeBubble(Place::right); },
         ""},
        {"words on the other side of his head",
         {0, -110},
         gUI::Tail::bottom,
         [](Courtyard& yard) { yard.left->placeBubble(Place::left); },
         ""},
    };
    for (const auto& [name, leftsBubble, leftsTail, spoil, fault] : cases) {
        Courtyard yard = buildCourtyard(leftsBubble, leftsTail);
        spoil(yard);
        const std::vector<std::string> found = faults();
        // An empty fault is held strictly: one line about either person fails it. A named fault
        // has only to be among the lines, since one disturbance may bring others with it. The
        // message shows the first line alone, and asks for it only when there is one.
        if (fault.empty())
            EXPECT_TRUE(found.empty()) << name << ": " << (found.empty() ? "" : found.front());
        else
            EXPECT_TRUE(
                std::ranges::any_of(found, [&](const std::string& line) { return line.find(fault) != line.npos; }))
                << name << ": " << (found.empty() ? "nothing" : found.front()) << ", not " << fault;
        // Reached after a failed case too, as the checks above are EXPECTs, so a failure does not
        // leave its people standing in the next case.
        yard.sheet.remove();
    }
}

// A bubble above its speaker bobs, and its tail with it: at the top of its bob the tail is still over him, but not
// further up.
TEST_F(SignsCheckTest, ABobbingBubblesTailStaysOverItsSpeaker)
{
    Courtyard probe = buildCourtyard({0, -110}, gUI::Tail::bottom);
    // How far the tail's tip lies below the top of the figure's area, with y growing downwards,
    // when the bubble is at -110. Taking it off that offset brings the tip level with the top, and
    // taking off more lifts it above. If rest were 4, an above of 9 would give -110 - 4 - 9 =
    // -123: the tip rises by 13 and ends 9 over the top.
    const float rest = probe.left->bubbleTipOnStage()->y - probe.left->areaOnStage().top;
    probe.sheet.remove();
    // The two heights enclose the limit: one unit short of the bob's reach must still pass, and
    // three units beyond it must not. Both follow animations::upDownReach, so a change of the bob
    // moves them along.
    for (const auto& [above, isFault] :
         {std::pair{animations::upDownReach - 1, false}, std::pair{animations::upDownReach + 3, true}}) {
        Courtyard yard = buildCourtyard({0, -110 - rest - above}, gUI::Tail::bottom);
        const std::vector<std::string> found = faults();
        // Only the line about the tail is compared, in both directions; another fault of the
        // courtyard would not decide this test.
        EXPECT_EQ(std::ranges::any_of(found,
                                      [](const std::string& line) {
                                          return line.find("the tail of #elder's bubble is not over #elder") !=
                                                 line.npos;
                                      }),
                  isFault)
            << above << " above: " << (found.empty() ? "nothing" : found.front());
        yard.sheet.remove();
    }
}

// What gives way to a lesson is not hidden.
TEST_F(SignsCheckTest, WhatGivesWayToALessonIsNotHidden)
{
    Courtyard yard = buildCourtyard({0, -110}, gUI::Tail::bottom);
    yard.left->givePlateWay(true);
    yard.left->placeBubble(std::nullopt);
    // Shows first that the hidden plate and the missing bubble are reported without a lesson.
    // Otherwise the empty result below would prove nothing.
    ASSERT_FALSE(faults().empty());
    // The name alone marks the lesson here: an empty group called so is enough to silence both
    // faults.
    newGroup(yard.sheet)->setName("lesson");
    EXPECT_TRUE(faults().empty());
}

} // namespace
