// The check that ends each of the random player's ways out, so that the journey it prints fails where it did.
#include "app/playFixture.hpp"

namespace {

class WayOutTest : public PlayFixture {};

} // namespace

TEST_F(WayOutTest, OnlyABareHubOrTheWayOutOfTheGameCountsAsFree)
{
    play("start veteran\nfree\nopen map.mapView\nfree");
    EXPECT_THROW(play("open home.propsView\nfree"), std::runtime_error);
}
