/*
 * Fills two windows: one gives its whole area to a web page, the other stacks lines of text in a
 * scroll list over a button that closes it.
 */
#include "scene/default/entry/routePopups.hpp"

#include "engine/lists/scrollView.hpp"
#include "engine/media/webView.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace entry {
namespace {

constexpr int noticeLevel = 6;
// 550 wide and 240 high. The column of texts is centred at 275, half that width, and the button
// below sits at 250 + 55 = 305.
constexpr Rect contactArea{-275, 10, 275, 250};

} // namespace

NoticePopup::NoticePopup(const std::string& url)
    : WindowPopup(
          {.name = "notice", .text = "Объявление", .level = noticeLevel, .dim = 0.5f, .width = 654, .height = 621})
{
    newWebView(content, area(), url);
}

ContactPopup::ContactPopup(const std::vector<std::string>& lines)
    : WindowPopup({.text = "Полезные советы", .dim = 0.5f})
{
    const auto list = newScrollView(content, {.area = contactArea});
    layout::Objects texts;
    for (const std::string& line : lines)
        texts.push_back(ui::newText({.parent = list->content(), .text = line, .size = 26, .width = 450}));
    layout::column(texts, {.gap = 10, .x = contactArea.width() / 2, .anchor = anchor::top});
    gUI::createCommonButton(
        {.parent = content, .text = "Подтвердить", .y = contactArea.bottom + 55, .onRelease = [this] {
             closeAtOnce();
         }});
    // Comes last, since the window can be fitted only once the list and the button are in it.
    fitToContent();
}

} // namespace entry
