#include "scene/home/capital/noticeItem.hpp"

#include "model/labels.hpp"
#include "ui/gColor.hpp"

namespace capital {

std::string kindName(Kind kind)
{
    switch (kind) {
    case Kind::residence: return "Резиденция";
    case Kind::culture: return "Институт культуры";
    case Kind::politics: return "Институт политики";
    case Kind::trade: return "Институт торговли";
    }
    return {};
}

gUI::Records noticeRecords(const BattlefieldViewModel& model, const std::vector<NoticeRow>& notices)
{
    gUI::Records records;
    for (const NoticeRow& notice : notices) {
        const std::string boast =
            notice.kind == Kind::residence ? "Безграничная сила! Ограблено" : "Ловкие советники! Ограблено";
        records.push_back(
            {.texts = {{notice.attacker + "(" + gFunc::getPlatString(notice.attackerArea) + ") ", gColor::orange},
                       {"[Грабеж " + kindName(notice.kind) + "]" + boast + " ", gColor::lightWhite},
                       {notice.victim + "(" + gFunc::getPlatString(notice.victimArea) + ") ", gColor::green},
                       {model.getName(notice.kind, notice.level), gColor::red},
                       {".", gColor::lightWhite}},
             .time = notice.time});
    }
    return records;
}

} // namespace capital
