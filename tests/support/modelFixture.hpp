// A test with the stored data, the runtime data and an empty player record, on the sample tables.
#pragma once

#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "model/userModel.hpp"
#include "support/engineFixture.hpp"
#include "support/sampleTables.hpp"

class ModelFixture : public EngineFixture {
protected:
    ModelFixture() { server.adopt(sampleTables()); }

    NativeBridge bridge;
    StorageData storage;
    RuntimeData runtime;
    ClientData client;
    ServerData server;
    UserModel user;
};
