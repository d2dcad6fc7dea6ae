#include "scene/home/matchmaker/adults.hpp"

#include "data/serverData.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/childIdentityRow.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace matchmaker {
namespace {

/// The ids of the adults that are wanted, the greatest key first, and of equals the eldest.
std::vector<int> adults(auto isWanted, auto keyOf)
{
    std::vector<int> ids;
    for (const auto& [childID, heir] : userModel().childs)
        if (heir.isAdult && isWanted(heir))
            ids.push_back(childID);
    std::ranges::sort(ids, std::greater{}, [&](int childID) { return std::pair(keyOf(heirOf(childID)), -childID); });
    return ids;
}

} // namespace

const Heir& heirOf(int childID)
{
    return userModel().childs.at(childID);
}

std::vector<int> unmarriedHeirs()
{
    return adults([](const Heir& heir) { return !heir.getIsMarriage(); },
                  [](const Heir& heir) { return std::pair(heir.isPending(), heir.getTotalAttr()); });
}

std::vector<int> marriedHeirs()
{
    return adults([](const Heir& heir) { return heir.getIsMarriage(); },
                  [](const Heir& heir) { return heir.family.marriageTime; });
}

std::vector<int> getNoMarry(const Child& suitor, bool isAscending)
{
    return adults(
        [&](const Heir& heir) {
            return heir.status == MarriageState::free && heir.sex != suitor.sex && heir.identityID == suitor.identityID;
        },
        [=](const Heir& heir) { return isAscending ? -heir.getTotalAttr() : heir.getTotalAttr(); });
}

std::vector<Dowry> getChildMarryCost(int identityID)
{
    const auto degrees = serverData().table<ChildIdentityRow>();
    const ChildIdentityRow* degree = degrees.find(identityID);
    if (!degree)
        return {};
    std::vector<Dowry> dowries{{DowryKind::gold, AwardEntry::resource(Resource::gold, degree->marryGold)}};
    for (const AwardEntry& items : degree->marryFormat)
        dowries.push_back({DowryKind::items, items});
    return dowries;
}

std::string getCostStr(int identityID)
{
    const auto dowries = getChildMarryCost(identityID);
    if (dowries.empty())
        return "";
    // Gold, or the items in its place where the degree allows them.
    const std::string gold = numlib::grouped(dowries[0].cost.amount);
    return dowries.size() > 1 ? fmt::format("{} или {}", gold, getFormatName(dowries[1].cost)) : gold;
}

Awards weddingReward(int identityID)
{
    const auto degrees = serverData().table<ChildIdentityRow>();
    const ChildIdentityRow* degree = degrees.find(identityID);
    return degree ? degree->marryRewardFormat : Awards{};
}

} // namespace matchmaker
