/*
 * Shows the messages at the start and the end of a study. The new room's notice and the graduation
 * popup share addHeading, which draws the scholar with his banner and returns the height at which
 * their text column starts. showSettlement picks by the account's state: a finished study gets the
 * graduation popup, a player pushed out gets a plain dialog with a single button, and other states
 * open nothing.
 */
#include "scene/map/academy/announcements.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

// The wrapping width of the longer texts, shared by both celebrations.
constexpr float textWidth = 560;

/// The scholar in his light, on a banner; gives where the words below it begin.
float addHeading(Handle<Group> parent, const celebration::Theme& theme, std::string title, Point at)
{
    // The order of these calls is the order of the layers, from the rays at the back to the banner
    // in front. Rays and scholar share the point 180 above the banner, so the light stays centred
    // on him when `at` changes.
    celebration::addRays(parent, theme, at + Point{0, -180}, 760);
    celebration::addParticles(parent, theme.embers, at);
    newImage(parent, "assets/image/academy/laureate.png", at.x, at.y - 180);
    celebration::addBanner(parent, theme, std::move(title), at);
    return at.y + 90;
}

// Has no closing punctuation or trailing space, since both settlement texts continue the sentence.
std::string studiedText(const AccountInfo& account)
{
    return "Вы учились " + timelib::formatMinute(account.time);
}

// The back action doesn't close this popup, so the player leaves through the button, which first
// shows the gain.
class GraduationPopup : public Popup {
public:
    explicit GraduationPopup(const AccountInfo& account) : Popup({.dim = 0.85f, .closesOnBack = false})
    {
        setName("settlement");
        // Coordinates in this panel start from its middle. With the banner at -40 the scholar
        // stands at -220 and the column begins at 50.
        const float top = addHeading(panel, celebration::theme::gold, "Выпуск", {0, -40});
        layout::column(
            {ui::newStrokeText({.parent = panel, .text = "Обучение завершено", .size = 30, .color = gColor::yellow}),
             ui::newStrokeText({.parent = panel,
                                .texts = {{studiedText(account) + " и получили "},
                                          {numlib::grouped(account.award), gColor::green},
                                          {" опыта академии."}},
                                .size = 26,
                                .width = textWidth}),
             gUI::createCommonButton({.parent = panel,
                                      .name = "ok",
                                      .text = "Подтвердить",
                                      .onRelease = [this, award = account.award] { collect(award); }})},
            {.gap = 30, .y = top, .anchor = anchor::top});
    }

private:
    // Sends no request and changes no total; it only plays the gain and then closes.
    void collect(Amount award)
    {
        const auto gain = ui::newStrokeText({.parent = panel,
                                             .text = fmt::format("Опыт академии +{}", numlib::grouped(award)),
                                             .size = 34,
                                             .color = gColor::green});
        // The touch shield is taken as the callback is created, before the animation runs, and is
        // held inside it. A second tap on the button therefore can't start another gain while the
        // first is rising. It has to be released at the end, or touches would stay blocked after
        // the popup is gone.
        animations::upToDisappera(gain, {.onComplete = [this, shield = ui::touchShield("academy settlement")] {
                                      shield.release();
                                      close();
                                  }});
    }
};

} // namespace

void showCreationNotice(Handle<Group> parent)
{
    using namespace celebration;
    const auto panel = parent->add<Celebration>(Options{.name = "created"}, theme::jade)->panel;
    // This panel is measured from the stage's corner, unlike the graduation popup's, so the
    // heading and the column both need stageCenter.
    const float top = addHeading(panel, theme::jade, "Комната создана", stageCenter);
    // What friends are given is the creator's own user id; the creation answer provides no room id
    // to show.
    layout::column({ui::newStrokeText({.parent = panel,
                                       .text = "Приглашайте друзей учиться вместе с вами: им понадобится ваш номер.",
                                       .size = 26,
                                       .color = gColor::yellow,
                                       .width = textWidth}),
                    ui::newStrokeText({.parent = panel,
                                       .text = fmt::format("Номер игрока: {}", userModel().userID),
                                       .size = 30,
                                       .color = gColor::green})},
                   {.x = stageCenter.x, .y = top, .anchor = anchor::top});
    gMusic().playEffect("miracle");
}

void showSettlement(Handle<Group> parent, const AccountInfo& account)
{
    if (account.state == StudyEnd::finished)
        parent->add<GraduationPopup>(account);
    // A finished study also leaves here, after its popup has been added, so the dialog below is
    // for the pushed-out player alone.
    if (account.state != StudyEnd::pushedOut)
        return;
    // The runs join into one paragraph, so the spaces at their edges and the "+" before the award
    // matter. The 60 minutes are fixed text; the countdown on the main screen takes its time from
    // the model's coolTime instead.
    const std::vector<TextRun> story{
        {account.enemyName, gColor::warning},
        {" вытесняет вас из комнаты. " + studiedText(account) + " и получили опыт академии +"},
        {numlib::grouped(account.award), gColor::green},
        {".\nСпор чиновников проигран: новую учёбу можно начать через 60 мин.", gColor::green}};
    gUI::showCusOption({.parent = parent, .name = "settlement", .texts = {story}, .showType = gUI::ShowType::okAlone});
}

} // namespace academy
