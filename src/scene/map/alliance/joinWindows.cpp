// The form that founds an alliance, and the window that finds one by its number and applies to it.
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/switch.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/allianceView.hpp"
#include "scene/map/alliance/noAllianceScreen.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

constexpr float fieldWidth = 600;
// How far the form moves up while the tall text field at its foot is being edited.
constexpr float keyboardLift = 530;

// Chooses between two wordings of the contact field. Whichever is shown, the text travels in the
// same member, qq.
bool usesLine()
{
    return runtimeData().isChineseEdition();
}

std::string groupLabel()
{
    return usesLine() ? "Телеграм главы союза: " : "Группа союза в Телеграме: ";
}

// Collects the texts for a new alliance and sends them once the view's data accepts them. The
// fields are kept in the order in which they are added, and create reads them by that index.
class CreateForm : public WindowPopup {
public:
    explicit CreateForm(AllianceView& view)
        : WindowPopup({.name = "createForm", .text = "Создать союз", .height = 900}), view(view)
    {
        layout::Objects parts;
        // Adds a label and its field to the column and remembers the field. This local name hides
        // the window's own add within the constructor.
        const auto add = [&](std::string label, std::string holder, bool isTall) {
            parts.push_back(ui::newText({.parent = content,
                                         .text = std::move(label),
                                         .color = gColor::muted,
                                         .x = area().left,
                                         .anchor = anchor::left}));
            // The name is formed before the field is stored, so the first is field1 and the fourth
            // field4.
            const auto field = ui::newInputField({.parent = content,
                                                  .name = fmt::format("field{}", fields.size() + 1),
                                                  .holder = std::move(holder),
                                                  .size = 20,
                                                  .isMultiText = isTall,
                                                  .width = fieldWidth,
                                                  .height = isTall ? 200.f : 60.f});
            fields.push_back(field);
            parts.push_back(field);
            return field;
        };
        // The order of these four calls fixes the indices 0 to 3 that create reads: name, contact,
        // group, manifesto. A field inserted between them shifts the ones after it.
        add("Название союза (обязательно): ", "Не больше 8 символов", false);
        add("Контакт главы союза: ", "Введите страницу главы союза во ВКонтакте", false);
        add(groupLabel(),
            usesLine() ? "Введите ник главы союза в Телеграме" : "Введите ссылку на группу союза в Телеграме", false);
        const auto manifesto = add("Обращение: ", "Нажмите, чтобы написать текст (не больше 150 символов)", true);
        // Only this field moves the form. Both ways of finishing, ended and submitted, bring it
        // back to 0.
        manifesto->setListener([this](InputPhase phase) {
            if (phase == InputPhase::began)
                box->setY(-keyboardLift);
            else if (phase == InputPhase::ended || phase == InputPhase::submitted)
                box->setY(0);
        });
        const auto freeRow = newGroup(content);
        const auto freeText = ui::newText(
            {.parent = freeRow, .text = "Свободное вступление без заявки: ", .size = 20, .anchor = anchor::left});
        // Placed by the measured width of the text, so a longer wording pushes the switch along.
        freeSwitch = gUI::createSwitch({.parent = freeRow, .name = "free", .x = freeText->width() + 60});
        freeRow->setX(area().left);
        parts.push_back(freeRow);
        const auto createRow = newGroup(content);
        gUI::createCommonButton(
            {.parent = createRow, .name = "create", .text = "Создать союз", .x = -60, .onRelease = [this] {
                 create();
             }});
        newImage(createRow, gUI::resIconPath(Resource::gold), 110, 0)->shrinkToFit({48, 48});
        ui::newText({.parent = createRow,
                     .name = "createCost",
                     .text = numlib::grouped(view.data().settings.createCost),
                     .color = gColor::deepYellow,
                     .x = 140,
                     .anchor = anchor::left});
        parts.push_back(createRow);
        layout::column(parts, {.gap = 14, .x = area().left, .y = 10, .anchor = anchor::topLeft});
        // The column sets its parts at the left edge, so this row is centred again afterwards.
        // Done before the layout, it would be overwritten.
        createRow->setX(0);
        fitToContent();
        // A tap beside the form puts the keyboard away.
        find("mask").as<ui::MaskLayer>()->onRelease = [this] {
            // Editing is ended on all the fields, so there is no need to know which one is active.
            for (const auto& field : fields)
                field->endEditing();
        };
    }

private:
    // Ends editing, gathers the texts and lets isCreate judge them. If it returns false, nothing
    // is sent and the form stays open with its contents.
    void create()
    {
        for (const auto& field : fields)
            field->endEditing();
        const AllianceTexts texts{.name = fields[0]->text(),
                                  .vx = fields[1]->text(),
                                  .qq = fields[2]->text(),
                                  .declaration = fields[3]->text()};
        if (!view.data().isCreate(texts))
            return;
        view.data().reqCreateAlliance(texts, freeSwitch->isON(), whileShown([this] {
                                          // A reply that leaves the alliance number at 0 means
                                          // that no alliance was founded. The form then stays open
                                          // for another try.
                                          if (view.data().allianceInfo.base.allianceID == 0) {
                                              gUI::toast("В заявке отказано");
                                              return;
                                          }
                                          // A local reference, because allianceView() changes the
                                          // screen and this form, with its view member, may not
                                          // outlive that. The popup call after it no longer goes
                                          // through the form.
                                          AllianceView& screen = view;
                                          screen.allianceView();
                                          screen.allianceEffectPopup(Banner::created);
                                      }));
    }

    AllianceView& view;
    std::vector<Handle<TextField>> fields;
    Handle<gUI::Switch> freeSwitch;
};

// Finds an alliance by number, shows its card and applies to it. found, memberNum and memberLimit
// describe the card on display: show sets them, forget clears them and apply relies on them.
class SearchWindow : public WindowPopup {
public:
    explicit SearchWindow(AllianceView& view)
        : WindowPopup({.name = "search", .text = "Поиск союза", .height = 860}), view(view)
    {
        ui::newText({.parent = content,
                     .text = "Поиск союза по номеру: ",
                     .color = gColor::muted,
                     .x = area().left,
                     .y = 30,
                     .anchor = anchor::left});
        field = ui::newInputField({.parent = content,
                                   .name = "number",
                                   .holder = "Введите номер союза",
                                   .width = 400,
                                   .x = area().left + 200,
                                   .y = 90});
        gUI::createCommonButton({.parent = content,
                                 .name = "find",
                                 .text = "Поиск",
                                 .btnType = gUI::Btn::jade,
                                 .width = 170,
                                 .height = 60,
                                 .x = area().right - 85,
                                 .y = 90,
                                 .onRelease = [this] { search(); }});
        ui::newText({.parent = content,
                     .text = "О союзе: ",
                     .color = gColor::muted,
                     .x = area().left,
                     .y = 160,
                     .anchor = anchor::left});
        info = gUI::createPlate({.parent = content,
                                 .name = "info",
                                 .kind = gUI::PlateKind::well,
                                 .width = area().width(),
                                 .height = 480,
                                 .y = 420});
        applyButton = gUI::createCommonButton(
            {.parent = content, .name = "apply", .text = "Подать заявку", .y = 720, .onRelease = [this] { apply(); }});
        // Stands in the same place as the apply button. Wherever visibility is changed, the two
        // are set to opposite values, so just one of them is seen.
        applied = ui::newText({.parent = content,
                               .name = "applied",
                               .text = "Заявка подана",
                               .size = 26,
                               .color = gColor::red,
                               .y = 720});
        applied->setVisible(false);
    }

private:
    void search()
    {
        field->endEditing();
        // What an earlier search found is gone with a new one, whether or not this one finds anything.
        forget();
        const auto allianceID = view.data().isCheck(field->text());
        // No number came out of the text, so nothing is requested and the card stays empty.
        if (!allianceID)
            return;
        view.data().reqCheck(*allianceID, whileShown([this](const SearchResult& result) { show(result); }));
    }

    // Returns the window to its state before a search, including the apply button, which an
    // earlier result may have hidden.
    void forget()
    {
        found = 0;
        memberNum = 0;
        memberLimit = 0;
        info->removeChildren();
        applyButton->setVisible(true);
        applied->setVisible(false);
    }

    // Fills the card from a reply and records what apply will need.
    void show(const SearchResult& result)
    {
        const AllianceCard& card = result.alliance;
        const auto* row = serverData().table<AllianceRow>().find(card.lv);
        found = card.allianceID;
        memberNum = card.memberNum;
        // A level without a table row gives a limit of 0, and apply then treats the alliance as
        // full.
        memberLimit = row ? row->maxNum : 0;
        // Cleared again, since two searches sent one after the other both end here, and the second
        // card would lie over the first.
        info->removeChildren();
        // Empty when there is no further level. The experience is then shown alone, marked as the
        // highest level, and not as a share of the next one.
        const auto next = allianceRules::nextLevelExp(serverData().tables(), card.lv);
        const std::pair<std::string, std::string> lines[] = {
            {"Название союза: ", fmt::format("{} (ур. {})", card.name, card.lv)},
            {"Глава союза: ", card.ownerNickName},
            {"Опыт союза: ", next ? fmt::format("{}/{}", numlib::grouped(card.exp), numlib::grouped(*next))
                                  : fmt::format("{} (макс. уровень)", numlib::grouped(card.exp))},
            {"Богатство союза: ", numlib::grouped(card.wealth)},
            {"Влияние союза: ", numlib::Y(card.influence)},
            {"Численность союза: ",
             fmt::format("{}/{}", numlib::grouped(card.memberNum), numlib::grouped(memberLimit))},
            {groupLabel(), card.qq}};
        layout::Objects shown;
        for (const auto& [caption, value] : lines)
            shown.push_back(gUI::createValueLine({.parent = info,
                                                  .text = caption,
                                                  .value = value,
                                                  .valueColor = gColor::green,
                                                  .width = info->inner().width()}));
        // Limited to four lines so that a long manifesto does not run out of the plate.
        shown.push_back(ui::newText({.parent = info,
                                     .text = "Обращение: " + card.declaration,
                                     .color = gColor::muted,
                                     .maxLines = 4,
                                     .width = info->inner().width(),
                                     .anchor = anchor::topLeft}));
        layout::column(shown, {.gap = 14, .x = info->inner().left, .y = info->inner().top, .anchor = anchor::topLeft});
        // An application sent earlier shows the note in place of the button.
        applyButton->setVisible(!result.hasApplied);
        applied->setVisible(result.hasApplied);
    }

    // Checks the recorded card before sending anything. A reply without immediate membership
    // leaves the window open with the note; joining at once switches to the alliance screen.
    void apply()
    {
        // Has to be the first check. After forget both member counts are 0, and as 0 >= 0 holds,
        // the next check would wrongly report a full alliance when none was found.
        if (found == 0) {
            gUI::toast("Такого союза нет");
            return;
        }
        // With a limit of 30, 29 members still leave a place and 30 do not.
        if (memberNum >= memberLimit) {
            gUI::toast("В союзе нет мест");
            return;
        }
        view.data().reqApply(found, whileShown([this](bool hasJoined) {
                                 if (!hasJoined) {
                                     gUI::toast("Заявка подана, дождитесь решения");
                                     applyButton->setVisible(false);
                                     applied->setVisible(true);
                                     return;
                                 }
                                 // Kept apart from this window for the same reason as in
                                 // CreateForm, since the screen changes before the popup is
                                 // opened.
                                 AllianceView& screen = view;
                                 screen.allianceView();
                                 screen.allianceJoinPopup();
                             }));
    }

    AllianceView& view;
    Handle<TextField> field;
    Handle<gUI::Plate> info;
    Handle<ui::Button> applyButton;
    Handle<Text> applied;
    // Zero means that no alliance is found, both before the first search and after forget.
    int found = 0;
    int memberNum = 0;
    int memberLimit = 0;
};

} // namespace

void openCreateForm(AllianceView& view)
{
    view.content->add<CreateForm>(view);
}

void openSearch(AllianceView& view)
{
    view.content->add<SearchWindow>(view);
}

} // namespace alliance
