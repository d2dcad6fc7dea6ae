/*
 * Turns particle files into emitter parameters and keeps the results for the rest of the run. A
 * new emitter asks the shared store for its file; the store reads and decodes it on first use, and
 * works out from the file's name which picture goes with it. Emitters of the same file then share
 * one read-only set of parameters.
 */
#include "engine/effects/particleFiles.hpp"

#include "engine/effects/emitter.hpp"
#include "engine/platform/resources.hpp"
#include "util/utf8.hpp"

namespace {

// Caps what a file may ask for, and with it the room that an emitter reserves when it is built.
constexpr int mostParticles = 5000;
/// The destination blend factor GL_ONE.
constexpr int additiveBlend = 1;

} // namespace

EmitterParams EmitterParams::from(const Value& file, std::shared_ptr<const Picture> texture)
{
    const auto number = [&](const std::string& key, double fallback = 0) {
        return static_cast<float>(file[key].numberOr(fallback));
    };
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };
    // The word "Variance" stands before the channel: "startColorRed" goes with
    // "startColorVarianceRed". A channel that is left out counts as 1 with no variance.
    const auto color = [&](const std::string& key) {
        const auto channel = [&](const char* name) {
            return Spread{number(key + name, 1), number(key + "Variance" + name)};
        };
        return ColorSpread{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };
    // The source's mean position is fixed at 0, so particles scatter around the emitter's own
    // position. The two accelerations are spelled out because their variance keys shorten the
    // name, which `spread` could not build. Radial particles go from "maxRadius" to "minRadius",
    // and a file without a duration emits without end.
    return {
        .texture = std::move(texture),
        .isAdditive = file["blendFuncDestination"].int32Or(0) == additiveBlend,
        .maxParticles = std::clamp(file["maxParticles"].int32Or(0), 0, mostParticles),
        .duration = number("duration", -1),
        .lifespan = spread("particleLifespan"),
        .angle = spread("angle"),
        .sourceX = {0, number("sourcePositionVariancex")},
        .sourceY = {0, number("sourcePositionVariancey")},
        .startSize = spread("startParticleSize"),
        .finishSize = spread("finishParticleSize"),
        .startRotation = spread("rotationStart"),
        .finishRotation = spread("rotationEnd"),
        .startColor = color("startColor"),
        .finishColor = color("finishColor"),
        .isRadial = file["emitterType"].flagOr(),
        .gravity = {number("gravityx"), number("gravityy")},
        .speed = spread("speed"),
        .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
        .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
        .startRadius = spread("maxRadius"),
        .finishRadius = spread("minRadius"),
        .turnPerSecond = spread("rotatePerSecond"),
    };
}

std::shared_ptr<const EmitterParams> ParticleFiles::load(std::string_view file)
{
    // The key includes the package folder, so the same file name under another folder is a
    // separate entry.
    const Path path = resources().packageFolder() / file;
    if (const auto known = byFullPath.find(path); known != byFullPath.end())
        return known->second;
    const auto record = resources().readData(file);
    if (!record || !record->isRecord())
        return nullptr;
    // Only the call that decodes the file asks for the picture; later calls have returned above.
    auto texture = pictures().get(particleDesigner::texturePath(file));
    // The right side is evaluated before the map is touched, so a decoding that throws leaves no
    // null entry behind.
    return byFullPath[path] = std::make_shared<EmitterParams>(EmitterParams::from(*record, std::move(texture)));
}

namespace particleDesigner {

std::string texturePath(std::string_view file)
{
    const Path path = file;
    // Everything from the first dot on is dropped. With several underscores only the second piece
    // counts: "4_2_7.json" gives "2.png".
    const auto pieces = common::split(common::split(path.filename().string(), ".").front(), "_");
    return path.parent_path() / (pieces[pieces.size() > 1 ? 1 : 0] + ".png");
}

std::shared_ptr<const EmitterParams> loadParams(std::string_view file)
{
    return ParticleFiles::instance().load(file);
}

Handle<Emitter> newEmitter(Handle<Group> parent, std::string_view file, float x, float y)
{
    auto emitter = parent->add<Emitter>(loadParams(file));
    emitter->setPosition(x, y);
    return emitter;
}

} // namespace particleDesigner
