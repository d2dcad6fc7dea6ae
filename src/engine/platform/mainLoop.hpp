// The desktop's event loop: at most sixty frames a second, drawn only when something changed, and asleep in between.
#pragma once

class DesktopDevice;
class Engine;
class GlWindow;

/// Returns when the window is closed or the game asks to end, after `exiting` has been emitted.
void runMainLoop(GlWindow& window, Engine& engine, DesktopDevice& device);
