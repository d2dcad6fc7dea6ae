#include "gamelib/guide/tipPlacement.hpp"

#include "engine/display/image.hpp"
#include "support/engineFixture.hpp"

#include <gtest/gtest.h>

using guide::placeTip;
using guide::TipRoom;

namespace {

struct Step {
    const char* name;
    std::vector<Size> forms;
    TipRoom room;
};

bool overlapsAny(Rect place, const std::vector<Rect>& rects)
{
    return std::ranges::any_of(rects, [&](Rect rect) { return place.overlaps(rect); });
}

/// The tutorial's steps as the game lays them out: the lit control, the finger, and the screen's texts.
const Step steps[] = {
    {"household, the coins",
     {{674, 126}, {453, 182}},
     {.hole = {478, 402, 722, 522},
      .keepClear = {{427, 462, 553, 594}},
      .texts = {{286, 31, 464, 73},
                {133, 136, 168, 164},
                {376, 136, 412, 164},
                {614, 136, 661, 164},
                {48, 214, 352, 246},
                {48, 288, 206, 318},
                {48, 334, 155, 364},
                {547, 446, 653, 474},
                {48, 554, 550, 586},
                {48, 628, 197, 658},
                {48, 674, 155, 704},
                {547, 786, 653, 814},
                {48, 894, 281, 926},
                {48, 968, 185, 998},
                {48, 1014, 237, 1044},
                {48, 1063, 191, 1091},
                {547, 1126, 653, 1154},
                {121, 1250, 629, 1278}}}},
    {"adviser, the level",
     {{674, 158}, {453, 222}},
     {.hole = {420, 540, 724, 660},
      .keepClear = {{619, 600, 745, 732}},
      .texts = {{293, 31, 457, 73},     {621, 120, 657, 148},   {492, 189, 652, 227},   {432, 238, 589, 286},
                {626, 248, 694, 272},   {491, 312, 653, 344},   {482, 360, 579, 388},   {482, 398, 627, 426},
                {482, 436, 618, 464},   {482, 474, 607, 502},   {523, 528, 670, 550},   {485, 582, 659, 614},
                {139, 612, 273, 644},   {152, 666, 598, 694},   {58, 726, 202, 754},    {312, 726, 400, 754},
                {547, 726, 617, 754},   {249, 781, 501, 811},   {149, 839, 386, 869},   {149, 878, 360, 904},
                {149, 947, 357, 977},   {149, 986, 406, 1012},  {149, 1055, 385, 1085}, {149, 1094, 406, 1120},
                {149, 1163, 398, 1193}, {149, 1202, 398, 1228}, {149, 1271, 417, 1301}}}},
    {"campaign, the first stronghold",
     {{488, 74}, {444, 108}},
     {.hole = {63, 957, 267, 1152},
      .keepClear = {{212, 1055, 338, 1187}},
      .texts = {{255, 31, 495, 73},
                {389, 137, 485, 165},
                {239, 196, 275, 218},
                {470, 193, 494, 221},
                {633, 193, 679, 221},
                {121, 1094, 209, 1118},
                {255, 1174, 495, 1206},
                {55, 1220, 695, 1279}}}},
    {"promotion, the raise",
     {{674, 158}, {453, 222}},
     {.hole = {213, 1202, 537, 1322},
      .keepClear = {{422, 1130, 548, 1262}},
      .texts = {{272, 31, 478, 73},
                {84, 624, 302, 648},
                {448, 624, 666, 648},
                {156, 703, 230, 733},
                {520, 703, 594, 733},
                {44, 744, 342, 990},
                {408, 744, 706, 1045},
                {49, 1143, 203, 1173},
                {388, 1144, 525, 1172},
                {310, 1244, 440, 1276}}}},
};

TEST(TipPlacement, EveryStepOfTheTutorialLeavesItsControlFingerAndTextsInViewOnTheStage)
{
    for (const Step& step : steps) {
        const auto [form, place] = placeTip(step.forms, step.room);
        ASSERT_LT(form, step.forms.size()) << step.name;
        EXPECT_EQ(place.size(), step.forms[form]) << step.name;
        EXPECT_EQ(place.united(stageRect), stageRect) << step.name;
        EXPECT_FALSE(place.overlaps(step.room.hole)) << step.name;
        EXPECT_FALSE(overlapsAny(place, step.room.keepClear)) << step.name;
        EXPECT_FALSE(overlapsAny(place, step.room.texts)) << step.name;
    }
}

TEST(TipPlacement, TheHouseholdsSoldiersStepCoversOneTextAtTheMostAndNoneOfThePanelThatItTalksAbout)
{
    const Rect soldiers{20, 876, 730, 1196};
    const TipRoom room{
        .hole = {478, 1082, 722, 1202}, .keepClear = {{427, 1142, 553, 1274}, soldiers}, .texts = steps[0].room.texts};
    const Rect place = placeTip({{674, 166}, {453, 250}}, room).area;
    EXPECT_FALSE(place.overlaps(soldiers.inset(-guide::tipGap)));
    EXPECT_EQ(std::ranges::count_if(room.texts, [&](Rect text) { return place.overlaps(text); }), 1);
}

TEST(TipPlacement, StandsRightBelowTheHoleInItsUsualFormWhenThatIsFreeAndAboveWhenOnlyThatIs)
{
    const std::vector<Size> forms{{600, 100}, {400, 160}};
    const TipRoom open{.hole = {300, 400, 450, 460}};
    EXPECT_EQ(placeTip(forms, open).form, 0u);
    EXPECT_EQ(placeTip(forms, open).area, Rect::at({75, 460 + guide::tipGap}, {600, 100}));

    const TipRoom textBelow{.hole = {300, 400, 450, 460}, .texts = {{0, 470, 750, 1334}}};
    EXPECT_EQ(placeTip(forms, textBelow).area, Rect::at({75, 400 - guide::tipGap - 100}, {600, 100}));

    // A heading that would end a hair's breadth from its usual place: it stands elsewhere rather than crowd it.
    const Rect heading{20, 480, 72, 510};
    const Rect beside = placeTip(forms, {.hole = {300, 400, 450, 460}, .texts = {heading}}).area;
    EXPECT_FALSE(beside.inset(-guide::tipGap / 2).overlaps(heading));
}

TEST(TipPlacement, WhereEveryPlaceCoversTextItCoversTheFewestAndStillNeverTheHole)
{
    // A row of text every 60 units, but for one row that is left out.
    TipRoom room{.hole = {300, 610, 450, 650}};
    for (float top = 0; top < stageSize.height; top += 60)
        if (top != 900)
            room.texts.push_back({20, top + 10, 730, top + 40});
    const auto [form, place] = placeTip({{700, 120}}, room);
    EXPECT_FALSE(place.overlaps(room.hole));
    EXPECT_EQ(std::ranges::count_if(room.texts, [&](Rect text) { return place.overlaps(text); }), 1);

    // With no room at all beside the hole, it still stays on the stage.
    const Rect full = placeTip({{700, 120}}, {.hole = stageRect}).area;
    EXPECT_EQ(full.united(stageRect), stageRect);
}

// Once it spares the texts, a tip hides as few controls as it can: it takes a narrower form between two arrows at the
// stage's sides rather than lie over one of them, and a text still counts before any control.
TEST(TipPlacement, HavingSparedTheTextsItHidesAsFewControlsAsItCan)
{
    const std::vector<Size> forms{{690, 110}, {460, 150}};
    const std::vector<Rect> arrows{{10, 380, 55, 460}, {695, 380, 740, 460}};
    // Texts all about but for a band across the arrows' height.
    std::vector<Rect> texts{{0, 0, 750, 320}, {0, 520, 750, 1334}};
    const TipRoom betweenArrows{.hole = {300, 800, 450, 900}, .keepClear = texts, .controls = arrows};
    const auto [form, place] = placeTip(forms, betweenArrows);
    EXPECT_EQ(form, 1u);
    EXPECT_FALSE(std::ranges::any_of(arrows, [&](Rect arrow) { return place.overlaps(arrow); }));

    const TipRoom textsFirst{
        .hole = {300, 400, 450, 460}, .texts = {{0, 470, 750, 1334}}, .controls = {{0, 0, 750, 390}}};
    EXPECT_EQ(placeTip(forms, textsFirst).area.bottom, 400 - guide::tipGap);
}

// A tip keeps off the face of a person standing on a hub, as the steward below the quest bar's step, once it has spared
// the texts, and before it spares a control.
TEST(TipPlacement, HavingSparedTheTextsItKeepsOffTheFacesBeforeTheControls)
{
    const std::vector<Size> forms{{600, 100}};
    const Rect hole{300, 800, 450, 860};
    const Rect face{330, 880, 420, 960};
    const TipRoom faceBelow{.hole = hole, .faces = {face}};
    EXPECT_FALSE(placeTip(forms, faceBelow).area.overlaps(face));

    const TipRoom textsAbout{.hole = hole, .texts = {{0, 0, 750, 790}, {0, 1000, 750, 1334}}, .faces = {face}};
    EXPECT_EQ(placeTip(forms, textsAbout).area.top, hole.bottom + guide::tipGap);

    const TipRoom controlsAbove{.hole = hole, .faces = {face}, .controls = {{75, 688, 675, 788}}};
    EXPECT_FALSE(placeTip(forms, controlsAbove).area.overlaps(face));

    // Nor does it stand just under a chin, as a plate keeps a margin from its speaker's head: below the hole it would
    // come within 8 units of this face, so it stands above.
    const Rect chinBelow{330, 980, 420, 1060};
    const Rect place = placeTip(forms, {.hole = hole, .faces = {chinBelow}}).area;
    EXPECT_GE(guide::gapBetween(place, chinBelow), 16);
    EXPECT_EQ(place.bottom, hole.top - guide::tipGap);
}

// The household's three cards fill the stage, each with its texts on the left, a figure in the middle and a button on
// the right: the lines of each card's step, in the forms that they are set in, find a place beside the others' texts
// and clear of every face, and the close button's step keeps its tip near the button rather than in a wider form far
// off.
TEST(TipPlacement, OnTheHouseholdsCardsItSparesEveryTextAndFaceAndStaysNearTheCloseButton)
{
    const std::vector<Rect> texts{
        {134, 141, 168, 157},   {48, 220, 209, 244},    {49, 294, 205, 311},   {48, 340, 154, 360},
        {546, 451, 654, 473},   {378, 141, 411, 157},   {49, 560, 242, 582},   {49, 634, 196, 651},
        {48, 680, 154, 700},    {546, 791, 654, 813},   {616, 141, 660, 157},  {49, 899, 260, 924},
        {48, 974, 184, 996},    {49, 1020, 226, 1037},  {49, 1069, 123, 1087}, {172, 1068, 193, 1084},
        {546, 1131, 654, 1153}, {100, 1254, 650, 1276}, {285, 38, 464, 64}};
    const std::vector<Rect> faces{{403, 311, 443, 365}, {385, 651, 455, 705}, {396, 979, 444, 1047}};
    const std::vector<Rect> controls{
        {500, 429, 700, 495}, {500, 769, 700, 835}, {500, 1109, 700, 1175}, {0, 0, 750, 112}, {666, 14, 730, 78}};
    const struct {
        const char* name;
        Rect hole;
        std::vector<Rect> keepClear;
        std::vector<Size> forms;
    } cases[] = {
        {"coins",
         {500, 429, 700, 495},
         {{478, 402, 722, 522}, {427, 462, 553, 594}, {20, 196, 730, 516}},
         {{673, 114}, {523, 146}, {453, 178}, {373, 178}, {273, 242}}},
        {"food",
         {500, 769, 700, 835},
         {{478, 742, 722, 862}, {427, 802, 553, 934}, {20, 536, 730, 856}},
         {{673, 146}, {523, 146}, {453, 178}, {373, 210}, {273, 306}}},
        {"soldiers",
         {500, 1109, 700, 1175},
         {{478, 1082, 722, 1202}, {427, 1142, 553, 1274}, {20, 876, 730, 1196}},
         {{673, 146}, {523, 178}, {453, 178}, {373, 210}, {273, 306}}},
        {"close",
         {666, 14, 730, 78},
         {{652, 0, 744, 92}, {585, 10, 711, 142}},
         {{525, 74}, {514, 106}, {444, 106}, {364, 106}, {264, 138}}},
    };
    for (const auto& [name, hole, keepClear, forms] : cases) {
        const TipRoom room{.hole = hole, .keepClear = keepClear, .texts = texts, .faces = faces, .controls = controls};
        const Rect place = placeTip(forms, room).area;
        EXPECT_FALSE(overlapsAny(place, texts)) << name;
        EXPECT_FALSE(overlapsAny(place, faces)) << name;
        EXPECT_FALSE(overlapsAny(place, keepClear)) << name;
        // The cards' steps find room only a card away from their buttons; the close button's lines stay by it.
        if (std::string_view(name) == "close")
            EXPECT_LT(place.top - hole.bottom, 160) << name;
    }
}

// A red dot, or the icon that tells what a figure counts, is read as a text: a tip keeps off it, and rather stands
// far off than lie over it.
TEST(TipPlacement, ItKeepsOffARedDotAsOffATextThoughItStandFarOff)
{
    const std::vector<Size> forms{{400, 74}};
    const Rect hole{300, 600, 450, 660};
    const Rect dotBelow{360, 690, 386, 716};
    EXPECT_FALSE(placeTip(forms, {.hole = hole, .signals = {dotBelow}}).area.overlaps(dotBelow));

    // Texts everywhere but for a band just below the hole, where the dot stands, and one far below.
    const TipRoom byTheDotOrFarOff{
        .hole = hole, .texts = {{0, 0, 750, 590}, {0, 770, 750, 1000}, {0, 1110, 750, 1334}}, .signals = {dotBelow}};
    const Rect place = placeTip(forms, byTheDotOrFarOff).area;
    EXPECT_FALSE(place.overlaps(dotBelow));
    EXPECT_GE(place.top, 1000);
}

// A tip that must stand far off stands as near as it can, in whatever form: a narrower one near rather than the usual
// one farther off.
TEST(TipPlacement, FarOffItStandsAsNearAsItCanInWhateverForm)
{
    const std::vector<Size> forms{{400, 74}, {180, 106}};
    const Rect hole{0, 0, 170, 170};
    // The only room near enough is too short for either form; a narrow room lies below, the usual form fits far below.
    const TipRoom room{
        .hole = hole,
        .texts = {
            {182, 0, 750, 182}, {0, 182, 750, 420}, {200, 420, 750, 560}, {0, 560, 750, 900}, {0, 1000, 750, 1334}}};
    const auto [form, place] = placeTip(forms, room);
    EXPECT_EQ(form, 1u);
    EXPECT_LT(place.bottom, 560);
}

// A resident's plate makes way for a tip that stands by its control, where there is room for it lower down, under the
// tip; a plate with nowhere to go is read as a text.
TEST(TipPlacement, TheResidentsPlatesMakeWayForATipThatStandsByItsControl)
{
    const std::vector<Size> forms{{470, 74}};
    // The quest bar near the stage's foot, and above it the residents' plates, too near it for the tip to stand
    // between; texts above them and under the bar.
    const Rect bar{104, 1058, 504, 1142};
    const std::vector<Rect> plates{{124, 906, 266, 950}, {371, 922, 499, 966}, {561, 924, 730, 968}};
    const auto roomWith = [&](float reach) {
        TipRoom room{
            .hole = bar, .keepClear = {{82, 1031, 526, 1169}}, .texts = {{0, 0, 750, 880}, {0, 1150, 750, 1334}}};
        for (const Rect& plate : plates) {
            guide::Sign sign{plate};
            for (float drop = 12; drop <= reach; drop += 12)
                sign.drops.push_back(drop);
            room.signs.push_back(sign);
        }
        return room;
    };
    const Rect place = placeTip(forms, roomWith(144)).area;
    EXPECT_LE(guide::gapBetween(place, bar), guide::nearEnough);
    EXPECT_TRUE(std::ranges::any_of(plates, [&](Rect plate) { return place.overlaps(plate); }));

    TipRoom asTexts = roomWith(0);
    asTexts.signs.clear();
    asTexts.texts.insert(asTexts.texts.end(), plates.begin(), plates.end());
    EXPECT_EQ(placeTip(forms, roomWith(12)).area, placeTip(forms, asTexts).area);
}

using TipRoomOnScreen = EngineFixture;

// The words painted into a picture, as an icon's caption, are among the texts that a tip makes room for, where the
// image shows them on the stage; a picture without any adds none.
TEST_F(TipRoomOnScreen, TheWordsPaintedIntoAPictureAreReadAsText)
{
    const auto captioned =
        std::make_shared<Picture>("icon.png", Size{100, 100}, Picture::Painted{.labels = {{10, 80, 90, 96}}});
    const auto plain = std::make_shared<Picture>("plain.png", Size{100, 100});
    root->add<Image>(Frame::whole(captioned))->setPosition({200, 300});
    root->add<Image>(Frame::whole(plain))->setPosition({500, 300});
    EXPECT_THAT(guide::textsOnScreen(), testing::ElementsAre(Rect{160, 330, 240, 346}));
}

// The faces painted on a card or a portrait, with their hair and hats, are among the faces that a tip keeps off, where
// the image shows them on the stage.
TEST_F(TipRoomOnScreen, TheFacesPaintedIntoAPictureAreKeptInView)
{
    const auto card =
        std::make_shared<Picture>("card.png", Size{100, 120}, Picture::Painted{.faces = {{20, 0, 60, 50}}});
    root->add<Image>(Frame::whole(card))->setPosition({200, 300});
    EXPECT_THAT(guide::facesOnScreen(), testing::ElementsAre(Rect{170, 240, 210, 290}));
}

} // namespace
