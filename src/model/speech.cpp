/*
 * Chooses what characters say and which sound goes with it. Battle cries, hurt lines and borrowed
 * wives' lines are drawn at random; the first two remember the last pick, in a member and in the
 * caller's variable respectively, to avoid a repeat. An heir's line is fixed by its id through
 * `voiceOf`, which the sound's name uses too, so that text and voice match.
 */
#include "model/speech.hpp"

#include "data/serverData.hpp"
#include "model/player.hpp"
#include "rules/heir.hpp"
#include "rules/tables/rows/servantChatRow.hpp"
#include "rules/tables/rows/wifeDialogRow.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace {

/// A line and whether it opens by calling the father or the mother: "Папа, обнимашки!".
struct HeirLine {
    std::string_view text;
    bool isCalling = true;
};

constexpr HeirLine hug{"обнимашки!"};
constexpr HeirLine play{"поиграй со мной!"};
constexpr HeirLine sweet{"хочу сладенького!"};
constexpr HeirLine sweetNow{"хочу сладкого! Хочу сладкого!"};
constexpr HeirLine treat{"хочу вкусняшек!"};
// Stands without a call to the parent, hence the capital letter.
constexpr HeirLine playShy{"Поиграй со мной.", false};
constexpr HeirLine haws{"хочу засахаренный боярышник!"};
constexpr HeirLine toy{"купи мне игрушку!"};
/// In the order of the recorded voices.
constexpr std::array heirLines{hug,     play, sweet, play, hug,  sweetNow, hug,  treat, sweet, sweet,
                               playShy, haws, toy,   hug,  play, sweet,    haws, toy,   haws,  toy};

constexpr int firstSpeakingLevel = 5;

std::size_t voiceOf(int childID)
{
    // The list's length is part of the rule: adding or moving a line changes what existing heirs
    // say. With 20 lines, heir 23 gets index 3, "поиграй со мной!", and the sound "child4".
    return static_cast<std::size_t>(childID) % heirLines.size();
}

} // namespace

BattleCries::BattleCries(int servantID)
{
    // Either branch leaves at least one line, which `getRandomChat` needs for its range.
    const auto* row = serverData().tables().find<ServantChatRow>(servantID);
    if (row && !row->content.empty())
        lines = {row->content.begin(), row->content.end()};
    else
        lines = {"С моей помощью мы станем непобедимы!"};
}

std::string BattleCries::getRandomChat()
{
    auto index = static_cast<int>(gRandom().between(0, std::ssize(lines) - 1));
    // A repeat moves to the line before, or from the first to the second: 2 becomes 1, and 0
    // becomes 1. A single line has no neighbour and is repeated. The initial -1 matches no index,
    // so the first draw stands.
    if (index == lastIndex && lines.size() > 1)
        index += index > 0 ? -1 : 1;
    lastIndex = index;
    return lines[index];
}

std::string pickHurtLine(int& lastHurt)
{
    static constexpr std::string_view lines[] = {"Ерунда!",
                                                 "Спор не имеет смысла!",
                                                 "Возмутительно!",
                                                 "Неожиданно…",
                                                 "А-а-а…",
                                                 "Вот паршивец!",
                                                 "Что за безобразие!",
                                                 "Как могло такое случиться…",
                                                 "Мне нужно подумать…",
                                                 "Даже не знаю…"};
    constexpr int count = std::size(lines);
    int pick = static_cast<int>(gRandom().between(1, count));
    // Picks count from 1, so that 0 can mean no line yet. A repeat moves on to the next line, and
    // from the last one back: 4 becomes 5, but 10 becomes 9.
    if (pick == lastHurt)
        pick = pick == count ? pick - 1 : pick + 1;
    // The caller must keep this variable between calls, or the repeat goes unnoticed.
    lastHurt = pick;
    return std::string(lines[pick - 1]);
}

std::vector<std::string> getAllSpeackText(int wifeID)
{
    const auto dialogs = serverData().table<WifeDialogRow>();
    const auto hasLines = [&](std::int64_t id) { return dialogs.contains(id) && !dialogs.at(id).lines.empty(); };
    const auto linesOf = [&](std::int64_t id) {
        const auto& lines = dialogs.at(id).lines;
        return std::vector<std::string>(lines.begin(), lines.end());
    };
    if (hasLines(wifeID))
        return linesOf(wifeID);
    // Lenders are the wives numbered from 1 up to the first gap. If 1, 2 and 3 have lines and 4
    // has none, the draw is among three, even if 5 has some.
    int lenders = 0;
    while (hasLines(lenders + 1))
        ++lenders;
    return lenders == 0 ? std::vector<std::string>() : linesOf(gRandom().between(1, lenders));
}

std::string getSpaeckText(int wifeID)
{
    // For a wife without lines of her own the lender is drawn anew, so two calls can give
    // different texts.
    const auto lines = getAllSpeackText(wifeID);
    return lines.empty() ? std::string() : lines.front();
}

std::string getHeirSpeech(int childID)
{
    const HeirLine& line = heirLines[voiceOf(childID)];
    if (!line.isCalling)
        return std::string(line.text);
    return fmt::format("{}, {}", russian::bySex(player::sex(), "Папа", "Мама"), line.text);
}

std::string wifeSoundName(int wifeID)
{
    return "wife" + std::to_string(wifeID);
}

std::string heirSoundName(const Child& heir)
{
    // Sound 0 is shared by all heirs below level 5; the others count from 1, one above the line's
    // index.
    return "child" + std::to_string(heir.lv < firstSpeakingLevel ? 0 : voiceOf(heir.childID) + 1);
}
