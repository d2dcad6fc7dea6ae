/*
 * Plays a video on a popup layer of its own, above a skip button's single tap or the film's
 * natural end, both of which close the layer and hand on `onOver`.
 */
#include "scene/default/entry/film.hpp"

#include "engine/media/video.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/gMusic.hpp"

namespace entry {

void playFilm(Handle<Group> parent, std::string path, Callback<> onOver)
{
    // The back key must not close the layer, as that would bypass `onOver`.
    const auto layer = parent->add<Popup>(PopupOptions{.dim = 1, .popsIn = false, .closesOnBack = false});
    const auto end = [=] { layer->closeAtOnce(onOver); };
    // Nothing here starts the music again.
    gMusic().stop();
    // An error only raises an alert; the layer stays, and the skip button still leads on.
    newVideo(layer, {.path = std::move(path), .onEnded = end, .onError = [](const std::string& error) {
                         device().showAlert(device(), {"Ошибка", error, {"ОК"}});
                     }});
    gUI::createCommonButton({.parent = layer,
                             .name = "skip",
                             .text = "Пропустить",
                             .btnType = gUI::Btn::lacquer,
                             .width = 180,
                             .height = 56,
                             .x = 640,
                             .y = 56,
                             .onRelease = end});
}

} // namespace entry
