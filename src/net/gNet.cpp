/*
 * Carries requests to the servers on two roads: a queue that has one call in flight at a time, and
 * an asynchronous road whose failures stay silent. A queued call goes from call to sendNext, and
 * its reply through onReply, testTransport and judge to deliver, which runs the handler and sends
 * the next. Failures of queued calls take the whole queue down through emptyQueue before any
 * dialog is shown. SessionFields copies the version numbers of an answer into the player record,
 * and withEnvelope puts them on the next request, so each queued request depends on the answer
 * before it.
 */
#include "net/gNet.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "engine/time/scheduler.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/gDebug.hpp"
#include "net/netDialogs.hpp"
#include "net/netModule.hpp"
#include "rules/commands/roleEntry.hpp"
#include "rules/readingCommands.hpp"
#include "util/diagnostics.hpp"

#include <fmt/format.h>

namespace {

// A number without a name here, including the 0 that statOf gives when `stat` is missing, ends in
// the last branch of judge as an ordinary refusal.
enum class Stat {
    success = 1,
    sessionOver = -5,
    routeExpired = -6,
    otherSuccess = -7,
    loginNeeded = -99,
};

constexpr const char* noConnectionText = "Ошибка сетевого подключения";
constexpr const char* damagedText = "Проблемы с сетью. Повторите попытку";
constexpr const char* badDataText = "Сбой данных";
constexpr const char* restartText = "Не удалось подключиться к серверу. Перезапустите игру";
/// The tables changed while the role played: the login that follows brings the new ones.
constexpr const char* newTablesText = "Игровые данные обновились. Войдите в игру снова";

// Counted in callNetError over successive calls; a queued reply that passes testTransport sets the
// count back to 0.
constexpr int faultsThatEndSession = 2;
/// Stands in `hmVer` for a request that takes no place in the order of the queued ones.
constexpr int asyncHmVer = -999;
// A call that is not sent still hears back through the scheduler, so its ackFunc does not run
// inside call.
constexpr Millis unsentDelay = 10;

/// The fields of the player record that any answer may bring up to date.
struct SessionFields {
    // Fields start from the record as it is now and serve as their own fallback, so whatever an
    // answer leaves out stays unchanged.
    std::int64_t hmVer = userModel().hmVer;
    std::int64_t hmVer_RC = userModel().hmVer_RC;
    std::string ver = userModel().ver;
    int allianceID = userModel().alliance.allianceID;
    int position = userModel().alliance.position;

    // Item 1 of uBase is the alliance and item 2 the position. This is separate from read because
    // asynchronous answers may update these two but not the order numbers.
    void readAlliance(const Value& answer)
    {
        allianceID = answer["uBase"].at(1).int32Or(allianceID);
        position = answer["uBase"].at(2).int32Or(position);
    }

    void read(const Value& answer)
    {
        hmVer = answer["hmVer"].integerOr(hmVer);
        hmVer_RC = answer["hmVer_RC"].integerOr(hmVer_RC);
        ver = answer["ver_a"].textOr(ver);
        readAlliance(answer);
    }

    void store() const
    {
        const UserModel& user = userModel();
        // The order numbers are written each time, while the record is edited only if the version
        // or the alliance differs.
        user.setRequestOrder(hmVer, hmVer_RC);
        if (user.ver == ver && user.alliance.allianceID == allianceID && user.alliance.position == position)
            return;
        user.edit([&](PlayerRecord& record) {
            record.ver = ver;
            record.alliance.allianceID = allianceID;
            record.alliance.position = position;
        });
    }
};

Stat statOf(const Value& answer)
{
    return static_cast<Stat>(answer["stat"].int32Or(0));
}

/// What a call's `errFunc` hears of a fault of the line: a server refuses with no such `stat`, which ends the session.
Value lineFault(const char* text)
{
    return {{"stat", Stat::sessionOver}, {"msg", text}};
}

bool isAsync(const Value& data)
{
    return data["isAsyn"].integerOr(0) == 1;
}

// Called at the moment of sending, not of queueing, so that hmVer already reflects the previous
// answer. The data is a copy: the queued call keeps its bare fields and can be sent again with a
// fresh envelope.
Value withEnvelope(Value data)
{
    const UserModel& user = userModel();
    data.set("session", user.session);
    data.set("guid", user.guid);
    data.set("fromArea", runtimeData().fromArea.value_or(0));
    data.set("cTime", timelib::getCurTime());
    data.set("hmVer", isAsync(data) ? asyncHmVer : user.hmVer);
    if (!isAsync(data))
        data.set("hmVer_RC", user.hmVer_RC);
    return data;
}

/// Reports a fault of the transport and gives its text; null when the answer came through whole.
const char* testTransport(const netModule::Reply& reply)
{
    const HttpResponse& response = reply.response;
    if (response.isError) {
        gDebug().errorUploading("game_network_err", reply.excerpt());
        return noConnectionText;
    }
    // A body shorter than announced is caught before anything tries to decode it, and gets a
    // report of its own.
    if (response.isCut()) {
        gDebug().errorUploading(
            "game_data_err", fmt::format("{}@Content-Length:{}", reply.excerpt(), response.contentLength.value_or(0)));
        return damagedText;
    }
    // Only with a key set must the body be base64. A character outside that alphabet, such as the
    // "<" of an HTML page, then shows that it is not an encoded answer.
    if (wireEncoding().key && !cipher::isInBase64Alphabet(response.body)) {
        gDebug().errorUploading("game_base64_err", reply.excerpt());
        return damagedText;
    }
    return nullptr;
}

ErrorDialog backToLogin(std::string text, Stat stat = Stat::sessionOver)
{
    // A session that ends at the server choice leaves the player there, free to try again.
    const std::string_view stayingScene = stat == Stat::sessionOver ? routeSceneName : loginSceneName;
    return {.text = std::move(text),
            .onConfirm =
                [stayingScene] {
                    // The scene is compared when the player confirms, not when the dialog is
                    // built, as it may have changed in between.
                    if (netDialogs().currentScene() != stayingScene)
                        netDialogs().gotoLogin(false);
                },
            .isBackBlocked = stat != Stat::loginNeeded};
}

/// A dialog can outlast the player record that its request was made for.
void showError(std::string text, Callback<> onConfirm)
{
    netDialogs().showError({.text = std::move(text), .onConfirm = [visit = userModel().visit(), onConfirm] {
                                if (visit.isAlive())
                                    onConfirm();
                            }});
}

void showRefusal(std::string text, Callback<const Value&> errFunc, Value answer)
{
    showError(std::move(text),
              [errFunc = std::move(errFunc), answer = std::move(answer)] { tryCall(errFunc, answer); });
}

/// Leaves a malformed answer where a developer can paste it into a JSON checker.
void openJsonCheck(std::string text)
{
    std::erase(text, '\t');
    // Trailing commas go, so "[1,2,]" becomes "[1,2]" and the checker does not stop at them.
    for (auto at = text.find(",]"); at != text.npos; at = text.find(",]", at))
        text.erase(at, 1);
    if (filelib::writeAtomically(device().directories.documents / "jsonCheck.txt", text))
        device().openUrl(settings().jsonCheckUrl);
}

} // namespace

bool isLineFault(const Value& heard)
{
    // This can tell the two apart because judge sends a server's own -5 to the login without
    // running errFunc, so the only -5 that an errFunc hears comes from lineFault.
    return statOf(heard) == Stat::sessionOver;
}

Net::Net()
{
    // Replacing the asynchronous road abandons its pending answers, and with them their
    // decrements, so the count has to be set to 0 here or isIdle would stay false.
    userModel().wasReset.connect(this, [this] {
        asyncRoad = std::make_unique<Lifetime>();
        asyncCount = 0;
        emptyQueue();
    });
}

void Net::call(NetCall call)
{
    // A call that takes a refusal to itself and has nothing to tell it with would refuse the player in silence.
    if ((call.minus7 == OtherStat::ownRefusal || call.minus7 == OtherStat::ownRefusalAlone) && !call.errFunc)
        reportFailure(
            fmt::format("{} takes its own refusal but has no handler to tell it", call.data["cmd"].textOr("")));
    if (isAsync(call.data))
        return callAsync(std::move(call));
    queue.push_back(std::move(call));
    // A size of 1 means that nothing was in flight. Otherwise deliver sends this call when its
    // turn comes; a call made from a running handler finds its own predecessor still at the front
    // and waits.
    if (queue.size() == 1)
        sendNext();
}

void Net::callAsync(NetCall call)
{
    ++asyncCount;
    if (!call.isSend) {
        scheduler().after(*asyncRoad, unsentDelay, [this, ackFunc = std::move(call.ackFunc)] {
            --asyncCount;
            tryCall(ackFunc, Value());
        });
        return;
    }
    const auto onAnswer = [this, ackFunc = std::move(call.ackFunc)](const netModule::Reply& reply) {
        // Counted down before the early returns, so that a failed request does not keep isIdle
        // false.
        --asyncCount;
        if (reply.response.isError)
            return;
        runtimeData().callNetError = 0;
        const auto answer = reply.answer();
        if (!answer)
            return;
        // Taken before the handler runs, since the handler may reset the player record; the
        // alliance in this answer must then not be written into the new one.
        const Owner visit = userModel().visit();
        try {
            if (statOf(*answer) == Stat::success)
                tryCall(ackFunc, *answer);
        } catch (const BadAnswer& error) {
            return debugPrint(fmt::format("malformed answer: {}", error.what()));
        }
        if (visit.isAlive()) {
            // Built after the handler, so it starts from what the handler left in the record. The
            // order numbers and the table version are not read, because this answer may overtake
            // or trail the queued ones.
            SessionFields fields;
            fields.readAlliance(*answer);
            fields.store();
        }
    };
    netModule::request(*asyncRoad, withEnvelope(std::move(call.data)), onAnswer);
}

void Net::sendNext()
{
    if (queue.empty())
        return;
    // The call stays at the front while it is in flight; deliver or emptyQueue takes it out.
    const NetCall& next = queue.front();
    if (next.isLoading)
        spinner = netDialogs().showSpinner(NetDialogs::Spinner::request);
    // A call that is not sent skips onReply and judge, and goes straight to deliver with an absent
    // value.
    if (next.isSend)
        netModule::request(*queuedRoad, withEnvelope(next.data), [this](const auto& reply) { onReply(reply); });
    else
        scheduler().after(*queuedRoad, unsentDelay, [this] {
            if (!deliver(Value()))
                onUndecodable(0, {});
        });
}

void Net::onReply(const netModule::Reply& reply)
{
    if (const char* fault = testTransport(reply))
        return onTransportFault(fault);
    // The line has worked, whatever the answer says, so earlier faults no longer count.
    runtimeData().callNetError = 0;
    const auto answer = reply.answer();
    if (!answer || !judge(*answer))
        onUndecodable(reply.response.status, reply.text.value_or(""));
}

void Net::onTransportFault(const char* text)
{
    NetCall failed = emptyQueue();
    // A command that changes something may have taken effect although its answer was lost. It is
    // therefore not sent again; the state is read anew instead. Only a reading command can be
    // offered for a repeat.
    const bool mayHaveActed = !commandFields::onlyReads(failed.data["cmd"].textOr());
    const Value fault = lineFault(text);
    // With a limit of 2, the first fault makes the count 1 and lets the player go on. If the
    // repeated call fails as well, the count is 2 and the session ends.
    if (++runtimeData().callNetError >= faultsThatEndSession)
        netDialogs().showError(backToLogin(text));
    else if (mayHaveActed)
        showError(text,
                  [errFunc = failed.minus7 != OtherStat::ownRefusalAlone ? std::move(failed.errFunc) : nullptr, fault] {
                      // The player's state first: what a screen reads again after it may draw on the record too.
                      netDialogs().rereadState();
                      tryCall(errFunc, fault);
                  });
    else if (failed.errFunc && failed.minus7 != OtherStat::ownRefusalAlone)
        showRefusal(text, std::move(failed.errFunc), fault);
    else
        return showError(text, whileAlive([this, failed = std::move(failed)] { call(failed); }));
    // The branch that repeats the call has returned before this, because whoever waits for that
    // answer may still get it.
    gaveUp.emit();
}

void Net::onUndecodable(int status, std::string text)
{
    NetCall failed = emptyQueue();
    if (failed.minus7 == OtherStat::ownRefusalAlone)
        failed.errFunc = nullptr;
    // A server fault leaves the session alone and only refuses this call, with an absent value for
    // errFunc since there is no answer to pass on. Anything else unreadable leads back to the
    // login.
    if (netModule::isServerFault(status)) {
        showRefusal(fmt::format("{} [{}]", noConnectionText, status), std::move(failed.errFunc), {});
    } else {
        ErrorDialog dialog = backToLogin(badDataText);
        if (settings().device == DeviceKind::simulator)
            dialog.onVerify = [text = std::move(text)] { openJsonCheck(text); };
        netDialogs().showError(std::move(dialog));
    }
    gaveUp.emit();
}

/// False when the call's handler finds the answer malformed.
bool Net::judge(const Value& answer)
{
    const Stat stat = statOf(answer);
    const OtherStat minus7 = queue.front().minus7;
    // A -7 is a refusal for refusal, ownRefusal and ownRefusalAlone; for success and readByAck it
    // goes on to ackFunc.
    const bool isOtherRefusal =
        stat == Stat::otherSuccess && minus7 != OtherStat::success && minus7 != OtherStat::readByAck;
    const bool isSuccess = stat == Stat::success || (stat == Stat::otherSuccess && !isOtherRefusal);
    const bool isCacheStale = answer["docUpdate"].integerOr(0) == 1;
    const std::string& ver = userModel().ver;
    // While no version is known nothing counts as changed, and an answer without `ver_a` is
    // compared with the kept version itself. With "5" kept, an answer naming "6" is not delivered
    // unless the call takes new tables.
    const bool haveTablesChanged = !ver.empty() && !queue.front().takesNewTables && answer["ver_a"].textOr(ver) != ver;
    if (isSuccess && !isCacheStale && !haveTablesChanged) {
        if (stat == Stat::otherSuccess && minus7 == OtherStat::success)
            tookOtherForSuccess.emit(queue.front().data["cmd"].textOr(""));
        return deliver(answer);
    }

    if (isSuccess && !isCacheStale) {
        // Only the tables are newer: the answer's own versions and alliance still count.
        SessionFields fields;
        fields.read(answer);
        // The old version is kept on purpose: with the new one stored, the next answer would
        // compare as equal although the tables have not been brought up to date.
        fields.ver = ver;
        fields.store();
    }
    // Emptied before errFunc runs, so that a call made by that handler starts a new queue and is
    // sent at once.
    NetCall failed = emptyQueue();
    gaveUp.emit();
    if (isOtherRefusal && minus7 != OtherStat::refusal && !isCacheStale) {
        tryCall(failed.errFunc, answer);
        return true;
    }
    if (minus7 == OtherStat::ownRefusalAlone)
        failed.errFunc = nullptr;
    // The stored configuration is cleared, so that none of the outdated data is left for the next
    // login. Without a chosen area only the common part goes.
    if (isCacheStale) {
        storageData().commonConfig() = Value::record();
        if (const auto area = runtimeData().areaType)
            storageData().getAreaConfig(*area) = Value::record();
    }
    // A success that gets this far can only mean changed tables, as other successes were delivered
    // above.
    if (isCacheStale || isSuccess) {
        netDialogs().showError(backToLogin(newTablesText));
    } else if (stat == Stat::routeExpired) {
        routeExpired.emit();
        netDialogs().showError(backToLogin(restartText, stat));
    } else if (stat == Stat::sessionOver || stat == Stat::loginNeeded) {
        netDialogs().showError(backToLogin(answer["msg"].textOr(badDataText), stat));
    } else {
        showRefusal(answer["msg"].textOr(badDataText), std::move(failed.errFunc), answer);
    }
    // The failure has been dealt with here; false would make onReply treat the answer as
    // undecodable and raise a second dialog.
    return true;
}

bool Net::deliver(const Value& answer)
{
    // A copy of the state before the answer, to be put back if the handler finds it malformed.
    const SessionFields before;
    SessionFields after;
    after.read(answer);
    // Stored before the handler runs, so that the handler already sees the answer's versions and
    // alliance in the record.
    after.store();

    // The call keeps its place while its handler runs, so that what the handler sends waits its turn.
    const Owner road = *queuedRoad;
    // Moved out of the queue because the handler may reset the record, which empties the queue and
    // would destroy the function while it runs.
    const auto ackFunc = std::exchange(queue.front().ackFunc, nullptr);
    bool isMalformed = false;
    reportingFailure([&] {
        try {
            tryCall(ackFunc, answer);
        } catch (const BadAnswer& error) {
            debugPrint(fmt::format("malformed answer: {}", error.what()));
            isMalformed = true;
        }
    });
    // A handler that resets the record has emptied the queue.
    if (!road.isAlive())
        return !isMalformed;
    if (isMalformed) {
        // Undoes the versions and alliance of an answer that does not count. The call is still at
        // the front, where emptyQueue picks it up for onUndecodable.
        before.store();
        return false;
    }
    // Held until the method ends, so that the callback it still carries is destroyed after the
    // queue is in order again.
    const NetCall done = std::move(queue.front());
    queue.pop_front();
    // The old spinner goes first, since sendNext may put up a new one for the next call.
    hideLoading();
    sendNext();
    return true;
}

/// Gives back the call that was in flight.
NetCall Net::emptyQueue()
{
    // A fresh lifetime makes a late reply to the dropped request go unheard; it would otherwise be
    // taken for the answer to whichever call is then at the front.
    queuedRoad = std::make_unique<Lifetime>();
    std::deque<NetCall> dropped = std::exchange(queue, {});
    hideLoading();
    // With A in flight and B and C behind it, A is returned and the other two are destroyed here.
    // An empty queue gives a default NetCall without handlers.
    return dropped.empty() ? NetCall() : std::move(dropped.front());
}

void initServerTime()
{
    // Before the game is entered this does nothing. Afterwards the question takes its turn in the
    // queue like other calls.
    if (!runtimeData().isInGame)
        return;
    gNet().call({.data = {{"cmd", roleEntry::readServerTime.code}}, .ackFunc = [](const Value& answer) {
                     if (!timelib::resynchronise(answer["dt"].integer()))
                         netDialogs().gotoLogin(false);
                 }});
}
