/*
 * Switches the screen between the roster and one servant's frame. The roster is kept, hidden,
 * while a frame is open, and refreshed when the frame closes. If the screen was entered straight
 * at a servant, there is no roster until his frame closes, and it is built then. The guide's steps
 * are checked along the way, and their order against the building of the two matters.
 */
#include "scene/home/servants/servantView.hpp"

#include "engine/render/renderer.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"
#include "rules/haloRules.hpp"
#include "scene/home/servants/api.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "scene/home/servants/rosterPage.hpp"
#include "ui/gMusic.hpp"
#include "util/diagnostics.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

const gUI::Rules rules{
    {"Способности: ",
     "Главный показатель советника: чем выше уровень способностей, тем больше прибавка к характеристикам"},
    {"Характеристики: ", "Характеристики советников — основная часть вашего влияния"},
    {"Уровень: ", "Предел уровня — 100, каждый титул поднимает его ещё на 50"},
    {"Навыки: ", "Действуют в спорах трибунала"},
};

/// Attributes worked out from other halos than the server's would be wrong everywhere; a new login updates the tables.
void checkHalos()
{
    const auto mismatch = checkHaloData(tables());
    if (!mismatch)
        return;
    debugPrint(
        fmt::format("fixed halo {} differs from the server's at position {}", mismatch->row, mismatch->position));
    gUI::showTextOption({.text = "Аура не найдена", .showType = gUI::ShowType::okAlone, .okListener = [] {
                             gFunc::gotoScene("default.loginView");
                         }});
}

} // namespace

void prepareRoster()
{
    Group sample;
    sample.add<RosterPage>(RosterPage::Sketch{}, rules);
    renderer().prepareAhead(sample);
}

void ServantView::create()
{
    // The larger id wins, so a request from either source is enough: 0 and 5 open servant 5. An id
    // the player does not hold leads to the roster.
    const int servantID = std::max(model().params<Params>().servantID, model().questEntry().servantID);
    if (userModel().servants.contains(servantID))
        createServantDetail(servantID);
    else
        createView();
    // Comes after the building, because the roster reads the guide's step to decide whether its
    // list is locked.
    gGuide().checkRun({guideStep::openServants});
    gGuide().checkTrigger({guideStep::pickServant});
}

void ServantView::hide()
{
    // Also called by closeDetail to silence the servant's voice. Zeroing the field keeps a later
    // call from stopping another sound under the old number.
    gMusic().stopChannel(std::exchange(voiceChannel, 0));
}

void ServantView::createView()
{
    roster = add<RosterPage>(
        rules,
        [this](int servantID) {
            // The step must be checked first, as createServantDetail looks at the guide's step to
            // decide whether to show the picture pages.
            gGuide().checkRun({guideStep::pickServant});
            createServantDetail(servantID);
        },
        [this] { leave(); });
    checkHalos();
}

void ServantView::createServantDetail(int servantID)
{
    voiceChannel = gMusic().playEffect(fmt::format("servant{}", servantID));
    // There is no roster when the screen opened straight at a servant. Otherwise it is hidden and
    // not removed, which keeps its order and newcomers.
    if (roster)
        roster->setVisible(false);
    detail = add<DetailFrame>(model(), servantID, rules, [this] { closeDetail(); });
    if (gGuide().guideID() == guideStep::levelServant)
        gUI::createGuide(guidePages::servants, [] { gGuide().checkTrigger({guideStep::levelServant}); });
}

void ServantView::closeDetail()
{
    hide();
    detail.remove();
    if (!roster)
        return createView();
    roster->setVisible(true);
    // The cards are built again, since levels, looks or red dots may have changed in the frame.
    roster->refreshServant();
}

void ServantView::leave()
{
    // The leaving step is triggered only if the guide was at the closing step, so an ordinary exit
    // does not start it.
    if (gGuide().checkRun({guideStep::closeServant}))
        gGuide().checkTrigger({guideStep::leaveServants});
    View::leave();
}

} // namespace servants
