/*
 * Builds a notice as coloured runs of text: an opening with the servant's name, the deed, and for
 * the list a tail with the streak. The wording and the place decide which parts appear. The
 * heading is separate and plain, so the board can colour it itself.
 */
#include "gamelib/duelFlow/noticeWording.hpp"

#include "model/labels.hpp"
#include "model/names.hpp"
#include "ui/gColor.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace duelFlow {

namespace {

/// Who the servant beat and how: "побеждает 3 советников игрока <opponent>", with the chase's tail.
void addDeed(std::vector<TextRun>& runs, const NoticeRow& notice, bool isChase)
{
    // The prefix goes before the verb in either branch, and the same flag picks the matching
    // ending below.
    const std::string manner = isChase ? "в преследовании " : "";
    // A rout names all the servants and gives the count in brackets, as in "уничтожает всех
    // советников игрока X (3)"; otherwise the count stands in the sentence, as in "побеждает 3
    // советников игрока X". The name is a run of its own in both, which is what makes it green.
    if (notice.isRout) {
        runs.push_back({manner + "уничтожает всех советников игрока "});
        runs.push_back({notice.opponent, gColor::green});
        runs.push_back({" (" + numlib::grouped(notice.beaten) + ")"});
    } else {
        runs.push_back({manner + "побеждает " + russian::counted(notice.beaten, servantsBeaten) + " игрока "});
        runs.push_back({notice.opponent, gColor::green});
    }
    runs.push_back({isChase ? ", и тот теряет вдвое больше баллов!" : "."});
}

} // namespace

std::vector<TextRun> noticeWording(const NoticeRow& notice, NoticePlace place, Wording wording)
{
    const bool isChase = notice.fightType == FightType::chase;
    const std::string servant = getServantName(notice.servantID);
    // The elimination tribunal tells it of the player, whose name heads the notice.
    std::vector<TextRun> runs{{wording == Wording::elimination
                                   ? russian::aroundName("Советник ", servant, " выходит в бой и ")
                                   : russian::aroundName("Советник ", servant, " ")}};
    addDeed(runs, notice, isChase);
    // The streak is told from three wins up: 2 adds nothing, 3 adds "Побед подряд: 3". The bar
    // omits it at any length, as it has a single line.
    if (place == NoticePlace::list && notice.killStreak > 2)
        runs.push_back({fmt::format(" Побед подряд: {}", numlib::grouped(notice.killStreak)), gColor::red});
    return runs;
}

std::string noticeHeading(const NoticeRow& notice, bool isCross)
{
    // The server replaces the words about the player's number, so a contest's heading shows where
    // the player is from.
    if (isCross)
        return russian::withNote(notice.nickName,
                                 fmt::format("{}, {}", gFunc::getPlatString(notice.areaType), notice.userID));
    return fmt::format("{} (номер игрока {})", notice.nickName, notice.userID);
}

} // namespace duelFlow
