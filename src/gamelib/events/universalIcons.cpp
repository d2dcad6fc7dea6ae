/*
 * Makes the icons of the open universal events and leads a tap to the event's screen. If the pack
 * is missing or differs, the tap fetches it; with the pack in place, the tap sends the entry
 * request and opens the scene with the answer. `pending` ties the two together: fetch() enters the
 * event, hear() removes it once the pack is complete or has failed, and a tap in between only
 * shows a toast while the event is open.
 */
#include "gamelib/events/universalIcons.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"

namespace events {

UniversalIcons::UniversalIcons(Handle<EventColumn> column)
    : column(std::move(column)), bar(gUI::createDownloadProgress(this, stageCenter.x, stageSize.height - 8))
{
    bar->setName("download");
}

std::vector<EntryBuilder> UniversalIcons::entries()
{
    std::vector<EntryBuilder> builders;
    if (const auto& queries = eventRegistry().universalEvents)
        for (const UniversalEvent& event : queries->getAllOpenActive())
            builders.emplace_back([=, this] { return iconOf(event); });
    return builders;
}

// Asks again whether the event is open, as it may have closed since entries() made the builder.
// `universalEvents` has to be filled here; entries() makes builders only when it is.
std::optional<Icon> UniversalIcons::iconOf(const UniversalEvent& event)
{
    const int id = event.pack.id;
    if (!eventRegistry().universalEvents->getIsOpen(id))
        return {};
    // A pack that is being unpacked is pending too, but its icon does not show as loading.
    const bool isLoading = pending.contains(id) && pending.at(id) == Pending::download;
    return Icon{.name = "universal" + std::to_string(id),
                .button = "universal",
                .title = "universal",
                .packFolder = isLoading ? "" : gFileCache().packFolder(PackKind::active, id).string(),
                .isRed = std::ranges::count(sceneData<HubMemo>().redMultiActivities, id) > 0,
                .isLoading = isLoading,
                .onTap = [=, this] { tap(event); }};
}

void UniversalIcons::tap(const UniversalEvent& event)
{
    const UniversalEventQueries& queries = *eventRegistry().universalEvents;
    const int id = event.pack.id;
    if (!queries.getIsOpen(id))
        column->reportClosed();
    else if (pending.contains(id))
        gUI::toast(event.name + ": загрузка…");
    else if (!gFileCache().isSame(PackKind::active, event.pack))
        fetch(event);
    else
        queries.reqPowerfulEnter(id, whileShown([id](const Value& answer) {
                                     gFunc::gotoScene("active.multiActiveView", UniversalEventParams{id, answer});
                                 }));
}

void UniversalIcons::fetch(const UniversalEvent& event)
{
    // Only a download is counted on the bar, and whether there is one is known only once the listener is handed over.
    const auto listener = std::make_shared<DownloadListener>(
        whileShown([=, this](const DownloadEvent& news) { hear(event, news.phase); }));
    // The cache gets a wrapper that looks into the shared listener at each piece of news, so
    // replacing the content further down also takes effect for the download that is already
    // queued.
    const bool isQueued = gFileCache().loadZip(PackKind::active, event.pack,
                                               [listener](const DownloadEvent& news) { (*listener)(news); });
    // Noted in both cases, so that a tap during the unpacking does not start a second fetch.
    pending[event.pack.id] = isQueued ? Pending::download : Pending::unpacking;
    if (!isQueued)
        return;
    *listener = bar->follow(*listener);
    gUI::toast(event.name + ": готовится загрузка");
    column->refresh();
}

void UniversalIcons::hear(const UniversalEvent& event, DownloadEvent::Phase phase)
{
    using enum DownloadEvent::Phase;
    switch (phase) {
    case began: gUI::toast(event.name + ": загрузка началась"); break;
    case progress: break;
    case ended: gUI::toast(event.name + ": скачивание завершено"); break;
    case complete:
    case failed:
        gUI::toast(event.name + (phase == complete ? ": загрузка завершена" : ": не удалось загрузить ресурсы"));
        // A failure clears the entry as well, which lets the next tap try again.
        pending.erase(event.pack.id);
        column->refresh();
    }
}

} // namespace events
