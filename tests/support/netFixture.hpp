// The client's network services with no screens: the test plays the servers, and the player before the dialogs.
#pragma once

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/desktopBridge.hpp"
#include "engine/platform/http.hpp"
#include "model/userModel.hpp"
#include "net/gDebug.hpp"
#include "net/gFileCache.hpp"
#include "net/gNet.hpp"
#include "net/logServerUtil.hpp"
#include "net/netDialogs.hpp"
#include "sdks/sdk.hpp"
#include "support/engineFixture.hpp"

/// Keeps each request until the test answers it.
class ScriptedHttp : public Http {
public:
    void send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse) override;
    void poll() override {}
    bool isBusy() const override { return !waiting.empty(); }

    /// The oldest request without an answer. With none, these throw.
    const HttpRequest& next() const { return waiting.at(0).request; }
    void respond(const HttpResponse& response);

    struct Transfer {
        Owner owner;
        HttpRequest request;
        Callback<const HttpResponse&> onResponse;
    };
    std::deque<Transfer> waiting;
};

class RecordedDialogs : public NetDialogs {
public:
    void showError(ErrorDialog dialog) override { error = std::move(dialog); }
    void showQuestion(std::string text, Callback<> onConfirm, Callback<> onCancel) override;
    Guard showSpinner(Spinner kind) override;
    void toast(std::string_view text) override { toasts.emplace_back(text); }
    void gotoLogin(bool) override { scene = loginSceneName; }
    void rereadState() override { ++rereads; }
    std::string currentScene() const override { return scene; }

    /// Closes the dialog by its confirm button.
    void confirm();

    /// Its text is empty while none is open.
    ErrorDialog error;
    Callback<> onCancel;
    int spinners = 0;
    int rereads = 0;
    std::vector<std::string> toasts;
    std::string scene = "home.homeView";
};

/// The desktop's bridge, with what a phone's would add under the test's control.
class RecordingBridge : public DesktopBridge {
public:
    bool has(Operation operation) const override { return operations.contains(operation); }
    std::string httpsGetRespones() override { return httpsAnswer; }
    std::string getPurchaseLocal() const override { return localPrices; }
    std::string getDeepKey() const override { return deepKey; }
    void deleteDeepKey() override { deepKey.clear(); }
    void submitOlExtraEvent(int code, std::string_view) override { progressCodes.push_back(code); }
    void cpSaveCrashInfo(std::string_view, std::string_view, std::string_view report) override
    {
        reports.emplace_back(report);
    }
    void showGoToMarket() override { ++marketVisits; }
    void shareImage(std::string_view file, Callback<int> onResult) override
    {
        sharedFiles.emplace_back(file);
        onShared = std::move(onResult);
    }

    std::set<Operation> operations;
    std::string httpsAnswer;
    std::string localPrices;
    std::string deepKey;
    std::vector<int> progressCodes;
    std::vector<std::string> reports;
    int marketVisits = 0;
    std::vector<std::string> sharedFiles;
    Callback<int> onShared;
};

/// Route data with one server at that address, chosen; `other` holds the route's switches.
void chooseTestServer(RuntimeData& runtime, StorageData& storage, std::string url, Value other);

/// The services over `Network`, which carries the requests.
template <class Network>
class NetServices : public EngineFixture {
protected:
    using EngineFixture::EngineFixture;

    void chooseServer(Value other = Value::record(), std::string url = "http://game")
    {
        chooseTestServer(runtime, storage, std::move(url), std::move(other));
    }

    Network network;
    RecordedDialogs dialogs;
    RecordingBridge bridge;
    StorageData storage;
    RuntimeData runtime;
    ClientData builtInTables;
    ServerData tables;
    UserModel user;
    Debug debug;
    Net net;
    LogServerUtil analytics;
    DownloadMod downloads;
    FileCache fileCache;
    Sdk channel;
};

class NetFixture : public NetServices<ScriptedHttp> {
protected:
    using NetServices::NetServices;

    /// The oldest request without an answer, decoded.
    Value sent() const;
    /// Answers it in its own encoding; `stat` is 1 unless given.
    void answer(Value fields = Value::record());
};
