#include "gamelib/dialogs/toast.hpp"

#include "ui/layers.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"
#include "util/utf8.hpp"

namespace {

/// How long a toast of this text stays for the player to read it, after a moment to look up at it.
Millis readingTime(std::string_view text)
{
    constexpr Millis glance = 800, perLetter = 70, longest = 4000;
    return std::min(longest, glance + perLetter * common::ulen(text));
}

void removeShown(std::string_view text)
{
    std::vector<Handle<DisplayObject>> same;
    for (const auto& notice : ui::layers().toasts->children())
        if (const Group* group = notice->asGroup())
            for (const auto& part : group->children())
                if (const auto* words = dynamic_cast<const Text*>(part.get()); words && words->text() == text)
                    same.emplace_back(notice.get());
    for (const auto& notice : same)
        notice.remove();
}

/// The toasts still shown go up above the new one, the latest nearest, so that two never lie one over the other; one
/// that would leave the stage goes.
void makeRoomFor(const Handle<Group>& notice)
{
    constexpr float gap = 8;
    std::vector<Handle<DisplayObject>> shown;
    for (const auto& other : ui::layers().toasts->children())
        if (other->name() == "toast" && other.get() != notice.get())
            shown.emplace(shown.begin(), other.get());
    float top = notice->contentBounds().top;
    for (const auto& other : shown) {
        other->moveBy(0, top - gap - other->contentBounds().bottom);
        top = other->contentBounds().top;
        if (top < stageRect.top)
            other.remove();
    }
}

} // namespace

Handle<Group> gUI::toast(std::string_view text, Millis time)
{
    constexpr Millis fade = 100;
    constexpr float textSize = 24;
    constexpr float widestText = 620;
    removeShown(text);
    time = std::max(time, readingTime(text));
    const auto notice = newGroup(ui::layers().toasts, stageCenter.x, stageCenter.y);
    notice->setName("toast");
    notice->mayOverlap = true;
    const bool wraps = measureText(text, {.size = textSize}).width > widestText;
    const auto words = ui::newStrokeText({.parent = notice,
                                          .text = std::string(text),
                                          .size = textSize,
                                          .strokeColor = gColor::black,
                                          .offset = 2,
                                          .width = wraps ? widestText : 0});
    const float height = words->height() + 40;
    ui::newSprite9Image({.parent = notice,
                         .path = "assets/image/image9/image41.png",
                         .edge = ui::Edge{12, 110, 12, 110},
                         .width = std::clamp(words->width() + 220, 480.f, stageSize.width),
                         .height = height})
        ->toBack();
    // Over the middle of the screen, unless the people there would be hidden by it.
    notice->moveBy(0, ui::clearOfPeople(notice->contentBounds()));
    makeRoomFor(notice);
    notice->setAlpha(0);
    notice->tween({.alpha = 1, .time = fade});
    notice->tween({.alpha = 0, .time = fade, .delay = time, .onComplete = [notice] { notice.remove(); }});
    return notice;
}

std::optional<std::string> numlib::inputLimit(std::string_view text, const InputRules& rules)
{
    CheckedInput checked = checkInput(text, rules);
    if (checked.complaint.empty())
        return std::move(checked.text);
    gUI::toast(checked.complaint);
    return std::nullopt;
}
