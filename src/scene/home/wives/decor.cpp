/*
 * Supplies the pieces that the hall's screens have in common: art paths, a frame with the rules
 * filled in, the footer, the favour and charm plates, and the base of the popups that cover the
 * stage. Such a popup places its parts in stage coordinates and decides for itself when a tap may
 * close it, either with its own action or through `closeOnTap`.
 */
#include "scene/home/wives/decor.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/widgets/labels.hpp"
#include "rules/wife.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace wives {

std::string artPath(std::string_view file)
{
    return fmt::format("assets/image/scene/wives/{}", file);
}

// `title` and `onClose` are taken by value and moved on into the frame's parameters.
Handle<gUI::ScreenFrame> createHallFrame(Handle<Group> parent, std::string title, std::string_view backdrop,
                                         Callback<> onClose)
{
    constexpr int ruleStyle = 5;
    return gUI::createScreenFrame(
        {.parent = parent,
         .text = std::move(title),
         .path = artPath(backdrop),
         .rules = {{"Близость: ", "Чем выше близость, тем сильнее характеристики наследников"},
                   {"Обаяние: ", "Чем выше обаяние, тем больше опыта красавица получает на свидании"},
                   {"Ночь любви: ", "+1 к близости и опыт красавице; высокий шанс рождения ребёнка"},
                   {"Свидание: ", "Встреча со случайной знакомой красавицей: она получает опыт; "
                                  "невысокий шанс рождения ребёнка"},
                   {"Навык красавицы: ", "Навыки красавиц усиливают советников"}},
         .ruleStyle = ruleStyle,
         .onClose = std::move(onClose)});
}

void addFooter(Handle<Group> parent)
{
    // Anchored by its top left corner, so it starts exactly where `listArea` ends, at 1200.
    newImage(parent, artPath("footer.png"), 0, listArea.bottom)->setAnchor(anchor::topLeft);
}

Handle<Group> createAffection(Handle<Group> parent, const Wife& wife, float plateWidth, Point at, bool isStacked)
{
    const auto group = newGroup(parent, at.x, at.y);
    // The name serves twice, as the plate's name and as its picture: "favor" loads "favor.png".
    // Renaming a plate therefore needs a matching file.
    const auto addPlate = [&](const std::string& name, Amount value) {
        return gUI::createAmountPlate({.parent = group,
                                       .name = name,
                                       .text = numlib::Y(value),
                                       .path = artPath(name + ".png"),
                                       .width = plateWidth,
                                       .height = 48});
    };
    const layout::Objects plates{addPlate("favor", wife.favor), addPlate("charm", wife.charm)};
    if (isStacked)
        layout::column(plates, {.gap = 6});
    else
        layout::row(plates, {.gap = 14});
    return group;
}

StagePopup::StagePopup(std::string name, int level, float dim, bool closesOnBack)
    : Popup({.level = level, .dim = dim, .popsIn = false, .popsOut = false, .closesOnBack = closesOnBack})
{
    setName(std::move(name));
    // The origin of `panel` becomes that of the stage, so constants such as `stageCenter` can be
    // used in it unchanged.
    panel->setPosition({});
}

// Replaces whatever the mask did on release before, so the latest call decides. The mask is looked
// up by its name, "mask".
void StagePopup::onMaskTap(Callback<> action)
{
    find("mask").as<ui::MaskLayer>()->onRelease = std::move(action);
}

// Until this is called no line invites a tap. Closing goes through `dismiss`, so a subclass that
// overrides it, as `MeetingPopup` does to stop the voice, still gets its turn.
void StagePopup::closeOnTap()
{
    celebration::addTapPrompt(this);
    onMaskTap([this] {
        gMusic().playEffect("button");
        dismiss();
    });
}

} // namespace wives
