/*
 * Registers the development switches that `Server::control` finds by name and runs in a
 * transaction. One group sets server-wide state such as maintenance, offered files, route values
 * and table rows, and mostly ignores the context. The other works through the context on the clock
 * and on the role of the last request. Arguments arrive as plain words, and the helpers at the top
 * turn them into numbers, JSON or on and off, throwing on bad ones.
 */
#include "devserver/core/loginSwitches.hpp"
#include "devserver/services/services.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <set>

namespace server {
namespace {

const std::string& wordAt(const Arguments& args, std::size_t index)
{
    // Positions count from 0 in the code but from 1 in the message: a missing `args[0]` is
    // "argument 1".
    require(index < args.size(), fmt::format("argument {} is missing", index + 1));
    return args[index];
}

/// JSON, or else a plain text.
Value valueAt(const Arguments& args, std::size_t index)
{
    // So `1` arrives as a number and `[1,2]` as a list, while a word that is not JSON stays text.
    return Value::parse(wordAt(args, index)).value_or(args[index]);
}

/// On without an argument.
bool isOnAt(const Arguments& args, std::size_t index)
{
    if (index >= args.size() || args[index] == "on" || args[index] == "1")
        return true;
    require(args[index] == "off" || args[index] == "0", "a switch is \"on\" or \"off\"");
    return false;
}

/// A path into the role as it is saved: "gold", "map.mapID", "servants.1.lv", "states.collection.Stocks.left".
void setField(Role& role, std::string_view path, Value value)
{
    // The change is made in the role's saved form, and the role is then built again from it. That
    // way one control reaches each saved field without code for each.
    Value json = role.toValue();
    Value* place = &json;
    while (!path.empty()) {
        // The key of a feature's state has a point of its own.
        auto end = path.find('.');
        // In "states.collection.Stocks.left" the record `states` has no "collection", so the key
        // is stretched to the next point and becomes "collection.Stocks". The test on `npos` keeps
        // a last key from being stretched.
        if (place->isRecord() && (*place)[path.substr(0, end)].isAbsent() && end != std::string_view::npos)
            end = path.find('.', end + 1);
        const std::string_view key = path.substr(0, end);
        const int position = Value(key).int32Or(0);
        // Only a field that is already there can be set, so a misspelt path throws and does not
        // add a new field.
        require(place->isList() ? place->at(position).isPresent() : (*place)[key].isPresent(),
                fmt::format("the role has no field {}", key));
        place = place->isList() ? &element(*place, position) : &place->slot(key);
        // Drops the key and its point: "map.mapID" leaves "mapID". The last key has no point after
        // it, so 5 + 1 is held to the 5 characters left and the loop ends.
        path.remove_prefix(std::min(path.size(), key.size() + 1));
    }
    *place = std::move(value);
    // Built aside, so that a value which `Role::from` rejects leaves the real role as it was.
    Role changed = Role::from(json);
    // The world finds its roles by this id, and sessions point to it, so a role with another id
    // would no longer match its own key.
    require(changed.userID == role.userID, "a role keeps its id");
    role = std::move(changed);
}

void offerUpdate(Core& core, const Arguments& args)
{
    static const std::map<std::string, int> verStats{{"full", -1}, {"none", 1}, {"forced", 2}, {"optional", 3}};
    const auto verStat = verStats.find(wordAt(args, 0));
    require(verStat != verStats.end(), "an update is none, full, forced or optional");
    std::string address = "/notice";
    // Only "forced" (2) and "optional" (3) pass this test and need a pack as their second word.
    // "full" and "none" keep the notice page as their address.
    if (verStat->second > 1) {
        const Path pack = std::filesystem::absolute(wordAt(args, 1));
        require(std::filesystem::is_regular_file(pack), "there is no pack " + pack.string());
        const std::string name = "packs/" + pack.filename().string();
        core.switches.offeredFiles[name] = pack;
        core.switches.offeredFiles[name + ".sig"] = pack.string() + ".sig";
        // `Server::handle` strips "/assets/" before it looks for the asset, so the rest must equal
        // the key used in `offeredFiles`.
        address = "/assets/" + name;
    }
    // The third word is the version whatever the kind of update, so for "full" and "none" a second
    // word must stand before it, though it is not read.
    core.switches.newestVersion = args.size() > 2 ? valueAt(args, 2).int32() : clientVersion + 1;
    core.switches.verStat = verStat->second;
    core.switches.updateUrl = core.options.baseUrl + address;
}

// Makes every served table look new without touching a row, since the edition is part of each
// version.
void renewTables(Core& core)
{
    ++core.tableEdition;
    core.tableVersions.clear();
}

/// Adds so many kinds of item to the table, and gives the role one of each.
void addManyItems(Core& core, Context& context, Amount count)
{
    constexpr int firstID = 100'001;
    Value rows = core.tables->rows("props");
    // A count of 3 makes the ids 100,001 to 100,003, named with the numbers 1 to 3. The rows are
    // gathered first and handed over once, because each `replaceRows` copies all tables.
    for (int propID = firstID; propID < firstID + count; ++propID) {
        rows.push(Value::list(propID, fmt::format("Диковина {}", propID - firstID + 1), propID, "", 0));
        context.role().props[propID].number = 1;
    }
    replaceRows(core, "props", std::move(rows));
}

void registerServerControls(Core& core)
{
    // Wraps a function that needs no role, so that it can be registered where handlers also
    // receive a context.
    const auto control = [&core](std::string_view name, auto apply) {
        core.registry.control(name, [&core, apply](Context&, const Arguments& args) { apply(core, args); });
    };
    const auto toggle = [&core](std::string_view name, bool Switches::* member) {
        core.registry.control(
            name, [&core, member](Context&, const Arguments& args) { core.switches.*member = isOnAt(args, 0); });
    };
    toggle("maintenance", &Switches::isUnderMaintenance);
    toggle("full", &Switches::isFull);
    toggle("testAccount", &Switches::isTestAccount);
    toggle("operator", &Switches::isOperator);
    control("update", offerUpdate);
    // Ends the sessions of all players. The next command that needs one is refused by
    // `roleOfSession` until the player enters again.
    control("endSession", [](Core& core, const Arguments&) { core.sessions.clear(); });
    // Stored as the number 1 or 0 and not as a boolean, as "route tiaoguo 1" would store it.
    control("skipMode",
            [](Core& core, const Arguments& args) { core.switches.route["tiaoguo"] = int{isOnAt(args, 0)}; });
    control("route",
            [](Core& core, const Arguments& args) { core.switches.route[wordAt(args, 0)] = valueAt(args, 1); });
    control("entry",
            [](Core& core, const Arguments& args) { core.switches.entry[wordAt(args, 0)] = valueAt(args, 1); });
    control("switch", [](Core& core, const Arguments& args) {
        require(isLoginSwitch(wordAt(args, 0)), "there is no login switch " + args[0]);
        core.switches.loginSwitches[args[0]] = isOnAt(args, 1);
    });
    control("asset", [](Core& core, const Arguments& args) {
        core.switches.offeredFiles[wordAt(args, 0)] = std::filesystem::absolute(wordAt(args, 1));
    });
    control("pack", [](Core& core, const Arguments& args) {
        core.switches.offeredFiles[wordAt(args, 0)] = filelib::installFolder() / "resources" / wordAt(args, 1);
    });
    control("prepare", [](Core& core, const Arguments& args) {
        require(wordAt(args, 0) == "newcomer" || args[0] == "veteran", "a ready role is a newcomer or a veteran");
        const auto isGiven = [&](std::string_view word) { return std::ranges::count(args, word) > 0; };
        // Starts after the role's name, which the check above has shown to exist. The words may
        // come in either order: "prepare veteran every lady" is as good as "prepare veteran lady
        // every".
        const auto others = std::ranges::count_if(
            args.begin() + 1, args.end(), [](const std::string& word) { return word != "lady" && word != "every"; });
        require(others == 0, "a ready role may be a lady's, and for the next account or for every new one");
        core.switches.preparedRole = args[0] == "veteran" ? Seed::veteran : Seed::newcomer;
        // Both flags are set anew each time, so a later "prepare newcomer" also ends an earlier
        // "every".
        core.switches.isPreparedLady = isGiven("lady");
        core.switches.isPreparedForEvery = isGiven("every");
    });
    control("newTables", [](Core& core, const Arguments&) { renewTables(core); });
    // The rows of one table, as a JSON list: `rows fixedHaloConfig [[1,[15,30,45,60]]]`.
    control("rows", [](Core& core, const Arguments& args) {
        const std::string& table = wordAt(args, 0);
        require(!core.tables->catalog().idOf(table).empty(), "there is no table " + table);
        Value rows = valueAt(args, 1);
        require(rows.isList(), "the rows are a JSON list");
        replaceRows(core, table, std::move(rows));
    });
    // Only the events of these groups of `activeTime` are scheduled, until the tables are read on the next day:
    // `events 2 13`, or `events none`.
    control("events", [](Core& core, const Arguments& args) {
        std::set<int> groups;
        for (const std::string& group : args) {
            // A word that is no number becomes -1 and is refused along with negative ones. "none"
            // counts as group 0, and a call without words keeps no row at all.
            const int number = group == "none" ? 0 : Value(group).int32Or(-1);
            require(number >= 0, "the events are groups of activeTime by number, or none");
            groups.insert(number);
        }
        Value kept = Value::list();
        for (const Value& row : core.tables->rows("activeTime").items())
            if (groups.contains(row.at(1).int32()))
                kept.push(row);
        replaceRows(core, "activeTime", std::move(kept));
    });
    core.registry.control("manyItems", [&core](Context& context, const Arguments& args) {
        addManyItems(core, context, numberAt(args, 0));
    });
}

} // namespace

void registerControls(Core& core)
{
    registerServerControls(core);
    Registry& registry = core.registry;
    // Shifts add up: "clock 3600" given twice moves the time by 7,200 seconds.
    registry.control(
        "clock", [](Context& context, const Arguments& args) { context.world<Calendar>().shift += numberAt(args, 0); });
    registry.control("nextDay", [](Context& context, const Arguments&) {
        context.world<Calendar>().shift += context.endOfDay() - context.now();
    });
    registry.control("grant", [](Context& context, const Arguments& args) {
        // Four words make one award, so eight give two, read from 0 and from 4. The `max` lets the
        // loop run once even without words, so that an empty "grant" asks for its missing numbers
        // and does not pass in silence.
        for (std::size_t first = 0; first < std::max<std::size_t>(args.size(), 1); first += 4) {
            context.grant(AwardEntry::from(Value::list(numberAt(args, first), numberAt(args, first + 1),
                                                       numberAt(args, first + 2), numberAt(args, first + 3))));
        }
    });
    registry.control("item", [](Context& context, const Arguments& args) {
        // Sets the number held and does not add to it: "item 5 2" leaves 2 of item 5, however many
        // there were.
        context.role().props[static_cast<int>(numberAt(args, 0))] = {numberAt(args, 1), context.now()};
    });
    registry.control("set", [](Context& context, const Arguments& args) {
        setField(context.role(), wordAt(args, 0), valueAt(args, 1));
    });
    registry.control(
        "deed", [](Context& context, const Arguments& args) { context.count({wordAt(args, 0)}, numberAt(args, 1)); });
}

} // namespace server
