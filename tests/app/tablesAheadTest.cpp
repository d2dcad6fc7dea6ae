// A table builds its rows only as they come into view, so it names the files of the rows near its window for them to
// be decoded before a scroll brings them in. Every table of every screen the veteran opens, and of the popups that
// hold one, is scrolled to its end at the speed of a hard flick: no frame of it decodes a picture that it shows.
#include "app/playFixture.hpp"
#include "data/serverData.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/lists/tableView.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/navigation/view.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "rules/tables/rows/wifeRow.hpp"

#include <fmt/format.h>

#include <set>
#include <vector>

namespace {

/// A screen that has not shown after this many frames went elsewhere, as to its hub.
constexpr int framesToShow = 120;
/// As a hard flick moves a list at sixty frames a second.
constexpr float unitsAFrame = 80;

/// The names of the table and of those that hold it, as a journey finds it.
std::string pathOf(const DisplayObject& object)
{
    std::string path = object.name();
    for (Handle<Group> holder = object.parent(); holder; holder = holder->parent())
        if (!holder->name().empty())
            path = holder->name() + "/" + path;
    return path;
}

std::vector<Handle<TableView>> shownTables()
{
    std::vector<Handle<TableView>> tables;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (auto* table = dynamic_cast<TableView*>(&object); table && table->distanceToEnd() > 0)
            tables.emplace_back(table);
    });
    return tables;
}

class TablesAhead : public PlayFixture {
protected:
    /// Lets what opened ready its pictures, as a player's first look at it would.
    void settleAndReady()
    {
        game.settle();
        drawFrame();
        for (int frame = 0; frame < framesToShow && renderer().picturesAhead() > 0; ++frame) {
            game.host().jump(frameMillis);
            drawFrame();
        }
    }

    /// Scrolls each table in view to its end; gives how many were scrolled, and adds to `faults` what a frame of it
    /// decoded in view.
    int flingTables(const std::string& where, std::vector<std::string>& faults)
    {
        int flung = 0;
        for (const Handle<TableView>& table : shownTables()) {
            ++flung;
            int decodedInView = 0;
            while (table && table->distanceToEnd() > 0) {
                table->setContentPosition(table->contentPosition() - Point{0, unitsAFrame});
                drawFrame();
                decodedInView += renderer().stats().picturesDecodedInView;
            }
            if (decodedInView > 0)
                faults.push_back(fmt::format("{} {}: {} decoded in view", where.substr(0, where.size() - 1),
                                             table ? pathOf(*table) : "(gone)", decodedInView));
        }
        return flung;
    }
};

TEST_F(TablesAhead, NoScrollOfAScreensTableDecodesWhatItShows)
{
    play("start veteran\nopen home.homeView\n");
    drawFrame();
    std::vector<std::string> faults;
    int flung = 0;
    for (const std::string& name : game.gameScreens) {
        if (name == homeSceneName || name.starts_with("default."))
            continue;
        const View* before = scenes().currentView().get();
        gFunc::gotoScene(name);
        for (int frame = 0; frame < framesToShow; ++frame) {
            game.host().jump(frameMillis);
            drawFrame();
            if (scenes().currentName() == name && scenes().currentView().get() != before)
                break;
        }
        settleAndReady();
        if (scenes().currentName() == name)
            flung += flingTables(name, faults);
        game.settle();
        if (scenes().currentName() != homeSceneName)
            gFunc::gotoScene(homeSceneName);
        game.settle();
        drawFrame();
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GE(flung, 3);
}

// The tables that a tab or a popup brings up, each reached as a player does.
TEST_F(TablesAhead, NoScrollOfATabsOrAPopupsTableDecodesWhatItShows)
{
    const std::vector<std::string> ways = {
        "open home.propsView\ntap #tabs/titles\n",
        "open home.propsView\ntap #tabs/synthesis\n",
        "open home.shopView\ntap #tabs/packages\n",
        "open map.rankView\ntap #local/open\nsee #localRanks\n",
        "open map.rankView\ntap #local/open\nsee #localRanks\ntap #campaign\n",
        "open map.rankView\ntap #local/open\nsee #localRanks\ntap #influence\n",
        "open map.rankView\ntap #cross/open\nsee #crossRanks\n",
        "open map.rankView\ntap #cross/open\nsee #crossRanks\ntap #servants\n",
        "open map.mapView\ntap #exile\ntap #seat1/free\nsee #picker\n",
        "open home.homeView\nrepeat 4 drag 700 1000 100 1000\ntap \"Прачечная\"\ntap #seat1/free\nsee #picker\n",
        "open home.homeView\ntap #topBar/recharge\ntap #tabs/privileges\n",
        "open map.academyView\ntap #research\nsee #levels\n",
        "open map.yamenView\ntap #ranking\nsee #tribunalRanking\n",
        "open active.rechargeAwardView\ntap #tabs/days\nsee #tiers\n",
        // Last, for the clock stays where it was put: the cabinet's tasks are published at noon.
        "clock +11100\nopen map.mapView\ntap #cabinet\ntap #task1/action\ntap #seat1\ntap #confirm\nsee #picker\n",
    };
    play("start veteran\n");
    std::vector<std::string> faults;
    for (const std::string& way : ways) {
        play("restart\n" + way);
        settleAndReady();
        EXPECT_GT(flingTables(way, faults), 0) << way << "shows no table that scrolls";
    }
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// What a row's tiles draw is what the tiles say they draw, for every award that the tables hold and each of its ways
// of showing: a file left out would be decoded in the frame that scrolls its row in.
TEST_F(TablesAhead, AnAwardsTileNamesEveryFileThatItDraws)
{
    play("start veteran\n");
    std::vector<AwardEntry> awards{{}};
    for (const int resource : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 21, 22})
        awards.push_back(AwardEntry::resource(static_cast<Resource>(resource), 5));
    const auto& tables = serverData().tables();
    for (const PropRow& prop : tables.table<PropRow>())
        awards.push_back(AwardEntry::item(prop.propID, 3));
    for (const ServantPropRow& fruit : tables.table<ServantPropRow>())
        awards.push_back({AwardKind::servant, 0, fruit.formatNum, 2});
    for (const ServantRow& servant : tables.table<ServantRow>())
        awards.push_back(AwardEntry::servant(servant.servantID, ServantSub::unlock));
    for (const WifeRow& wife : tables.table<WifeRow>())
        awards.push_back(AwardEntry::wife(wife.wifeID, WifeSub::unlock));
    for (const SkinIndexRow& outfit : tables.table<SkinIndexRow>())
        awards.push_back({AwardKind::outfit, outfit.skinIndex, 0, 1});

    std::vector<std::string> unnamed;
    for (const AwardEntry& award : awards) {
        std::set<const Picture*> named;
        for (const std::string& file : gUI::iconPictures(award))
            named.insert(pictures().find(file).get());
        const auto holder = newGroup(stage().root());
        gUI::createIconWithNum({.parent = holder, .award = award});
        gUI::createAwardIcon(holder, award);
        forEachShown(*holder, [&](const DisplayObject& object) {
            if (const auto picture = object.paintedPicture(); picture && !named.contains(picture.get()))
                unnamed.push_back(fmt::format("{} {} {}: {}", static_cast<int>(award.kind), award.id, award.sub,
                                              picture->file().generic_string()));
        });
        holder.remove();
    }
    EXPECT_GT(awards.size(), 100U);
    EXPECT_EQ(unnamed, std::vector<std::string>{});
}

} // namespace
