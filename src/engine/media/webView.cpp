/*
 * Builds a panel that stands in for a web page: a caption, and a button-like plate beneath it. The
 * page is fetched only to find its title, and a tap anywhere on the panel opens the address
 * through the device. The caption owns the request, and its text changes when the answer comes.
 */
#include "engine/media/webView.hpp"

#include "engine/display/shapes.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/text/text.hpp"

namespace {

constexpr float margin = 30;
constexpr Size buttonSize{320, 70};
constexpr Color gold = Color::rgb(0xd9ab4f);
constexpr int pageTimeout = 10;

/// The title of an HTML page, or nothing.
std::optional<std::string> titleOf(std::string_view page)
{
    constexpr std::string_view opening = "<title>", closing = "</title>";
    const auto from = page.find(opening);
    const auto to = from == page.npos ? page.npos : page.find(closing, from);
    // An absent or empty title gives nothing, and the caller then uses a general word. For
    // "<title>Hi</title>", from is 0 and to is 9, so 9 - 0 - 7 = 2 characters are taken.
    if (to == page.npos || to == from + opening.size())
        return std::nullopt;
    return std::string(page.substr(from + opening.size(), to - from - opening.size()));
}

} // namespace

Handle<Group> newWebView(Handle<Group> parent, Rect area, std::string url)
{
    const auto panel = newGroup(std::move(parent), area.center().x, area.center().y);
    newRoundedRect(panel, Rect::around({}, area.size()), 10, Color::rgb(0x1c0d0b, 0.85f))->setStroke(gold, 1);

    const TextStyle captionStyle{
        .color = gold, .width = area.width() - 2 * margin, .align = Align::center, .maxLines = 4};
    // The page's title stands for it once the page has come; a player never reads its address.
    const auto caption = panel->add<Text>(std::vector<TextRun>{{"Страница загружается…"}}, captionStyle);
    caption->setName("page");
    caption->setAnchor(anchor::bottom);
    // The panel's origin is its center: the caption ends 15 units above it and the plate begins 15
    // below.
    caption->setY(-margin / 2);
    http().send(caption, {.url = url, .deadlineSeconds = pageTimeout}, [caption](const HttpResponse& page) {
        if (!page.isSuccess())
            caption->setText("Страницу не удалось загрузить");
        else
            caption->setText(titleOf(page.body).value_or("Страница"));
    });

    const Rect plate = Rect::at({-buttonSize.width / 2, margin / 2}, buttonSize);
    const auto button = newRoundedRect(panel, plate, 12);
    button->setName("openInBrowser");
    button->setGradient(Color::rgb(0x3d9274), Color::rgb(0x235c49));
    button->setStroke(gold, 2);
    panel->add<Text>(std::vector<TextRun>{{"Открыть в браузере"}}, TextStyle{.size = 26, .isBold = true})
        ->setPosition(plate.center());

    // Touches are taken here so that they do not pass through to what lies beneath.
    panel->onTouch([](const Touch&) { return true; });
    // The address is moved only now, since the request above still had to copy it.
    panel->onTap([url = std::move(url)](Point) {
        device().openUrl(url);
        return true;
    });
    return panel;
}
