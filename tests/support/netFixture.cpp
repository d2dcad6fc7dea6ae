/*
 * Plays both the servers and the player for the client's network code. Requests wait in a queue
 * and dialogs are held as data until a test answers or confirms them. Reading a request leaves it
 * in the queue; answering takes the oldest one out.
 */
#include "support/netFixture.hpp"

namespace {

wire::Request decode(const HttpRequest& request)
{
    return wire::readRequest(request.body.value(), {.key = settings().aesKey, .iv = settings().aesIv}).value();
}

} // namespace

void ScriptedHttp::send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse)
{
    waiting.push_back({.owner = std::move(owner), .request = std::move(request), .onResponse = std::move(onResponse)});
}

void ScriptedHttp::respond(const HttpResponse& response)
{
    // The transfer leaves the queue before its callback runs, so a request sent by the callback
    // queues up behind those still waiting.
    const Transfer transfer = std::move(waiting.at(0));
    waiting.pop_front();
    if (transfer.owner.isAlive())
        transfer.onResponse(response);
}

void RecordedDialogs::showQuestion(std::string text, Callback<> onConfirm, Callback<> onCancel)
{
    error = {.text = std::move(text), .onConfirm = std::move(onConfirm)};
    this->onCancel = std::move(onCancel);
}

Guard RecordedDialogs::showSpinner(Spinner)
{
    ++spinners;
    return Guard(whileAlive([this] { --spinners; }));
}

void RecordedDialogs::confirm()
{
    ASSERT_NE(error.text, "") << "no dialog is open";
    // The dialog is emptied before its callback runs, so a new one that the callback opens is
    // kept.
    tryCall(std::exchange(error, {}).onConfirm);
}

void chooseTestServer(RuntimeData& runtime, StorageData& storage, std::string url, Value other)
{
    const Value area{{"areaType", 7}, {"name", "S7"}, {"ser_Url", std::move(url)}};
    runtime.routeData = RouteData::from({{"url", Value::list(area)}, {"other", std::move(other)}});
    runtime.setAreaType(7);
    runtime.areaName = "S7";
    storage.initAreaConfig(7);
}

Value NetFixture::sent() const
{
    return decode(network.next()).data;
}

void NetFixture::answer(Value fields)
{
    if (fields["stat"].isAbsent())
        fields.set("stat", 1);
    // The request is decoded before `respond` removes it.
    network.respond({.status = 200, .body = decode(network.next()).encoding.encode(fields.dump())});
}
