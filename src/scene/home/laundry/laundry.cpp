// The mansion's laundry, where wives are sent away for some days.
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/seats/exileSeatView.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "model/wifeStates.hpp"
#include "rules/commands/exile.hpp"
#include "rules/commands/wives.hpp"
#include "scene/home/laundry/tubTile.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

namespace laundry {
namespace {

// The shared seat and exile classes take from this table what is particular to the laundry: its
// commands, the field names in the config and the answers, and `exileWifes`, the holdings it works
// on. After a recall the gold is read from entry 1 of the answer's "gold".
constexpr seats::ExileTerms terms{
    .seats = {.buyCmd = exile::buyWifeSeat.code,
              .goldField = "gold",
              .priceOf = seatPrice<WifeSeatRow>,
              .isOwned = seats::isOwnWife},
    .enterCmd = exile::enterLaundry.code,
    .exileCmd = exile::sendWifeAway.code,
    .recallCmd = exile::recallWife.code,
    .configField = "exileWivesConfig",
    .seatsField = "exileWife",
    .occupantField = "wifeID",
    .goldAfterRecall = [](const Value& answer) -> Amount { return answer["gold"].at(1).integer(); },
    .exiled = &Holdings::exileWifes,
};

constexpr std::string_view complaints[] = {
    "Вода такая холодная…", "Чем я провинилась?",        "Этому белью нет конца!",
    "Мои бедные руки…",     "Вы совсем обо мне забыли?",
};
constexpr std::string_view greetings[] = {
    "Я знала, что вы за мной придёте!",
    "Как же я по вам скучала!",
    "Наконец-то я дома!",
};

// Serves both the shared screen, through `laundryLook`, and `showRecalled`, so the two show the
// same facts. The wife is looked up with `at`, so the ID must be one that the player record holds.
std::vector<gUI::ServantFact> factsOf(int wifeID)
{
    const Wife& wife = userModel().wives.at(wifeID);
    return {{"Близость: ", numlib::grouped(wife.favor)}, {"Обаяние: ", numlib::grouped(wife.charm)}};
}

// Wraps the head icon so that the look can hold a plain function pointer and the enlargement to
// 1.15 goes with it.
Handle<Group> createPortrait(Handle<Group> parent, int wifeID)
{
    const auto head = figures::wife::createHeadIcon(parent, wifeID);
    head->setScale(1.15f);
    return head;
}

Handle<DisplayObject> createNameImg(Handle<Group> parent, int wifeID)
{
    return figures::wife::createNameImg(parent, wifeID);
}

// Handed to both the view and each tub tile. The sentence fragments carry their own spaces because
// a name or a number is put between them, as in "Красавица " + name + " проживёт здесь ". A
// fragment that isn't needed stays empty, like `keptAfter`.
constexpr seats::ExileLook laundryLook{
    .title = "Прачечная",
    .art = "laundry",
    .rowsPerStrip = 1,
    .music = "story_begin",
    .rulesPage = 12,
    .countdownPrefix = "Осталось: ",
    .complaints = complaints,
    .subject = {"wife", getWifeName, createPortrait, figures::wife::headIconPictures},
    .factsOf = factsOf,
    .createNameImg = createNameImg,
    .nameColor = gColor::orange,
    .pickerTitle = "Выбор красавицы",
    .countCaption = "Красавиц: ",
    .keptBefore = "Отослать можно, когда красавиц больше ",
    .keptAfter = "",
    .sendText = "Отослать",
    .tooFewText = "Красавиц должно быть больше ",
    .sentBefore = "Красавица ",
    .sentBetween = " проживёт здесь ",
};

// Adds two things to the shared seat model: a refresh of the wives' states on entry, and the order
// in which wives are offered for sending away.
class HuanYiFangViewModel : public seats::ExileSeatViewModel {
public:
    HuanYiFangViewModel() : ExileSeatViewModel(laundry::terms) {}

    // The base entry comes first, and its callback then sends the second request. `onEntered`
    // follows at once and does not hang on that request's answer, so the screen may open with the
    // favor and charm known before. The lambda copies `onEntered`, since it runs after this call
    // has returned.
    void reqEnter(Callback<> onEntered) override
    {
        ExileSeatViewModel::reqEnter([=, this] {
            reqGetCharm();
            onEntered();
        });
    }

    // The least favoured come first, and equals go by the lower ID, which keeps the order stable
    // between calls. With favor 30 for wives 7 and 3 and 12 for wife 5, the result is 5, 3, 7.
    std::vector<int> candidates() const override
    {
        std::vector<int> ids = userModel().getNotExileWives();
        std::ranges::sort(ids, {}, [](int id) { return std::pair(userModel().wives.at(id).favor, id); });
        return ids;
    }

private:
    // The callback captures nothing, because the states go into the shared user model and not into
    // this object.
    void reqGetCharm()
    {
        call(wives::enter, {}, [](const Value& answer) { applyWifeStates(answer["wivies"].map(WifeStateRow::from)); });
    }
};

class HuanYiFangView : public seats::ExileSeatView {
public:
    using Model = HuanYiFangViewModel;

    HuanYiFangView() : ExileSeatView(laundryLook) {}

private:
    Handle<seats::ExileSeatTile> createTile(Handle<Group> parent, int seatID) override
    {
        return parent->add<TubTile>(model(), laundryLook, seatID);
    }

    std::vector<ui::TextOptions> conditions() const override
    {
        return {{.text = "1. Красавица из прачечной не выходит на случайные свидания"},
                {.text = "2. Красавицам в прачечной нельзя дарить подарки"},
                {.text = "3. Близость, обаяние, опыт и навыки красавицы в прачечной "
                         "сохраняются"},
                {.text = "4. На прогулках и в сражениях её близость и обаяние не растут"}};
    }

    // The recalled wife's gold amount is left unnamed, as the popup shows only her figure, a
    // greeting, her name and her facts. The popup is returned so that the caller can go on with
    // it.
    Handle<seats::RecallPopup> showRecalled(int wifeID, Amount) override
    {
        gMusic().playEffect("up_bgm");
        const auto popup = add<seats::RecallPopup>("pink");
        const auto panel = popup->panel;
        gUI::createHeading({.parent = panel, .text = "Красавица вернулась", .size = 34, .width = 680, .y = -580});
        const auto figure = figures::wife::createFullBody(panel, figures::wife::Look::own(wifeID));
        figure->setScale(0.8f);
        figure->setY(-96);
        gUI::createBubble({.parent = panel,
                           .text = std::string(gRandom().pick(greetings)),
                           .tail = gUI::Tail::left,
                           .width = 210,
                           .x = 70,
                           .y = -340});
        createNameImg(panel, wifeID)->setY(380);
        // The lines are created without a place of their own, and `layout::row` then sets them
        // side by side at 450, below the name at 380.
        layout::Objects lines;
        for (const auto& [caption, value] : factsOf(wifeID))
            lines.push_back(gUI::createValueLine(
                {.parent = panel, .text = caption, .value = value, .size = 26, .valueColor = gColor::green}));
        layout::row(lines, {.gap = 60, .y = 450});
        return popup;
    }
};

} // namespace
} // namespace laundry

void registerLaundry(Features& features)
{
    features.screen<laundry::HuanYiFangView>("home.huanYiFangView");
}
