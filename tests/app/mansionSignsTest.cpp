#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "gamelib/events/eventColumn.hpp"
#include "gamelib/hud/panorama.hpp"
#include "scene/home/mansion/residents.hpp"

#include <fmt/format.h>

#include <map>
#include <ranges>

namespace {

/// The veteran with every event of the column open, the two web pages among them, and every resident speaking.
constexpr std::string_view everythingOpen = "server switch isOpenImperial\n"
                                            "server switch isOpenHoraseRace\n"
                                            "server switch isOpenWar\n"
                                            "server switch isOpenWifeRing\n"
                                            "server switch isOpenServantRing\n"
                                            "server switch isOpenAreaRootDemon\n"
                                            "server switch isOpenAreaImperial\n"
                                            "server switch isOpenJueDiYaMen\n"
                                            "server switch isOpenQinJia\n"
                                            "server switch isOpenHuanYiFang\n"
                                            "server switch isOpenBattleField\n"
                                            "server switch isOpenChristmasActive\n"
                                            "server switch isWeballPpowerful\n"
                                            "server rows activeTime [[20,[[3,0,4000000000,0,3900000000,0,0,24]]],"
                                            "[22,[[5,0,4000000000,0,3900000000,0,0,24]]]]\n"
                                            "start veteran\n"
                                            "answer 030100 info.1 1 info.3 1 info.4 1 info.6 1 info.7 1 info.25 1\n"
                                            "open test.events\n"
                                            "tap #openAll\n"
                                            "scene home.homeView\n";

/// A plate or a bubble on the stage, and the figure it belongs to. A bubble's tail may reach down between what its
/// body keeps clear of, so each part counts on its own.
struct Sign {
    std::string name;
    Rect area;
    std::vector<Rect> parts;
    Rect figure;

    bool overlaps(const Rect& other) const
    {
        return std::ranges::any_of(parts, [&](const Rect& part) { return part.overlaps(other); });
    }
    bool overlaps(const Sign& other) const
    {
        return std::ranges::any_of(other.parts, [&](const Rect& part) { return overlaps(part); });
    }
};

constexpr float margin = 20;
/// How far below its figure a plate may go to keep clear.
constexpr float plateReach = 160;
/// Of the arithmetic on the stage's coordinates.
constexpr float slack = 0.01f;

class MansionSignsTest : public PlayFixture {
protected:
    MansionSignsTest() { play(std::string(everythingOpen)); }

    /// The plates and bubbles shown now.
    static std::vector<Sign> shownSigns()
    {
        std::vector<Sign> signs;
        for (const mansion::ResidentSpot& spot : mansion::residents) {
            const auto hotspot = stage().root()->find(spot.name).as<hud::Hotspot>();
            const Rect figure = hotspot->contentBounds();
            if (const auto plate = hotspot->shownPlate())
                signs.push_back({fmt::format("{}Signs/plate", spot.name), *plate, {*plate}, figure});
            if (const auto bubble = hotspot->shownBubble())
                signs.push_back(
                    {fmt::format("{}Signs/bubble", spot.name), bubble->bounds(), {bubble->body, bubble->tail}, figure});
        }
        return signs;
    }
};

TEST_F(MansionSignsTest, AtEveryOffsetSignsKeepClearOfTheColumnAndOfEachOtherWithinTheMargins)
{
    const auto column = stage().root()->find("events").as<events::EventColumn>();
    const auto panorama = stage().root()->find("mansion").as<hud::Panorama>();
    ASSERT_TRUE(column && panorama);
    const std::vector<Rect> icons = column->iconAreas();
    ASSERT_GE(icons.size(), 26U) << "five rows of icons";

    std::set<std::string> everShown;
    panorama->setOffset(0);
    for (float offset = 0; offset == panorama->offset(); panorama->setOffset(offset -= 10)) {
        const std::vector<Sign> signs = shownSigns();
        for (const Sign& sign : signs) {
            everShown.insert(sign.name);
            for (const Rect& icon : icons)
                EXPECT_FALSE(sign.overlaps(icon)) << sign.name << " meets an icon at " << offset;
            // A plate is read whole while its figure has room for it between the margins, and no other plate is near.
            const float half = sign.area.width() / 2;
            const bool hasRoom =
                sign.figure.right >= margin + half && sign.figure.left <= stageRect.right - margin - half;
            const bool isCrowded = std::ranges::any_of(signs, [&](const Sign& other) {
                return &other != &sign && other.name.ends_with("plate") &&
                       other.area.overlaps(sign.area.inset(-sign.area.width()));
            });
            if (sign.name.ends_with("plate") && hasRoom && !isCrowded)
                EXPECT_TRUE(sign.area.left >= margin - slack && sign.area.right <= stageRect.right - margin + slack)
                    << sign.name << " leaves the margins at " << offset;
            // One that may not slide in beside another gives way rather than show a few letters at the edge.
            if (sign.name.ends_with("plate") && isCrowded && sign.area.overlaps(stageRect))
                EXPECT_TRUE(sign.area.left >= stageRect.left - slack && sign.area.right <= stageRect.right + slack)
                    << sign.name << " is cut by a side at " << offset;
            // A plate stands under its own figure, or under a side of it, not far below.
            if (sign.name.ends_with("plate") && sign.area.overlaps(stageRect))
                EXPECT_TRUE(sign.area.center().x >= sign.figure.left && sign.area.center().x <= sign.figure.right &&
                            sign.area.top <= sign.figure.bottom + plateReach)
                    << sign.name << " stands away from its figure at " << offset;
            // A bubble is read whole, or waits.
            if (sign.name.ends_with("bubble"))
                EXPECT_TRUE(sign.area.united(stageRect) == stageRect) << sign.name << " leaves the stage at " << offset;
        }
        for (const Sign& one : signs)
            for (const Sign& other : signs)
                if (&one != &other)
                    EXPECT_FALSE(one.overlaps(other)) << one.name << " meets " << other.name << " at " << offset;
    }
    // Giving way does not mean hiding for good: each finds room somewhere along the courts, the teacher and the
    // beauty too, who stand under the column's lowest row between neighbours and speak beside or under their plates,
    // or at their feet. Five rows reach below the butler's feet: his bubble hangs from them, where the lowest row
    // leaves a gap for its tail.
    for (const std::string_view name : {"laundrySigns/plate", "matchmakerSigns/bubble", "heirsSigns/bubble",
                                        "affairsSigns/bubble", "wivesSigns/bubble", "inLawsSigns/bubble"})
        EXPECT_TRUE(everShown.contains(std::string(name))) << name;
}

} // namespace

TEST_F(MansionSignsTest, WhatShowsWhereHangsOnTheOffsetAloneNotOnTheWayThere)
{
    const auto panorama = stage().root()->find("mansion").as<hud::Panorama>();
    ASSERT_TRUE(panorama);
    const auto signsNow = [] {
        std::string line;
        for (const Sign& sign : shownSigns())
            line += fmt::format("{} at {:.1f},{:.1f}; ", sign.name, sign.area.left, sign.area.top);
        return line;
    };
    std::map<float, std::string> scrolledLeft;
    panorama->setOffset(0);
    for (float offset = 0; offset == panorama->offset(); panorama->setOffset(offset -= 10)) {
        scrolledLeft[offset] = signsNow();
        panorama->arrangeSigns();
        EXPECT_EQ(signsNow(), scrolledLeft[offset]) << "arranged again at " << offset;
    }
    ASSERT_GT(scrolledLeft.size(), 50U);
    for (const auto& [offset, signs] : std::views::reverse(scrolledLeft)) {
        panorama->setOffset(offset);
        EXPECT_EQ(signsNow(), signs) << "scrolled back to " << offset;
    }
}
// Where two speakers cannot both be heard, the one nearer the middle of the stage keeps his bubble: as the courts
// scroll, a bubble goes only for one nearer the middle, or when it has no place left whole on the stage.
TEST_F(MansionSignsTest, ASpeakerNearerTheMiddleKeepsHisBubble)
{
    const auto panorama = stage().root()->find("mansion").as<hud::Panorama>();
    ASSERT_TRUE(panorama);
    // Figures move by a step of the scroll between two looks.
    const auto fromMiddle = [](const Sign& sign) { return std::abs(sign.figure.center().x - stageCenter.x); };
    // Clear of the stage's edges, of what stands over the courts, of the arrows and the plates, and beside its speaker
    // of the neighbours' faces, as the hub lays bubbles out.
    const auto hasRoom = [&](const std::string& bubble) {
        std::vector<Rect> taken = panorama->coveredAreas();
        // The scroll arrows stand over the picture while they show.
        for (const std::string_view arrow : {"leftArrow", "rightArrow"})
            if (const auto shown = panorama->find(arrow); shown && shown->isShown())
                taken.push_back(shown->contentBounds());
        for (const Sign& sign : shownSigns())
            if (sign.name.ends_with("plate"))
                taken.push_back(sign.area);
        const auto isClear = [](const std::vector<Rect>& areas, const hud::BubbleShape& shape) {
            return std::ranges::none_of(areas, [&](const Rect& over) { return shape.overlaps(over); });
        };
        const auto spot = stage().root()->find(bubble.substr(0, bubble.find("Signs"))).as<hud::Hotspot>();
        // A bubble beside its speaker, not above him, may not hide a neighbour's face.
        std::vector<Rect> faces;
        for (const mansion::ResidentSpot& resident : mansion::residents)
            if (const auto other = stage().root()->find(resident.name).as<hud::Hotspot>(); other && other != spot)
                if (const auto face = other->faceOnStage())
                    faces.push_back(*face);
        using Place = hud::Hotspot::BubblePlace;
        for (const Place place : hud::Hotspot::places)
            if (const auto area = spot->bubbleOnStage(place); area && area->bounds().united(stageRect) == stageRect &&
                                                              isClear(taken, *area) &&
                                                              (place == Place::above || isClear(faces, *area)))
                return true;
        return false;
    };
    const auto bubbles = [] {
        std::vector<Sign> heard;
        for (const Sign& sign : shownSigns())
            if (sign.name.ends_with("bubble"))
                heard.push_back(sign);
        return heard;
    };
    panorama->setOffset(0);
    std::vector<Sign> before = bubbles();
    for (float offset = -10; panorama->setOffset(offset), offset == panorama->offset(); offset -= 10) {
        const std::vector<Sign> now = bubbles();
        for (const Sign& gone : before) {
            if (std::ranges::find(now, gone.name, &Sign::name) != now.end() || !hasRoom(gone.name))
                continue;
            EXPECT_TRUE(
                std::ranges::any_of(now, [&](const Sign& heard) { return fromMiddle(heard) < fromMiddle(gone) + 10; }))
                << gone.name << " goes for speakers nearer the edge at " << offset;
        }
        before = now;
    }
}
