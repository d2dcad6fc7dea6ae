#include "gamelib/duelFlow/noticeWording.hpp"

#include "model/labels.hpp"
#include "model/names.hpp"
#include "ui/gColor.hpp"
#include "util/russian.hpp"

namespace duelFlow {

namespace {

/// Those beaten, as the object of the verb: "1 советника", "3 советников".
constexpr russian::Noun beatenAdvisers{"советника", "советников", "советников"};

std::string verbOf(const NoticeRow& notice)
{
    return notice.isRout ? "уничтожил у " : "победил у ";
}

/// As the elimination tribunal tells it: who was sent, whom he beat and how many.
std::vector<TextRun> eliminationWording(const NoticeRow& notice, bool isBar, bool isChase)
{
    std::vector<TextRun> runs{{" отправил советника " + getServantName(notice.servantID) +
                               (isChase ? " в преследование" : "") + ", который " + verbOf(notice)},
                              {notice.opponent, gColor::green},
                              {" " + russian::counted(notice.beaten, beatenAdvisers)}};
    if (isChase)
        runs.push_back({", двойное понижение баллов!"});
    if (!isBar && notice.killStreak > 2)
        runs.push_back({fmt::format(" Серия убийств: {}!", notice.killStreak), gColor::red});
    return runs;
}

} // namespace

std::vector<TextRun> noticeWording(const NoticeRow& notice, NoticePlace place, Wording wording)
{
    const bool isBar = place == NoticePlace::bar;
    const bool isChase = notice.fightType == FightType::chase;
    if (wording == Wording::elimination)
        return eliminationWording(notice, isBar, isChase);
    std::vector<TextRun> runs{{"Подчиненный советник " + getServantName(notice.servantID) +
                               (isChase ? " в преследовании " : " ") + verbOf(notice)},
                              {notice.opponent, gColor::green},
                              {" " + russian::counted(notice.beaten, beatenAdvisers)}};
    if (isChase)
        runs.push_back({", двойное понижение баллов!"});
    if (!isBar && notice.killStreak > 2)
        runs.push_back({fmt::format(" Серия убийств: {}!", notice.killStreak), gColor::red});
    return runs;
}

std::string noticeHeading(const NoticeRow& notice, bool isCross)
{
    if (isCross)
        return fmt::format("{} ({}, {})", notice.nickName, gFunc::getPlatString(notice.areaType), notice.userID);
    return fmt::format("{} (Номер: {})", notice.nickName, notice.userID);
}

} // namespace duelFlow
