/*
 * Runs a bounded number of comments across the screen in endless laps and lets the player pay gold
 * to add one. refreshDanmu() starts the laps from the model's list, and each comment that reaches
 * the left edge calls lap() again to take the next text in turn. The constructor only builds the
 * layer and the controls, so nothing flies until the owner has the comments and calls
 * refreshDanmu(). Sending goes from openSend() through the popup and a confirmation to the model,
 * then back through onSent to a fresh start of the laps.
 */
#include "scene/map/palace/barrage.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/userModel.hpp"
#include "ui/checkBox.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/random.hpp"

namespace palace {
namespace {

constexpr std::size_t mostRunning = 10;
constexpr Millis shortestLap = 3000, longestLap = 5000;
// How far beyond the right edge a comment may start, at most: the first lap spreads them wider,
// since they all set off together.
constexpr float firstLead = 500, laterLead = 300;
/// The comments fly below the holder's words and above the holder's rank, clear of the name and popularity.
constexpr float highest = 280, lowest = 790;
constexpr float controlsY = 360;

float randomIn(float low, float high)
{
    // Both limits lose their fraction, so the result is a whole number.
    return static_cast<float>(gRandom().between(static_cast<std::int64_t>(low), static_cast<std::int64_t>(high)));
}

class SendPopup : public WindowPopup {
public:
    // The holder is stored by value: the comment goes to whoever was shown when the popup opened.
    SendPopup(PalaceViewModel& model, HolderShown holder, Callback<> onSent)
        : WindowPopup({.name = "sendComment",
                       .titlePath = "assets/image/scene/palace/title/1.png",
                       .level = 7,
                       .width = 600,
                       .height = 380}),
          model(model),
          holder(std::move(holder)),
          onSent(std::move(onSent))
    {
        field = ui::newInputField({.parent = content,
                                   .name = "comment",
                                   .holder = "Нажмите, чтобы написать текст (не больше 40 символов)",
                                   .size = 26,
                                   .color = gColor::white,
                                   .align = Align::center,
                                   .isMultiText = true,
                                   .width = 480,
                                   .height = 160,
                                   .y = 100});
        gUI::createCommonButton({.parent = content, .name = "send", .text = "Отправить", .y = 240, .onRelease = [this] {
                                     // The text is not read here but only after the confirmation,
                                     // so editing has to end first.
                                     field->endEditing();
                                     confirm();
                                 }});
        ui::newText({.parent = content,
                     .text = "*Сообщение стоит 20 золотых слитков",
                     .size = 20,
                     .color = gColor::muted,
                     .y = 310});
    }

private:
    void confirm()
    {
        gUI::createItemFrame({.format = AwardEntry::resource(Resource::gold, userModel().gold),
                              .num = commentPrice,
                              .text1 = "Потратить ",
                              .text2 = " и отправить сообщение",
                              .okListener = whileShown([this] {
                                  // The frame shows the gold held when it opened; this reads the
                                  // amount anew at the moment of consent. Gold equal to the price
                                  // is enough.
                                  if (userModel().gold < commentPrice) {
                                      gUI::toast("Не хватает золотых слитков");
                                      return;
                                  }
                                  model.reqSendDanmu(holder, field->text(), whileShown([this] {
                                                         gUI::toast("Сообщение отправлено");
                                                         // onSent belongs to this popup, so it is called
                                                         // before the popup closes.
                                                         onSent();
                                                         closeAtOnce();
                                                     }));
                              })});
    }

    PalaceViewModel& model;
    HolderShown holder;
    Callback<> onSent;
    Handle<TextField> field;
};

} // namespace

Barrage::Barrage(PalaceViewModel& model, std::function<HolderShown()> holder, Callback<> onSent)
    : model(model), holder(std::move(holder)), onSent(std::move(onSent))
{
    setName("barrage");
    // Moves the origin from the middle of the stage to its top left corner, so that everything
    // below can use stage coordinates.
    setPosition({-stageCenter.x, -stageCenter.y});
    // Made before the controls, so the comments pass beneath them.
    layer = newGroup(this);
    const float y = stageCenter.y + controlsY;
    const auto label = ui::newText({.parent = this, .text = "Комментарии:", .color = gColor::deepYellow});
    // The flag reads the other way round from its name: true hides the comments. Hence the
    // negation both here and when the box is tapped.
    showBox = ui::newCheckBox({.parent = this,
                               .name = "showComments",
                               .isChecked = !sceneData<PalaceMemo>().isShowDanmu,
                               .onRelease = [this](bool isChecked) {
                                   sceneData<PalaceMemo>().isShowDanmu = !isChecked;
                                   refreshDanmu();
                               }});
    // The box stands a blank's room after its label, whatever the label's length.
    layout::row({label, showBox}, {.gap = 12, .x = 40, .y = y, .anchor = anchor::left});
    gUI::createCommonButton({.parent = this,
                             .name = "sendComment",
                             .text = "Комментарий",
                             .btnType = gUI::Btn::jade,
                             .width = 200,
                             .height = 60,
                             .x = stageSize.width - 130,
                             .y = y,
                             .onRelease = [this] { openSend(); }});
}

void Barrage::refreshDanmu()
{
    layer->removeChildren();
    next = 0;
    if (sceneData<PalaceMemo>().isShowDanmu)
        return;
    const auto& comments = model.comments();
    const std::size_t count = std::min(mostRunning, comments.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto comment = ui::newStrokeText(
            {.parent = layer, .text = comments[i], .size = 40, .color = gColor::deepYellow, .anchor = anchor::topLeft});
        // What the players wrote, as they wrote it.
        comment->markAsPlayersWriting();
        // lap() leaves `next` alone on a first lap, so it is set here. With 25 comments ten start
        // and `next` ends at 10; with four it ends at 4.
        next = i + 1;
        lap(comment, true);
    }
}

void Barrage::lap(Handle<Text> comment, bool isFirst)
{
    if (!isFirst) {
        const auto& comments = model.comments();
        // The list may have been replaced since the last lap. With nothing left to show, this
        // comment stays out of sight beyond the left edge and its laps end.
        if (comments.empty())
            return;
        // The remainder is needed on reading too, as `next` can equal the size after the first
        // laps, or exceed it if the list has shrunk: 4 of 4 gives 0, the first comment again.
        comment->setText(comments[next % comments.size()]);
        next = (next + 1) % comments.size();
    }
    comment->setPosition({stageSize.width + randomIn(0, isFirst ? firstLead : laterLead), randomIn(highest, lowest)});
    // The anchor is the top left corner, so -width is just out of sight. The width must be read
    // after the new text is set.
    comment->tween({.x = -comment->width(),
                    .time = static_cast<Millis>(gRandom().between(shortestLap, longestLap)),
                    .onComplete = [this, comment] { lap(comment, false); }});
}

void Barrage::openSend()
{
    // Asked for at the tap, because the hall may have turned to another holder since this was
    // built. A userID of 0 marks a vacant title.
    const HolderShown shown = holder();
    if (shown.userID == 0) {
        gUI::toast("Недействительное звание владельца, отправка невозможна");
        return;
    }
    add<SendPopup>(model, shown, [this] {
        onSent();
        refreshDanmu();
    });
}

} // namespace palace
