// The half of a screen that holds its data and talks to the server. Every visit gets a fresh one.
#pragma once

#include "gamelib/navigation/questEntry.hpp"
#include "net/gNet.hpp"
#include "rules/command.hpp"
#include "util/lifetime.hpp"
#include "util/value.hpp"

#include <any>
#include <memory>
#include <typeinfo>

struct CallOptions {
    /// Runs once the player has confirmed the dialog of a refusal or a fault.
    Callback<const Value&> errFunc;
    /// Whether the spinner shows and blocks the player.
    bool isLoading = true;
    /// What a `stat` of -7 means to this call.
    OtherStat minus7 = OtherStat::success;
    /// When false nothing is sent, and `ackFunc` gets an absent value once the call's turn has come.
    bool isSend = true;
};

/// The options of a call that changes what the server keeps: a refusal changes nothing, but after a fault of the line
/// the server may have acted before the answer was lost, and `reread` reads again what the call would have changed,
/// for the screen to show what the server keeps. It is never sent again blind.
CallOptions rereadAfterLoss(Callback<> reread, OtherStat minus7 = OtherStat::refusal);

/// Always held by a shared_ptr. One that serves a popup is made with `std::make_shared`.
class ViewModel : public Lifetime, public std::enable_shared_from_this<ViewModel> {
public:
    virtual ~ViewModel() = default;

    /// Sends the entry request, maps its answer and calls `onEntered`; the View is built then, and never on a refusal.
    virtual void reqEnter(Callback<> onEntered) { onEntered(); }
    /// Whether the View is an overlay on the current screen. It is asked after the entry answer.
    virtual bool isPop() const { return false; }

    /// What `gotoScene` was given, or a default `Params` when it was given none. Parameters of another type are a
    /// fault of the caller's, and throw a `std::logic_error` that names the screen and both types.
    template <class Params>
    Params params() const
    {
        if (!sceneParams.has_value())
            return Params{};
        if (const auto* given = std::any_cast<Params>(&sceneParams))
            return *given;
        throwWrongParams(typeid(Params));
    }
    /// What the main quest points at, when it opened this screen; nothing otherwise.
    const QuestEntry& questEntry() const { return quest; }

protected:
    /// Queues a request. It keeps this object alive, so `ackFunc` may capture `this` and runs even after the View.
    void call(Value data, Callback<const Value&> ackFunc, CallOptions options = {});
    /// The same for `command` with the request's own `fields`, which its definition checks (`requestOf`).
    void call(const WireCommand& command, Value fields, Callback<const Value&> ackFunc, CallOptions options = {});

    /// Wraps the callback of a shared request so that it keeps this object alive in the same way.
    template <class Action>
    auto keepingAlive(Action action)
    {
        return [self = shared_from_this(), action = std::move(action)](auto&&... args) {
            action(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class Scenes;
    [[noreturn]] void throwWrongParams(const std::type_info& asked) const;

    std::string sceneName;
    std::any sceneParams;
    QuestEntry quest;
};
