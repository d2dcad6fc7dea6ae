#include "engine/media/webView.hpp"

#include "engine/display/shapes.hpp"
#include "engine/platform/device.hpp"
#include "engine/text/text.hpp"

namespace {

constexpr float margin = 30;
constexpr Size buttonSize{320, 70};
constexpr Color gold = Color::rgb(0xd9ab4f);

} // namespace

Handle<Group> newWebView(Handle<Group> parent, Rect area, std::string url)
{
    const auto panel = newGroup(std::move(parent), area.center().x, area.center().y);
    newRoundedRect(panel, Rect::around({}, area.size()), 10, Color::rgb(0x1c0d0b, 0.85f))->setStroke(gold, 1);

    const TextStyle addressStyle{
        .color = gold, .width = area.width() - 2 * margin, .align = Align::center, .maxLines = 4};
    const auto address = panel->add<Text>(std::vector<TextRun>{{url}}, addressStyle);
    address->setAnchor(anchor::bottom);
    address->setY(-margin / 2);

    const Rect plate = Rect::at({-buttonSize.width / 2, margin / 2}, buttonSize);
    const auto button = newRoundedRect(panel, plate, 12);
    button->setName("openInBrowser");
    button->setGradient(Color::rgb(0x3d9274), Color::rgb(0x235c49));
    button->setStroke(gold, 2);
    panel->add<Text>(std::vector<TextRun>{{"Открыть в браузере"}}, TextStyle{.size = 26, .isBold = true})
        ->setPosition(plate.center());

    panel->onTouch([](const Touch&) { return true; });
    panel->onTap([url = std::move(url)](Point) {
        device().openUrl(url);
        return true;
    });
    return panel;
}
