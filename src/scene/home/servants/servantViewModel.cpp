/*
 * Reads the servants from the player's record and sends the requests that change them. Each
 * request follows one path: the answer is read, the record is changed in a single edit, and only
 * then is the caller's callback run, so callbacks may rely on the new values. Some answers give
 * the new totals, which replace the old ones; for a promotion or a halo the price is subtracted
 * here instead. The free functions are shared by the roster and the card.
 */
#include "scene/home/servants/servantViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/servants.hpp"
#include "rules/tables/rows/servantHonorRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "rules/trainingRules.hpp"

#include <algorithm>

namespace servants {
namespace {

constexpr int firstServantID = 1;
constexpr int firstLevelFunnelPoint = 9;

struct RosterMemo {
    /// Whether the coins paid towards the next levels have been fetched since the login.
    bool isServantCallPort = false;
};

struct LevelRow {
    int lv = 0;
    Amount exp = 0;
    Amount money = 0;
    bool isMiracle = false;

    // The answer is an array read by position. The fourth entry may be absent, which counts as no
    // miracle.
    static LevelRow from(const Value& row)
    {
        return {row.at(1).int32(), row.at(2).integer(), row.at(3).integer(), row.at(4).integerOr(0) > 0};
    }
};

// Uses at() and not [], so an unknown id cannot slip an empty servant into the record. The
// reference is meant for use inside the edit that supplied the record.
Servant& editServant(PlayerRecord& record, int servantID)
{
    return record.servants.at(servantID);
}

} // namespace

const TableSet& tables()
{
    return serverData().tables();
}

const Servant& servantOf(int servantID)
{
    return userModel().servants.at(servantID);
}

std::vector<int> getUnLockServantsBySort(ServantOrder order)
{
    std::vector<int> ids = userModel().getNotExileServants();
    const auto rows = tables().table<ServantRow>();
    // The id breaks ties between equal `sort` values, so the starting order is the same each time.
    // The chosen order is then applied to this list.
    std::ranges::sort(ids, {}, [&](int id) { return std::pair(rows.at(id).sort, id); });
    player::servantStats().sortServant(ids, order);
    // The exiled are added after the sorting and so stand last in whichever order is chosen. Those
    // no longer among the servants are left out, since servantOf would fail on them.
    for (const int id : userModel().exileServants)
        if (userModel().servants.contains(id))
            ids.push_back(id);
    return ids;
}

bool isCanUpSkill(const Servant& servant)
{
    return std::ranges::any_of(servant.skills,
                               [&](const auto& skill) { return canUpSkillByExp(tables(), servant, skill.first); });
}

bool isCanUpBookByExp(const Servant& servant)
{
    return std::ranges::any_of(servant.books,
                               [&](const Book& book) { return canUpBookByExp(tables(), servant, book); });
}

bool isCanShowRed(const Servant& servant)
{
    return !userModel().exileServants.contains(servant.servantID) &&
           (isCanUpSkill(servant) || isCanUpBookByExp(servant));
}

void ServantViewModel::reqEnter(Callback<> onEntered)
{
    // Once the answer has been taken in, later calls run the callback at once, before this method
    // returns.
    if (sceneData<RosterMemo>().isServantCallPort)
        return onEntered();
    call(servants::enter, {}, [=](const Value& answer) {
        const auto paid = answer["servant"].map(
            [](const Value& pair) { return std::pair(pair.at(1).int32(), pair.at(2).integer()); });
        // The answer mostly repeats what the record holds; an edit would have every screen that follows the record
        // look again as the roster opens.
        const auto differs = [](const auto& entry) {
            // A servant the record lacks does not count as a difference, in step with the edit
            // below, which passes over him.
            const auto found = userModel().servants.find(entry.first);
            return found != userModel().servants.end() && found->second.exp != entry.second;
        };
        if (std::ranges::any_of(paid, differs))
            userModel().edit([&](PlayerRecord& record) {
                for (const auto& [servantID, exp] : paid)
                    if (record.servants.contains(servantID))
                        editServant(record, servantID).exp = exp;
            });
        // Set only after the answer has been applied, so a request that failed is made again at
        // the next entry.
        sceneData<RosterMemo>().isServantCallPort = true;
        onEntered();
    });
}

void ServantViewModel::reqUpServantLV(int servantID, Callback<LevelUp> onComplete)
{
    // isTen is read as the request is built; changing it while the answer is awaited does not
    // alter this purchase.
    call({{"cmd", isTen ? servants::buyTenLevels.code : servants::buyOneLevel.code}, {"servantID", servantID}},
         [=](const Value& answer) {
             const auto row = LevelRow::from(answer["info"]);
             // The check comes before the edit, so a bad answer leaves the record as it was. With
             // a limit of 150, level 150 passes and 151 throws.
             if (row.lv < 1 || row.lv > getMaxLv(tables(), servantOf(servantID)))
                 throw BadAnswer("a servant's level is beyond his title");
             int fromLV = 0;
             userModel().edit([&](PlayerRecord& record) {
                 Servant& servant = editServant(record, servantID);
                 // The old level is taken in the same step that writes the new one, as the
                 // celebration needs both. The variable lies outside the edit because the callback
                 // is called after it.
                 fromLV = std::exchange(servant.lv, row.lv);
                 servant.exp = row.exp;
                 // The answer carries the money that remains, so it replaces the total and nothing
                 // is subtracted.
                 userModel().setTotal(AwardEntry::resource(Resource::money, row.money));
             });
             logServerUtil().doLog({.logType = LogType::servantUpgrade, .servantID = servantID, .servantLV = row.lv});
             onComplete({fromLV, row.isMiracle});
             gReq::reqSubmitPoint(firstLevelFunnelPoint, {}, servantID == firstServantID && fromLV == 1);
         });
}

void ServantViewModel::reqPromote(int servantID, Callback<> onComplete)
{
    // The row is copied and kept by the callback, so title and price are those of the moment of
    // asking. It must exist: a servant at the last title may not be passed in.
    const ServantHonorRow next = tables().row<ServantHonorRow>(servantOf(servantID).honorID + 1);
    call(servants::promote, {{"servantID", servantID}}, [=](const Value& answer) {
        const Awards reward = awardsFrom(answer["reward"]);
        // Title, price and reward change in one edit, so no screen that follows the record sees
        // the title without its cost.
        userModel().edit([&](PlayerRecord& record) {
            editServant(record, servantID).honorID = next.honorID;
            userModel().reduce(next.needFormat);
            userModel().award(reward);
        });
        onComplete();
    });
}

void ServantViewModel::reqUpBook(int servantID, int bookID, BookMeans means, Callback<bool> onComplete)
{
    const bool isByChance = means == BookMeans::specialtyItem;
    // The request starts as the one paid with experience; the other two means replace the command
    // and add the item.
    Value request{{"cmd", servants::raiseBookByExp.code}, {"servantID", servantID}, {"bookID", bookID}};
    std::optional<int> propID;
    if (means != BookMeans::experience) {
        // value() throws if the book has no scripture, before anything is sent. A caller must
        // offer that means only where one exists.
        propID = isByChance ? getStrongBookProp(tables(), bookID) : getScriptureProp(tables(), bookID).value();
        request.set("cmd", isByChance ? servants::raiseBookByChance.code : servants::raiseBookByScripture.code);
        request.set("propID", *propID);
    }
    call(std::move(request), [=](const Value& answer) {
        const int level = answer["info"].at(1).int32();
        const Amount left = answer["info"].at(2).integer();
        // Compared before the edit, which overwrites the old level. The servant must have the
        // book, as the result of findBook is used unchecked.
        const bool hasRisen = level > servantOf(servantID).findBook(bookID)->bookLV;
        userModel().edit([&](PlayerRecord& record) {
            Servant& servant = editServant(record, servantID);
            Book& book = *servant.findBook(bookID);
            // An attempt by chance may fail, and then the book's level is left alone. With the
            // other two means the answer's level is always written.
            if (hasRisen || !isByChance)
                book.bookLV = level;
            // The same number of the answer means two things: the items left when one was spent,
            // or else the servant's remaining book experience.
            if (propID)
                userModel().setTotal(AwardEntry::item(*propID, left));
            else
                servant.bookExp = left;
        });
        if (propID)
            logServerUtil().logItemUse(*propID, 1, isByChance ? "Обновить книги" : "Обновить драгоценные писания");
        onComplete(hasRisen);
    });
}

void ServantViewModel::reqUpSkill(int servantID, int skillID, Callback<bool> onComplete)
{
    call(servants::raiseSkill, {{"servantID", servantID}, {"skillType", skillID}}, [=](const Value& answer) {
        // The answer is applied to a copy, so the old skills can still be compared with the new
        // ones before the record changes.
        Servant raised = servantOf(servantID);
        raised.skillExp = answer["info"].at(1).integer();
        raised.initSkills(answer["info"].at(2));
        const auto& skills = servantOf(servantID).skills;
        const auto before = skills.find(skillID);
        // A skill he did not have counts as level 0, so going from none to 1 is a rise.
        const bool hasRisen = raised.skills[skillID] > (before == skills.end() ? 0 : before->second);
        // The copy is moved into the record, so nothing may read `raised` after this line.
        userModel().edit([&](PlayerRecord& record) { editServant(record, servantID) = std::move(raised); });
        onComplete(hasRisen);
    });
}

void ServantViewModel::reqUpHaloLV(int servantID, int haloID, const AwardEntry& cost, Callback<> onComplete)
{
    // The answer's content is not used: the halo is raised and the price taken by the rules here.
    // `cost` is a reference, but [=] copies the entry itself, so the caller's may be gone by then.
    call(servants::buyHaloLevel, {{"servantID", servantID}, {"haloID", haloID}}, [=](const Value&) {
        userModel().edit([&](PlayerRecord& record) {
            raiseHalo(editServant(record, servantID), haloID);
            userModel().reduce(cost);
        });
        // Logged after the edit, so that propCurNum is the number left once the price has been
        // paid.
        logServerUtil().doLog({.logType = LogType::itemUse,
                               .propID = cost.id,
                               .propName = getFormatName(cost),
                               .propCurNum = userModel().getCurNumber(cost),
                               .propCostNum = cost.amount,
                               .propCostWay = "Аура советника повышена"});
        onComplete();
    });
}

} // namespace servants
