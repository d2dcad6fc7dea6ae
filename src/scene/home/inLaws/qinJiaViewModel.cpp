/*
 * Holds the in-laws, the open conversation, the study requests and the lists of busy heirs and
 * wives, and changes them as answers arrive. The entry has to be read first, because it fills the
 * in-law list in which later answers look up their row by user ID. Each request applies its answer
 * to this state, and where heirs or items change also to the shared user model, before it runs the
 * caller's callback, so a callback can redraw straight from the model. The list getters work out
 * their order anew at each call.
 */
#include "scene/home/inLaws/qinJiaViewModel.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/family/knownHeir.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "model/userModel.hpp"
#include "rules/commands/inLaws.hpp"
#include "util/utf8.hpp"

#include <algorithm>

namespace inLaws {
namespace {

/// The heir as it comes home from its studies.
Heir returnedHeir(const Value& row)
{
    // Starts from the heir already known under this ID and overwrites what study can change, so
    // fields that the row does not carry keep their values.
    Heir heir = family::knownHeir(row.at(1));
    heir.lv = row.at(2).int32();
    heir.exp = row.at(3).integer();
    heir.attributes = attributesFrom(row, 4);
    heir.trainTimes = row.at(8).int32();
    heir.trainTime = row.at(9).integer();
    heir.isVisit = false;
    return heir;
}

/// An exchange sort, which decides the order of equal friends.
std::vector<InLawRow> getMaxFriendNum(std::vector<InLawRow> rows)
{
    // Rows with equal friendship can change places. With A 5, B 5 and C 9, the first pass swaps A
    // with C and gives C, B, A, so B now stands before A. A library sort, stable or not, could
    // order them differently.
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        for (auto later = row + 1; later != rows.end(); ++later) {
            if (row->friendship < later->friendship)
                std::iter_swap(row, later);
        }
    }
    return rows;
}

bool isAmong(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

HeirStates HeirStates::from(const Value& lists)
{
    return {.studiedToday = lists.at(1).map(&Value::int32), .away = lists.at(2).map(&Value::int32)};
}

void QinJiaViewModel::reqEnter(Callback<> onEntered)
{
    // The heirs are requested before the entry, since mappingEnter looks up each returned heir
    // among them and replaces it there.
    gReq::reqChild(keepingAlive([=, this](const Value&) {
        call(inLaws::enter, {}, [=, this](const Value& answer) {
            mappingEnter(answer);
            onEntered();
        });
    }));
}

void QinJiaViewModel::mappingEnter(const Value& answer)
{
    const Value& config = answer["config"];
    isNewCome = config.at(1).flagOr();
    letterCapacity = config.at(3).int32();
    curBanTimes = config.at(4).int32();
    maxBanTimes = config.at(5).int32();
    marriagesForInLaws = config.at(6).int32();
    // This is the one place where the in-laws are sorted. Friendship gained later by letters does
    // not move a row until the next entry.
    relatives = getMaxFriendNum(answer["info"].map(InLawRow::from));
    successMessage = answer["successMessage"].map(StudyResultRow::from);
    heirStates = HeirStates::from(answer["child"]);

    const auto returned = answer["childInfo"].map(returnedHeir);
    // Each returned heir replaces its whole record, which also clears its visiting flag. The
    // lookup by at() adds no heir that the player does not have.
    userModel().edit([&](PlayerRecord& record) {
        for (const Heir& heir : returned)
            record.childs.at(heir.childID) = heir;
    });
}

CallOptions QinJiaViewModel::rereading()
{
    // The signal goes out after mappingEnter has replaced the state, so its listeners already see
    // the new entry.
    return rereadAfterLoss(keepingAlive([this] { reqEnter([this] { renewed.emit(); }); }));
}

void QinJiaViewModel::reqGotoVisit(UserID relativeID, int childID, Callback<> onDone)
{
    call(
        inLaws::sendHeir, {{"childID", childID}, {"relativeID", relativeID}},
        [=, this](const Value& answer) {
            const auto row = InLawRow::from(answer["info"]);
            // An answer about an unknown in-law throws here, before the heir, the away list or the
            // study cart has been touched.
            editInLaw(row.userID) = row;
            userModel().edit([&](PlayerRecord& record) { record.childs.at(childID).isVisit = true; });
            // The away list and the heir's isVisit flag are changed together: isChildVisit reads
            // the list, while the flag belongs to the shared record.
            heirStates.away.push_back(childID);
            spendItem(studyCart, 1, "Навестить родственников через брак");
            onDone();
        },
        rereading());
}

void QinJiaViewModel::reqGoBackVisit(UserID relativeID, Callback<Sex> onDone)
{
    call(
        inLaws::recall, {{"relativeID", relativeID}},
        [=, this](const Value& answer) {
            // The row, the heir lists and the child's ID are all read before anything is stored,
            // so an answer that fails to parse leaves the state as it was.
            const auto row = InLawRow::from(answer["info"]);
            const auto states = HeirStates::from(answer["child"]);
            const int childID = family::knownHeir(answer["visitChild"]).childID;
            editInLaw(row.userID) = row;
            heirStates = states;
            // The recall gives back the study cart that sending the heir had spent, in the same
            // edit that clears the heir's flag.
            userModel().edit([&](PlayerRecord& record) {
                record.childs.at(childID).isVisit = false;
                userModel().award(AwardEntry::item(studyCart, 1));
            });
            onDone(userModel().childs.at(childID).sex);
        },
        rereading());
}

void QinJiaViewModel::reqVisitRequest(Callback<> onDone)
{
    call(inLaws::listGuests, {}, [=, this](const Value& answer) {
        // Both lists are read from the answer before either is stored, so a bad one does not leave
        // new requests beside old hosts.
        const auto wives = answer["wives"].map(&Value::int32);
        visitRequests = answer["request"].map(VisitRequestRow::from);
        hostedToday = wives;
        // The mark can be cleared here but not set: it stays when it was already on and requests
        // remain.
        isNewCome = isNewCome && !visitRequests.empty();
        onDone();
    });
}

void QinJiaViewModel::reqRefuseVisit(UserID relativeID, Callback<> onDone)
{
    call(inLaws::turnAway, {{"relativeID", relativeID}}, [=, this](const Value&) {
        dropRequests(relativeID);
        onDone();
    });
}

void QinJiaViewModel::reqAgreeVisit(const VisitRequestRow& request, int wifeID, Callback<const Hosting&> onDone)
{
    // The lambda captures by value, so it holds its own copy of the request although the parameter
    // is a reference. The copy is still needed after dropRequests has erased the row from the
    // list.
    call(inLaws::host, {{"relativeID", request.userID}, {"wifeID", wifeID}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        Hosting hosting{.agreeState = static_cast<HostingOutcome>(info.at(2).int32())};
        // The gain and the earlier total are read, and the wife counted as having hosted today,
        // just for a hosted visit. For the other outcomes the result keeps its defaults.
        if (hosting.agreeState == HostingOutcome::hosted) {
            hosting.result = {.otherName = request.name,
                              .wifeID = wifeID,
                              .heirName = request.heir.nickName,
                              .increase = info.at(1).integer(),
                              .totalBefore = info.at(3).integer()};
            hostedToday.push_back(wifeID);
        }
        // The request leaves the list whatever the outcome, as a withdrawn or expired one cannot
        // be accepted later either.
        dropRequests(request.userID);
        onDone(hosting);
    });
}

void QinJiaViewModel::dropRequests(UserID relativeID)
{
    // The ID 0 (everybody) matches every request and empties the list. Another ID removes all
    // requests of that one in-law.
    std::erase_if(visitRequests, [=](const auto& one) { return relativeID == everybody || one.userID == relativeID; });
    isNewCome = isNewCome && !visitRequests.empty();
}

void QinJiaViewModel::reqChatMessage(UserID targetUserID, Callback<> onDone)
{
    call(inLaws::conversation, {{"targetUserID", targetUserID}}, [=, this](const Value& answer) {
        chatInfo = answer["info"].map(LetterRow::from);
        onDone();
    });
}

void QinJiaViewModel::reqSendMessage(UserID targetUserID, std::string_view typed, Callback<> onDone)
{
    // Friendship grows and a pigeon is spent once the answer has come, so a rejected text costs
    // nothing. A reply through reqReSend changes neither.
    sendLetter({{"cmd", inLaws::sendMessage.code}, {"targetUserID", targetUserID}}, typed, [=, this] {
        editInLaw(targetUserID).friendship += friendshipPerLetter;
        spendItem(carrierPigeon, 1, "Письма от родственников через брак");
        onDone();
    });
}

void QinJiaViewModel::reqReSend(UserID targetUserID, std::int64_t privateMsgID, std::string_view typed,
                                Callback<> onDone)
{
    sendLetter({{"cmd", inLaws::reply.code}, {"targetUserID", targetUserID}, {"privateMsgID", privateMsgID}}, typed,
               std::move(onDone));
}

void QinJiaViewModel::sendLetter(Value request, std::string_view typed, Callback<> onSent)
{
    const std::string text = numlib::checkInput(typed).text;
    // Emptiness is judged on the text after checkInput, but length on what was typed. A text that
    // fails both tests is reported as empty.
    if (text.empty() || common::ulen(typed) > longestInLawLetter) {
        gUI::toast(text.empty() ? "Письмо пустое" : "В письме не больше 120 символов");
        return;
    }
    // The text is copied into the request before the call, and the callback does not use the typed
    // view, which may be gone by then.
    request.set("msgContent", text);
    call(std::move(request), [=, this](const Value& answer) {
        chatInfo = answer["info"].map(LetterRow::from);
        onSent();
    });
}

void QinJiaViewModel::reqHadRead(UserID targetUserID, std::int64_t privateMsgID, Callback<> onDone)
{
    call(inLaws::markRead, {{"targetUserID", targetUserID}, {"privateMsgID", privateMsgID}},
         [=, this](const Value& answer) {
             // The in-law's unread count is cleared when the answer reports 0; otherwise it stays
             // as it is. The letter itself is marked read in either case.
             if (answer["info"].at(1).integer() == 0)
                 editInLaw(targetUserID).unread = 0;
             for (LetterRow& letter : chatInfo)
                 letter.isRead = letter.isRead || letter.privateMsgID == privateMsgID;
             onDone();
         });
}

void QinJiaViewModel::reqBanChat(UserID targetUserID, Callback<> onDone)
{
    call(
        inLaws::toggleBlock, {{"targetUserID", targetUserID}},
        [=, this](const Value&) {
            InLawRow& row = editInLaw(targetUserID);
            // The answer is not consulted: the flag is flipped from its present value. A lost
            // answer would leave it unknown which way the block stands, hence the rereading.
            // Blocking and unblocking both add to the day's count.
            row.isBlocked = !row.isBlocked;
            ++curBanTimes;
            onDone();
        },
        rereading());
}

std::size_t QinJiaViewModel::indexOf(UserID userID) const
{
    const auto found = std::ranges::find(relatives, userID, &InLawRow::userID);
    // Both inLaw and editInLaw go through this check, so neither indexes past the end. The
    // references they return last until the next entry replaces the list.
    if (found == relatives.end())
        throw BadAnswer("an unknown in-law");
    return static_cast<std::size_t>(found - relatives.begin());
}

std::vector<UserID> QinJiaViewModel::getNewMsgQinJiaList() const
{
    std::vector<UserID> ids;
    // Two passes keep the order by friendship inside each group. With A without new letters, then
    // B and C with them, the result is B, C, A.
    for (const bool hasNewLetters : {true, false}) {
        for (const InLawRow& row : relatives) {
            if (row.hasNewLetters() == hasNewLetters)
                ids.push_back(row.userID);
        }
    }
    return ids;
}

Sex QinJiaViewModel::sexOfHeir(std::string_view nickName) const
{
    const auto& heirs = userModel().childs;
    const auto found =
        std::ranges::find_if(heirs, [&](const auto& entry) { return entry.second.nickName == nickName; });
    // A name that no heir bears any more counts as a boy, so a result can still be worded.
    return found == heirs.end() ? Sex::boy : found->second.sex;
}

HeirState QinJiaViewModel::isChildVisit(int childID) const
{
    // Being away is tested first and wins when an heir is in both lists.
    if (isAmong(heirStates.away, childID))
        return HeirState::away;
    return isAmong(heirStates.studiedToday, childID) ? HeirState::studiedToday : HeirState::free;
}

std::vector<int> QinJiaViewModel::getChildStateList() const
{
    std::vector<int> ids;
    for (const auto& [childID, heir] : userModel().childs) {
        if (!heir.isAdult && !heir.nickName.empty())
            ids.push_back(childID);
    }
    // False sorts before true, so free heirs lead, and the ID decides within each group. With 3
    // away and 5 and 8 free, the order is 5, 8, 3.
    std::ranges::sort(ids, {}, [this](int id) { return std::pair(isChildVisit(id) != HeirState::free, id); });
    return ids;
}

bool QinJiaViewModel::isWifeVisit(int wifeID) const
{
    return isAmong(hostedToday, wifeID);
}

std::vector<int> QinJiaViewModel::getWifeState() const
{
    std::vector<int> ids = userModel().getNotExileWives();
    // The negated favour puts the highest first, and the ID settles ties. With wife 2 at 100, wife
    // 4 at 300 and wife 7 at 900 who has hosted, the order is 4, 2, 7.
    std::ranges::sort(ids, {},
                      [this](int id) { return std::tuple(isWifeVisit(id), -userModel().wives.at(id).favor, id); });
    return ids;
}

} // namespace inLaws
