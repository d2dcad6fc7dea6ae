/*
 * Builds a screen with two door panels. A press first requests the ranking, then opens the doors,
 * and only then adds the popup, so the popup finds its rows already in the model. Closing the
 * popup shuts the doors again. The day change requests the data of a popup that is still there and
 * has it redraw itself.
 */
#include "scene/map/rankings/rankView.hpp"

#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "model/userModel.hpp"
#include "scene/map/rankings/crossRankPopup.hpp"
#include "scene/map/rankings/localRankPopup.hpp"

namespace rankings {
namespace {

constexpr float localY = 420, crossY = 1010;

} // namespace

void RankView::create()
{
    gFunc::everyDay(this, [this] { renew(); });
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Рейтинги", .path = std::string(backdrop)});
    localDoors = frame->content->add<DoorPanel>(DoorOptions{
        .name = "local", .art = "local", .text = "Рейтинг сервера", .y = localY, .onPress = [this] { openLocal(); }});
    crossDoors = frame->content->add<DoorPanel>(
        DoorOptions{.name = "cross", .art = "cross", .text = "Межсерверный рейтинг", .y = crossY, .onPress = [this] {
                        openCross();
                    }});
    // openCross reads the flag again at each press and answers with a toast while it is unset.
    crossDoors->setGray(!userModel().isOpenCrossRealmRank);
}

void RankView::openLocal()
{
    model().reqLocalRank(whileShown([this] {
        localDoors->open(whileShown([this] {
            localPopup = add<LocalRankPopup>(model());
            localPopup->onClosed = [this] { localDoors->shut(); };
        }));
    }));
}

void RankView::openCross()
{
    if (!userModel().isOpenCrossRealmRank) {
        gUI::toast("Дождитесь официального открытия");
        return;
    }
    model().reqCrossRank(whileShown([this] {
        crossDoors->open(whileShown([this] {
            crossPopup = add<CrossRankPopup>(model());
            crossPopup->onClosed = [this] { crossDoors->shut(); };
        }));
    }));
}

void RankView::renew()
{
    // The reply is bound to the popup's whileShown, not to this view's, because the popup can be
    // closed while the view stays.
    if (localPopup)
        model().reqLocalRank(localPopup->whileShown([popup = localPopup] { popup->renew(); }));
    if (crossPopup)
        model().reqCrossRank(crossPopup->whileShown([popup = crossPopup] { popup->renew(); }));
}

} // namespace rankings
