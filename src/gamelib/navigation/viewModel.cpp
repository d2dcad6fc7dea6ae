#include "gamelib/navigation/viewModel.hpp"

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

void ViewModel::call(Value data, Callback<const Value&> ackFunc, CallOptions options)
{
    NetCall request{
        .data = std::move(data), .isLoading = options.isLoading, .isSend = options.isSend, .minus7 = options.minus7};
    request.ackFunc = keepingAlive([ackFunc = std::move(ackFunc)](const Value& answer) { tryCall(ackFunc, answer); });
    if (options.errFunc)
        request.errFunc = keepingAlive(std::move(options.errFunc));
    gNet().call(std::move(request));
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
