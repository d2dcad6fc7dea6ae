// The request layer: one serial queue to the game, recharge, chat and cross-server servers, which judges each answer
// and deals with every failure, and an asynchronous road beside it.
#pragma once

#include "util/guard.hpp"
#include "util/service.hpp"
#include "util/signal.hpp"
#include "util/value.hpp"

#include <deque>

namespace netModule {
struct Reply;
}

/// What a `stat` of -7 means to a call. Most families take it as success; a few say once, here, that it is a refusal.
enum class OtherStat {
    /// As `stat` 1.
    success,
    /// As `stat` 1, for a call whose screen tells the player what a -7 means: its `ackFunc` reads it, or the screen's
    /// own schedule already says that the event is over.
    readByAck,
    /// As any refusal: the queue shows `msg`, then runs `errFunc`.
    refusal,
    /// The whole answer goes to `errFunc` at once, without the queue's dialog, for a handler that shows its own texts.
    ownRefusal,
    /// As `ownRefusal`, but `errFunc` hears of the -7 alone: any other refusal or fault is the queue's only.
    ownRefusalAlone,
};

struct NetCall {
    /// The request's own fields, `cmd` among them. With `isAsyn` 1 it passes the queue and fails in silence.
    Value data;
    /// Runs on success. It may throw BadAnswer before it changes anything: the answer then counts as undecodable.
    Callback<const Value&> ackFunc;
    /// Runs when the player confirms the dialog of a refusal or a fault; a fault is then not retried.
    Callback<const Value&> errFunc;
    bool isLoading = true;
    /// When false nothing is sent, and `ackFunc` gets an absent value once the call's turn has come.
    bool isSend = true;
    OtherStat minus7 = OtherStat::success;
    /// A role login's: its `ver_a` is the one that the tables are brought up to, so a version other than the one kept
    /// does not end the session; the handler brings the tables up to it.
    bool takesNewTables = false;
};

/// Every failure empties the queue. A dropped call's callbacks are destroyed unrun, and so are those of a call made for
/// a player record that has since been reset.
class Net : public Service<Net> {
public:
    Net();

    /// A server has said that the route data is out of date.
    Signal<> routeExpired;
    /// A queued call has failed, and the queue will not send it again: what waited for its answer can stop waiting.
    Signal<> gaveUp;
    /// A queued call took an answer with a `stat` of -7 for its success, and showed the player no message: to a
    /// server that answers -7 only to refuse, this is a refusal that the player never hears of.
    Signal<std::string_view> tookOtherForSuccess;

    void call(NetCall call);
    /// Nothing is queued or on its way, on either road.
    bool isIdle() const { return queue.empty() && asyncCount == 0; }
    /// Takes the spinner away; the request goes on.
    void hideLoading() { spinner.release(); }

private:
    void callAsync(NetCall call);
    void sendNext();
    void onReply(const netModule::Reply& reply);
    void onTransportFault(const char* text);
    void onUndecodable(int status, std::string text);
    bool judge(const Value& answer);
    bool deliver(const Value& answer);
    NetCall emptyQueue();

    /// The front is the call in flight.
    std::deque<NetCall> queue;
    Guard spinner;
    int asyncCount = 0;
    /// Each road's answers are owned by one of these; replacing it abandons those still to come.
    std::unique_ptr<Lifetime> queuedRoad = std::make_unique<Lifetime>();
    std::unique_ptr<Lifetime> asyncRoad = std::make_unique<Lifetime>();
};

inline Net& gNet()
{
    return Net::instance();
}

/// Whether what an `errFunc` heard of is a fault of the line, not the server's refusal. The call may then have acted
/// on the server before its answer was lost: a screen that shows what it changes reads that again.
bool isLineFault(const Value& heard);

/// After a resume, sets the game clock from the server's; a player who has been away long goes back to the login.
void initServerTime();
