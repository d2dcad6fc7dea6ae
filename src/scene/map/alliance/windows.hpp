// The windows that the alliance's main screen opens, each built in the screen's content.
#pragma once

#include "scene/map/alliance/allianceView.hpp"

namespace alliance {

void openBuildWindow(AllianceView& view);
void openMembersWindow(AllianceView& view);
void openExchangeWindow(AllianceView& view);
/// Asks for the instances first.
void openBossWindow(AllianceView& view);
void allianceManageMenu(AllianceView& view);
/// `onClosed` runs after its close button.
void allianceRechargeScreen(AllianceView& view, Callback<> onClosed);

} // namespace alliance
