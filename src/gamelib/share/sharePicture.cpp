#include "gamelib/share/sharePicture.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace share {
namespace {

constexpr int previewLevel = 1001;
constexpr float previewScale = 0.8f;
constexpr int sharedResult = 1;
/// Of the frame around the picture, in the preview's own units.
constexpr float frameBorder = 8;
/// Of the note's plate's painted corners.
constexpr float noteCorner = 60;
/// On a channel's background the invitation leaves room at its right.
constexpr float besideCodeX = 338;

/// False, with nothing added, when a file that it needs is missing or is no picture.
bool addDownloads(Handle<Group> picture, const Layers& layers)
{
    const auto downloads = newGroup(picture, stageCenter.x, stageCenter.y);
    const auto add = [&](const Path& file) { return !file.empty() && tryImage(downloads, file.string()); };
    if (!add(layers.background) || !add(layers.qrCode)) {
        downloads.remove();
        return false;
    }
    add(layers.overlay);
    return true;
}

void compose(Handle<Group> picture, const Layers& layers)
{
    ui::newSprite9Image({.parent = picture,
                         .path = "assets/image/image9/image221.png",
                         .width = stageSize.width,
                         .height = stageSize.height,
                         .x = stageCenter.x,
                         .y = stageCenter.y});
    const bool hasDownloads = addDownloads(picture, layers);
    if (!hasDownloads)
        newImage(picture, layers.ownPicture, stageCenter.x, stageCenter.y)->setName("default");

    ui::newText({.parent = picture,
                 .text = "Ваш друг приглашает вас вместе испытать жизнь чиновника древности!",
                 .size = 24,
                 .width = 540,
                 .x = hasDownloads ? besideCodeX : stageCenter.x,
                 .y = 1110});
    ui::newText(
        {.parent = picture,
         .name = "sender",
         .text = fmt::format("{} {}", gFunc::serverTag(runtimeData().areaType.value_or(0)), userModel().nickName),
         .size = 25,
         .color = Color::rgb(0xc3bda3),
         .fitWidth = 610,
         .x = 70,
         .y = 1030,
         .anchor = anchor::left});
}

} // namespace

void sharePicture(const Layers& layers, Callback<> onComplete)
{
    const auto preview = openPopup<Popup>(PopupOptions{.level = previewLevel, .popsIn = false, .popsOut = false});
    preview->setName("sharePreview");
    const auto picture = newGroup(preview->panel, -stageCenter.x, -stageCenter.y);
    compose(picture, layers);

    const Path file = device().directories.documents / "share.jpg";
    if (!renderer().save(*picture, stageRect, file)) {
        preview.remove();
        gUI::toast("Не удалось сохранить изображение");
        return;
    }

    ui::newSprite9Image({.parent = preview->panel,
                         .path = "assets/image/image9/image222.png",
                         .width = stageSize.width + 2 * frameBorder,
                         .height = stageSize.height + 2 * frameBorder});
    gUI::createRoundButton({.parent = preview->panel,
                            .diameter = 80,
                            .x = stageCenter.x - 30,
                            .y = 30 - stageCenter.y,
                            .onRelease = [preview] { preview->close(); }});
    // Where the phone cannot share, the preview stays until it is closed, and says why nothing happens. The note
    // fills the band between the picture's frame and the stage's foot, where the occasion's own invitation to share
    // lies under the shade.
    if (!nativeBridge().has(NativeBridge::Operation::shareImage)) {
        const float top = stageCenter.y + frameBorder, bottom = stageCenter.y / previewScale - frameBorder;
        const auto note = newGroup(preview->panel, 0, (top + bottom) / 2);
        note->setName("unavailable");
        ui::newSprite9Image({.parent = note,
                             .path = "assets/image/image9/image37.png",
                             .edge = ui::Edge::all(noteCorner),
                             .width = stageSize.width + 2 * frameBorder,
                             .height = bottom - top});
        ui::newStrokeText({.parent = note,
                           .text = "На этом устройстве поделиться изображением нельзя",
                           .size = 30,
                           .width = stageSize.width - 2 * noteCorner});
    }
    preview->panel->setScale(previewScale);

    // Closing the preview does not call the share off, but a share is not reported for another role.
    nativeBridge().shareImage(file.string(),
                              [preview, role = userModel().visit(), onComplete = std::move(onComplete)](int result) {
                                  preview.remove();
                                  if (result == sharedResult && role.isAlive())
                                      gReq::reqSubmitShare(onComplete);
                              });
}

} // namespace share
