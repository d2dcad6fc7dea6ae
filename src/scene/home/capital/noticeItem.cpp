/*
 * Turns plunder notices into the coloured records of a strip, one record for each notice and in
 * the order given. A record runs the attacker, the kind with a boast, the victim and the plundered
 * place together as one sentence. The kind picks the boast: a residence praises strength, the
 * institutes praise clever advisers.
 */
#include "scene/home/capital/noticeItem.hpp"

#include "gamelib/figures/playerFigure.hpp"
#include "model/labels.hpp"
#include "ui/gColor.hpp"

namespace capital {
namespace {

/// The strip leaves a control 150 wide; a title is 180.
constexpr float titleScale = 0.8f;

} // namespace

std::string kindName(Kind kind)
{
    switch (kind) {
    case Kind::residence: return "Резиденция";
    case Kind::culture: return "Институт культуры";
    case Kind::politics: return "Институт политики";
    case Kind::trade: return "Институт торговли";
    }
    // A value outside the four cases gives an empty name, and the notice would then read "[Грабёж:
    // ]".
    return {};
}

gUI::Records noticeRecords(const BattlefieldViewModel& model, const std::vector<NoticeRow>& notices)
{
    gUI::Records records;
    for (const NoticeRow& notice : notices) {
        const std::string boast =
            notice.kind == Kind::residence ? "Безграничная сила! Ограблено:" : "Ловкие советники! Ограблено:";
        records.push_back(
            {.texts = {{gFunc::withServer(notice.attacker, notice.attackerArea) + " ", gColor::orange},
                       {"[Грабёж: " + kindName(notice.kind) + "] " + boast + " ", gColor::lightWhite},
                       {gFunc::withServer(notice.victim, notice.victimArea) + " ", gColor::green},
                       {model.getName(notice.kind, notice.level), gColor::red},
                       {".", gColor::lightWhite}},
             .time = notice.time,
             // The attacker's capital title, when he holds one, stands at the row's right.
             .createButton = notice.attackerHonor > 0 ? [honorID = notice.attackerHonor](Handle<Group> slot) {
                 // The image may be missing, so it is scaled only when there is one: 180 wide at
                 // 0.8 comes to 144, inside the 150 that the strip leaves.
                 if (const auto title = figures::createHonorImg(slot, honorID))
                     title->setScale(titleScale);
             } : Callback<Handle<Group>>()});
    }
    return records;
}

} // namespace capital
