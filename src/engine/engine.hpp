// The engine's own services, in the order in which they start. The host adds a Device, an Http and an Audio.
#pragma once

#include "engine/display/stage.hpp"
#include "engine/effects/particleFiles.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/fonts.hpp"
#include "util/diagnostics.hpp"
#include "util/random.hpp"

class Engine {
public:
    Engine(Path resourceFolder, std::uint64_t randomSeed);
    ~Engine();

    /// One frame of everything but drawing, at `time` milliseconds since the start.
    void runFrame(double time);
    /// Removes every display object and timer, so that what they hold is let go while the game's services still run.
    static void clear();

private:
    Diagnostics diagnostics;
    SharedRandom random;
    Resources resources;
    Scheduler scheduler;
    Renderer renderer;
    Pictures pictures;
    Fonts fonts;
    ParticleFiles particleFiles;
    Stage stage;
};
