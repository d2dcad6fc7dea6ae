// The whole client above the engine: it starts the services in order, and ends them in reverse.
#pragma once

#include "util/lifetime.hpp"

#include <memory>

class Features;

/// The host's Engine, Device, Http and Audio must be running, and must outlive it.
class App {
public:
    App();
    ~App();

    /// Boots, starts the services, shows the launch screen and sets out for the login. `onStarted` runs just before
    /// the launch screen, for a host that adds screens of its own.
    void launch(Callback<Features&> onStarted = {});
    bool isStarted() const { return services != nullptr; }
    /// A service threw, and the device was asked to exit.
    bool hasFailedToStart() const { return hasFailed; }

private:
    void start(const Callback<Features&>& onStarted);
    /// What the device set aside before the game could tell anyone.
    void tellSpoiltFiles();

    struct Services;
    std::unique_ptr<Services> services;
    bool hasFailed = false;
};
