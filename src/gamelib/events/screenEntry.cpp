/*
 * Turns an entry into a builder that yields an icon while the event is open, and handles the tap
 * on it. A tap passes the office gate, then the loading of the tables, then a second check that
 * the event is open if the entry asks for one, and only then changes the scene.
 */
#include "gamelib/events/screenEntry.hpp"

#include "gamelib/dialogs/tableReload.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/events/redDates.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/layers.hpp"

namespace events {
namespace {

bool isRed(const ScreenEntry& entry)
{
    // Asking may raise a mark, so each source is asked whatever the others say.
    const bool byMark = entry.mark && isRaised(*entry.mark);
    const bool byOwnRule = entry.isRed && entry.isRed();
    // The flag is only read here, so skipping it loses nothing.
    return byMark || byOwnRule || (entry.flag && sceneData<HubMemo>().isRed(*entry.flag));
}

/// 0 without a gate, and when the login did not send its office.
int officeNeeded(const ScreenEntry& entry)
{
    // The gate counts from 1: with offices {3, 5}, gate 2 gives 5, and gate 3 lies outside the
    // list and gives 0.
    const std::vector<int>& offices = userModel().demonOpenOfficeLV;
    return entry.officeGate > 0 && entry.officeGate <= offices.size() ? offices[entry.officeGate - 1] : 0;
}

void open(const ScreenEntry& entry, Handle<EventColumn> column)
{
    if (entry.isRechecked && !eventRegistry().isOpen(entry.event, entry.openType))
        return column->reportClosed();
    // Lowered before the column refreshes, so that the rebuilt icon no longer takes its dot from
    // this mark.
    if (entry.mark)
        redDates::lower(entry.mark->key);
    gFunc::gotoScene(entry.scene, entry.openType != 0 ? std::any(EventParams{entry.openType}) : std::any());
    if (column)
        column->refresh();
}

void tap(const ScreenEntry& entry, Handle<EventColumn> column)
{
    // The empty callback is there to hold the shield, which lives as long as the callback is kept.
    if (entry.inputLock > 0)
        column->after(entry.inputLock, [shield = ui::touchShield("event icon")] {});
    if (const int office = officeNeeded(entry); userModel().officeLV < office)
        gUI::toast("Условие открытия: достичь должности «" + player::getOfficeName(office) + "»");
    else
        gUI::withTables(entry.tables, column->whileShown([=] { open(entry, column); }));
}

} // namespace

EntryBuilder builderOf(ScreenEntry entry, Handle<EventColumn> column)
{
    return [entry = std::move(entry), column]() -> std::optional<Icon> {
        if (!eventRegistry().isOpen(entry.event, entry.openType))
            return {};
        scenes().prepare(entry.scene);
        return Icon{.name = entry.name, .isRed = isRed(entry), .onTap = [=] { tap(entry, column); }};
    };
}

} // namespace events
