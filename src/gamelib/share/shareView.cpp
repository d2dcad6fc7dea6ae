/*
 * Offers an invitation picture for sharing and waits for the downloads it is made of. A tap on the
 * line, or the city map's occasion by itself, opens a waiting layer that looks up the channel's
 * pictures in the server's tables and asks the file cache for them. Whatever ends a download leads
 * to one decision, and once nothing worth waiting for is left, the layer closes and hands the file
 * paths to `share::sharePicture`. A picture that fails or stalls counts as absent, so sharing goes
 * on with what there is.
 */
#include "gamelib/share/shareView.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/share/sharePicture.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/userModel.hpp"
#include "net/gFileCache.hpp"
#include "rules/tables/rows/shareBasicRow.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"

namespace gUI {
namespace {

// Counted for each picture by itself, from the moment its download begins.
constexpr Millis downloadPatience = 10'000;
constexpr Size lineSize{690, 90};

/// Of several rows with that id, the last.
std::optional<RemoteAsset> configured(ShareID id)
{
    // A channel id that is not a number is looked up as -1.
    const auto channels = serverData().table<ShareBasicRow>();
    std::optional<RemoteAsset> found;
    if (const auto* channel = channels.find(parseInteger(runtimeData().channelID).value_or(-1)))
        for (const SharePictureRow& row : channel->shareConfig)
            if (row.shareID == static_cast<int>(id))
                found = {.id = row.shareID, .version = row.shareVer, .url = row.shareUrl};
    return found;
}

// The file is named after the occasion's number: birth is 2, so a son gives "2.jpg" and a daughter
// "2daughter.jpg". Other occasions ignore `isDaughter`.
std::string ownPicture(const ShareOptions& options)
{
    const int occasion = static_cast<int>(options.shareID);
    return options.shareID == ShareID::birth && options.isDaughter
               ? fmt::format("assets/image/bg/share/{}daughter.jpg", occasion)
               : fmt::format("assets/image/bg/share/{}.jpg", occasion);
}

/// The waiting layer. It goes, and the picture is shared, as soon as it is known what the picture is made of.
class Downloads : public Popup {
public:
    explicit Downloads(ShareOptions given)
        : Popup({.dim = 0.5f, .popsIn = false, .closesOnBack = false}), options(std::move(given))
    {
        setName("shareWait");
        createSpinner(panel);
    }

    void start()
    {
        // Background and code are of use only as a pair, so unless both are configured nothing is
        // fetched, not even the overlay.
        if (configured(options.shareID) && configured(ShareID::qrCode)) {
            fetch(background, options.shareID);
            fetch(qrCode, ShareID::qrCode);
            fetch(overlay, ShareID::overlay);
        }
        // Needed when nothing was fetched or all of it was on disk: no event comes then, and this
        // call closes the layer.
        decide();
    }

private:
    struct Layer {
        bool isPending = false;
        /// Empty unless it is on disk.
        Path file;
        Timer patience;
    };

    void fetch(Layer& layer, ShareID id)
    {
        // A picture without a row stays not pending and without a file, which `decide` reads as
        // absent.
        const auto asset = configured(id);
        if (!asset)
            return;
        const Path file = gFileCache().sharePicture(*asset);
        const auto follow = [=, this, &layer](const DownloadEvent& event) {
            if (event.phase == DownloadEvent::Phase::began)
                layer.patience = after(downloadPatience, [this, &layer] { settle(layer, {}); });
            else if (event.isLast())
                settle(layer, event.phase == DownloadEvent::Phase::complete ? file : Path());
        };
        layer.isPending = !gFileCache().isShareSame(*asset, whileShown(follow));
        if (!layer.isPending)
            layer.file = file;
    }

    void settle(Layer& layer, Path file)
    {
        // A timer left running would settle the layer again, with an empty path in place of the
        // file.
        layer.patience.cancel();
        layer = {.file = std::move(file)};
        decide();
    }

    void decide()
    {
        // The overlay is worth waiting for only over a usable pair. If the background is there but
        // the code failed, a pending overlay is ignored and the occasion's own picture serves.
        const bool isUsable = !background.file.empty() && !qrCode.file.empty();
        if (background.isPending || qrCode.isPending || (isUsable && overlay.isPending))
            return;
        closeAtOnce([this] {
            share::sharePicture({background.file, qrCode.file, overlay.file, ownPicture(options)}, options.onComplete);
        });
    }

    ShareOptions options;
    Layer background, qrCode, overlay;
};

void addInvitation(Handle<Group> line, const ShareOptions& options)
{
    ui::newStrokeText({.parent = line,
                       .text = "Поделившись игрой, вы сможете получить щедрое вознаграждение в меню «Пригласить друга»",
                       .size = 19,
                       .lineGap = 0,
                       .width = 560,
                       .y = -20});
    const auto link = ui::newStrokeText(
        {.parent = line, .text = "Нажмите, чтобы поделиться", .size = 23, .color = gColor::deepYellow, .y = 24});
    newRect(line, Rect::around({0, link->y() + 15}, {link->width(), 2}), gColor::deepYellow);
    gFunc::setTap(newTouchArea(line, Rect::around({}, lineSize)), [options] { openPopup<Downloads>(options)->start(); },
                  {.name = "share", .pressedScale = 1, .normalScale = 1});
}

} // namespace

Handle<Group> createShareView(const ShareOptions& options)
{
    // The city map is tested before the gift switch, so it shares even while share gifts are off.
    const auto line = options.parent ? newGroup(options.parent, options.x, options.y) : Handle<Group>();
    if (options.shareID == ShareID::cityMap)
        openPopup<Downloads>(options)->start();
    else if (userModel().isOpenShareGift)
        addInvitation(line, options);
    return line;
}

} // namespace gUI
