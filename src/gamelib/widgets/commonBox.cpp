/*
 * Builds a window frame and keeps its parts in step with its size. The constructor creates the
 * background, the content group, the title and the close button, and setSize alone lays them out:
 * setTitle, setHeight and fitToContent all end there. area uses the same gain and margins as
 * setSize, so the room it reports matches where content is put.
 */
#include "gamelib/widgets/commonBox.hpp"

#include "engine/display/image.hpp"
#include "ui/building.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace gUI {
namespace {

struct BoxArt {
    std::string_view background, titlePlate, closeButton;
};
// Indexed by the value of BoxSkin, so the rows keep its order: lacquer, contest, red, translucent.
// The lookup checks no range, and a new skin needs its row here.
constexpr BoxArt skins[] = {
    {"assets/image/image9/image175.png", "assets/image/image9/image5.png", "assets/image/button/btn133.png"},
    {"assets/image/scene/battlefield/bg/bigBg.png", "assets/image/scene/horseRace/image/image20.png",
     "assets/image/scene/famousBulid/button/close.png"},
    {"assets/image/image9/image77.png", "assets/image/image9/image5.png", "assets/image/button/btn7.png"},
    {"assets/image/widget/translucentBox.png", "assets/image/image9/image5.png", "assets/image/button/btn133.png"}};

constexpr Size backgroundGain{15, 70};
/// From the background's edges to the room for content.
constexpr ui::Edge margin{60, 30, 30, 30};
constexpr Size titlePlateSize{302, 61};
constexpr float titlePadding = 64;
/// From a side of the window to the title plate, so that it never reaches the close button.
constexpr float titleClearance = 70;

// Overrides whatever skin the caller has put in the options.
Handle<CommonBox> createSkinned(BoxOptions options, BoxSkin skin)
{
    options.skin = skin;
    return createCommonBox(options);
}

} // namespace

CommonBox::CommonBox(const BoxOptions& options) : size{options.width, options.height}
{
    const BoxArt& art = skins[static_cast<std::size_t>(options.skin)];
    // Made with no size; the setSize at the end of the constructor gives it one. It is added
    // first, so that the content and the title lie over it.
    imgBg = add<ui::Sprite9Image>(art.background, Size{}, ui::Edge::all(70));
    common::setNoReturn(imgBg);
    content = newGroup(this);
    titleGroup = newGroup(this);
    imgTitlebg = titleGroup->add<ui::Sprite9Image>(art.titlePlate, titlePlateSize, ui::Edge{0, 60, 0, 60});
    if (options.onClose)
        btnClose = ui::newButton(
            {.parent = this, .name = "close", .path = std::string(art.closeButton), .onRelease = options.onClose});
    if (!options.titlePath.empty())
        title = newImage(titleGroup, options.titlePath);
    else if (!options.text.empty())
        setTitle(options.text);
    // Needed for a title picture or no title at all, where setTitle, which lays out by itself, has
    // not run.
    setSize(size);
}

Rect CommonBox::area() const
{
    // A width of 650 gives 665 / 2 - 30 = 302.5 to each side, 605 in all.
    const float half = (size.width + backgroundGain.width) / 2 - margin.left;
    return {-half, 0, half, size.height + backgroundGain.height - margin.top - margin.bottom};
}

void CommonBox::setTitle(std::string text)
{
    title.remove();
    // At a width of 650 the text may take 650 - 2 * 134 = 382. The plate then grows to 382 + 128 =
    // 510, which leaves 70 free on each side.
    title = ui::newStrokeText({.parent = titleGroup,
                               .name = "title",
                               .text = std::move(text),
                               .size = 28,
                               .color = gColor::yellow2,
                               .isBold = true,
                               .offset = 1,
                               .fitWidth = size.width - 2 * (titleClearance + titlePadding),
                               .y = -1});
    // The size is unchanged; this shows the plate and fits it to the new title.
    setSize(size);
}

void CommonBox::setSize(Size newSize)
{
    size = newSize;
    imgBg->setSize({size.width + backgroundGain.width, size.height + backgroundGain.height});
    // Read after the background is resized, as everything below hangs on its edges. The origin is
    // in the middle, so top is negative.
    const Rect frame = imgBg->localBounds();
    content->setY(frame.top + margin.top);
    titleGroup->setY(frame.top + 8);
    titleGroup->setVisible(static_cast<bool>(title));
    if (title)
        imgTitlebg->setSize({std::max(titlePlateSize.width, title->width() + 2 * titlePadding), titlePlateSize.height});
    if (btnClose)
        btnClose->setPosition(frame.right - 22, frame.top + 14);
}

void CommonBox::fitToContent()
{
    // Adds the gap between the content's foot, plus 6, and the foot of the room, which may be
    // negative and shrink the window. From a height of 500 the room ends at 480, so content down
    // to 300 gives 500 + 306 - 480 = 326. Call it once the content is in place.
    setHeight(size.height + content->localBounds().bottom + 6 - area().bottom);
}

Handle<CommonBox> createCommonBox(const BoxOptions& options)
{
    return ui::place<CommonBox>(options, options);
}

Handle<CommonBox> createCommonBox1901(BoxOptions options)
{
    return createSkinned(std::move(options), BoxSkin::contest);
}

Handle<CommonBox> createAlphaBox(BoxOptions options)
{
    return createSkinned(std::move(options), BoxSkin::translucent);
}

} // namespace gUI
