// A test with a whole engine running headless. Whatever is reported and still in `failures` at the end fails it.
#pragma once

#include "headless/headlessHost.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"

#include <gmock/gmock.h>

struct MachineHolder {
    HeadlessMachine ownMachine;
};

class EngineFixture : public testing::Test, private MachineHolder, public HeadlessHost {
protected:
    explicit EngineFixture(Settings settings = developmentSettings()) : HeadlessHost(std::move(settings), ownMachine) {}

    void TearDown() override
    {
        Engine::clear();
        EXPECT_THAT(failures, testing::IsEmpty());
    }

    Music music;
    ui::Layers layers;
    Handle<Group> root = layers.scenes;
};
