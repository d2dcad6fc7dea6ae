/*
 * Simulates short-lived particles and paints them as textured squares. Starting an emitter sets a
 * timer that advances it every frame: living particles age and move, expired ones are dropped, and
 * new ones are spawned as they fall due. The timer cancels itself once emission has ended and the
 * last particle is gone, and a later start sets it again. Painting changes nothing; it works out
 * size, turn and color from the share of its life that each particle has spent.
 */
#include "engine/effects/emitter.hpp"

#include "engine/render/painter.hpp"

#include <cmath>
#include <numbers>

namespace {

/// After a stall the particles go on from where they were.
constexpr float longestStep = 0.1f;

Point heading(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

/// A value that goes evenly from a particle's birth to its death.
struct Ramp {
    float start = 0;
    float finish = 0;

    float at(float share) const { return start + (finish - start) * share; }
};

} // namespace

// The parameters' `isRadial` decides which fields count: radius and turning for circling
// particles, velocity and the two accelerations for the others. The angle gives the others only
// their first direction.
struct Emitter::Particle {
    float age = 0;
    float lifespan = 0;
    Point position;
    Ramp size, rotation;
    std::array<Ramp, 4> color;

    Point velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;

    Ramp radius;
    float angle = 0;
    float turnPerSecond = 0;
};

Emitter::Emitter(std::shared_ptr<const EmitterParams> given) : params(std::move(given))
{
    if (!params)
        return;
    // A generator of its own: what the game draws from the shared one must not depend on the frame rate.
    random = Random(gRandom().next());
    particles.reserve(params->maxParticles);
    setAdditive(params->isAdditive);
    start();
}

Emitter::~Emitter() = default;

void Emitter::start()
{
    if (!params)
        return;
    isEmitting = true;
    // Only the clock of the emission starts again; particles under way and the fraction in `owed`
    // are kept.
    emittedFor = 0;
    // For the next frame to find its picture, which an emitter made from parameters already read did not ask for.
    pictures().lookAgain();
    // The timer may still be running for earlier particles. A second one would advance them twice
    // a frame.
    if (motion.isActive())
        return;
    motion = eachFrame([this, before = scheduler().now()]() mutable {
        const double now = scheduler().now();
        // The clock is in milliseconds: a frame of 16 gives a step of 0.016, while a stall of 2000
        // is cut to 0.1.
        if (!advance(std::min(static_cast<float>((now - std::exchange(before, now)) / 1000), longestStep)))
            motion.cancel();
    });
}

int Emitter::particleCount() const
{
    return static_cast<int>(particles.size());
}

bool Emitter::advance(float seconds)
{
    const bool hadParticles = !particles.empty();
    for (Particle& particle : particles)
        move(particle, seconds);
    // Dropping the expired ones here keeps age below lifespan for all that are painted, so their
    // share of life stays under 1.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (isEmitting) {
        // One that lasts for less than a particle's life is a burst: all its particles come within that time.
        const float lifespan = params->lifespan.mean > 0 ? params->lifespan.mean : params->lifespan.variance;
        const bool isEndless = params->duration < 0;
        // With 200 particles at most and a lifespan of 2, an endless emitter owes 100 a second;
        // with a duration of 0.5 it owes 400 a second. The floor of 0.001 keeps a zero lifespan or
        // duration from dividing by zero.
        const float period = std::max(isEndless ? lifespan : std::min(lifespan, params->duration), 0.001f);
        const auto most = static_cast<float>(params->maxParticles);
        owed = std::min(owed + most * seconds / period, most);
        // A due particle is paid off even when there is no room or its drawn lifespan is not
        // positive, so no backlog builds up. Refusing such lifespans also keeps the later
        // divisions by lifespan sound.
        for (; owed >= 1; owed -= 1)
            if (particleCount() < params->maxParticles)
                if (const Particle born = spawn(); born.lifespan > 0)
                    particles.push_back(born);
        emittedFor += seconds;
        // Checked after the spawning, so even a duration of 0 emits for one frame.
        isEmitting = isEndless || emittedFor < params->duration;
    }

    // The frame in which the last particle goes needs a repaint too, or its picture would stay on
    // the screen.
    if ((hadParticles || !particles.empty()) && isShown())
        invalidate();
    return isEmitting || !particles.empty();
}

float Emitter::draw(EmitterParams::Spread spread)
{
    // A mean of 10 with a variance of 3 gives values from 7 to 13.
    return spread.mean + spread.variance * static_cast<float>(random.uniform(-1, 1));
}

Emitter::Particle Emitter::spawn()
{
    const EmitterParams& p = *params;
    Particle particle{.lifespan = draw(p.lifespan), .angle = draw(p.angle)};
    particle.size.start = std::max(draw(p.startSize), 0.f);
    // A negative size at the finish means that the size stays.
    particle.size.finish = p.finishSize.mean < 0 ? particle.size.start : std::max(draw(p.finishSize), 0.f);
    particle.rotation = {draw(p.startRotation), draw(p.finishRotation)};
    for (std::size_t channel = 0; channel < particle.color.size(); ++channel)
        particle.color[channel] = {std::clamp(draw(p.startColor[channel]), 0.f, 1.f),
                                   std::clamp(draw(p.finishColor[channel]), 0.f, 1.f)};

    if (p.isRadial) {
        particle.radius = {draw(p.startRadius), draw(p.finishRadius)};
        particle.turnPerSecond = draw(p.turnPerSecond);
        particle.position = heading(particle.angle) * particle.radius.start;
    } else {
        particle.position = {draw(p.sourceX), draw(p.sourceY)};
        particle.velocity = heading(particle.angle) * draw(p.speed);
        particle.radialAcceleration = draw(p.radialAcceleration);
        particle.tangentialAcceleration = draw(p.tangentialAcceleration);
    }
    return particle;
}

void Emitter::move(Particle& particle, float seconds) const
{
    particle.age += seconds;
    if (params->isRadial) {
        particle.angle += particle.turnPerSecond * seconds;
        // Worked out anew from angle and radius rather than added up, so the path does not depend
        // on earlier positions.
        particle.position = heading(particle.angle) * particle.radius.at(particle.age / particle.lifespan);
        return;
    }
    const float distance = std::hypot(particle.position.x, particle.position.y);
    // A particle exactly at the source has no outward direction; zero leaves it to gravity alone
    // and avoids dividing by zero.
    const Point outward = distance > 0 ? particle.position * (1 / distance) : Point{};
    // Swapping the coordinates and negating one turns the outward direction by 90 degrees: {1, 0}
    // becomes {0, 1}.
    const Point acceleration = params->gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // The velocity changes first, so this step's acceleration already shows in this step's
    // movement.
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.position = particle.position + particle.velocity * seconds;
}

void Emitter::paint(Painter& painter) const
{
    // An emitter without parameters has no particles, so the first test also guards the use of
    // `params`.
    if (particles.empty() || !params->texture)
        return;
    const Picture& texture = *params->texture;
    const Rect source = Rect::at({}, texture.size());
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.lifespan;
        const float size = particle.size.at(share);
        const auto& [red, green, blue, alpha] = particle.color;
        // The square is centred on the origin so that it turns about its own middle. Its sides are
        // equal whatever the proportions of the texture.
        painter.drawPicture(texture, source, Rect::around({}, {size, size}),
                            Matrix::placing(particle.position, {1, 1}, particle.rotation.at(share)),
                            {red.at(share), green.at(share), blue.at(share), alpha.at(share)});
    }
}
