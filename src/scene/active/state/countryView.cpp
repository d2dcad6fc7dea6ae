#include "scene/active/state/countryView.hpp"

#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

namespace state {
namespace {

constexpr Rect listArea{20, 130, 730, 1090};
constexpr float cardWidth = 700, cardHeight = 300, cardGap = 20;
/// Beside the population, right of the texts.
constexpr float actionY = -20;
constexpr float panelY = 1200, ownColumn = 330;
constexpr int shownBonusLines = 3;
constexpr int defaultFigure = 10888, defaultRobe = 888;
constexpr float figureScale = 0.42f;

gUI::Rules rulesOf(const CountryViewModel& model)
{
    gUI::Rules rules;
    for (std::string& line : model.ruleExtract())
        rules.push_back({.title = {}, .text = std::move(line)});
    return rules;
}

std::string bonusLines(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return "Нет";
    std::string text;
    for (int n = 0; n < std::min<int>(shownBonusLines, std::ssize(lines)); ++n)
        text += std::to_string(n + 1) + "." + lines[n] + "\n";
    return text;
}

} // namespace

void CountryView::create()
{
    gMusic().rePlayBGM("palace");
    if (model().page() == CountryEntry::Page::edicts)
        createSubjectEdictPage();
    else
        createCountryList();
}

// The list.

void CountryView::createCountryList()
{
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Рейтинг государств ", .rules = rulesOf(model()), .onClose = gUI::homeORmap});
    page = frame->content;
    list = newScrollView(page, {.area = listArea});
    list->setName("states");
    ownPanel = gUI::createPlate({.parent = page,
                                 .name = "own",
                                 .kind = gUI::PlateKind::panel,
                                 .width = 710,
                                 .height = 170,
                                 .x = stageCenter.x,
                                 .y = panelY});
    refreshList();
    const MyStanding& standing = model().standing();
    if (standing.isLostShown)
        showStateLostNotice(standing.lostKind, standing.lostRuler, standing.lostState, {});
}

void CountryView::refreshList()
{
    list->content()->removeChildren();
    float y = 0;
    y += createCard(list->content(), nullptr, 0, y)->height() + cardGap;
    for (int position = 1; const CountryRow& row : model().rows())
        y += createCard(list->content(), &row, position++, y)->height() + cardGap;
    refreshCountryID();
}

Handle<Group> CountryView::createCard(Handle<Group> parent, const CountryRow* row, int position, float y)
{
    const bool isOwn = (row ? row->id : 0) == model().standing().countryID;
    const auto card = gUI::createPlate({.parent = parent,
                                        .name = row ? "state" + std::to_string(row->id) : "defaultState",
                                        .kind = isOwn ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = cardWidth,
                                        .height = cardHeight,
                                        .x = cardWidth / 2 + 5,
                                        .y = y + cardHeight / 2});
    const auto figureClip = newContainer(card, {200, cardHeight - 20}, -cardWidth / 2 + 110, 0);
    const auto figure = figures::createBody(
        figureClip,
        {.figureID = row ? row->figureID : defaultFigure, .officeLV = row ? row->officeLV : 1, .honorID = defaultRobe});
    figure->setScale(figureScale);
    figure->setY(40);

    if (const std::string manifesto = row ? model().manifestoOf(row->id) : std::string(); !manifesto.empty()) {
        const auto bubble = gUI::createPlate({.parent = card,
                                              .name = "manifesto",
                                              .kind = gUI::PlateKind::paper,
                                              .width = 210,
                                              .height = 96,
                                              .x = -cardWidth / 2 + 110,
                                              .y = 90});
        ui::newText({.parent = bubble,
                     .text = manifesto,
                     .size = 16,
                     .color = gColor::ink,
                     .fitWidth = 190,
                     .fitHeight = 80,
                     .width = 190});
    }

    constexpr float textX = -cardWidth / 2 + 230;
    const Color titleColor = isOwn ? gColor::blue : gColor::golden;
    ui::newStrokeText({.parent = card,
                       .name = "name",
                       .text = row ? row->name : std::string(stateRules::defaultStateName),
                       .size = 30,
                       .color = titleColor,
                       .x = textX,
                       .y = -110,
                       .anchor = anchor::left});
    if (position > 0)
        gUI::createPlate({.parent = card,
                          .text = std::to_string(position),
                          .kind = gUI::PlateKind::ribbon,
                          .size = 24,
                          .width = 70,
                          .x = cardWidth / 2 - 50,
                          .y = -110});
    if (!row) {
        ui::newText({.parent = card,
                     .texts = {{"Подданный: "}, {std::to_string(model().settings().defaultPopulation), gColor::green}},
                     .x = textX,
                     .y = -50,
                     .anchor = anchor::left});
        ui::newText({.parent = card, .text = "Государственный бонус: нет", .x = textX, .y = 0, .anchor = anchor::left});
        gUI::createPlate({.parent = card,
                          .text = "Государство по умолчанию",
                          .kind = gUI::PlateKind::pill,
                          .x = textX + 200,
                          .y = 90});
        return card;
    }
    ui::newText({.parent = card,
                 .texts = {{"Правитель: "},
                           {row->leaderName, gColor::golden},
                           {"（" + gFunc::getPlatString(row->leaderServer) + "） "}},
                 .x = textX,
                 .y = -65,
                 .anchor = anchor::left});
    ui::newText(
        {.parent = card,
         .name = "population",
         .texts = {{"Подданные: "},
                   {std::to_string(row->population) + "/" + std::to_string(model().capOf(*row)), gColor::green}},
         .x = textX,
         .y = -25,
         .anchor = anchor::left});
    const std::vector<std::string> lines = model().getTextActiveInfo(row->bonuses);
    ui::newText({.parent = card, .text = "Национальный бонус: ", .x = textX, .y = 15, .anchor = anchor::left});
    ui::newText({.parent = card,
                 .name = "bonuses",
                 .text = bonusLines(lines),
                 .size = 19,
                 .color = gColor::green,
                 .width = 440,
                 .x = textX,
                 .y = 35,
                 .anchor = anchor::topLeft});

    if (isOwn) {
        gUI::createPlate({.parent = card,
                          .name = "here",
                          .text = "Вы уже в данном государстве",
                          .kind = gUI::PlateKind::pill,
                          .size = 17,
                          .x = cardWidth / 2 - 145,
                          .y = actionY});
    } else if (userModel().countryData.role == CountryRole::ruler) {
        ui::newText({.parent = card,
                     .text = "Правитель не может присоединиться к другому государству",
                     .size = 18,
                     .width = 200,
                     .x = cardWidth / 2 - 120,
                     .y = actionY});
    } else {
        const CountryRow chosen = *row;
        gUI::createCommonButton({.parent = card,
                                 .name = "change",
                                 .text = "Поменять государство",
                                 .width = 210,
                                 .x = cardWidth / 2 - 120,
                                 .y = actionY,
                                 .onRelease = [this, chosen] { changeTo(chosen); }});
    }
    return card;
}

void CountryView::changeTo(const CountryRow& row)
{
    if (const auto obstacle = model().obstacleToChange(row)) {
        gUI::toast(*obstacle);
        return;
    }
    gUI::showTextOption({.text = "Вы действительно хотите поменять государство?", .okListener = [this, row] {
                             model().reqChangeKing(
                                 row.id, whileShown([this, row](ChangeResult result, Seconds until) {
                                     if (result == ChangeResult::joined) {
                                         gUI::toast("Государство пребывания: " + row.name);
                                         return refreshList();
                                     }
                                     gUI::toast("Можно сменить государство через " +
                                                timelib::format(std::max<Seconds>(0, until - timelib::getCurTime())));
                                 }));
                         }});
}

void CountryView::refreshCountryID()
{
    ownPanel->removeChildren();
    const CountryViewModel::OwnState own = model().textRank();
    const auto rank = std::ranges::find(model().rows(), model().standing().countryID, &CountryRow::id);
    const std::string position =
        rank == model().rows().end() ? "10000+" : std::to_string(rank - model().rows().begin() + 1);
    const std::pair<std::string_view, std::string> lines[] = {
        {"Государство пребывания: ", own.name},
        {"Правитель: ", own.leaderName},
        {"Рейтинг государства: ", position},
        {"Население государства: ", std::to_string(own.population)}};
    for (int n = 0; const auto& [label, value] : lines) {
        ui::newText({.parent = ownPanel,
                     .name = "own" + std::to_string(n),
                     .texts = {{std::string(label)}, {value, gColor::green}},
                     .size = 20,
                     .fitWidth = ownColumn,
                     .x = n % 2 == 0 ? -340.f : 10.f,
                     .y = n < 2 ? -45.f : -5.f,
                     .anchor = anchor::left});
        ++n;
    }
    if (!model().settings().footnote.empty())
        ui::newText({.parent = ownPanel,
                     .text = model().settings().footnote,
                     .size = 18,
                     .color = gColor::gray,
                     .width = 680,
                     .y = 50});
}

void showStateLostNotice(int kind, const std::string& ruler, const std::string& state, Callback<> onComplete)
{
    std::string text;
    if (kind == 3)
        text = "Вы были изгнаны из государства правителем " + (ruler.empty() ? "name" : ruler) + "  ";
    else if (kind == 4)
        text = "Государство пребывания " + (state.empty() ? "name" : state) + "  расформировано правителем";
    else
        return;
    gUI::showTextOption(
        {.text = text, .showType = gUI::ShowType::okAlone, .okListener = onComplete, .cancelListener = onComplete});
}

} // namespace state
