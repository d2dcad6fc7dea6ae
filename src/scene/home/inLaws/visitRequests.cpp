/*
 * Lets the player answer the in-laws' requests for study, in two popups that share one view model.
 * The first lists the requests and refuses one or all of them; accepting one opens the second,
 * where a wife is chosen and confirmed. The model drops an answered request before it calls back,
 * so the list is redrawn from the model after a refusal and whenever the picker closes. The picker
 * closes itself once the server has answered, after the result scene if the visit took place.
 */
#include "scene/home/inLaws/visitRequests.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/home/inLaws/studyScenes.hpp"
#include "ui/press.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace inLaws {
namespace {

constexpr float listBottom = 746, footY = 796;
constexpr int rowsPerBatch = 7;
constexpr Size wifeCell{316, 440};

} // namespace

VisitRequests::VisitRequests(QinJiaViewModel& model)
    : InLawPopup(model, {.name = "requests", .text = "Просьбы об учёбе", .width = 680, .height = 860})
{
    list = gUI::createRowView({.parent = content,
                               .text = "Сваты пока ни о чём не просили",
                               .area = band(10, listBottom),
                               .rowHeight = heirCardHeight,
                               .delayRow = rowsPerBatch,
                               .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); }});
    count = gUI::createValueLine(
        {.parent = content, .name = "count", .text = "Просьб: ", .x = area().left + 14, .y = footY});
    gUI::createCommonButton({.parent = content,
                             .name = "refuseAll",
                             .text = "Отказать всем",
                             .btnType = gUI::Btn::jade,
                             .width = 240,
                             .x = area().right - 130,
                             .y = footY,
                             .onRelease = [this] { refuse(QinJiaViewModel::everybody); }});
    // The first fill comes last, since refresh needs both the list and the counter to exist.
    refresh();
}

void VisitRequests::refresh()
{
    // The rows are built from this copy. The model can drop requests in the meantime, and indexes
    // into the copy still match the rows until the next refresh.
    shown = model.visitRequests;
    list->reload(static_cast<int>(shown.size()));
    count->setValue(numlib::grouped(shown.size()));
}

void VisitRequests::fillRow(Handle<Group> row, int index)
{
    const VisitRequestRow& request = shown.at(index);
    const auto card = addHeirCard(row, fmt::format("request{}", index + 1), request.heir);
    family::addFacts({.parent = card,
                      .facts = {{"Сваты: ", request.name, gColor::yellow}},
                      .width = 470,
                      .x = heirCardTextX,
                      .y = -58});
    family::addFacts({.parent = card,
                      .facts = {{std::string(family::bySex(request.heir.sex, "Наследник: ", "Наследница: ")),
                                 request.heir.nickName, family::colorOf(request.heir.sex)},
                                {"Характеристики: ", numlib::grouped(request.heirTotal), gColor::golden}},
                      .step = 46,
                      .width = 290,
                      .x = heirCardTextX,
                      .y = -6});
    // The press handler holds its own copy of the request, because refresh replaces the list to
    // which the reference points. The list is refreshed however the picker closes: the request may
    // have been answered, or the player may have backed out.
    addCardButton(card, {.name = "accept", .text = "Принять", .y = -10, .onRelease = [=, this] {
                             parent()->add<WifePicker>(model, request)->onClosed = whileShown([this] { refresh(); });
                         }});
    addCardButton(card, {.name = "refuse",
                         .text = "Отказать",
                         .btnType = gUI::Btn::jade,
                         .y = 50,
                         .onRelease = [this, userID = request.userID] { refuse(userID); }});
}

void VisitRequests::refuse(UserID userID)
{
    // This matters for the button that refuses all, which stays on screen when the list is empty:
    // nothing is sent then.
    if (shown.empty()) {
        gUI::toast("Отклонять нечего");
        return;
    }
    // One request and all of them take the same path; the ID everybody makes the model clear its
    // whole list.
    model.reqRefuseVisit(userID, whileShown([=, this] {
                             gUI::toast(userID == QinJiaViewModel::everybody ? "Все просьбы отклонены" : "Отказано");
                             refresh();
                         }));
}

WifePicker::WifePicker(QinJiaViewModel& model, VisitRequestRow request)
    : InLawPopup(model, {.name = "wives", .text = "Выбор красавицы", .width = 680, .height = 1080}),
      request(std::move(request))
{
    const float listTop = addRules({"1. Каждая красавица принимает ученика не чаще раза в день",
                                    "2. Принимающая красавица займётся развитием наследника ваших сватов"},
                                   10);
    // The order and the number of cards are fixed when the picker opens. Both row callbacks keep a
    // copy of this list, as the local one ends with the constructor while rows may be built later.
    const std::vector<int> wives = model.getWifeState();
    gUI::createRowView({.parent = content,
                        .text = "Нет красавиц, готовых принять ученика",
                        .area = band(listTop, area().bottom),
                        .rowNum = static_cast<int>(wives.size() + 1) / 2,
                        .rowHeight = wifeCell.height,
                        .isTableView = true,
                        .createItemFunc =
                            [=, this](Handle<Group> row, int index) {
                                addCard(row, wives.at(2 * index), -wifeCell.width / 2);
                                // The last row may have a single card. With 5 wives, row 2 shows
                                // the wife at index 4, and index 5 fails this test, so the right
                                // half stays empty.
                                if (2 * index + 1 < std::ssize(wives))
                                    addCard(row, wives.at(2 * index + 1), wifeCell.width / 2);
                            },
                        .picturesOf =
                            [wives](int index) {
                                // The mark for a wife who has hosted is listed for each row,
                                // whether or not one of its wives needs it.
                                std::vector files{picture("hosted.png")};
                                // The upper bound is cut to the list's length: with 5 wives, row 2
                                // covers index 4 alone, as min(6, 5) is 5.
                                for (int at = 2 * index; at < std::min<int>(2 * index + 2, std::ssize(wives)); ++at) {
                                    auto figure = figures::wife::fullBodyPictures(figures::wife::Look::own(wives[at]));
                                    files.insert(files.end(), figure.begin(), figure.end());
                                    files.push_back(figures::wife::nameImgPath(wives[at]));
                                }
                                return files;
                            }});
}

void WifePicker::addCard(Handle<Group> row, int wifeID, float x)
{
    const Wife& wife = userModel().wives.at(wifeID);
    const auto card = gUI::createPlate({.parent = row,
                                        .name = fmt::format("wife{}", wifeID),
                                        .width = wifeCell.width - 10,
                                        .height = wifeCell.height - 10,
                                        .x = x});
    const auto figure = figures::wife::createFullBody(newGroup(card, 0, -40), wife);
    figure->setScale(0.37f);
    figures::wife::createNameImg(newGroup(card, 0, 152), wifeID);
    family::addFacts({.parent = card,
                      .facts = {{"Близость: ", numlib::grouped(wife.favor), gColor::pink1}},
                      .size = 20,
                      .y = 190,
                      .anchor = anchor::center});
    // A wife who has hosted today is greyed and marked and gets no tap handler, so no second visit
    // can be offered to her from this card.
    if (model.isWifeVisit(wifeID)) {
        gUI::fillGrey(figure);
        newImage(card, picture("hosted.png"))->setName("hosted");
    } else {
        gFunc::setTap(card, [=, this] { offerHosting(wifeID); }, {.pressedScale = 0.97f});
    }
}

void WifePicker::offerHosting(int wifeID)
{
    // The confirmation and the server's answer both come later and use this popup, so each
    // callback is wrapped in whileShown.
    const auto onAnswer = whileShown([this](const Hosting& hosting) { showOutcome(hosting); });
    const std::string_view guest = family::bySex(request.heir.sex, "наследника", "наследницу");
    gUI::showTextOption({.text = fmt::format("Красавица {} примет {} сватов. Согласны?", getWifeName(wifeID), guest),
                         .okListener = whileShown([=, this] { model.reqAgreeVisit(request, wifeID, onAnswer); })});
}

void WifePicker::showOutcome(const Hosting& hosting)
{
    switch (hosting.agreeState) {
    case HostingOutcome::hosted:
        // The picker stays beneath the result scene and closes after it, which in turn refreshes
        // the list of requests. The sex comes from the request, since a guest is not among the
        // player's own heirs.
        parent()->add<StudyResult>(Student::guest, hosting.result, request.heir.sex)->onClosed =
            whileShown([this] { closeAtOnce(); });
        return;
    case HostingOutcome::withdrawn: gUI::toast("Поздно: сваты уже отозвали просьбу"); break;
    case HostingOutcome::expired: gUI::toast("Поздно: срок просьбы об учёбе истёк"); break;
    }
    // A withdrawn or expired request is already gone from the model, so another wife could not be
    // chosen for it and the picker closes here too.
    closeAtOnce();
}

} // namespace inLaws
