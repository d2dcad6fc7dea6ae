/*
 * Runs one frame of the engine's services and empties the scene before they are destroyed.
 */
#include "engine/engine.hpp"

#include "engine/platform/http.hpp"

Engine::Engine(Path resourceFolder, std::uint64_t randomSeed) : random(randomSeed), resources(std::move(resourceFolder))
{
}

Engine::~Engine()
{
    // Runs before the members are destroyed, while display objects can still reach them.
    clear();
}

void Engine::runFrame(double time)
{
    scheduler.runFrame(time);
    if (Http::exists())
        http().poll();
    reportingFailure([&] { stage.endFrame(); });
}

void Engine::clear()
{
    ::stage().root()->removeChildren();
    ::scheduler().clear();
    ::stage().endFrame();
}
