// What the celebrations are built from: the shell that waits for a tap, and its light, banner and clouds.
#pragma once

#include "gamelib/navigation/popup.hpp"

namespace celebration {

struct Theme {
    /// The folder of its pictures.
    std::string_view name;
    Color light;
    /// The particles that rise behind the figures, and those about the banner.
    std::string_view embers;
    std::string_view sparks;
};

namespace theme {
constexpr Theme gold{"gold", Color::rgb(0xffc85a), "24_1", "25_19"};
constexpr Theme pink{"pink", Color::rgb(0xff8ab8), "16_1", "21_19"};
constexpr Theme green{"green", Color::rgb(0x7ce89a), "17_1", "20_19"};
constexpr Theme red{"red", Color::rgb(0xff7a4a), "18_1", "19"};
constexpr Theme blue{"blue", Color::rgb(0x6ab8ff), "22_1", "23_19"};
constexpr Theme violet{"violet", Color::rgb(0xb09aff), "26_1", "27_19"};
constexpr Theme jade{"jade", Color::rgb(0x5ae8d8), "28_28", "29_29"};
} // namespace theme

struct Options {
    std::string name;
    float dim = 0.8f;
    Millis fadeTime = 300;
    /// A tap counts only after so long.
    Millis tapDelay = 0;
};

/// It holds Back until it has been tapped away. Its `panel` stands at the stage's origin.
class Celebration : public Popup {
public:
    Celebration(const Options& options, const Theme& theme);

    void dismiss() override;

private:
    bool takesTap = false;
};

void addSky(Handle<Group> parent, const Theme& theme);
/// The line at the foot of the stage that asks for a tap.
void addTapPrompt(Handle<Group> parent);
void addParticles(Handle<Group> parent, std::string_view name, Point at);
/// Turning rays.
void addRays(Handle<Group> parent, const Theme& theme, Point at, float diameter = 1240, Millis turnTime = 15000);
/// The rays, and before them a gilt disc for figures to stand against.
void addGlory(Handle<Group> parent, const Theme& theme, Point at);
/// A bank of clouds across the stage.
void addClouds(Handle<Group> parent, const Theme& theme, float y);
Handle<Group> addBanner(Handle<Group> parent, const Theme& theme, std::string text, Point at);
/// A plate for a name picture, which goes into the group that it gives.
Handle<Group> addNamePlate(Handle<Group> parent, Point at);

} // namespace celebration
