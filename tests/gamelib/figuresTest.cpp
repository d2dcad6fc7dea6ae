/*
 * Holds the figures to the art and data on disk: rows of the tables must have their pictures,
 * sheets their frames, and effect sheets a place in the sources that plays them. The later tests
 * draw bodies, roles and portraits and compare the picture shown with the one expected. The
 * fixture loads the served tables before a test starts, and the sheet catalogue lives as long as
 * the test. Some checks read the folders src and assets by relative path, so they depend on the
 * directory the tests are started from.
 */
#include "engine/platform/resources.hpp"
#include "engine/render/imageFile.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/figurePicker.hpp"
#include "gamelib/figures/figureSheets.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "rules/honors.hpp"
#include "rules/tables/rows/officeRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "support/modelFixture.hpp"
#include "util/files.hpp"

#include <filesystem>
#include <fmt/format.h>
#include <set>

namespace {

class FiguresTest : public ModelFixture {
protected:
    FiguresTest() { server.adopt(loadServedTables()); }

    static void expectArt(std::initializer_list<std::string_view> folders, int id)
    {
        // An expectation that fails does not stop the loop, so one run names every missing
        // picture.
        for (const auto folder : folders)
            EXPECT_TRUE(resources().exists(fmt::format("assets/image/{}/{}.png", folder, id))) << folder << '/' << id;
    }
    static bool shows(Handle<DisplayObject> layer, FigureSheet sheet, int id)
    {
        const Frame expected = gUI::figureFrame(sheet, id);
        const Frame& shown = layer.as<Image>()->frame();
        // The expected picture must exist first: otherwise a frame missing from the sheet would
        // equal a layer that shows nothing. Frames of one sheet share a picture, so the source
        // rectangle has to match too.
        return expected.picture && shown.picture == expected.picture && shown.source == expected.source;
    }

    SheetCatalogue catalogue;
};

TEST_F(FiguresTest, EveryRowHasItsArt)
{
    // Over an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(server.table<SkinBaseRow>().empty());
    for (const auto& row : server.table<ServantRow>())
        expectArt({"servant/full", "servant/half", "servant/name", "servant/name1", "servant/name2", "servant/info"},
                  row.servantID);
    for (const auto& row : server.table<WifeRow>())
        expectArt({"wives/role", "wives/role_1", "wives/head", "wives/name"}, row.wifeID);
    for (const auto& row : server.table<SkinBaseRow>()) {
        expectArt({"skin/full", "skin/head", "props/skinIcon"}, row.skinID);
        // Skins of wives need one picture more than the others.
        if (row.skinType == SkinType::wife)
            expectArt({"skin/role_1"}, row.skinID);
    }
    // One pass more than the table has rows, since level 0, a player without an office, needs its
    // pictures as well.
    for (int level = 0; level <= server.table<OfficeRow>().size(); ++level) {
        expectArt({"office/name", "office/name1"}, level);
        EXPECT_TRUE(gUI::figureFrame(FigureSheet::userOffice, level).picture) << level;
    }
    for (const int id : allHonors()) {
        expectArt({"user/title", "user/palace/title"}, id);
        EXPECT_TRUE(figures::createBody(root, {.honorID = id})->find("robe").as<Image>()->frame().picture) << id;
    }
    for (const auto& row : server.table<VipRow>())
        figures::createVipImg(root, row.vipLV);
}

TEST_F(FiguresTest, EverySheetHasItsFrames)
{
    struct Case {
        std::string name;
        std::size_t frames;
        Size size;
    };
    constexpr Size role{318, 296}, walker{64, 64};
    // For the role and user sheets the number counts all frames of the sheet. For the effects it
    // counts the run, which is the frames numbered from 1 up to the first gap, so an effect that
    // lost a frame in the middle comes out short.
    const Case cases[] = {{"role/enemy1", 65, role},
                          {"role/enemy3", 64, role},
                          {"role/enemy4", 64, role},
                          {"role/enemy5", 64, role},
                          {"role/enemy6", 64, role},
                          {"role/enemy7", 26, {300, 300}},
                          {"role/enemy18", 64, role},
                          {"role/soldier1", 66, role},
                          {"role/soldier2", 68, role},
                          {"role/soldier3", 68, role},
                          {"user_figure/user_head", 67, stageSize},
                          {"user_figure/user_office", 22, stageSize},
                          {"user_figure/user_honor", 47, stageSize},
                          {"user_figure/user_honor1", 7, stageSize},
                          {"effect/battlefield/yelSoldiers", 22, walker},
                          {"effect/battlefield/blueSoldiers", 22, walker},
                          {"effect/battlefield/blueEunuch", 24, walker},
                          {"effect/battlefield/maid1", 22, walker},
                          {"effect/battlefield/maid2", 28, walker},
                          {"effect/battlefield/invigilator", 36, {225, 225}},
                          {"effect/battlefield/blueSweep", 9, walker},
                          {"effect/battlefield/yamenSoldiers", 10, {176, 176}},
                          {"effect/battlefield/jumplight", 12, {240, 240}},
                          {"effect/battlefield/crane", 10, walker}};
    for (const auto& [name, frames, size] : cases) {
        const Sheet& sheet = sheets().get("assets/sheet/" + name);
        EXPECT_EQ(name.starts_with("effect") ? sheet.run().size() : sheet.frames().size(), frames) << name;
        // The size is that of the whole frame, while the source is the part cut from the picture.
        // A source no wider than 1 would mean a frame with nothing drawn in it.
        for (const auto& [frameName, frame] : sheet.frames())
            EXPECT_TRUE(frame.size == size && frame.source.width() > 1) << name << ' ' << frameName;
    }
}

/// Every source file of the client, one after another.
std::string clientSources()
{
    std::string all;
    // A missing src folder makes the iterator throw, while a file that cannot be read just adds
    // nothing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src"))
        if (entry.path().extension() == ".cpp" || entry.path().extension() == ".hpp")
            all += filelib::read(entry.path()).value_or("");
    return all;
}

TEST_F(FiguresTest, EveryEffectSheetIsPlayedUnlessItServesNoScreen)
{
    // Drawn with the rest, but no screen shows them. Some of their names are common words, so they cannot be
    // shown to be unplayed by their absence.
    const std::set<std::string> unplayed{
        "best", "best1", "fight_light", "hudie2",  "light1", "light2",           "red_effect",
        "vs",   "wife",  "xianhe1",     "zhenfen", "zhuwei", "battlefield/crane"};
    const std::string sources = clientSources();
    // Looks for the name in quotes, with or without its folder: "battlefield/maid1" is also found
    // as "maid1". For a name without a slash rfind gives npos, and npos + 1 is 0, so the stem is
    // the whole name. Any quoted use of the word counts, whatever it is for.
    const auto isNamed = [&](const std::string& sheet) {
        const std::string stem = sheet.substr(sheet.rfind('/') + 1);
        return sources.find(fmt::format("\"{}\"", stem)) != std::string::npos ||
               sources.find(fmt::format("\"{}\"", sheet)) != std::string::npos;
    };
    int sheetsSeen = 0;
    for (const std::string folder : {"", "battlefield/"})
        for (const std::string& file : resources().list("assets/sheet/effect/" + folder))
            if (file.ends_with(".json")) {
                // The folder stays in front, so that the name matches the entries of unplayed,
                // such as "battlefield/crane".
                const std::string sheet = folder + Path(file).stem().string();
                EXPECT_TRUE(unplayed.contains(sheet) || isNamed(sheet)) << sheet << " is played nowhere";
                ++sheetsSeen;
            }
    // A fixed count, so that a listing that comes back empty or short cannot pass. It has to
    // change whenever a sheet is added or removed.
    EXPECT_EQ(sheetsSeen, 81);
}

/// The pixels of a frame as dark as hair.
std::int64_t darkPixels(const Bitmap& bitmap, const Frame& frame)
{
    // A pixel counts if its alpha is above 200 and even its brightest channel is below 70, so the
    // faint edges of a figure are left out.
    constexpr int darkest = 70, opaque = 200;
    std::int64_t count = 0;
    // Right and bottom are excluded. The frame must lie within the bitmap, as nothing here checks
    // the index.
    for (int y = static_cast<int>(frame.source.top); y < static_cast<int>(frame.source.bottom); ++y)
        for (int x = static_cast<int>(frame.source.left); x < static_cast<int>(frame.source.right); ++x) {
            // Rows follow one another with four bytes to a pixel: in a bitmap 100 wide, x 10 and y
            // 2 give (2 * 100 + 10) * 4 = 840. The cast comes before the multiplication, so the
            // index is worked out in size_t and not in int.
            const std::uint8_t* pixel = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
            count += pixel[3] > opaque && std::max({pixel[0], pixel[1], pixel[2]}) < darkest ? 1 : 0;
        }
    return count;
}

TEST_F(FiguresTest, ASoldierSeenFromBehindShowsNoFaceOfHair)
{
    // The player's army is seen from behind: the back of a head has hair above a bare nape, not a dark face.
    for (const char* name : {"soldier1", "soldier2", "soldier3", "enemy1", "enemy4"}) {
        const std::string path = fmt::format("assets/sheet/role/{}", name);
        const Sheet& sheet = sheets().get(path);
        // The sheet gives the rectangles, and the pixels are read from the picture file beside it.
        const auto bitmap = imageFile::load(*resources().find(path + ".png"));
        ASSERT_TRUE(bitmap) << name;
        for (const char* action : {"fight", "walk", "victory"}) {
            const auto back = darkPixels(*bitmap, sheet.frame(fmt::format("b_{}/1", action)));
            const auto front = darkPixels(*bitmap, sheet.frame(fmt::format("f_{}/1", action)));
            // The back may have half as much dark again as the front, plus 40: against 200 in
            // front, up to 339 behind will pass. The fixed part matters where the front has hardly
            // any dark pixels, since with 0 in front a bare ratio would fail any back.
            EXPECT_LT(back, front * 3 / 2 + 40) << name << ' ' << action << ": " << back << " against " << front;
        }
    }
}

TEST_F(FiguresTest, EverySkeletonLoads)
{
    for (const char* name : {"circle",
                             "paopao",
                             "baohu",
                             "throwShoe",
                             "wind",
                             "effect/fuben",
                             "grave",
                             "prisoner",
                             "vip/top",
                             "vip/toprank",
                             "vip/servant/vip14",
                             "vip/servant/vip15",
                             "vip/servant/vip16",
                             "vip/wives/vip14",
                             "vip/wives/vip15",
                             "vip/wives/vip16",
                             "famousBuild/hammer",
                             "famousBuild/axe",
                             "famousBuild/saw",
                             "famousBuild/smog",
                             "famousBuild/candlelight"})
        EXPECT_GT(gUI::newSkeletonRole({.parent = root, .skeletonName = name})->numChildren(), 0) << name;
    // Having children does not show that an animation exists under a given name, so two names are
    // tried as well.
    EXPECT_TRUE(gUI::newSkeletonRole({.parent = root, .skeletonName = "grave"})->setAnimationByName(0, "idle1", false));
    EXPECT_TRUE(
        gUI::newSkeletonRole({.parent = root, .skeletonName = "prisoner"})->setAnimationByName(0, "hit", false));
}

TEST(Sheet, RunsInNumericOrderFromOneToTheFirstGap)
{
    Value descriptor;
    int number = 0;
    // The names come in text order, where "10" stands before "2". The run leaves out "00", takes
    // "01" as 1, goes on by number to 10 and stops there, because 11 is missing; "12" is never
    // reached.
    for (const char* name : {"00", "01", "10", "12", "2", "3", "4", "5", "6", "7", "8", "9"}) {
        // The x of a frame is its name, so the order of the run can be read from source.left.
        descriptor.slot("sheet").slot("frames").push({{"x", name}, {"y", 0}, {"width", 4}, {"height", 6}});
        // The index counts the frames from 1, hence the increment before use.
        descriptor.slot("frameIndex").set(name, ++number);
    }
    std::vector<float> order;
    for (const Frame& frame : Sheet(descriptor, nullptr).run())
        order.push_back(frame.source.left);
    EXPECT_THAT(order, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(FiguresTest, AnEffectWaitsPlaysRemovesItselfAndCompletesEvenWithoutASheet)
{
    // The first sheet exists. An effect without one keeps the same timing and still completes, so
    // whatever waits for onComplete goes on.
    for (const char* name : {"battlefield/crane", "unknown", ""}) {
        int completions = 0;
        const auto effect = gUI::createEffectSprite(
            {.parent = root, .name = name, .delayTime = 300, .onComplete = [&] { ++completions; }});
        // 50 ms before the delay of 300 is over. The second step ends at 900, which leaves 600 for
        // playing and removal.
        advance(250);
        EXPECT_FALSE(effect->isPlaying()) << name;
        advance(650);
        EXPECT_FALSE(effect) << name;
        EXPECT_EQ(completions, 1) << name;
    }
}

TEST_F(FiguresTest, ARangePastTheLastFrameEndsThere)
{
    const auto walker =
        gUI::createNewEffectSprite({.parent = root,
                                    .name = "battlefield/maid1",
                                    .sequenceData = {{.name = "rWalk", .count1 = 11},
                                                     {.name = "lWalk", .start1 = 12, .count1 = 20, .loopCount = 1}},
                                    .playName = "lWalk",
                                    .noRemove = true});
    advance(600);
    EXPECT_EQ(walker->frame().source, sheets().get("assets/sheet/effect/battlefield/maid1").frame("22").source);
}

TEST_F(FiguresTest, ARoleFallsOnceWalksForEverAndKeepsItsSequenceWhenOneIsMissing)
{
    const auto role = gUI::createRole(root, "enemy7");
    int endings = 0;
    role->onEnded = [&] { ++endings; };
    // The fall raises the count to 1. The walk is given the same 1200 ms and leaves it at 1, as a
    // sequence that repeats never ends.
    for (const char* action : {"f_dead", "b_walk"}) {
        ASSERT_TRUE(role->setSequence(action));
        role->play();
        advance(1200);
        EXPECT_EQ(endings, 1) << action;
    }
    // The sheet has no such sequence. The refusal must leave the walk in place and not an empty
    // role.
    EXPECT_FALSE(role->setSequence("f_victory"));
    EXPECT_EQ(role->sequence(), "b_walk");

    // Without a sheet a role draws nothing, and its fall still ends, so that a battle can go on.
    const auto stranger = gUI::createRole(root, "nobody");
    stranger->onEnded = [&] { ++endings; };
    // A role without a sheet accepts the sequence, where a role with one refuses a name it lacks.
    ASSERT_TRUE(stranger->setSequence("f_dead"));
    stranger->play();
    advance(1200);
    EXPECT_EQ(stranger->frame().picture, nullptr);
    // The counter is shared with the first role, so 2 means one ending from each.
    EXPECT_EQ(endings, 2);
}

TEST_F(FiguresTest, ABodyWearsItsTitleOrElseItsOffice)
{
    // A look is given as head, office and title, in that order.
    const auto layer = [&](figures::PlayerLook look, const char* name) {
        return figures::createBody(root, look)->find(name);
    };
    // Title 5 brings no robe, so office 7 shows. Titles 434 and 888 do, each from a sheet of its
    // own.
    EXPECT_TRUE(shows(layer({1, 7, 5}, "robe"), FigureSheet::userOffice, 7));
    EXPECT_TRUE(shows(layer({1, 7, 434}, "robe"), FigureSheet::userHonor, 434));
    EXPECT_TRUE(shows(layer({1, 7, 888}, "robe"), FigureSheet::userHonor1, 888));
    EXPECT_TRUE(shows(layer({10888, 7, 0}, "head"), FigureSheet::userHead, 10888));
    // There is no head 555, so the first one is shown instead.
    EXPECT_TRUE(shows(layer({555, 7, 0}, "head"), FigureSheet::userHead, 1));
    // With title 634 the body has no head layer at all, whichever head the player chose.
    EXPECT_FALSE(layer({1, 7, 634}, "head"));
}

TEST_F(FiguresTest, TheFacesOnOfferWearTheRobeOfThePlayersOffice)
{
    // A role not yet created has no office, and starts in the first.
    for (const auto [office, robe] : {std::pair{0, 1}, {7, 7}}) {
        // Set before the picker is built, and a new picker is made for each office, so the robe
        // must come from the office held at that moment.
        UserModel::instance().officeLV = office;
        const auto picker = root->add<gUI::FigurePicker>();
        EXPECT_TRUE(shows(picker->find("figure3/robe"), FigureSheet::userOffice, robe)) << office;
        // The preview is found as the picker's first child, so the order in which the picker adds
        // its children matters here.
        const auto preview = picker->childHandles().front().as<Group>();
        EXPECT_TRUE(shows(preview->find("robe"), FigureSheet::userOffice, robe)) << office;
        picker.remove();
    }
}

TEST_F(FiguresTest, OnlyATitleHasATitlePicture)
{
    // Nothing drawn gives an empty text. Otherwise the picture is taken from the first child of
    // the group, which has to be an image.
    const auto pictureOf = [](Handle<Group> drawn) -> std::string {
        if (!drawn)
            return "";
        const auto image = drawn->childHandles().front().as<Image>();
        return image ? image->frame().picture->file().string() : "";
    };
    using testing::EndsWith;
    // 62 is a title, 434 a robe, 30 an ordinary item that another player's record may still name.
    EXPECT_THAT(pictureOf(figures::createHonorImg(root, 62)), EndsWith("user/title/62.png"));
    EXPECT_THAT(pictureOf(figures::createOfficeOrTitel(root, 7, 62)), EndsWith("user/palace/title/62.png"));
    for (const int worn : {0, 434, 30}) {
        // What is worn but is no title counts as nothing worn: no title picture is drawn, and the
        // other two calls fall back to the picture for the office and the one for the VIP level.
        EXPECT_FALSE(figures::createHonorImg(root, worn)) << worn;
        EXPECT_THAT(pictureOf(figures::createOfficeOrTitel(root, 7, worn)), EndsWith("bg/bg52.png")) << worn;
        EXPECT_THAT(pictureOf(figures::createVipOrHonrImg(root, 3, worn)), EndsWith("vip/vip3.png")) << worn;
    }
}

TEST_F(FiguresTest, PortraitsChooseTheirPictures)
{
    const auto file = [](Handle<Image> image) { return image->frame().picture->file().string(); };
    const auto heir = [&](const Child& child) { return file(figures::createChildBody(root, child)); };
    using testing::EndsWith;
    // A child without a name is shown as a baby even at level 9. With a name it stays one up to
    // level 4, and from 5 on sex and imageID choose the picture.
    EXPECT_THAT(heir({.imageID = 2, .lv = 9}), EndsWith("baby/1.png"));
    EXPECT_THAT(heir({.nickName = "Бао", .imageID = 2, .lv = 4}), EndsWith("baby/1.png"));
    EXPECT_THAT(heir({.nickName = "Бао", .sex = Sex::boy, .imageID = 2, .lv = 5}), EndsWith("minor/boy/2.png"));
    // An adult needs no name for this: isAdult is decisive, and the picture follows identityID 6
    // and not imageID 2.
    EXPECT_THAT(heir({.imageID = 2, .identityID = 6, .isAdult = true}), EndsWith("adult/girl/6.png"));
    // The second number is the skin, and it takes the place of servant 3's own picture.
    EXPECT_THAT(file(figures::servant::createFullBody(root, {3, 2})), EndsWith("skin/full/2.png"));
    EXPECT_THAT(file(figures::servant::createHalfBody(root, 999)), EndsWith("box7.png"));
    EXPECT_THAT(file(figures::wife::createFullHead(root, {1, 999})), EndsWith("box7.png"));
}

} // namespace
