/*
 * Asks the player to confirm sending one adviser or wife to a side, then sends the request.
 * candidateOf turns either kind of character into the same set of texts and a rank, which the
 * constructor shows and send checks against the configured officeLimit. A rank that is too low
 * leaves the popup open with a toast; a successful request closes it and passes control to the
 * caller's onComplete. The options hold the model by reference, so the model must outlive the
 * popup.
 */
#include "scene/map/ring/dispatchPopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"
#include "scene/map/ring/ringArt.hpp"
#include "scene/map/ring/ringView.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

constexpr Size windowSize{620, 860};

// A common form for both kinds of character, so that the value plate, the question and the rank
// check need not tell them apart.
struct Candidate {
    std::string name;
    // The summed attributes for an adviser, the favour for a wife.
    std::string valueLine;
    /// Its honour or position.
    int rank = 1;
    // Built in every case, but shown only when officeLimit is above 1.
    std::string condition;
};

// The id must name a character that the model holds, as the pointer from getServant or getWife is
// dereferenced. The result is a snapshot; later changes to the character do not reach it.
Candidate candidateOf(const RingViewModel& model, int id)
{
    // One number serves both kinds: it is looked up among honours for advisers and among positions
    // for wives. A limit without a table row leaves the name in the condition text empty.
    const int limit = model.ringConfig.officeLimit;
    if (model.isAdvisers()) {
        const Servant& servant = *model.getServant(id);
        const auto* honor = serverData().tables().find<ServantHonorRow>(limit);
        return {.name = getServantName(id),
                .valueLine = fmt::format("Сумма характеристик: {}",
                                         numlib::grouped(player::servantStats().getTotalAttr(servant))),
                .rank = servant.honorID,
                .condition = fmt::format("(для поддержки нужен титул не ниже: {})", honor ? honor->name : "")};
    }
    const Wife& wife = *model.getWife(id);
    const auto* position = serverData().tables().find<WifePositionRow>(limit);
    return {.name = getWifeName(id),
            .valueLine = fmt::format("Близость: {}", wife.favor),
            .rank = wife.place,
            .condition =
                fmt::format("(для поддержки нужно положение не ниже: {})", position ? position->wifeTitle : "")};
}

} // namespace

// The parameter is moved into the member, so everything below reads options and not givenOptions,
// whose contents have been handed over.
DispatchPopup::DispatchPopup(DispatchOptions givenOptions)
    : Popup({.level = levels::dispatch, .dim = 0.5f}), options(std::move(givenOptions))
{
    setName("dispatch");
    const RingViewModel& model = options.model;
    const Candidate candidate = candidateOf(model, options.dispatchID);
    const auto box = gUI::createCommonBox({.parent = panel,
                                           .text = model.isAdvisers() ? "Отправить советника" : "Отправить красавицу",
                                           .skin = gUI::BoxSkin::contest,
                                           .width = windowSize.width,
                                           .height = windowSize.height,
                                           .onClose = [this] { dismiss(); }});
    const Handle<Group> content = box->content;
    // Content is laid out from the top, with x = 0 in the middle: the 440 high picture around 320
    // spans 100 to 540, and the value plate follows at 560.
    const auto well = newGroup(content, 0, 320);
    newImageRect(well, artPath("dispatchBg"), {560, 440});
    if (model.isAdvisers()) {
        const Servant& servant = *model.getServant(options.dispatchID);
        figures::servant::createFullBody(well, servant)->setScale(0.55f);
        figures::servant::createHonorBadge(well, servant.honorID)->setPosition(200, -170);
    } else {
        figures::wife::createFullBody(well, *model.getWife(options.dispatchID))->setScale(0.45f);
    }
    gUI::createPlate({.parent = content,
                      .name = "value",
                      .text = candidate.valueLine,
                      .kind = gUI::PlateKind::pill,
                      .width = 380,
                      .height = 48,
                      .y = 560});
    ui::newText({.parent = content,
                 .text = fmt::format("В поддержку идёт {}. Отправить?", candidate.name),
                 .size = 24,
                 .color = gColor::golden,
                 .isBold = true,
                 .fitWidth = 560,
                 .y = 620});
    // The running height for what follows the question. Without the condition line the buttons sit
    // at 704 and the footnote at 770; with it, both move down by 34, to 738 and 804.
    float y = 660;
    if (model.ringConfig.officeLimit > 1) {
        ui::newText({.parent = content,
                     .name = "condition",
                     .text = candidate.condition,
                     .size = 20,
                     .color = gColor::green,
                     .fitWidth = 560,
                     .y = y});
        y += 34;
    }
    gUI::createCommonButton({.parent = content,
                             .name = "send",
                             .text = "Отправить",
                             .sound = "",
                             .width = 200,
                             .x = -120,
                             .y = y + 44,
                             .onRelease = [this] { send(); }});
    gUI::createCommonButton({.parent = content,
                             .name = "cancel",
                             .text = "Отмена",
                             .btnType = gUI::Btn::jade,
                             .width = 200,
                             .x = 120,
                             .y = y + 44,
                             .onRelease = [this] { dismiss(); }});
    ui::newText({.parent = content,
                 .text = model.isAdvisers() ? "*Каждого советника можно отправить в поддержку только один раз"
                                            : "*Каждую красавицу можно отправить в поддержку только один раз",
                 .size = 18,
                 .color = gColor::grayYellow,
                 .fitWidth = 560,
                 .y = y + 110});
    // Comes last, because the final height depends on whether the condition line was added.
    box->fitToContent();
}

// Reads the character afresh at the press instead of trusting what was drawn, so a rank changed
// while the popup was open counts. With a limit of 3, rank 2 is refused and rank 3 passes.
void DispatchPopup::send()
{
    const Candidate candidate = candidateOf(options.model, options.dispatchID);
    if (candidate.rank < options.model.ringConfig.officeLimit) {
        gUI::toast(options.model.isAdvisers() ? "У советника слишком низкий титул"
                                              : "У красавицы слишком низкое положение");
        return;
    }
    // The popup closes only in this callback, so until then it stays up. onComplete is handed to
    // closeAtOnce rather than called here, because the caller goes on to refresh its own screen.
    options.model.reqDispatch(options.teamID, whileShown([this] {
                                  gMusic().playEffect("get");
                                  closeAtOnce(options.onComplete);
                              }));
}

Handle<DispatchPopup> createDispatchView(DispatchOptions options)
{
    // The handle is copied out first, because options is moved into the new popup in the next
    // statement.
    const Handle<Group> parent = options.parent;
    return parent->add<DispatchPopup>(std::move(options));
}

} // namespace ring
