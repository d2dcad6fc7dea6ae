// Every kind of award, its popups, the claim, a ranking and a story, to be looked at and tried.
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/awardPopups.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/awards/itemFrame.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/story/storyPlayer.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "rules/items.hpp"
#include "ui/layout.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace {

constexpr int lastingRobe = 11, weekRobe = 12;
constexpr AwardEntry gold = AwardEntry::resource(Resource::gold, 60);

// The order matters: the mission rows keep only the first four entries, which are money, an item,
// a servant and a wife. The other entries cover further kinds and subkinds, among them a negative
// amount.
Awards everyKind()
{
    return {AwardEntry::resource(Resource::money, 1500),
            AwardEntry::item(Item::taxToken, 3),
            AwardEntry::servant(23, ServantSub::unlock),
            AwardEntry::wife(25, WifeSub::unlock),
            AwardEntry::outfit(lastingRobe),
            AwardEntry::resource(Resource::food, -5000),
            AwardEntry::servant(1, ServantSub::lv, 5),
            AwardEntry::servant(0, ServantSub::bookExp, 200),
            {AwardKind::servant, 2, 1, 2},
            AwardEntry::wife(1, WifeSub::charm, 4),
            AwardEntry::outfit(weekRobe),
            gold,
            {AwardKind::heir, 1, 0, 1}};
}

// Gives the claim buttons a real request to wait for, so that they go through the same steps of
// asking and being granted as with any model.
class GalleryModel : public ViewModel {
public:
    /// A command that changes nothing stands in for a claim.
    void reqClaim(gUI::Granted granted)
    {
        // The answer's content is ignored: every claim is granted the same gold and token,
        // whatever awards its row shows. The callback is captured by value because the answer may
        // come after this method has returned.
        call({{"cmd", "010103"}, {"guideID", 131}},
             [granted](const Value&) { granted({gold, AwardEntry::item(Item::taxToken)}); });
    }
};

// Lays one screen out from top to bottom: the table of awards, the cost lines, three mission rows
// and the buttons that open everything which needs a window or a layer of its own.
class AwardsGallery : public ViewOf<GalleryModel> {
    void create() override
    {
        // Must come first, since everything below takes `page` as its parent.
        page = gUI::createScreenFrame({.parent = this, .text = "Награды"})->content;
        layout::align(gUI::createAwardIconTable(page, everyKind(), 3), gUI::ScreenFrame::area, anchor::top, 20);
        // Lines that name what they cost against the holdings stand one under another, the price alone beside them.
        gUI::createCostLine({.parent = page, .cost = gold, .x = 30, .y = 545, .anchor = anchor::left});
        gUI::createCostLine({.parent = page,
                             .cost = AwardEntry::item(Item::taxToken, 9000),
                             .x = 30,
                             .y = 595,
                             .anchor = anchor::left});
        // Its height of 570 is the middle between the two lines at 545 and 595, so it stands
        // beside the pair.
        gUI::createCostLine({.parent = page,
                             .text = "Цена: ",
                             .cost = gold,
                             .showsHeld = false,
                             .x = 720,
                             .y = 570,
                             .anchor = anchor::right});
        // One row for each claim state shown here. The rows are 120 high and 130 apart, which
        // leaves 10 between them.
        addMission("ready", gUI::ClaimState::ready, 680);
        addMission("unmet", gUI::ClaimState::unmet, 810);
        addMission("done", gUI::ClaimState::claimed, 940);
        addOpeners();
    }

    // Builds a plate with a reward grid and a claim button, and ties the two together, so that a
    // finished claim marks the grid.
    void addMission(std::string name, gUI::ClaimState state, float y)
    {
        const auto row =
            gUI::createPlate({.parent = page, .name = name, .width = 710, .height = 120, .x = 375, .y = y});
        Awards reward = everyKind();
        // Four icons of 84 take 336 of the plate's 710 before any gaps, which leaves room for the
        // button on the right.
        reward.resize(4);
        const auto grid = gUI::createAwardGrid(
            {.parent = row, .name = "reward", .awards = reward, .size = 84, .x = -335, .anchor = anchor::left});
        // Sets the starting look, so that only the row "done" opens as claimed; the other rows
        // change through `onDone` below.
        grid->setClaimed(state == gUI::ClaimState::claimed);
        // The button asks through the model and reports back through `onDone`. The grid is
        // captured by value, since the callback outlives this method; the awards passed to it are
        // not needed, as the whole grid is marked at once.
        gUI::createClaimButton({.parent = row,
                                .state = state,
                                .x = 245,
                                .request = [this](gUI::Granted granted) { model().reqClaim(granted); },
                                .onDone = [grid](const Awards&) { grid->setClaimed(true); }});
    }

    void addOpeners()
    {
        // Makes a callback that shows the given text. The inner lambda keeps its own copy of the
        // string, so it can be called long after this method has ended.
        const auto says = [](std::string text) { return [text] { gUI::toast(text); }; };
        // Name of the button, its caption and what it opens. A new sample needs only one more
        // entry in the list below.
        struct Opener {
            std::string name, caption;
            Callback<> open;
        };
        // Entries without a capture can use `gold`, `everyKind()` and `showRanking()` because
        // these are a constant at namespace scope, a free function and a static method. Those
        // marked [=] copy `says`, which is local.
        const Opener openers[] = {
            {"item", "Предмет",
             [=] {
                 gUI::createItemFrame({.prop = Item::taxToken,
                                       .text1 = "Использовать",
                                       .text2 = ", чтобы добавить место?",
                                       .text3 = "Осталось мест: 3",
                                       .okListener = says("Принято"),
                                       .cancelListener = says("Отменено")});
             }},
            {"war", "Война",
             [] {
                 gUI::newCreateItemFrame({.format = gUI::asHeld(gold),
                                          .num = 20,
                                          .text1 = "Потратить ",
                                          .text2 = " на ",
                                          .text4 = "вылазку"});
             }},
            {"chest", "Ларец",
             [] {
                 gUI::showAwardPreview({.note = "Нужно очков активности: 30",
                                        .heading = "Вероятность получения: ",
                                        .awards = everyKind(),
                                        .showsAmount = false});
             }},
            {"win", "Победа",
             [] { gUI::showAwardsWon({.text = "Поздравляем, вы заняли 2-е место", .awards = everyKind()}); }},
            {"slow", "Полёт", [=] { gUI::createAwardFullEffect({.awards = everyKind(), .onDone = says("Готово")}); }},
            {"ranks", "Места", [] { showRanking(200); }},
            {"nobody", "Пусто", [] { showRanking(0); }},
            {"tale", "Рассказ",
             [=] {
                 // The same tale is played twice over: here with a backdrop and the typewriter,
                 // and under "plain" with neither but with a callback for breaking off.
                 story::play({.backdrop = story::scenePath(6), .reveal = story::Reveal::typewriter}, tale(),
                             says("Конец"));
             }},
            {"plain", "Сказ", [=] { story::play({.onCancel = says("Прервано")}, tale(), says("Конец")); }}};
        layout::Objects buttons;
        for (const auto& [name, caption, open] : openers)
            buttons.push_back(
                gUI::createCommonButton({.parent = page, .name = name, .text = caption, .onRelease = open}));
        // Nine openers in three columns make three full rows.
        layout::grid(buttons, {.columns = 3, .x = stageCenter.x, .y = 1040});
    }

    // Opens a window with `count` made-up places; 0 shows the empty list. The player is at place
    // 6, so a count from 1 to 5 would give an own row with no matching line in the list.
    static void showRanking(int count)
    {
        const auto window = openPopup<WindowPopup>(WindowOptions{.text = "Рейтинг", .width = 690, .height = 900});
        constexpr int ownPlace = 6;
        std::vector<gUI::RankLine> lines;
        // Points fall with the place: 9,000,000 for the first, 1,500,000 for the sixth, 45,000 for
        // the two hundredth. Each tap callback copies its own place, as the loop variable changes.
        for (int place = 1; place <= count; ++place)
            lines.push_back({.cells = {fmt::format("Сановник {}", place), numlib::YW(9'000'000 / place)},
                             .isOwn = place == ownPlace,
                             .onTap = [place] { gUI::toast(fmt::format("Место {}", place)); }});
        // The own row is passed apart from the lines and repeats the points of place 6, 9,000,000
        // / 6. With an empty list its place is 0, while the name and points stay.
        gUI::createRankList(
            {.parent = window->content,
             .area = window->area(),
             .columns = {{"Игрок", 3}, {"Баллы сражений", 2}},
             .lines = lines,
             .own = gUI::RankLine{.place = count > 0 ? ownPlace : 0, .cells = {"Сановник 6", numlib::YW(1'500'000)}}});
    }

    // Four lines that differ in make-up: two with a name and a figure, one spoken by the player,
    // and one with text alone.
    static std::vector<story::Line> tale()
    {
        return {
            {.name = "Цзи Сяолань",
             .text = "Ваша милость, из столицы прибыл гонец. Государь ждёт вашего доклада ещё до первых заморозков.",
             .figure = story::servant(23)},
            story::playerSays("Седлайте коней, выезжаем на рассвете."),
            {.name = "Не Сяоцянь", .text = "Я буду ждать вас у пруда.", .figure = story::wife(25)},
            {.text = "Наутро обоз тронулся в путь."}};
    }

    // Filled at the start of `create()`; the methods that add rows and buttons rely on it.
    Handle<Group> page;
};

} // namespace

// Stands outside the unnamed namespace so that other sources can call it, while the view itself is
// reached only by its screen name.
void registerAwardsGallery(Features& features)
{
    features.screen<AwardsGallery>("test.awards");
}
