/*
 * Checks how landmarks show their building progress, rank their contributors and order themselves
 * in the rewards list. The state tests feed server answers to mappingEnter and read the order and
 * the red mark back from the model. The last test takes the served tables instead of samples and
 * holds them against the pictures, worker places and descriptions.
 */
#include "engine/platform/resources.hpp"
#include "rules/tables/servedTables.hpp"
#include "scene/map/landmarks/famousBulidViewModel.hpp"
#include "scene/map/landmarks/landmarkTexts.hpp"
#include "scene/map/landmarks/places.hpp"
#include "support/modelFixture.hpp"

#include <fmt/format.h>

#include <gmock/gmock.h>

namespace landmarks {
namespace {

using testing::ElementsAre;

// Pulls one field out of the rows, so that a whole order can be compared in a single check.
template <class Row, class Field>
std::vector<Field> column(const std::vector<Row>& rows, Field Row::* field)
{
    std::vector<Field> values;
    for (const Row& row : rows)
        values.push_back(row.*field);
    return values;
}

TEST(LandmarkProgress, IsCutToHundredthsAndShowsAStartOnlyOnTheBuildScreen)
{
    const struct {
        Amount done;
        Amount blood;
        bool showsStart;
        // Shares are cut, not rounded: 2 of 3 gives 66.66. 1 of 1,000,000 is cut to 0, but
        // showsStart lifts it to 0.01. More than the whole stays at 100, and a whole of 0 gives 0.
        double percent;
    } cases[] = {{0, 1000, true, 0},      {1, 1'000'000, false, 0}, {1, 1'000'000, true, 0.01},
                 {2, 3, false, 66.66},    {333, 1000, true, 33.3},  {1000, 1000, false, 100},
                 {5000, 1000, true, 100}, {10, 0, true, 0},         {346'000, 4'000'000, false, 8.65}};
    for (const auto& each : cases)
        EXPECT_EQ(percentOf(each.done, each.blood, each.showsStart), each.percent) << each.done << "/" << each.blood;
}

TEST(LandmarkRanking, PutsTheGreatestFirstAndFindsThePlayersOwnLine)
{
    std::vector<ContributionRow> rows{{.userID = 7, .total = 50, .exp = 400},
                                      {.userID = 9, .total = 900, .exp = 100},
                                      {.userID = 8, .total = 300, .exp = 200}};
    // rank reorders the rows it is given. It goes by total, so user 7 comes last with 50 despite
    // the highest exp.
    const OwnPlace own = rank(rows, 7);
    EXPECT_THAT(column(rows, &ContributionRow::userID), ElementsAre(9, 8, 7));
    EXPECT_EQ(own.rank, 3);
    EXPECT_EQ(own.hurt, 50);
    EXPECT_EQ(own.zhji, 400);
    const OwnPlace absent = rank(rows, 1);
    EXPECT_EQ(absent.rank, 0);
    EXPECT_EQ(absent.hurt, 0);
}

class LandmarkStates : public ModelFixture {
protected:
    LandmarkStates()
    {
        server.adopt(sampleTables(json(R"({"famousBuild": [
            [1, "Стена", 100, 1, 10, [[1, 4, 0, 1]], []], [2, "Канал", 200, 0, 10, [], []],
            [3, "Храм", 300, 3, 10, [], []], [4, "Башня", 400, 4, 10, [], []]]})")));
    }

    std::shared_ptr<FamousBulidViewModel> model = std::make_shared<FamousBulidViewModel>();
};

TEST_F(LandmarkStates, TheRewardsListPutsTheOpenFirstThenTheUnbuiltThenTheClaimed)
{
    // Landmark 4 is finished and unclaimed, which puts it first and lights the red mark; 1 is
    // claimed and goes last. Landmark 2 is not in the answer, so its full 200 remain, while 3 has
    // 300 - 120 = 180 done.
    model->mappingEnter(json(R"({"info": [[4, -5, 0, ""], [1, 0, 1, "Ли"], [3, 120, 0, ""]]})"));
    EXPECT_THAT(column(model->sortState(), &LandmarkState::famousBuildID), ElementsAre(4, 2, 3, 1));
    EXPECT_EQ(model->stateOf(2).remaining, 200);
    EXPECT_EQ(model->stateOf(3).done(300), 180);
    EXPECT_TRUE(model->displayRed());

    // Landmark 4 is gone from this answer, and its earlier state must go with it or the red mark
    // would stay lit.
    model->mappingEnter(json(R"({"info": [[1, 0, 1, "Ли"]]})"));
    EXPECT_FALSE(model->displayRed());
    model->mappingEnter(json("{}"));
    EXPECT_FALSE(model->displayRed());
    EXPECT_THAT(column(model->sortState(), &LandmarkState::famousBuildID), ElementsAre(1, 2, 3, 4));
}

TEST_F(ModelFixture, EveryLandmarkHasItsPicturesPlacesAndDescription)
{
    server.adopt(loadServedTables());
    const auto rows = server.table<FamousBuildRow>();
    ASSERT_EQ(rows.size(), 12);
    const WorkerPlaces places = readPlaces();
    EXPECT_EQ(std::ssize(places.icons), rows.size());
    // Stops the test on a mismatch, because the loop reads workers by ID, with ID 1 at index 0.
    ASSERT_EQ(std::ssize(places.workers), rows.size());
    for (const FamousBuildRow& row : rows) {
        const int id = row.famousBuildID;
        for (const char* path : {"icon{}.png", "small{}.png", "title{}.png", "building{}.jpg", "built{}.jpg"})
            EXPECT_TRUE(resources().exists("assets/image/famousBulid/" + fmt::format(fmt::runtime(path), id)))
                << path << id;
        EXPECT_EQ(places.workers[static_cast<std::size_t>(id) - 1].size(), 7U) << id;
        EXPECT_FALSE(descriptionOf(id).empty()) << id;
    }
}

} // namespace
} // namespace landmarks
