#include "gamelib/chat/warningTicker.hpp"

#include "engine/display/shapes.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace chat {
namespace {

/// All of the stage below the chat window's frame, so that none of the hub's bar peeks out half cut beneath it.
constexpr Rect strip{0, stageSize.height - 80, stageSize.width, stageSize.height};
constexpr float unitsPerMilli = 3 / 20.f;
/// How far the end runs on beyond the stage before the beginning comes again.
constexpr float runOut = 100;

/// In pieces, since as one text it would be wider than the textures of some devices.
constexpr const char* pieces[] = {"В последнее время недобросовестные игроки пишут в чате игры",
                                  " ложные сведения о пополнении баланса.",
                                  " Напоминаем: других способов пополнения, кроме официальных, нет.",
                                  " За такие сообщения аккаунт будет заблокирован."};

} // namespace

void addWarningTicker(Handle<Group> parent)
{
    newRect(parent, strip, gColor::black);
    const auto line = newGroup(parent, strip.right, strip.center().y);
    line->mayOverlap = true;
    for (const char* piece : pieces)
        ui::newText({.parent = line, .text = piece, .color = gColor::red});
    const float end = -layout::row(line->childHandles(), {.gap = 0, .anchor = anchor::left}).width() - runOut;
    line->tween({.x = end, .time = static_cast<Millis>((strip.right - end) / unitsPerMilli), .iterations = forever});
}

} // namespace chat
