// The screen of a player without an alliance: found one, join one at random, look one up by its number, or read the
// rankings; and the wait after leaving one.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "engine/time/scheduler.hpp"

namespace alliance {

class AllianceView;

class NoAllianceScreen : public Group {
public:
    explicit NoAllianceScreen(AllianceView& view);

private:
    void addBubble();
    void addNoticeBanner();
    void addMenu();
    void joinAtRandom();
    void followExitWait();

    AllianceView& view;
    Handle<Text> bubbleText;
    Handle<Text> exitWait;
    Timer exitTimer;
};

/// The form that founds an alliance.
void openCreateForm(AllianceView& view);
/// The window that finds an alliance by its number.
void openSearch(AllianceView& view);

} // namespace alliance
