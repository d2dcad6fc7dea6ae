/*
 * Runs the server's shared state: it loads the world, carries out work in transactions, begins the
 * day of a role and reads the tables again when the day changes. `transact` sets the game time by
 * which `Context::day` and `readTables` go, so work that depends on the day belongs inside it.
 * What an action changes in the world lasts only if the action returns and the commit succeeds.
 */
#include "devserver/core/core.hpp"

#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <chrono>

namespace server {
namespace {

Options withDefaults(Options options)
{
    if (options.baseUrl.empty()) {
        const std::string& lineUrl = options.settings.lineUrl;
        // Cuts the address at the first slash after the scheme: with "//" at 5, the search starts
        // at 7. If there is none, `substr` keeps the whole text.
        options.baseUrl = lineUrl.substr(0, lineUrl.find('/', lineUrl.find("//") + 2));
    }
    if (!options.clock)
        options.clock = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    return options;
}

/// The tables write a link to this server's own files as "{site}/assets/…", so that it leads here whatever port the
/// server listens on.
constexpr std::string_view site = "{site}";

bool linksToSite(const Value& value)
{
    if (value.isText())
        return value.textOr().starts_with(site);
    return std::ranges::any_of(value.items(), linksToSite) ||
           (value.isRecord() &&
            std::ranges::any_of(value.fields(), [](const auto& field) { return linksToSite(field.second); }));
}

void placeOnSite(Value& value, std::string_view address)
{
    // Only a marker at the very start counts, as in `linksToSite`; `Context::onSite` replaces it
    // anywhere in a text.
    if (value.isText() && value.textOr().starts_with(site))
        value = std::string(address) + value.textOr().substr(site.size());
    else if (value.isList())
        for (Value& item : value.editItems())
            placeOnSite(item, address);
    else if (value.isRecord())
        for (auto& [key, field] : value.editFields())
            placeOnSite(field, address);
}

Tables onSite(Tables tables, std::string_view address)
{
    TableSet::RowsByName all;
    bool isLinked = false;
    for (const auto& [id, name] : tables->catalog().namesById()) {
        Value rows = tables->rows(name);
        if (linksToSite(rows)) {
            placeOnSite(rows, address);
            isLinked = true;
        }
        all[name] = std::move(rows);
    }
    if (!isLinked)
        return tables;
    // The catalog lives on with the set that it came from.
    const std::shared_ptr<const TableCatalog> catalog(tables, &tables->catalog());
    return std::make_shared<const TableSet>(catalog, std::move(all));
}

} // namespace

// Members are built in the order in which Core declares them, so `options` must stay ahead of
// `world`, and both ahead of `random`, whose seed depends on them.
Core::Core(Options given)
    : options(withDefaults(std::move(given))),
      world(options.dataFolder ? std::optional(*options.dataFolder / "world.json") : std::nullopt),
      // A world that goes on must not draw the numbers of its first run again.
      random(options.seed + (world.roles().empty() ? 0 : options.clock()))
{
}

void Core::transact(const std::function<void()>& action)
{
    now = readClock();
    const Random randomBefore = random;
    try {
        action();
        // Inside the try, so that a failed commit is rolled back too. Only the world and the
        // random numbers are restored; changes to other members of Core, such as `sessions`,
        // remain.
        world.commit();
    } catch (...) {
        world.rollback();
        random = randomBefore;
        throw;
    }
}

void Core::beginDay(Role& role)
{
    Context context(*this, &role);
    // Touch hooks run on every call and before the reset, so on a new day they still see the
    // previous counts.
    for (const auto& hook : registry.touchHooks)
        hook(context);
    if (role.lastDay >= context.day())
        return;
    // Set before the new day's hooks, so that a hook which reaches this role again through
    // `Context::as` does not begin the day twice.
    role.lastDay = context.day();
    role.dailyDeeds.clear();
    role.dailyStates = {};
    for (const auto& hook : registry.newDayHooks)
        hook(context);
}

void Core::attend(Role& role)
{
    beginDay(role);
    // Relies on `beginDay` having cleared the earlier day's count, which would otherwise hide
    // today's login.
    if (const Context context(*this, &role); context.doneToday(Deed::loginDay) == 0)
        context.count(Deed::loginDay);
}

bool Core::isAttended(const Role& role, Seconds at) const
{
    const auto logins = role.dailyDeeds.find(Deed::loginDay.name);
    return role.lastDay >= at / secondsPerDay && logins != role.dailyDeeds.end() && logins->second != 0;
}

void Core::readTables()
{
    // Rounds down to midnight: 200000 gives 172800, which is two whole days.
    const Seconds today = now - now % secondsPerDay;
    // `tables` is tested as well because `tablesDay` starts at 0, which is itself a valid
    // midnight.
    if (tables && today == tablesDay)
        return;
    tables =
        onSite(loadServedTables({.opened = world.states().get<Calendar>().opened, .today = today}), options.baseUrl);
    tablesDay = today;
    tableVersions.clear();
}

Seconds Core::readClock() const
{
    // One day after `gameEpoch`, a shift of 3600 gives 90000, which lies in day 1.
    return options.clock() - gameEpoch + world.states().get<Calendar>().shift;
}

void Core::report(const std::string& line) const
{
    if (options.log)
        options.log(line);
}

} // namespace server
