#include "gamelib/duelFlow/noticeWording.hpp"

#include "model/labels.hpp"
#include "model/names.hpp"
#include "ui/gColor.hpp"

namespace duelFlow {

namespace {

/// As the elimination tribunal tells it: who was sent, whom he beat and how many.
std::vector<TextRun> eliminationWording(const NoticeRow& notice, bool isBar, bool isChase)
{
    const std::string lead = " отправил советника " + getServantName(notice.servantID) + " ";
    std::vector<TextRun> runs;
    if (!notice.isRout)
        runs.push_back({lead + (isChase ? "Преследование" : "побеждать") + " "});
    else
        runs.push_back({lead + (isChase ? "Преследование" : "") + ", который уничтожил "});
    runs.push_back({notice.opponent + " ", gColor::green});
    runs.push_back({std::to_string(notice.beaten) + " советников"});
    if (isChase)
        runs.push_back({isBar ? " Двойное понижение баллов!" : ", двойное понижение баллов!"});
    if (!isBar && notice.killStreak > 2)
        runs.push_back({fmt::format("Серия убийств {}!", notice.killStreak), gColor::red});
    return runs;
}

} // namespace

std::vector<TextRun> noticeWording(const NoticeRow& notice, NoticePlace place, Wording wording)
{
    const bool isBar = place == NoticePlace::bar;
    const bool isChase = notice.fightType == FightType::chase;
    if (wording == Wording::elimination)
        return eliminationWording(notice, isBar, isChase);
    const bool isCross = wording == Wording::contest;
    // In a contest the lead has a blank before the name, but for the bar's rout.
    const bool isSpaced = isCross && !(isBar && notice.isRout);
    std::vector<TextRun> runs{{std::string(isSpaced ? "Подчиненный советник " : "Подчиненный советник") +
                               getServantName(notice.servantID) + " "}};
    if (!notice.isRout)
        runs.push_back({std::string(isChase ? "Преследование" : "Победа") + " "});
    else
        runs.push_back(
            {std::string(isChase ? "Преследование" : "") + (isCross && !isBar ? " уничтожил " : " уничтожил у ")});
    runs.push_back({notice.opponent + " ", gColor::green});
    runs.push_back({std::to_string(notice.beaten) + (isBar ? "  советников " : " советников ")});
    if (isChase) {
        if (isBar)
            runs.push_back({"Двойное понижение баллов!"});
        else {
            // The contest swaps the two tails of the list.
            const bool hasBlank = notice.isRout != isCross;
            runs.push_back({hasBlank ? ", двойное понижение баллов! " : ", двойное понижение баллов!"});
        }
    }
    if (!isBar && notice.killStreak > 2)
        runs.push_back({fmt::format("Серия убийств {}!", notice.killStreak), gColor::red});
    return runs;
}

std::string noticeHeading(const NoticeRow& notice, bool isCross)
{
    if (isCross)
        return fmt::format("{}（{}, {}）", notice.nickName, gFunc::getPlatString(notice.areaType), notice.userID);
    return fmt::format("{}(Номер: {})", notice.nickName, notice.userID);
}

} // namespace duelFlow
