// The whole client above the engine: it starts the services in order, and ends them in reverse.
#pragma once

#include <memory>

class Features;

/// The host's Engine, Device, Http and Audio must be running, and must outlive it.
class App {
public:
    App();
    ~App();

    /// For a host that adds screens of its own before the launch.
    Features& features();
    /// Shows the launch screen and sets out for the login.
    void launch();

private:
    struct Services;
    std::unique_ptr<Services> services;
};
