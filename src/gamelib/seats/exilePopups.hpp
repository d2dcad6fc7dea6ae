// The popups of sending somebody away: the list of candidates, the question, the announcement; and of the return.
#pragma once

#include "gamelib/seats/exileLook.hpp"
#include "gamelib/seats/exileSeatViewModel.hpp"
#include "gamelib/servantList/servantListWindow.hpp"
#include "ui/text.hpp"

namespace seats {

/// Each line has the button "send".
class CandidateList : public gUI::ServantListWindow {
public:
    CandidateList(const ExileSeatViewModel& model, const ExileLook& look, Callback<int /*occupantID*/> onSend);
};

/// Named "confirmation". It stays open after "ok", until the request has succeeded.
class ExileConfirmation : public Popup {
public:
    ExileConfirmation(const ExileLook& look, int occupantID, const std::vector<ui::TextOptions>& conditions,
                      Callback<> onConfirm);
};

/// Named "announcement". It fades in, and only then can be dismissed.
class ExileAnnouncement : public Popup {
public:
    ExileAnnouncement(const ExileLook& look, int occupantID, int days);

    void dismiss() override;

private:
    bool isAtRest = false;
};

/// Named "recalled": a dark stage with a turning light, for a screen to put its figure on. A tap closes it.
class RecallPopup : public Popup {
public:
    /// `theme` is one of the celebrations': "gold", "pink".
    explicit RecallPopup(std::string_view theme);
};

} // namespace seats
