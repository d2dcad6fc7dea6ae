// "test.widgets": every shared widget, frame and dialog, on four pages.
#include "engine/display/image.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/slider.hpp"
#include "gamelib/widgets/switch.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "ui/checkBox.hpp"
#include "ui/circleProgress.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include "gamelib/navigation/features.hpp"

namespace {

using namespace gUI;

const Rules sampleRules{{"Сбор налогов", "Каждые полчаса управляющий приносит монеты, провиант и новобранцев. Чем выше "
                                         "ранг, тем больше сборов можно накопить."},
                        {"Чудеса", "Иногда случается чудо, и сбор утраивается."},
                        {"", "Число чудес в день зависит от уровня VIP."}};

// The content is built in the constructor, so openPopup needs only the skin, and the same window
// can be compared in each of them.
class SampleWindow : public WindowPopup {
public:
    explicit SampleWindow(BoxSkin skin) : WindowPopup({.text = "Использовать предмет", .skin = skin})
    {
        layout::column(
            {createPlate({.parent = content,
                          .text = "Налоговая грамота",
                          .kind = PlateKind::well,
                          .width = area().width(),
                          .height = 110}),
             createCountPicker({.parent = content, .max = 12}),
             createCommonButton(
                 {.parent = content, .name = "use", .text = "Использовать", .onRelease = [this] { close(); }})},
            {.gap = 28, .anchor = anchor::top});
        // Must follow the column: the window is fitted to what its content holds by then.
        fitToContent();
    }
};

// Like the other three show functions, it fills a page that turnTo has just emptied. The page's
// origin is the middle of its top edge, so x runs from -355 to 355 and y grows downward from 0.
void showControls(Handle<Group> page)
{
    layout::Objects buttons;
    for (const Btn art : {Btn::vermilion, Btn::jade, Btn::gold, Btn::lacquer})
        buttons.push_back(createCommonButton({.parent = page, .text = "Подтвердить", .btnType = art}));
    buttons.push_back(createCommonButton({.parent = page, .text = "Недоступно", .isAvailable = false}));
    buttons.push_back(createCommonButton({.parent = page, .text = "Получить награду", .width = 200, .height = 56}));
    // The dot goes on the first button made, the vermilion one, so the order of the loop above
    // decides who wears it.
    setRedDot(buttons.front().as<Group>(), true);
    layout::grid(buttons, {.columns = 3, .y = 10});

    layout::Objects rounds;
    // Walks the enumeration by number, which needs its values to run without gaps from 0 to
    // Glyph::settings. A glyph placed after `settings` would not be shown.
    for (int glyph = 0; glyph <= static_cast<int>(Glyph::settings); ++glyph)
        rounds.push_back(createRoundButton({.parent = page, .name = "round", .glyph = static_cast<Glyph>(glyph)}));
    // These join the same list as the glyph buttons, so one grid of eight columns holds them all.
    for (const int style : {1, 4, 18, 20})
        rounds.push_back(createRuleBtn({.parent = page, .name = "round", .style = style}));
    layout::grid(rounds, {.columns = 8, .y = 190});

    layout::spread({createSwitch({.parent = page}), createSwitch({.parent = page, .isON = false}),
                    ui::newCheckBox({.parent = page, .text = "Авто", .isChecked = true}),
                    ui::newCheckBox({.parent = page, .text = "×10"})},
                   {-355, 370, 355, 430});
    layout::Objects lines{createHeading({.parent = page, .text = "Полосы и поля"})};
    for (const BarColor color : {BarColor::gold, BarColor::jade, BarColor::vermilion, BarColor::azure}) {
        const auto bar = pakProgress({.parent = page, .color = color, .width = 560});
        // Each colour is filled to a different length: an enumerator of 0 gives 4 of 100, 1 gives
        // 36, 2 gives 68 and 3 gives a full bar. A bar is thus seen both almost empty and full.
        bar->setRatio(4 + 32 * static_cast<int>(color), 100);
        lines.push_back(bar);
    }
    lines.push_back(createCountPicker({.parent = page, .max = 20, .count = 7}));
    lines.push_back(ui::newInputField({.parent = page, .name = "field", .holder = "Введите имя", .width = 560}));
    lines.push_back(ui::newInputField({.parent = page, .text = "пароль", .isSecure = true, .width = 560}));
    // The column hangs from its top at 460, so a line added to `lines` pushes the later ones down
    // toward the row that starts at 1000.
    layout::column(lines, {.y = 460, .anchor = anchor::top});
    layout::spread({ui::newCircleProgress({.parent = page, .value = 20}),
                    ui::newCircleProgress({.parent = page, .value = 80}), createSpinner(page),
                    createIconButton({.parent = page, .text = "Закрыто", .path = std::string(mark::lock)})},
                   {-355, 1000, 355, 1100});
}

void showPlates(Handle<Group> page)
{
    // The order matters: the first six kinds are drawn as large plates and the rest as strips,
    // told apart below by their position alone.
    const std::pair<PlateKind, const char*> kinds[] = {
        {PlateKind::panel, "Панель"},    {PlateKind::card, "Карточка"}, {PlateKind::chosen, "Выбрано"},
        {PlateKind::well, "Ниша"},       {PlateKind::paper, "Бумага"},  {PlateKind::shade, "Тень"},
        {PlateKind::row, "Строка"},      {PlateKind::pill, "Надпись"},  {PlateKind::ribbon, "Лента"},
        {PlateKind::jadeRibbon, "Лента"}};
    layout::Objects plates;
    // plates.size() is read before the push, so it is the index of the plate being made. Indices 0
    // to 5 get 222 × 130; from 6 on both measures are 0, which leaves the size to createPlate.
    for (const auto& [kind, text] : kinds)
        plates.push_back(createPlate({.parent = page,
                                      .text = text,
                                      .kind = kind,
                                      .width = plates.size() < 6 ? 222.f : 0,
                                      .height = plates.size() < 6 ? 130.f : 0}));
    // The 6 here and in the next line is the same border as in the loop above, and the three must
    // change together.
    layout::grid({plates.begin(), plates.begin() + 6}, {.columns = 3, .y = 10});
    layout::spread({plates.begin() + 6, plates.end()}, {-355, 310, 355, 370});
    // The second plate differs from the first by its onPlus, which does nothing when pressed.
    layout::spread(
        {createAmountPlate({.parent = page, .text = numlib::Y(1234567), .path = std::string(mark::star)}),
         createAmountPlate({.parent = page, .text = "680", .path = std::string(mark::star), .onPlus = [] {}}),
         createValueLine({.parent = page, .text = "Уровень: ", .value = "12"})},
        {-355, 390, 355, 450});
    createHeading({.parent = page, .y = 475});

    layout::Objects marks;
    for (const auto path :
         {mark::redDot, mark::lock, mark::check, mark::arrow, mark::rise, mark::star, mark::starEmpty, mark::claimed})
        marks.push_back(newImage(page, path));
    // The marks are laid out at the size of their own pictures, since none is given here.
    layout::row(marks, {.gap = 28, .y = 545});
    layout::column(
        {createNumImg({.parent = page, .text = "+" + numlib::grouped(1'234'567'890) + "/" + numlib::YW(1500)}),
         createNumImg({.parent = page, .text = "×3~" + numlib::Y(1'230'000'000), .imgType = digits::jade}),
         createNumImg({.parent = page, .text = "30天 永 ¥6 15%", .imgType = digits::white}),
         createNumImg({.parent = page, .text = "-" + numlib::Y(2'500'000), .imgType = digits::damage})},
        {.gap = 8, .y = 610, .anchor = anchor::top});
    createBubble({.parent = page, .text = "Пора за дела!", .tail = Tail::left, .x = -340, .y = 890});
    createBubble({.parent = page, .text = "Слушаюсь.", .tail = Tail::right, .x = 340, .y = 890});
    createBubble({.parent = page,
                  .text = "Ваша милость, из столицы прибыл гонец с указом императора.",
                  .tail = Tail::bottomLeft,
                  .x = -280,
                  .y = 1090});
    // Given no tail, unlike the three before it, so it shows the default.
    createBubble({.parent = page, .text = "Да?", .x = 220, .y = 1090});
}

void showLists(Handle<Group> page)
{
    // Builds a row from its index alone, so rows may be made in whatever order the list asks for
    // them. The index counts from 0 and the caption from 1: index 0 reads 1 with a reward of 1500,
    // index 1 is the chosen plate with 3000.
    const auto fillRow = [](Handle<Group> row, int index) {
        const auto card = createPlate(
            {.parent = row, .kind = index == 1 ? PlateKind::chosen : PlateKind::card, .width = 710, .height = 110});
        layout::column(
            {ui::newText({.parent = card,
                          .text = fmt::format("Поручение {}", index + 1),
                          .size = 26,
                          .color = gColor::golden,
                          .isBold = true}),
             createValueLine({.parent = card, .text = "Награда: ", .value = numlib::YW(1500 * (index + 1))})},
            {.gap = 6, .x = card->inner().left + 8, .anchor = anchor::left});
        const auto take =
            createCommonButton({.parent = card, .name = "take", .text = "Получить", .width = 170, .height = 56});
        // Set after the button is made, because the callback needs the button's own handle. The
        // change lives in that button only: a row that fillRow builds again starts with
        // "Получить".
        take->onRelease = [take] {
            take->setText("Получено");
            take->setAvailable(false);
        };
        layout::align(take, card->inner(), anchor::right);
    };
    // A thousand rows in a window 720 high, to try scrolling through a long table.
    createRowView(
        {.parent = page, .area = {-355, 0, 355, 720}, .rowNum = 1000, .isTableView = true, .createItemFunc = fillRow});
    // The list on this panel gets neither a number of rows nor a function to fill them, so that
    // its text for an empty list is what shows.
    const auto panel = createPlate({.parent = page, .kind = PlateKind::panel, .width = 710, .height = 350, .y = 920});
    createRowView({.parent = panel, .name = "letters", .text = "Писем пока нет", .area = panel->inner()});
}

void showDialogs(Handle<Group> page)
{
    // The plate is made anew at each press, since each dialog is handed an object of its own. It
    // needs the page as its parent when it is made, hence the capture.
    const auto custom = [page] {
        showCusOption({.text = "Ускорить обучение?",
                       .obj = createAmountPlate({.parent = page, .text = "50", .path = std::string(mark::star)}),
                       .btnType = Btn::gold});
    };
    // All entries share one callback type, so `custom`, which captures the page, can stand beside
    // lambdas that capture nothing.
    const std::pair<const char*, Callback<>> openers[] = {
        {"Сообщение", [] { toast("Достигнут лимит мест"); }},
        {"Вопрос", [] { showTextOption({.text = "Не хватает золотых слитков. Пополнить счёт?"}); }},
        {"Предупреждение",
         [] {
             showMultiTextOption({.texts = {"Союз будет распущен.", {"Это нельзя отменить!", gColor::warning}},
                                  .showType = ShowType::okAlone});
         }},
        {"Свой вид", custom},
        {"Окно", [] { openPopup<SampleWindow>(BoxSkin::lacquer); }},
        {"Состязание", [] { openPopup<SampleWindow>(BoxSkin::contest); }},
        {"Свадьба", [] { openPopup<SampleWindow>(BoxSkin::red); }},
        {"Прозрачное", [] { openPopup<SampleWindow>(BoxSkin::translucent); }}};
    layout::Objects buttons;
    for (const auto& [text, open] : openers)
        buttons.push_back(createCommonButton(
            {.parent = page, .text = text, .btnType = Btn::lacquer, .width = 320, .onRelease = open}));
    // Eight openers in two columns make four rows.
    layout::grid(buttons, {.columns = 2, .y = 10});
}

class WidgetsView : public ViewOf<> {
    void create() override
    {
        const auto frame = createScreenFrame({.parent = this, .text = "Мастерская", .rules = sampleRules});
        // Set 80 below the top of the frame's area, where the tab bar is anchored, so that the
        // samples start beneath the tabs.
        const auto page = newGroup(frame->content, stageCenter.x, frame->area.top + 80);
        // Empties the page before filling it, or the samples of two tabs would lie on each other.
        // The functions stand in the order of the tabs below: index 2 calls showLists, the page of
        // "lists". An index without a function makes at() throw std::out_of_range.
        const auto turnTo = [page](int index) {
            page->removeChildren();
            std::array{showControls, showPlates, showLists, showDialogs}.at(static_cast<std::size_t>(index))(page);
        };
        const auto tabs = createTabBar(
            {.parent = frame->content,
             .tabs = {{"controls", "Кнопки"}, {"plates", "Плашки"}, {"lists", "Списки"}, {"dialogs", "Окна"}},
             .x = stageCenter.x,
             .y = frame->area.top,
             .anchor = anchor::top,
             .onSelect = turnTo});
        // Index 2 is "lists", a tab other than the one opened first, so the dot is seen on a tab
        // that is not selected.
        tabs->setRedDot(2, true);
        // Nothing else here fills the page at the start: the first samples come through onSelect,
        // so the selection has to follow the creation of the bar.
        tabs->select(0);
    }
};

} // namespace

void registerWidgetsGallery(Features& features)
{
    features.screen<WidgetsView>("test.widgets");
}
