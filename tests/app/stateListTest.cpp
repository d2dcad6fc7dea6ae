/*
 * Two scripted journeys, a subject's and a ruler's, each end on the ranking of states, and one
 * parameterised test then measures whatever cards it finds there. It gathers the ink of the texts
 * on a card as stage rectangles, compares them pair by pair, and then compares each with the
 * card's manifesto if it has one. The script has to finish first, since the measuring reads the
 * live stage.
 */
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"

#include <fmt/format.h>

namespace {

/// Of the arithmetic on the stage's coordinates and the glyphs' antialiasing.
constexpr float slack = 1.5f;

/// A subject scrolled to the manifestos, and a ruler, whose cards say that he cannot change.
constexpr std::string_view subject = "server switch isOpenCountry\n"
                                     "start veteran\n"
                                     "server set officeLV 12\n"
                                     "server stateLevel 1 3 1\n"
                                     "restart\n"
                                     "open map.mapView\n"
                                     "tap #state\n"
                                     "tap #tabs/ranking\n"
                                     "drag #states 0 -500\n"
                                     "see #state3/manifesto\n";
// A ruler needs a state of his own, so this way founds one before it turns to the ranking. It ends
// by seeing the note on the first card, so the note's text is among the lines measured.
constexpr std::string_view ruler = "server switch isOpenCountry\n"
                                   "start veteran\n"
                                   "open map.mapView\n"
                                   "tap #state\n"
                                   "tap #tabs/found\n"
                                   "tap #foundPage/name\n"
                                   "type \"Чу\"\n"
                                   "tap #foundPage/password\n"
                                   "type \"abc123\"\n"
                                   "tap #foundPage/found\n"
                                   "tap #ok\n"
                                   "tap #founded\n"
                                   "tap #steward/figure\n"
                                   "tap #menu4\n"
                                   "tap #tabs/ranking\n"
                                   "see #state1/rulerNote\n";

class StateListTest : public PlayFixture, public testing::WithParamInterface<std::string_view> {};

// On each card of the states' ranking, no line meets another, and a manifesto covers none of them.
TEST_P(StateListTest, ACardsLinesAndManifestoKeepApart)
{
    play(std::string(GetParam()));
    int cards = 0;
    // The cards are looked up as state1, state2 and so on, and the first missing number ends the
    // walk: they must be numbered from 1 without a gap.
    for (int id = 1;; ++id) {
        const auto card = stage().root()->find(fmt::format("state{}", id)).as<Group>();
        if (!card)
            break;
        ++cards;
        const auto manifesto = card->find("manifesto");
        std::vector<std::pair<std::string, Rect>> lines;
        // The manifesto's own words are left out, or they would count as covered by it. Insetting
        // allows a slight touch: lines at 10 to 30 and 28 to 48 become 11.5 to 28.5 and 29.5 to
        // 46.5, and pass.
        forEachShown(*card, [&](DisplayObject& object) {
            const auto* text = dynamic_cast<const Text*>(&object);
            if (text && !text->text().empty() && !(manifesto && isInside(object, *manifesto)))
                lines.emplace_back(text->text(), text->stageMatrix().apply(text->inkBounds()).inset(slack));
        });
        for (auto line = lines.begin(); line != lines.end(); ++line) {
            // Stopping at the line itself compares each pair once and no line with itself.
            for (auto other = lines.begin(); other != line; ++other)
                EXPECT_FALSE(line->second.overlaps(other->second))
                    << "state" << id << ": \"" << line->first << "\" meets \"" << other->first << '"';
            // Whether the scrolling shows it now or not, it must have room when it does.
            if (manifesto)
                EXPECT_FALSE(line->second.overlaps(manifesto->contentBounds()))
                    << "state" << id << ": the manifesto covers \"" << line->first << '"';
        }
    }
    // Without this, a ranking that shows no card would pass with nothing compared.
    EXPECT_GT(cards, 0);
}

INSTANTIATE_TEST_SUITE_P(Roles, StateListTest, testing::Values(subject, ruler));

} // namespace
