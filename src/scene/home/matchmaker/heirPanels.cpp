#include "scene/home/matchmaker/heirPanels.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "scene/home/matchmaker/marriagePopup.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace matchmaker {
namespace {

constexpr Rect stripArea{20, 674, 730, 760};
constexpr float figureScale = 0.8f, bubbleY = 244, partnerX = 110;
/// A green that can be read on a bubble's paper.
constexpr Color addresseeColor = Color::rgb(0x14862a);

Handle<gUI::Plate> addStrip(Handle<Group> top)
{
    return gUI::createPlate({.parent = top,
                             .kind = gUI::PlateKind::well,
                             .width = stripArea.width(),
                             .height = stripArea.height(),
                             .x = stripArea.center().x,
                             .y = stripArea.center().y});
}

std::vector<TextRun> waitingWords(const Heir& heir)
{
    if (heir.status == MarriageState::proposedToAll)
        return {{"Отправлено "}, {"всему серверу", addresseeColor}, {". Идёт поиск…"}};
    return {{"Ждём ответа игрока "},
            {heir.requestName, addresseeColor},
            {fmt::format(" (номер {}) на предложение брака…", heir.requestUserID)}};
}

void addProposalNote(Handle<gUI::Plate> strip, const Heir& heir, const SingleOptions& options)
{
    const auto note =
        ui::newText({.parent = strip,
                     .name = "note",
                     .text = heir.status == MarriageState::refused ? "(Отклонено)" : "(Срок ответа истёк)",
                     .color = gColor::green,
                     .align = Align::left,
                     .width = 420,
                     .x = strip->inner().left,
                     .anchor = anchor::left});
    if (!heir.awaitsAnswer())
        return;
    gFunc::displayCountdown(
        {.txtObj = note,
         .endsAt = options.expiresAt,
         .format = [](Seconds left) { return fmt::format("(Осталось: {})", timelib::format(left)); },
         .isCallback = true,
         .onComplete =
             [note, onExpired = options.onExpired] {
                 note->setText("(Срок ответа на предложение истёк)");
                 onExpired();
             }});
}

std::string_view pendingMark(const Heir& heir)
{
    return heir.awaitsAnswer() ? "assets/image/marriage/proposed.png" : "assets/image/marriage/refused.png";
}

void addSide(Handle<Group> card, const Child& child, float left)
{
    const auto side = newGroup(card, left, -18);
    family::addHead(side, child, 42, 84);
    const auto addLine = [&](std::string text, float size, float y) {
        ui::newText({.parent = side,
                     .text = std::move(text),
                     .size = size,
                     .color = family::colorOf(child.sex),
                     .fitWidth = 230,
                     .x = 98,
                     .y = y,
                     .anchor = anchor::left});
    };
    addLine(child.nickName, 24, -28);
    addLine(fmt::format("Статус: {}", getIdentityName(child.identityID)), 19, 2);
    addLine(fmt::format("Характеристики: {}", numlib::grouped(child.getTotalAttr())), 19, 28);
}

} // namespace

void showSingle(Handle<Group> top, const Heir& heir, const SingleOptions& options)
{
    family::addFigure(top, heir, family::feetAt, figureScale);
    family::addSheet(heir, {.parent = top, .standing = degreeOf(heir), .onRename = options.onRename});
    if (heir.awaitsAnswer())
        family::addSpeech(top, waitingWords(heir), {family::feetAt.x, bubbleY}, 340);

    const auto strip = addStrip(top);
    const bool isPending = heir.isPending();
    if (isPending)
        addProposalNote(strip, heir, options);
    else
        family::addDegree(strip, heir.identityID, {family::feetAt.x - stripArea.center().x, 0});
    gUI::createCommonButton({.parent = strip,
                             .name = isPending ? "withdraw" : "match",
                             .text = isPending ? "Отозвать" : "Сватать",
                             .btnType = isPending ? gUI::Btn::jade : gUI::Btn::vermilion,
                             .x = strip->inner(12).right - 110,
                             .onRelease = isPending ? options.onWithdraw : options.onMatch});
}

void showCouple(Handle<Group> top, const Heir& heir)
{
    family::addFigure(top, heir, {stageCenter.x - partnerX, family::feetAt.y}, figureScale);
    family::addFigure(top, heir.family, {stageCenter.x + partnerX, family::feetAt.y}, figureScale);
    family::addSpeech(top, {{"Молодые пришли поклониться вам!"}}, {stageCenter.x, bubbleY});
    const auto strip = addStrip(top);
    gUI::createValueLine({.parent = strip,
                          .text = "Бонус от брака: ",
                          .value = numlib::grouped(heir.family.getTotalAttr()),
                          .size = 24,
                          .valueColor = gColor::green,
                          .x = strip->inner().left + 8});
    ui::newText({.parent = strip,
                 .text = timelib::formatDate(heir.family.marriageTime),
                 .color = gColor::muted,
                 .x = strip->inner().right - 8,
                 .anchor = anchor::right});
}

void showMatchmaker(Handle<Group> top)
{
    newImage(top, "assets/image/marriage/matchmaker.png", stageCenter.x, family::feetAt.y)->setAnchor(anchor::bottom);
}

void fillSingleRow(Handle<Group> card, const Heir& heir)
{
    const Color color = family::colorOf(heir.sex);
    family::addHead(card, heir, -306);
    // The status and the attributes stand in two columns, the same on every card.
    const auto figures = newGroup(card);
    ui::newText({.parent = figures,
                 .text = fmt::format("Статус: {}", getIdentityName(heir.identityID)),
                 .size = 20,
                 .color = color,
                 .fitWidth = 200,
                 .anchor = anchor::left});
    ui::newText({.parent = figures,
                 .text = "Характеристики: " + numlib::grouped(heir.getTotalAttr()),
                 .size = 20,
                 .color = color,
                 .fitWidth = 230,
                 .x = 210,
                 .anchor = anchor::left});
    layout::column({ui::newText({.parent = card, .text = heir.nickName, .size = 24, .color = color}), figures},
                   {.gap = 2, .x = -256, .anchor = anchor::left});
    if (heir.isPending())
        newImage(card, pendingMark(heir), 270)->setName(heir.awaitsAnswer() ? "proposed" : "refused");
}

std::vector<std::string> singleRowPictures(const Heir& heir)
{
    auto files = family::headPictures(heir);
    if (heir.isPending())
        files.emplace_back(pendingMark(heir));
    return files;
}

std::vector<std::string> coupleRowPictures(const Heir& heir)
{
    auto files = family::headPictures(heir);
    const auto spouse = family::headPictures(heir.family);
    files.insert(files.end(), spouse.begin(), spouse.end());
    return files;
}

void fillCoupleRow(Handle<Group> card, const Heir& heir)
{
    addSide(card, heir, -340);
    addSide(card, heir.family, 10);
    const std::int64_t inLawID = heir.family.requestNameID;
    gUI::createValueLine(
        {.parent = card,
         .text = "Сваты: ",
         .value = inLawID ? fmt::format("{} (номер игрока {})", heir.requestName, inLawID) : heir.requestName,
         .size = 20,
         .width = 670,
         .y = 46,
         .anchor = anchor::center});
}

} // namespace matchmaker
