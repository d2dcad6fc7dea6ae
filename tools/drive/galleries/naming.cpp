// "test.naming": the naming dialog in each of its modes, and the alliance detail, without the screens that open them.
#include "gamelib/dialogs/namingDialog.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/features.hpp"
#include "gamelib/playerCard/allianceDetail.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"

namespace {

// Opens gUI::rename on the mode `birth`. The typed text comes back to onConfirm below, which
// decides whether the dialog closes.
void askForName(gUI::Naming birth, Amount cost, std::string present)
{
    const auto onConfirm = [](const std::string& typed, const Callback<>& close) {
        // inputLimit yields a value only for input that it accepts. Otherwise neither close() nor
        // the toast is reached, and the player may go on typing.
        if (const auto name = numlib::inputLimit(typed, {.isRequired = true})) {
            close();
            gUI::toast("Принято: " + *name);
        }
    };
    gUI::rename({.birth = birth, .cost = cost, .defaultName = std::move(present), .onConfirm = onConfirm});
}

void showAlliance(int level)
{
    // The columns are positional: user id, name, rank. The player's own row comes from
    // userModel(), so the list holds him whoever is logged in.
    Value members = Value::list(Value::list(1, "Ли Вэй", 1), Value::list(userModel().userID, userModel().nickName, 2));
    // The size is read before each push. It starts at 2, so the first two names get rank 3 and the
    // six after them rank 4, which makes ten rows. All eight share the id 2.
    for (const char* name : {"Ван Лань", "Чжан Лэй", "Лю Мин", "Чэнь Цин", "Ян Фэн", "Чжао Хао", "Хуан Мэй", "Го Тао"})
        members.push(Value::list(2, name, members.size() < 4 ? 3 : 4));
    // The head is positional too. Its member count is members.size(), read after the loop, so that
    // it agrees with the rows handed over beside it.
    gUI::allianceDetailInfo(AllianceDetail::from(
        Value::list(7, "Нефритовый дракон", level, 9400, "Ли Вэй", 56000, members.size(), 48'200'000,
                    "Принимаем всех, кто строит каждый день и выходит на битву союзов. Остальных угощаем чаем.", "", "",
                    "jade_dragon"),
        members));
}

class NamingView : public ViewOf<> {
    void create() override
    {
        const auto frame = gUI::createScreenFrame({.parent = this, .text = "Канцелярия"});
        const std::pair<std::string, Callback<>> samples[] = {
            {"Младенец", [] { askForName(gUI::Naming::newborn, 0, ""); }},
            {"Наследник", [] { askForName(gUI::Naming::heir, gUI::heirRenameCost, "Тянь"); }},
            {"Союз за 10", [] { askForName(gUI::Naming::alliance, 10, "Нефритовый дракон"); }},
            {"Государство", [] { askForName(gUI::Naming::state, 500, "Великая Вэй"); }},
            {"Молодой союз", [] { showAlliance(3); }},
            {"Великий союз", [] { showAlliance(11); }},
            {"Своя карточка", [] { gUI::playerInfo(userModel().userID); }}};
        layout::Objects buttons;
        // The buttons go into the column in the order of `samples`, so a new sample needs only a
        // new pair above.
        for (const auto& [text, show] : samples)
            buttons.push_back(gUI::createCommonButton({.parent = frame->content, .text = text, .onRelease = show}));
        layout::column(buttons, {.x = stageCenter.x, .y = stageCenter.y});
    }
};

} // namespace

void registerNamingGallery(Features& features)
{
    features.screen<NamingView>("test.naming");
}
