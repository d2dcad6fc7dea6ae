// The nine people who stand in the mansion's courts, and where each of them leads.
#pragma once

#include "gamelib/gates/gates.hpp"
#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/widgets/labels.hpp"

namespace mansion {

/// Numbered as their pictures are.
enum class Resident { steward = 1, butler, teacher, beauty, laundress, heir, matchmaker, eunuchs, messenger };

struct ResidentSpot {
    Resident who;
    std::string_view name;
    std::string_view text;
    /// Of the figure's centre, in the panorama: on the ground in front of the halls, his head below the event column's
    /// four rows, and clear of the ponds. Under a fifth row he steps forward.
    Point at;
    float scale;
    std::string_view scene;
    /// Without one, the resident is always there; the eunuchs come with an edict.
    std::optional<Gate> gate;
    /// From the centre to the tip of the bubble's tail, so that no bubble hides a neighbour.
    Point bubbleAt{0, -110};
    gUI::Tail tail = gUI::Tail::bottom;
    /// From the centre to the plate's, before scaling. One that would meet the event column, a face or another's
    /// body goes lower or under a side of the figure.
    float plateBelow = 120;
};

/// The heirs are small: their plate stands at their feet, below the light of a prompt about them, and clear of the main
/// quest's bar below them.
constexpr float heirsPlateBelow = 124;

// clang-format off
inline constexpr ResidentSpot residents[] = {
    {Resident::steward, "collection", "Хуа Ан", {1295, 791}, 1.03f, "home.producingView", {}},
    {Resident::butler, "inLaws", "Дворецкий", {800, 791}, 1, "home.qinJiaView", Gate::inLaws},
    {Resident::teacher, "affairs", "Учитель", {1045, 791}, 1.01f, "home.affairsView", {}, {0, -100}},
    {Resident::beauty, "wives", "Красавица", {1400, 791}, 1.04f, "home.wifeView", Gate::wives},
    {Resident::laundress, "laundry", "Прачечная", {2170, 791}, 1, "home.huanYiFangView", Gate::laundry},
    {Resident::heir, "heirs", "Наследники", {1650, 900}, 1.05f, "home.childView", Gate::heirs, {0, -40}, gUI::Tail::bottom, heirsPlateBelow},
    {Resident::matchmaker, "matchmaker", "Сваха", {1880, 791}, 1, "home.marriageView", Gate::matchmaker, {44, -14}, gUI::Tail::left},
    {Resident::eunuchs, "edicts", "Императорские евнухи", {300, 875}, 1.15f, countrySceneName, {}, {0, -124}},
    {Resident::messenger, "capital", "Гонец", {590, 791}, 1, "home.battlefieldView", Gate::capital, {-32, -104}, gUI::Tail::bottomRight},
};
// clang-format on

} // namespace mansion
