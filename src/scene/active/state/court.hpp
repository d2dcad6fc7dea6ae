// The ruler's court: a hall with the four ministers, who issue the edicts, and the steward, who opens the state's
// administration; the latest answers at the top and the record of subjects at the foot.
#pragma once

#include "engine/text/text.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "scene/active/state/countryView.hpp"

namespace state {

class Court : public Group {
public:
    explicit Court(CountryView& view);

    void refreshBaseInfo();
    void refreshMinisters();
    /// The gain rises over the court, and the wealth line counts up to the state's wealth.
    void showWealthGain(Amount gained);

    CountryView& view;

private:
    void stepCounter();
    void tapMinister(stateRules::EdictKind kind);
    void addMinister(stateRules::EdictKind kind, Point at);
    void addSteward(Point at);

    Handle<gUI::ScreenFrame> frame;
    Handle<Text> subjects;
    Handle<Text> wealth;
    Handle<Text> issues;
    std::map<stateRules::EdictKind, Handle<Group>> bubbles;
};

// What the court opens, each over it.
void createEdictIssue(Court& court, stateRules::EdictKind kind);
/// Shows the page of answers that the model holds.
void createEdictProgress(Court& court, stateRules::EdictKind kind);
/// The end of an edict, with the decision on those who refused.
void createEdictReport(Court& court, stateRules::EdictKind kind);
/// When the ruler comes back: the answers given meanwhile. Only when there are any.
void createOfflineReport(Court& court);
void createNewsStrip(Court& court, float y);
void createRecordStrip(Court& court);
void createStateMenu(Court& court);

/// "Подданный Ли (Сервер 1) вносит плату продовольствием +20 000", or the refusal, with its colour. `lead` stands
/// first.
std::vector<TextRun> replyText(const EdictReply& reply, Amount amount, bool isShort,
                               const std::string& lead = "Подданный ");

} // namespace state
