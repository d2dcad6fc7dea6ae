#include "gamelib/navigation/viewModel.hpp"

#include "net/gNet.hpp"

void ViewModel::call(Value data, Callback<const Value&> ackFunc, CallOptions options)
{
    NetCall request{
        .data = std::move(data), .isLoading = options.isLoading, .isSend = options.isSend, .minus7 = options.minus7};
    request.ackFunc = keepingAlive([ackFunc = std::move(ackFunc)](const Value& answer) { tryCall(ackFunc, answer); });
    if (options.errFunc)
        request.errFunc = keepingAlive(std::move(options.errFunc));
    gNet().call(std::move(request));
}
