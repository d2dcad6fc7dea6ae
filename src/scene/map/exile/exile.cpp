// The exile of the city map, where servants are sent away for some days.
#include "rules/commands/exile.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/seats/exileSeatView.hpp"
#include "gamelib/seats/seatBoard.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/exile/cageTile.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace exile {
namespace {

// Ties the shared seat code to this feature: the commands to send, the names of the data fields
// and the source of prices. The field names are plain strings, so the compiler won't catch a
// misspelt one.
constexpr seats::ExileTerms terms{
    .seats = {.buyCmd = exile::buyServantSeat.code,
              .goldField = "info",
              .priceOf = seatPrice<ExileSeatRow>,
              .isOwned = seats::isOwnServant},
    .enterCmd = exile::enterServantsExile.code,
    .exileCmd = exile::exileServant.code,
    .recallCmd = exile::recallServant.code,
    .configField = "exileConfig",
    .seatsField = "exileMessage",
    .occupantField = "servantID",
    .goldAfterRecall = [](const Value& answer) -> Amount { return answer["restGold"].integer(); },
    .exiled = &Holdings::exileServants,
};

constexpr std::string_view complaints[] = {
    "Отпустите меня!",     "Где это?", "Куда нам нужно идти?", "Ох, как тоскливо на чужбине…", "Хорошенько подумайте!",
    "За что со мной так?", "Спасите!",
};

std::vector<gUI::ServantFact> factsOf(int servantID)
{
    // servantID must be one of the player's servants: at() throws for any other.
    const Servant& servant = userModel().servants.at(servantID);
    const ServantStats stats = player::servantStats();
    return {{"Уровень: ", numlib::grouped(servant.lv)},
            {"Способности: ", numlib::grouped(stats.getBookAttrs(servant).total())},
            {"Хар-ки: ", numlib::grouped(stats.getTotalAttr(servant))}};
}

// Gives exileLook a plain function that returns a DisplayObject handle; showRecalled() draws the
// name through it too.
Handle<DisplayObject> createNameImg(Handle<Group> parent, int servantID)
{
    return figures::servant::createImageName(parent, servantID);
}

// Captions such as «Осталось: » end in a space because a value follows them, so the space belongs
// to the text. The object lives as long as the program and is shared by the view, its tiles and
// the registration below.
const seats::ExileLook exileLook{
    .title = "Ссылка",
    .art = "exile",
    .music = "raid",
    .rulesPage = 11,
    .countdownPrefix = "Осталось: ",
    .complaints = complaints,
    .subject = gUI::servantLines,
    .factsOf = factsOf,
    .createNameImg = createNameImg,
    .nameColor = gColor::yellow,
    .pickerTitle = "Выбор советника",
    .countCaption = "Советников: ",
    .keptBefore = "Сослать можно, когда советников больше ",
    .keptAfter = "",
    .sendText = "Сослать",
    .tooFewText = "Советников должно быть больше ",
    .sentBefore = "Советник ",
    .sentBetween = " сослан на ",
};

class ExileViewModel : public seats::ExileSeatViewModel {
public:
    ExileViewModel() : ExileSeatViewModel(exile::terms) {}

    std::vector<int> candidates() const override
    {
        // ids is a local vector, so sorting and reversing leave the player's data alone. The list
        // comes out in the reverse of sortServant()'s order: 4, 7, 9 would become 9, 7, 4.
        std::vector<int> ids = userModel().getNotExileServants();
        player::servantStats().sortServant(ids, ServantOrder::totalAttr);
        std::ranges::reverse(ids);
        return ids;
    }
};

class ExileView : public seats::ExileSeatView {
public:
    using Model = ExileViewModel;

    ExileView() : ExileSeatView(exileLook) {}

private:
    Handle<seats::ExileSeatTile> createTile(Handle<Group> parent, int seatID) override
    {
        // This is where the shared board gets its cart and cage: it receives the tile as an
        // ExileSeatTile and reaches the cage through that class's virtual methods.
        return parent->add<CageTile>(model(), exileLook, seatID);
    }

    std::vector<ui::TextOptions> conditions() const override
    {
        // The numbers are part of the texts, and the second line continues the first condition, so
        // a condition added here has to be numbered by hand.
        return {{.text = fmt::format("1. Срок ссылки: {}", russian::counted(model().config().days, russian::days))},
                {.text = "(вернуть советника раньше срока можно за золотые слитки)", .color = gColor::warning},
                {.text = "2. Сосланный советник не участвует в делах Института культуры, трибунала, битвах союзов, "
                         "сражениях и битвах с боссами"},
                {.text = "3. Ссылка не снижает влияние"},
                {.text = "Сослать этого советника?", .size = 24, .color = gColor::golden, .align = Align::center}};
    }

    Handle<seats::RecallPopup> showRecalled(int servantID, Amount price) override
    {
        const auto popup = add<seats::RecallPopup>("gold");
        figures::servant::createFullBody(popup->panel, figures::servant::Look::own(servantID))->setY(-100);
        createNameImg(popup->panel, servantID)->setY(380);
        const auto line = newGroup(popup->panel, 0, 450);
        // The icon's entry carries an amount of 0; the price paid is written by the text after it.
        layout::row({ui::newText({.parent = line, .text = "Вы потратили"}),
                     gUI::createAwardIcon(line, AwardEntry::resource(Resource::gold, 0), 40),
                     ui::newText({.parent = line,
                                  .texts = {{numlib::grouped(price), gColor::green},
                                            {": советник " + getServantName(servantID) + " снова с вами"}}})},
                    {.gap = 6});
        // Comes after the row is laid out, since the line's width depends on the price and on the
        // servant's name.
        line->shrinkToFit({700, 60});
        return popup;
    }
};

} // namespace
} // namespace exile

void registerExile(Features& features)
{
    // The pictures are found through exileLook.art, the same value the view is given, so a changed
    // folder name reaches both.
    features.screen<exile::ExileView>("map.exileView", {}, seats::boardPictures(exile::exileLook.art));
}
