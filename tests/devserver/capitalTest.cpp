#include "support/serverFixture.hpp"

namespace {

class CapitalTest : public ServerFixture {
protected:
    Value capital(const std::string& cmd, Value fields = Value::record())
    {
        fields.set("areaID", 3);
        return send(cmd, std::move(fields));
    }
    Value cellOf(const Value& map, int level, int position)
    {
        for (const Value& cell : map.items())
            if (cell.at(1).int32() == level && cell.at(2).int32() == position)
                return cell;
        return {};
    }
};

TEST_F(CapitalTest, TheMapAndTheDetailNameTheSameHolder)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(capital("050001_GC")));
    const Value map = capital("050002_GC", {{"houseType", 1}, {"houseLevel", 0}, {"houseID", 0}})["map"];
    int compared = 0;
    for (const int position : {0, 3, 18, 20}) {
        const Value hold = capital("050010_GC", {{"houseType", 1}, {"houseLevel", 2}, {"houseID", position}})["hold"];
        const Value cell = cellOf(map, 2, position);
        EXPECT_EQ(cell.at(3).integerOr(0), hold.at(2).integerOr(0)) << position;
        EXPECT_EQ(cell.at(5).integerOr(0), hold.at(11).integerOr(0)) << position;
        compared += hold.size() > 0 ? 1 : 0;
    }
    EXPECT_GT(compared, 0);
}

TEST_F(CapitalTest, SimulatedHoldersWearTheCapitalsTitles)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(capital("050001_GC")));
    const std::set<int> capitalTitles{633, 634, 635, 565, 566, 567};
    std::set<int> worn;
    // The residences of the top three levels, always held.
    for (const auto [level, count] : {std::pair{0, 1}, {1, 6}, {2, 18}})
        for (int position = 0; position < count; ++position)
            worn.insert(capital("050010_GC", {{"houseType", 0}, {"houseLevel", level}, {"houseID", position}})["hold"]
                            .at(6)
                            .int32Or(0));
    std::erase_if(worn, [&](int honorID) { return !capitalTitles.contains(honorID); });
    EXPECT_GE(worn.size(), 2U);
}

} // namespace
