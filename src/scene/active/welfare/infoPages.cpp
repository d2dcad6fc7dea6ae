// The pages of the welfare hub that only inform: the miracles, the community and the account, and the pages that
// come in packs.
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/dialogs/clipboard.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "net/gFileCache.hpp"
#include "rules/tables/rows/miracleRow.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/rows/welfareRows.hpp"
#include "scene/active/welfare/pages.hpp"
#include "sdks/payment.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace welfare {
namespace {

// Used for both the figure and the name in the notice, so the two cannot drift apart.
constexpr int groupServant = 23;
// As above, one ID gives the figure and the name on the account page.
constexpr int accountWife = 25;
// The cards are drawn 14 lower than this, at 186, which leaves a gap between neighbouring rows.
constexpr float rowHeight = 200;
// Narrower than the 680 plate by 60, to keep the text off its edges.
constexpr float noticeWidth = 620;

// Works on its own copy of the text and returns it, so table strings passed in stay as they are.
// The word must not be empty: an empty one matches at each position and the loop would not end.
std::string replaceAll(std::string text, std::string_view word, std::string_view by)
{
    // The search resumes behind the inserted text, so a replacement that contains the word is not
    // replaced again. In "a times b" with "30", the match is at 2 and the next search starts at 4.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
        text.replace(at, word.size(), by);
    return text;
}

// The text is taken by value and moved on, so callers can pass a freshly joined string. The text's
// parent is the plate, and only y differs between the pages.
Handle<Group> addNotice(Handle<Group> area, std::string text, float y)
{
    const auto plate = gUI::createPlate(
        {.parent = area, .kind = gUI::PlateKind::panel, .width = 680, .height = 210, .x = stageCenter.x, .y = y});
    ui::newText({.parent = plate, .name = "notice", .text = std::move(text), .size = 23, .width = noticeWidth});
    return plate;
}

// The body comes already attached to the page by its creator; this step just sizes and places it,
// the same for servants and wives.
void addFigure(Handle<Image> body, float y)
{
    body->shrinkToFit({440, 520});
    body->setPosition(stageCenter.x, y);
}

} // namespace

// The name may carry a subfolder: "bg/miracles.jpg" becomes
// "assets/image/welfare/bg/miracles.jpg". The gift pages build their paths here too.
std::string art(std::string_view file)
{
    return fmt::format("assets/image/welfare/{}", file);
}

// One row per miracle in the table, with the daily limit taken from the player's present VIP level
// and therefore equal in all rows.
void createMiracle(const PageContext& page)
{
    page.setTitle("Чудеса");
    newImage(page.area, art("bg/miracles.jpg"), stageCenter.x, pageArea.center().y);
    const auto* vip = serverData().table<VipRow>().find(userModel().vipLV);
    // A level without a row in the table counts as 0. The number is formatted once, as both lines
    // of a row print it.
    const std::string times = numlib::grouped(vip ? vip->miracle : 0);
    const auto miracles = serverData().table<MiracleRow>();
    // The flag works in reverse: the note, and the space kept for it, are there when tiaoguo is
    // not set.
    const bool hasNote = !runtimeData().other().tiaoguo;
    // With the note the list stops 60 above the page's bottom, and the note sits at 30 above it;
    // without the note the list runs down to 10. The item function captures the table and the text
    // by value, so it does not depend on this function's locals.
    gUI::createRowView(
        {.parent = page.area,
         .name = "miracles",
         .area = {20, pageArea.top + 10, 730, pageArea.bottom - (hasNote ? 60 : 10)},
         .rowNum = miracles.size(),
         .rowHeight = rowHeight,
         .createItemFunc = [miracles, times](Handle<Group> row, int index) {
             // The index stays within the table because rowNum is the size of the same table.
             const MiracleRow& miracle = miracles.rows().at(index);
             gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = 700, .height = rowHeight - 14});
             // Kept within 170 around -250, the picture ends at -165 and so stays clear of the
             // text, which starts at -140.
             newImage(row, art(fmt::format("miracle{}.png", miracle.miracleID)), -250, 0)->shrinkToFit({170, 170});
             // The column places the two texts below one another, so the wrapped effect text can
             // take several lines without its position being set by hand. The word "times" in the
             // table's explanation is a placeholder for the daily number.
             layout::column(
                 {ui::newText(
                      {.parent = row, .texts = {{"Чудес за день: до "}, {times, gColor::deepYellow}}, .size = 22}),
                  ui::newText(
                      {.parent = row,
                       .texts = {{"Эффект чуда: "}, {replaceAll(miracle.explain, "times", times), gColor::deepYellow}},
                       .size = 21,
                       .align = Align::left,
                       .width = 440})},
                 {.gap = 10, .x = -140, .anchor = anchor::left});
         }});
    if (hasNote)
        ui::newText({.parent = page.area,
                     .text = "*Чем выше уровень VIP, тем больше чудес за день",
                     .size = 20,
                     .color = gColor::muted,
                     .fitWidth = 700,
                     .x = stageCenter.x,
                     .y = pageArea.bottom - 30});
}

// The background and figure are common to both editions; after them the page splits into a
// community button or a group number to copy.
void groupWelfare(const PageContext& page)
{
    page.setTitle("Сообщество");
    newImage(page.area, art("bg/community.jpg"), stageCenter.x, pageArea.center().y);
    addFigure(figures::servant::createFullBody(page.area, groupServant), 480);
    const std::string servant = getServantName(groupServant);
    if (payment::isChineseEdition()) {
        addNotice(page.area,
                  "Подпишитесь на наше сообщество и напишите нашему помощнику Лю Хуэю: он пришлёт подарочный код, "
                  "с которым к вам придёт редкий советник " +
                      servant + ".",
                  850);
        // Optional: without it the notice still stands, but the page ends there with no button.
        const auto& community = page.model.info.community;
        if (!community)
            return;
        // Unpacked into a copy, from which the button's handler takes its own link for taps long
        // after this function has returned.
        const auto [caption, link] = *community;
        gUI::createCommonButton({.parent = page.area,
                                 .name = "link",
                                 .text = caption,
                                 .btnType = gUI::Btn::jade,
                                 .x = stageCenter.x,
                                 .y = 1040,
                                 .onRelease = [link] {
                                     // An empty link leaves the button visible, and a tap on it
                                     // does nothing.
                                     if (!link.empty())
                                         device().openUrl(link);
                                 }});
        return;
    }
    addNotice(page.area,
              "Вступайте в нашу группу: там рассказывают, как получить подарочный код, с которым к вам придёт редкий "
              "советник " +
                  servant + ".",
              830);
    // One copy feeds both the plate and the button, so the number copied is the number shown.
    const std::string number = page.model.info.qqGroup;
    gUI::createPlate({.parent = page.area,
                      .name = "qq",
                      .text = "Группа ВКонтакте: " + number,
                      .kind = gUI::PlateKind::pill,
                      .width = 520,
                      .height = 54,
                      .x = stageCenter.x,
                      .y = 980});
    gUI::createCommonButton({.parent = page.area,
                             .name = "copy",
                             .text = "Копировать",
                             .btnType = gUI::Btn::jade,
                             .x = stageCenter.x,
                             .y = 1070,
                             .onRelease = [number] {
                                 gUI::toast("Номер группы скопирован");
                                 // Clearing has to come first; after copyText it would wipe the
                                 // number just copied.
                                 gUI::clearClipboard();
                                 gUI::copyText(number);
                             }});
}

// Just the notice depends on the edition; the figure, the wife's name and the account plate are
// the same for both.
void VxWelfare(const PageContext& page)
{
    page.setTitle("Официальная страница");
    newImage(page.area, art("bg/account.jpg"), stageCenter.x, pageArea.center().y);
    addFigure(figures::wife::createFullBody(page.area, accountWife), 480);
    const std::string wife = getWifeName(accountWife);
    addNotice(page.area,
              payment::isChineseEdition()
                  ? "Поставьте отметку «нравится» нашему сообществу и напишите помощнику Лю Хуэю: он пришлёт "
                    "подарочный код, и красавица " +
                        wife + " войдёт в ваш дом."
                  : "Подпишитесь на нашу официальную страницу и нажмите «бонус»: красавица " + wife +
                        " войдёт в ваш дом.",
              850);
    // The text comes from the model and not from the tables, and unlike the group number it has no
    // copy button.
    gUI::createPlate({.parent = page.area,
                      .name = "account",
                      .text = page.model.wxChat,
                      .kind = gUI::PlateKind::pill,
                      .width = 420,
                      .height = 54,
                      .x = stageCenter.x,
                      .y = 1010});
}

// A page whose content comes from its pack: pictures from the pack's folder, texts from its table
// row, both found by the tab's key.
void servantWelfare(const PageContext& page)
{
    // This ID has to match both the pack's folder and a row of WelfareConfigRow, or pictures and
    // texts would belong to different gifts.
    const int welfareID = page.tab.key;
    const Path folder = gFileCache().packFolder(PackKind::welfare, welfareID);
    page.setTitle("Подарок");
    // The size is given outright, 750 by the page's height, where the other pages' backgrounds are
    // placed without one; the pack's picture need not be drawn to the page's measure.
    newImageRect(page.area, (folder / "bg.png").string(), {750, pageArea.height()}, stageCenter.x, pageArea.center().y);
    newImage(page.area, (folder / "title.png").string(), stageCenter.x, pageArea.top + 80)->setName("packTitle");
    const WelfareConfigRow& row = serverData().table<WelfareConfigRow>().at(welfareID);
    addNotice(page.area, row.welfareNotes, 700);
    // The server's value is a code that the players type as it stands, not a word of the game's.
    ui::newStrokeText({.parent = page.area,
                       .name = "value",
                       .text = row.value,
                       .size = 40,
                       .color = gColor::golden,
                       .isBold = true,
                       .x = stageCenter.x,
                       .y = 880})
        ->markAsPlayersWriting();
    // The table decides for each pack whether its value can be copied; without the flag the value
    // is just displayed.
    if (row.isShowCopy)
        gUI::createCommonButton({.parent = page.area,
                                 .name = "copy",
                                 .text = "Копировать",
                                 .x = stageCenter.x,
                                 .y = 1000,
                                 .onRelease = [value = row.value] {
                                     // The handler owns a copy of the value, taken when the button
                                     // was made, so a tap does not reach back into the table row.
                                     gUI::toast("Скопировано");
                                     // As with the group number, the clipboard is emptied before
                                     // the new text goes in.
                                     gUI::clearClipboard();
                                     gUI::copyText(value);
                                 }});
}

} // namespace welfare
