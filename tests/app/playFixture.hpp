// A test that plays lines of a journey, and looks at the machine between them.
#pragma once

#include "drive/script.hpp"

#include <gmock/gmock.h>

#include <sstream>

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
