// The player's own state in the list, and the founding of a state.
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/active/state/countryList.hpp"
#include "ui/animations.hpp"
#include "ui/inputField.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace state {
namespace {

// Both pages start here. The founding page counts y from it, while the plate of the own page is
// 1060 high and is placed by its centre, 530 lower.
constexpr float pageTop = 220;
// Both are counted from the plate's left edge at -355, so the figure stands at -165 and the text
// column begins at 5.
constexpr float figureX = 190, textX = 360;
/// The state's bonuses take the column under its figures down to here, and an arrow this far below says that more
/// follow.
constexpr float bonusesBottom = 400, moreBonusesGap = 24;
constexpr Millis bubbleShown = 5000, bubbleFade = 1000;
constexpr float fieldWidth = 660;

// Gives the lines {"a", "b"} as "1. a" and "2. b", each closed by a line break, the last one too.
// An empty list becomes a word meaning none, so the column is not left blank.
std::string numberedLines(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return "нет";
    std::string text;
    for (std::size_t n = 0; n < lines.size(); ++n)
        text += numlib::grouped(n + 1) + ". " + lines[n] + "\n";
    return text;
}

} // namespace

// Lays out the state's figure on the left and its facts on the right, then lets the declaration
// appear over the figure for a while. All of it is drawn once from the model's info and does not
// refresh itself.
void CountryList::createMyCountryPage()
{
    CountryViewModel& model = view.data();
    model.takeOwnDeclaration();
    const CountryInfo& info = model.info();
    // This decides only how the population is shown. Whether a ruler is named depends on
    // leaderServer further down.
    const bool isDefault = userModel().countryData.countryID == stateRules::defaultStateID;
    const auto page = gUI::createPlate({.parent = content,
                                        .name = "ownPage",
                                        .kind = gUI::PlateKind::panel,
                                        .width = 710,
                                        .height = 1060,
                                        .x = stageCenter.x,
                                        .y = pageTop + 530});
    // Half the plate's width of 710, as its children count from its centre. A change of that width
    // has to be carried over here.
    const float left = -355;
    const auto figure = figures::createBody(newGroup(page, left + figureX, -60),
                                            {.figureID = info.figureID, .officeLV = 1, .honorID = rulerRobe});
    figure->setScale(0.7f);
    gUI::createHeading({.parent = page, .text = info.name, .width = 420, .x = left + textX + 130, .y = -440});
    // Captures by reference, which holds because it is called only within this method. The fit
    // width of 330 ends the column at 335, which is 20 short of the plate's edge.
    const auto line = [&](std::string name, std::vector<TextRun> texts, float y) {
        return ui::newText({.parent = page,
                            .name = std::move(name),
                            .texts = std::move(texts),
                            .size = 22,
                            .fitWidth = 330,
                            .x = left + textX,
                            .y = y,
                            .anchor = anchor::left});
    };
    // A server of 0 stands for having no ruler; the same line then carries the title of a default
    // state.
    if (info.leaderServer != 0)
        line("ruler",
             {{"Правитель: "},
              {info.leaderName, gColor::golden},
              {" (" + gFunc::getPlatString(info.leaderServer) + ")"}},
             -360);
    else
        line("ruler", {{"Государство по умолчанию", gColor::golden}}, -360);
    // The default state shows the population from the settings, with no limit. Another state shows
    // its members against its cap, for instance 37/50.
    const std::string population = isDefault ? numlib::grouped(model.settings().defaultPopulation)
                                             : numlib::grouped(info.pNum) + "/" + numlib::grouped(model.ownCap());
    line("population", {{"Население государства: "}, {population, gColor::green}}, -310);
    line("wealth", {{"Богатство государства: "}, {numlib::Y(info.wealth), gColor::green}}, -260);
    line("bonusTitle", {{"Государственный бонус: "}}, -210);
    // A window 330 wide from -185 down to 400. Longer lists scroll inside it, so they do not run
    // into the footnote at 490.
    const auto bonusView = newScrollView(page, {.area = {left + textX, -185, left + textX + 330, bonusesBottom}});
    bonusView->setName("bonuses");
    gUI::addScrollHint(bonusView, {left + textX + 165, bonusesBottom + moreBonusesGap});
    // The levels are copied into a vector of pairs, the form in which they are handed to the model
    // to be put into words.
    std::vector<std::pair<int, int>> levels(info.levels.begin(), info.levels.end());
    ui::newText({.parent = bonusView->content(),
                 .text = numberedLines(model.getTextActiveInfo(levels)),
                 .size = 20,
                 .color = gColor::green,
                 .width = 320,
                 .anchor = anchor::topLeft});
    if (const std::string& footnote = model.settings().footnote; !footnote.empty())
        ui::newText({.parent = page, .text = footnote, .size = 18, .color = gColor::gray, .width = 660, .y = 490});

    // A state without a declaration is finished at this point. Anything meant for every state has
    // to be added above this return.
    if (info.declaration.empty())
        return;
    const auto bubble = gUI::createPlate({.parent = page,
                                          .name = "manifesto",
                                          .kind = gUI::PlateKind::paper,
                                          .width = 260,
                                          .height = 120,
                                          .x = left + figureX,
                                          .y = -330});
    ui::newText({.parent = bubble,
                 .text = info.declaration,
                 .size = 20,
                 .color = gColor::ink,
                 .fitWidth = 240,
                 .fitHeight = 104,
                 .width = 240});
    animations::popIn(bubble);
    // Stands for 5 seconds and fades over one more. The handle is held by value, since the local
    // is gone when the timer fires.
    bubble->after(bubbleShown, [bubble] { bubble->tween({.alpha = 0, .time = bubbleFade}); });
}

// Builds three inputs from one table, then takes the founding through two steps: the button opens
// an item frame, and agreeing there checks the item and sends the request.
void CountryList::createFoundCountryPage()
{
    const stateRules::StateSettings& settings = view.data().settings();
    const auto page = newGroup(content, stageCenter.x, pageTop);
    page->setName("foundPage");
    struct Field {
        // Views are enough for the name and the label, which are literals. The holder has to be a
        // string of its own, as it is put together with a limit from the settings.
        std::string_view name;
        std::string_view label;
        std::string holder;
        bool isSecure = false;
        bool isMulti = false;
    };
    // The order matters beyond the layout: the request takes the inputs by index, 0 for the name,
    // 1 for the password and 2 for the manifesto. Swapping two rows would send one in the other's
    // place.
    const Field fields[] = {
        {"name", "Название государства: ", "Введите название, " + lengthLimit(settings.nameLength)},
        {"password", "Пароль государства: ", "Введите пароль, " + lengthLimit(settings.passwordLength), true},
        {"manifesto", "Обращение: ", "Нажмите, чтобы написать текст (" + lengthLimit(settings.textLength) + ")", false,
         true},
    };
    std::vector<Handle<TextField>> inputs;
    float y = 40;
    for (const Field& field : fields) {
        ui::newText(
            {.parent = page, .text = std::string(field.label), .x = -fieldWidth / 2, .y = y, .anchor = anchor::left});
        const float height = field.isMulti ? 220.f : 60.f;
        // The field begins 30 below the middle of its label. The first label is at 40, so its
        // field of 60 runs from 70 to 130, and the next label comes at 180.
        inputs.push_back(ui::newInputField({.parent = page,
                                            .name = std::string(field.name),
                                            .holder = field.holder,
                                            .size = 20,
                                            .isSecure = field.isSecure,
                                            .isMultiText = field.isMulti,
                                            .width = fieldWidth,
                                            .height = height,
                                            .y = y + 30 + height / 2}));
        y += height + 80;
    }
    // The closure copies the vector of handles, as the local one ends with this method; the
    // button's closures do the same.
    find("mask").as<ui::MaskLayer>()->onRelease = [inputs] {
        for (const auto& input : inputs)
            input->endEditing();
    };
    const std::string seal = getPropName(stateRules::foundingItem);
    ui::newText({.parent = page,
                 .texts = {{"*Основать государство можно, если у вас есть «"}, {seal, gColor::golden}, {"»"}},
                 .size = 20,
                 .color = gColor::gray1,
                 .y = y + 10});
    gUI::createCommonButton({.parent = page,
                             .name = "found",
                             .text = "Основать государство",
                             .width = 300,
                             .y = y + 100,
                             .onRelease = [this, inputs, seal] {
                                 // Ends typing in all three before the frame opens, so the texts
                                 // read on agreeing are the finished ones.
                                 for (const auto& input : inputs)
                                     input->endEditing();
                                 gUI::createItemFrame({.prop = stateRules::foundingItem,
                                                       .text1 = "Использовать ",
                                                       .text2 = ", чтобы основать государство?",
                                                       .okListener = [this, inputs, seal] {
                                                           // The item is counted on agreeing and not on
                                                           // opening, so the frame appears even for a player
                                                           // without one. With none, a toast names the item and
                                                           // no request goes out.
                                                           if (userModel().propNumber(stateRules::foundingItem) < 1) {
                                                               gUI::toast("Нет предмета: " + seal);
                                                               return;
                                                           }
                                                           // The texts are read from the fields at this moment,
                                                           // not when the frame was opened.
                                                           view.data().reqChangeSata(
                                                               inputs[0]->text(), inputs[1]->text(), inputs[2]->text(),
                                                               whileShown([this] {
                                                                   // Reached from the request's callback: the ruler's
                                                                   // court is created first and the celebration
                                                                   // follows.
                                                                   view.createRulerCourt();
                                                                   showFoundingCelebration();
                                                               }));
                                                       }});
                             }});
}

} // namespace state
