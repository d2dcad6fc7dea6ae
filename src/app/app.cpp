#include "app/app.hpp"

#include "app/features.hpp"
#include "data/clientData.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/engine.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/navigation/features.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

/// A service may use, while it starts and ends, those that stand before it.
struct App::Services {
    ui::Layers layers;
    Music music;

    NativeBridge bridge;
    StorageData storageData;
    RuntimeData runtimeData;
    ClientData clientData;
    ServerData serverData;
    UserModel userModel;

    SheetCatalogue sheets;
    BackLevels backLevels;
    Scenes scenes;
    Features features;
};

App::App() : services(std::make_unique<Services>())
{
    registerFeatures(services->features);
}

App::~App()
{
    Engine::clear();
}

Features& App::features()
{
    return services->features;
}

void App::launch() {}
