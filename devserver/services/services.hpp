// The services that every feature stands on: routes, accounts, role entry, tables, payment and files.
#pragma once

#include "devserver/core/core.hpp"

namespace server {

enum class AreaState { maintenance = 1, fresh, busy, recommended };

struct Area {
    int areaType = 0;
    std::string_view name;
    AreaState state = AreaState::busy;
    bool isFull = false;
    /// The server that this one was merged into; 0 for none.
    int mergedInto = 0;
};

inline constexpr int defaultArea = 1;
inline constexpr int clientVersion = 2330;

/// The game server of a route entry's id, which for a merged entry is another's. Refuses an unknown id.
const Area& gameServerOf(int fromArea);
bool isUnderMaintenance(const Core& core, const Area& area);
Value routeList(const Core& core);

/// "Register", "Login" and "LoginVerify".
Value answerUserCentre(Core& core, Request request);
/// Whether `guid` got `ticket` from the user centre at its last login.
bool isTicketValid(const Core& core, const std::string& guid, const std::string& ticket);

/// The `ver_a` of the tables.
const std::string& totalVersion(Core& core);
/// Moves the sale of the shop's packages on to the present day. A changed table ends the running sessions, so this
/// waits for a login.
void renewSale(Core& core);
void replaceRows(Core& core, const std::string& table, Value rows);

/// A role with the seeds of `Seed::everyRole`, and then those of `seed`.
Role& createRole(Core& core, int areaType, std::string guid, std::string nickName, int figureID, Seed seed);
Role& createReadyRole(Core& core, std::string guid, Seed seed, bool isLady = false);
void createSimulatedPlayers(Core& core);

Value loginAnswer(const Core& core, Request& request);

/// Fills in what the table `propUse` says the item gives; false when it has no row.
bool applyItemEffect(Request& request, ItemUse& use);

/// The stand-in store's word that an order has been paid.
Value answerPaymentNotice(Request request);

Value answerUpdateCheck(const Core& core, const Value& request);
Response serveAsset(const Core& core, std::string_view relativePath);
/// The pages that the notices, letters and community links open, by the query of "/notice".
Response servePage(std::string_view query);
Response receiveUpload(Core& core, std::string_view body, const Headers& headers);
Response receiveAnalytics(Core& core, std::string_view event, std::string_view body);

void registerRoleEntry(Core& core);
void registerConfiguration(Core& core);
void registerSharedRequests(Core& core);
void registerPayment(Core& core);
void registerSeeds(Registry& registry);
void registerControls(Core& core);

} // namespace server
