/*
 * Turns entries of an alliance's log into coloured text: a title that names who acted or announces
 * general news, then a sentence for the kind of event. Both halves switch on the same type number
 * and read the record's arguments by position, and what a position holds depends on the kind. The
 * list version drops records without a sentence, while the single version describes whatever it is
 * given. Names, prices and awards come from the client and server tables, with a fallback where a
 * row is not found.
 */
#include "scene/map/alliance/noticeText.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "model/names.hpp"
#include "rules/allianceRules.hpp"
#include "rules/tables/rows/allianceBossRow.hpp"
#include "rules/tables/rows/allianceBuildRow.hpp"
#include "rules/tables/rows/alliancePositionRow.hpp"
#include "ui/gColor.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

constexpr Color highlight = Color::rgb(0x00d122);

using Kind = allianceRules::RecordKind;

// An unknown position gives an empty string, so the sentence around it still reads, only with
// nothing in the quotes.
std::string positionName(int position)
{
    const auto* row = clientData().table<AlliancePositionRow>().find(position);
    return row ? row->position : "";
}

std::string text(const Value& args, int position)
{
    const Value& arg = args.at(position);
    return arg.isNumber() ? numlib::grouped(arg.integer()) : arg.textOr();
}

std::string instanceName(int bossLV)
{
    return bossLV == allianceRules::eliteBossLV ? "элитного босса" : "босса " + russian::ofLevel(bossLV);
}

/// "3-го уровня", in a sentence.
std::string levelIn(const Value& arg)
{
    return arg.isNumber() ? russian::ofLevel(arg.integer()) : "уровня " + arg.textOr();
}

// An empty result means the kind has no sentence, and the list version of describe relies on that
// to skip the record. A new kind needs a case here before it can show up in the list.
std::vector<TextRun> message(const NoticeRecord& record)
{
    const Value& a = record.args;
    switch (static_cast<Kind>(record.type)) {
    case Kind::founded: return {{"основывает союз"}};
    case Kind::built: {
        // Argument 2 is the key of the building's row. Without a row the sentence falls back to
        // one that names neither building nor award.
        const auto* row = serverData().table<AllianceBuildRow>().find(a.at(2).int32Or(0));
        if (!row)
            return {{"завершает строительство"}};
        return {{"завершает: "}, {row->buildName, highlight}, {", " + gFunc::getAwardToStr(row->rewardFormat)}};
    }
    case Kind::joined: return {{"вступает в союз"}};
    case Kind::left: return {{"выходит из союза"}};
    case Kind::expelled: return {{"исключает из союза: "}, {text(a, 3), highlight}};
    case Kind::appointed:
        // Argument 2 is the post received; 4 and 3 are the post and name shown after it as the
        // source of the appointment.
        return {{"получает должность «" + positionName(a.at(2).int32Or(0)) +
                 "». Назначение: " + positionName(a.at(4).int32Or(0)) + " "},
                {text(a, 3), highlight}};
    case Kind::noticeChanged: return {{"обновляет сообщение союза. Прочтите его!"}};
    case Kind::bossWoken: {
        const int bossLV = a.at(3).int32Or(0);
        const auto* row = serverData().table<AllianceBossRow>().find(bossLV);
        // One flag picks both the price column and the wording: 1 is alliance wealth, anything
        // else is gold. A missing row prices the boss at 0.
        const bool isWealth = a.at(2).int32Or(0) == 1;
        const Amount cost = row ? (isWealth ? row->wealth : row->gold) : 0;
        const std::string price =
            isWealth ? numlib::grouped(cost) + " ед. богатства союза" : russian::counted(cost, russian::goldIngots);
        return {{"будит " + instanceName(bossLV) + " за " + price + " — скорее в бой!", highlight}};
    }
    case Kind::bossDefeated: {
        const Value& award = a.at(3);
        const std::string prize =
            award.isList() && !award.items().empty() ? gFunc::getAwardToStr({AwardEntry::from(award)}) : "";
        return {{"побеждает босса " + levelIn(a.at(2)) + ", награда: " + prize, highlight}};
    }
    case Kind::bossEscaped:
        // Here argument 1 is the boss's level, not a player's name, which is why title gives this
        // kind a news heading.
        if (a.at(1).int32Or(0) == allianceRules::eliteBossLV)
            return {{"элитный босс ушёл. Посмотрите итоги боя"}};
        return {{"босс " + levelIn(a.at(1)) + " не выдерживает натиска союза и бежит с поля боя!"}};
    case Kind::renamed: return {{"переименовывает союз: " + text(a, 3)}};
    case Kind::freeEntry:
        return {{a.at(2).isText() && a.at(2).text() == "0" ? "закрывает" : "открывает"}, {" свободное вступление"}};
    case Kind::levelUp: return {{fmt::format("союз достиг {}-го уровня!", a.at(1).int32Or(0))}};
    case Kind::handedOver:
        return {{"передаёт должность главы: "}, {text(a, 2), highlight}, {". Поздравляем нового главу союза!"}};
    case Kind::absentHead:
        return {{"глава союза "},
                {text(a, 1), highlight},
                {" не заходит в игру больше 15 дней, и новым главой становится "},
                {text(a, 2), highlight}};
    }
    return {};
}

// Kinds whose argument 1 is not the name of someone acting must be listed under the news heading;
// the default prints that argument as a name.
std::vector<TextRun> title(const NoticeRecord& record)
{
    switch (static_cast<Kind>(record.type)) {
    case Kind::expelled:
    case Kind::noticeChanged:
    case Kind::renamed:
    case Kind::freeEntry: return {{"Глава союза ", gColor::orange}, {text(record.args, 1), gColor::orange}};
    case Kind::bossEscaped:
    case Kind::levelUp:
    case Kind::absentHead: return {{"Вести союза:", gColor::red}};
    default: return {{text(record.args, 1), gColor::orange}};
    }
}

} // namespace

gUI::Record describe(const NoticeRecord& record)
{
    std::vector<TextRun> runs = title(record);
    runs.push_back({" "});
    for (TextRun& run : message(record))
        runs.push_back(std::move(run));
    return {.texts = std::move(runs), .time = record.time};
}

gUI::Records describe(const std::vector<NoticeRecord>& records)
{
    gUI::Records described;
    for (const NoticeRecord& record : records)
        if (!message(record).empty())
            described.push_back(describe(record));
    return described;
}

} // namespace alliance
