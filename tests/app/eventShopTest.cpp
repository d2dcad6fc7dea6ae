/*
 * Drives the event's shop by script: table rows planted on the server before login become its
 * offers and exchanges, taps send commands, and the script checks what was sent and what the
 * screen shows. The fixture's constructor only logs in, so a test must call open() before it taps
 * anything in the shop, and again after a restart. The last test needs no game and checks
 * removeIDTable on offers built by hand.
 */
#include "gamelib/eventKit/eventShop.hpp"
#include "app/playFixture.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"

namespace {

/// A round of the horse race that runs all day, for years, with 500 points for the veteran; its shop sells the
/// household's sacks and purses.
constexpr std::string_view allDayRace =
    "server rows activeTime [[16,[[1,0,4000000000,0,3900000000,3600,0,24]]]]\n"
    "server rows rideShop [[1,[[2,30,0,1]],[[1,2,0,20000]],10,0],[2,[[2,31,0,1]],[[1,4,0,50]],5,0],"
    "[3,[[2,32,0,3],[2,30,0,2],[2,31,0,2],[2,33,0,1],[2,34,0,1],[2,35,0,1]],[[1,4,0,120]],3,0],"
    "[4,[[2,33,0,1]],[[1,4,0,100]],-1,0],[5,[[2,34,0,5],[2,33,0,2]],[[1,4,0,260]],2,0],"
    "[6,[[2,35,0,5]],[],-1,1],[7,[[2,32,0,10]],[],-1,2]]\n"
    "server rows rideExchange [[1,[[2,33,0,1]],100,5],[2,[[2,30,0,2]],60,10],[3,[[1,4,0,50]],300,3],"
    "[4,[[2,31,0,5]],80,0]]\n"
    "start veteran\n";

class EventShopTest : public PlayFixture {
protected:
    EventShopTest() { play(std::string(allDayRace)); }

    void open()
    {
        const TableSet& tables = serverData().tables();
        // canBuy is read through the captured fixture at each call, so a test can close the sale
        // while the shop stays open.
        eventKit::openEventShop(
            {.source = eventKit::ServerShop{.commands = {"091808", "091810", "091809"}},
             .offers = rowsAs<RideShopRow, eventShop::Offer>(tables),
             .exchanges = rowsAs<RideExchangeRow, eventShop::Exchange>(tables),
             .canBuy = [this] { return canBuy; },
             .notesOf = [](int, eventKit::ShopTab) { return std::vector<std::string>{"Скорость увеличена: 2 м/с"}; }});
        play("see #eventShop");
    }

    bool canBuy = true;
};

TEST_F(EventShopTest, ARowIsBoughtToItsLimitAndThenRefused)
{
    open();
    // Row 2 has a limit of 5: the first purchase leaves 4, four more leave 0, and the sixth tap
    // must send nothing.
    play("shot shop\n"
         "tap #offer2/buy\n"
         "sent 091810 buyID 2\n"
         "see #offer2/limit \"Лимит покупок: 4\"\n"
         "repeat 4 tap #offer2/buy\n"
         "sent 091810 buyID 2\n"
         "see #offer2/limit \"Лимит покупок: 0\"\n"
         "tap #offer2/buy\n"
         "unsent 091810\n"
         "see \"Достигнут лимит покупок\"");
}

TEST_F(EventShopTest, BuyingOutsideTheHoursOrWithoutTheGoldSendsNothing)
{
    open();
    canBuy = false;
    play("tap #offer1/buy\nunsent 091810\nsee \"Можно приобрести только во время события\"");
    // Reopened so that the next refusal can come only from the gold: 10 held against row 2's price
    // of 50.
    canBuy = true;
    play("server set gold 10\nrestart");
    open();
    play("tap #offer2/buy\nunsent 091810\nsee \"Не хватает золотых слитков\"");
}

TEST_F(EventShopTest, AnExchangeCostsMoreEachTimeAndARefusalChangesNothing)
{
    open();
    // Row 1 costs 100 and grows by 5, so one exchange takes 500 points to 400 and the price to
    // 105. The refusal is set before the second tap, after which both figures must stand.
    play("tap #eventShop/tabExchange\n"
         "see #exchange1/price \"100 монет\"\n"
         "tap #exchange1/exchange\n"
         "sent 091809 exchangeID 1\n"
         "see #points \"Монеты лавки: 400\"\n"
         "see #exchange1/price \"105 монет\"\n"
         "shot exchange\n"
         "refuse 091809 -7 \"Обмен закрыт\"\n"
         "tap #exchange1/exchange\n"
         "tap \"Подтвердить\"\n"
         "see #exchange1/price \"105 монет\"\n"
         "see #points \"Монеты лавки: 400\"");
}

TEST_F(EventShopTest, TheStorehouseListsEachHeldItemOnce)
{
    // Every item the shop sells starts at zero, so whatever the storehouse lists later came from
    // offer 5.
    play("server item 30 0\nserver item 31 0\nserver item 32 0\nserver item 33 0\nserver item 34 0\n"
         "server item 35 0\nrestart");
    open();
    play("tap #eventShop/tabStorehouse\nsee \"Нет предметов, которые можно использовать\"\n"
         "tap #eventShop/tabShop\ntap #offer5/buy\ntap #eventShop/tabStorehouse\n"
         "see #stock34 \"В наличии: 5\"\nsee #stock33 \"В наличии: 2\"\nunseen #stock30\nshot storehouse");
}

} // namespace

namespace eventKit {
namespace {

TEST(EventShopRows, APackIsListedUnderItsFirstItemWhenALaterOneIsNew)
{
    const auto offer = [](int buyID, std::vector<int> items) {
        eventShop::Offer row{.buyID = buyID};
        for (const int item : items)
            row.rewardFormat.push_back(AwardEntry::item(item));
        return row;
    };
    // Offer 2 is listed because 11 is new, which then bars offer 3. Offer 5 is listed for 12
    // alone: its 13 does not count as seen, so offer 6 is still listed.
    const std::vector<eventShop::Offer> offers{offer(1, {10}), offer(2, {10, 11}), offer(3, {11}),
                                               offer(4, {10}), offer(5, {12, 13}), offer(6, {13})};
    std::vector<int> listed;
    for (const eventShop::Offer& row : removeIDTable(offers))
        listed.push_back(row.buyID);
    EXPECT_EQ(listed, (std::vector{1, 2, 5, 6}));
}

} // namespace
} // namespace eventKit
