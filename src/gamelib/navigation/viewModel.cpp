/*
 * Turns a ViewModel's requests into calls on the shared line. The `command` overload builds its
 * request and passes it to the `Value` one, which wraps the callbacks so that they hold the model,
 * then hands the result of `netCallOf` to `gNet`.
 */
#include "gamelib/navigation/viewModel.hpp"

#include "gamelib/navigation/netCall.hpp"
#include "net/gNet.hpp"
#include "util/typeName.hpp"

#include <fmt/format.h>

CallOptions rereadAfterLoss(Callback<> reread, OtherStat minus7)
{
    return {.errFunc =
                [reread = std::move(reread)](const Value& heard) {
                    if (isLineFault(heard))
                        reread();
                },
            .minus7 = minus7};
}

NetCall netCallOf(Value data, Callback<const Value&> ackFunc, CallOptions options)
{
    return {.data = std::move(data),
            .ackFunc = std::move(ackFunc),
            .errFunc = std::move(options.errFunc),
            .isLoading = options.isLoading,
            .isSend = options.isSend,
            .minus7 = options.minus7};
}

void ViewModel::call(Value data, Callback<const Value&> ackFunc, CallOptions options)
{
    // An empty `errFunc` stays empty: wrapped, it would look set and then invoke nothing callable.
    // `ackFunc` is wrapped regardless, since `tryCall` stands between. `keepingAlive` needs a
    // shared_ptr that already owns the model, so a constructor must not call this.
    if (options.errFunc)
        options.errFunc = keepingAlive(std::move(options.errFunc));
    gNet().call(netCallOf(std::move(data), keepingAlive([ackFunc = std::move(ackFunc)](const Value& answer) {
                              tryCall(ackFunc, answer);
                          }),
                          std::move(options)));
}

void ViewModel::call(const WireCommand& command, Value fields, Callback<const Value&> ackFunc, CallOptions options)
{
    call(commandFields::requestOf(command, std::move(fields)), std::move(ackFunc), std::move(options));
}

void ViewModel::throwWrongParams(const std::type_info& asked) const
{
    throw std::logic_error(fmt::format("the screen {} was opened with parameters of type {}, but it takes {}",
                                       sceneName, typeName(sceneParams.type()), typeName(asked)));
}
