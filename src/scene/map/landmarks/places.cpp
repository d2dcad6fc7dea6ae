/*
 * Reads the landmarks' and workers' positions from a JSON file beside the pictures, turning number
 * pairs into points.
 */
#include "scene/map/landmarks/places.hpp"

#include "engine/platform/resources.hpp"

namespace landmarks {
namespace {

constexpr std::string_view placesPath = "assets/image/famousBulid/places.json";

Point pointFrom(const Value& pair)
{
    return {static_cast<float>(pair.at(1).number()), static_cast<float>(pair.at(2).number())};
}

} // namespace

WorkerPlaces readPlaces()
{
    WorkerPlaces places;
    const std::optional<Value> data = resources().readData(placesPath);
    // Without the file both lists stay empty, so callers must check their sizes before indexing.
    if (!data)
        return places;
    places.icons = (*data)["icons"].map(pointFrom);
    places.workers = (*data)["workers"].map([](const Value& set) { return set.map(pointFrom); });
    return places;
}

} // namespace landmarks
