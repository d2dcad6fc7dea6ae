// A test that plays lines of a journey, and looks at the machine between them.
#pragma once

#include "drive/script.hpp"
#include "engine/render/renderer.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <sstream>
#include <thread>

/// Draws the stage, then lets the picture decoders finish what they were given. They run below the client's priority,
/// and a machine busy with other work may hold them back for many of a test's frames, which come faster than a
/// player's sixty a second; what is measured is whether a screen asked for its pictures in time.
inline void drawFrame()
{
    constexpr auto patience = std::chrono::seconds(5);
    renderer().drawStage(static_cast<int>(stageSize.width), static_cast<int>(stageSize.height));
    for (const auto until = std::chrono::steady_clock::now() + patience;
         renderer().filesDecodingAhead() > 0 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class PlayFixture : public testing::Test {
protected:
    void play(const std::string& lines)
    {
        std::istringstream stream(lines);
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        if (!script.play(stream, test->name()))
            throw std::runtime_error("the journey failed");
    }

    Path documents() const { return game.machine.folder.path() / "documents"; }

    drive::Playthrough game;
    drive::Script script{game, filelib::installFolder() / "shots/app"};
};
