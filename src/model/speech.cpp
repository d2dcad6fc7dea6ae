#include "model/speech.hpp"

#include "data/serverData.hpp"
#include "rules/heir.hpp"
#include "rules/tables/rows/servantChatRow.hpp"
#include "rules/tables/rows/wifeDialogRow.hpp"
#include "util/random.hpp"

namespace {

constexpr std::string_view hug = "Папа, обнимашки!";
constexpr std::string_view play = "Папа, поиграй со мной!";
constexpr std::string_view sweet = "Папа, хочу сладенького!";
constexpr std::string_view sweetNow = "Папа, хочу сладкого! Хочу сладкого!";
constexpr std::string_view treat = "Папа, хочу вкусняшек!";
constexpr std::string_view playShy = "Поиграй со мной.";
constexpr std::string_view haws = "Папа, хочу засахаренный боярышник!";
constexpr std::string_view toy = "Папа, купи мне игрушку!";
/// In the order of the recorded voices.
constexpr std::array heirLines{hug,     play, sweet, play, hug,  sweetNow, hug,  treat, sweet, sweet,
                               playShy, haws, toy,   hug,  play, sweet,    haws, toy,   haws,  toy};

constexpr int firstSpeakingLevel = 5;

std::size_t voiceOf(int childID)
{
    return static_cast<std::size_t>(childID) % heirLines.size();
}

} // namespace

BattleCries::BattleCries(int servantID)
{
    const auto* row = serverData().tables().find<ServantChatRow>(servantID);
    if (row && !row->content.empty())
        lines = {row->content.begin(), row->content.end()};
    else
        lines = {"С моей помощью мы станем непобедимы!"};
}

std::string BattleCries::getRandomChat()
{
    auto index = static_cast<int>(gRandom().between(0, std::ssize(lines) - 1));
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
                                                 "Неожиданно...",
                                                 "А-а-а…",
                                                 "Вот паршивец!",
                                                 "Что за безобразие!",
                                                 "Как могло такое случиться...",
                                                 "Мне нужно подумать...",
                                                 "Даже не знаю..."};
    constexpr int count = std::size(lines);
    int pick = static_cast<int>(gRandom().between(1, count));
    if (pick == lastHurt)
        pick = pick == count ? pick - 1 : pick + 1;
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
    int lenders = 0;
    while (hasLines(lenders + 1))
        ++lenders;
    return lenders == 0 ? std::vector<std::string>() : linesOf(gRandom().between(1, lenders));
}

std::string getSpaeckText(int wifeID)
{
    const auto lines = getAllSpeackText(wifeID);
    return lines.empty() ? std::string() : lines.front();
}

std::string_view getHeirSpeech(int childID)
{
    return heirLines[voiceOf(childID)];
}

std::string wifeSoundName(int wifeID)
{
    return "wife" + std::to_string(wifeID);
}

std::string heirSoundName(const Child& heir)
{
    return "child" + std::to_string(heir.lv < firstSpeakingLevel ? 0 : voiceOf(heir.childID) + 1);
}
