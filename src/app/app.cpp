#include "app/app.hpp"

#include "app/features.hpp"
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "engine/engine.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/navigation/features.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

/// A service may use, while it starts and ends, those that stand before it.
struct App::Services {
    ui::Layers layers;
    Music music;

    ClientData clientData;
    ServerData serverData;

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
