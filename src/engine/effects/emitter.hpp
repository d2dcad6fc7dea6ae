// Particle emitters, described by JSON files in the particle-designer format.
#pragma once

#include "engine/display/group.hpp"
#include "engine/render/picture.hpp"
#include "util/random.hpp"

/// Times are in seconds and angles in degrees, clockwise from the right. The file's keys stand in `from`.
struct EmitterParams {
    /// A value that each particle draws for itself, within `variance` of `mean`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };
    using ColorSpread = std::array<Spread, 4>;

    static EmitterParams from(const Value& file, std::shared_ptr<const Picture> texture);

    std::shared_ptr<const Picture> texture;
    bool isAdditive = false;
    int maxParticles = 0;
    /// For how long it emits; negative is without end.
    float duration = -1;
    Spread lifespan, angle, sourceX, sourceY;
    Spread startSize, finishSize, startRotation, finishRotation;
    ColorSpread startColor, finishColor;

    /// Particles either fly under gravity or circle the source while their radius changes.
    bool isRadial = false;
    Point gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;
    Spread startRadius, finishRadius, turnPerSecond;
};

/// It emits from the moment it is built. Particles live in its coordinates, so they move with it.
class Emitter : public DisplayObject {
public:
    /// Without parameters it shows nothing.
    explicit Emitter(std::shared_ptr<const EmitterParams> params);
    ~Emitter() override;

    void start();
    /// The particles that are under way live out their time.
    void stop() { isEmitting = false; }
    int particleCount() const;

    /// A point, so that particles never disturb a layout.
    Rect localBounds() const override { return {}; }
    void paint(Painter& painter) const override;
    std::shared_ptr<const Picture> paintedPicture() const override { return params ? params->texture : nullptr; }

private:
    struct Particle;

    bool advance(float seconds);
    Particle spawn();
    void move(Particle& particle, float seconds) const;
    float draw(EmitterParams::Spread spread);

    std::shared_ptr<const EmitterParams> params;
    std::vector<Particle> particles;
    Random random{0};
    Timer motion;
    bool isEmitting = false;
    float emittedFor = 0;
    /// Particles that are due; the fraction carries over to the next frame.
    float owed = 0;
};

namespace particleDesigner {

/// "particle/3.json" uses "particle/3.png", and "particle/12_1.json" uses "particle/1.png".
std::string texturePath(std::string_view file);
/// Decoded once a run. Null when the file is missing or is not a JSON record.
std::shared_ptr<const EmitterParams> loadParams(std::string_view file);
/// A file that gives no parameters gives an emitter that shows nothing.
Handle<Emitter> newEmitter(Handle<Group> parent, std::string_view file, float x = 0, float y = 0);

} // namespace particleDesigner
