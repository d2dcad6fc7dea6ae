#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "ui/button.hpp"

namespace {

class SignInCardTest : public PlayFixture {};

// The word that signs the day stands inside the ring painted at the foot of its card, 80 units across.
TEST_F(SignInCardTest, TheWordThatSignsTheDayStaysInsideItsRing)
{
    play("start newcomer\ntap \"Бонусы\"\nsee #day1/sign \"Отметиться\"\n");
    const auto card = stage().root()->find("day1");
    ASSERT_TRUE(card && card->asGroup());
    const auto sign = card->asGroup()->find("sign").as<ui::Button>();
    ASSERT_TRUE(sign && sign->label);
    constexpr float ringInside = 76;
    const Rect ink = sign->label->stageMatrix().apply(sign->label->inkBounds());
    EXPECT_LE(ink.width(), ringInside);
}

} // namespace
