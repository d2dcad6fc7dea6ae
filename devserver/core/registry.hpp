// How a feature joins the server: its commands, and its hooks into what the core and other features do.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/command.hpp"
#include "rules/commands/requests.hpp"

#include <functional>
#include <map>
#include <set>

namespace server {

/// `everyRole` runs for every role that is made, a player's own included, and before the other three.
enum class Seed { everyRole, newcomer, veteran, simulated };

/// One "050100" or "050104". The core checks and takes the items, grants `awards` and answers.
struct ItemUse {
    int propID = 0;
    int count = 0;
    /// What it is used on: a servant's id, a resource, a new name.
    Value attach;

    Awards awards;
    /// False for what is worn and stays in the bag.
    bool isSpent = true;
    /// Sent in place of `awards`, for the form that pairs each award with its number of uses.
    Value shownAwards;
};

struct Purchase {
    /// The product's index: 1 to 6 gold, 7 and 9 the month card, 8 and 10 the year card.
    int productID = 0;
    /// Without the bonus for a first purchase.
    Amount gold = 0;
};

class Registry {
public:
    using Handler = std::function<Value(Request&)>;
    using Amendment = std::function<void(Request&, Value& answer)>;
    using Hook = std::function<void(Context&)>;
    using ItemHook = std::function<void(Request&, ItemUse&)>;
    using RestoreHook = std::function<void(Request&, int servantID)>;
    using ControlHook = std::function<void(Context&, const Arguments&)>;
    /// Nothing where the role keeps none, as a player outside every squad keeps no squad's score.
    using FigureReader = std::function<std::optional<Amount>(const Context&, const Arguments&)>;

    /// A command that needs a session. The handler returns the answer's own fields, or nothing. A request that lacks
    /// a field of the command's definition is refused, and so is an answer that lacks one, as the server's fault.
    template <class Function>
    void on(const WireCommand& command, Function handler)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, Request&>>) {
            add(command, {[handler](Request& request) {
                    handler(request);
                    return Value::record();
                }});
        } else {
            add(command, {std::move(handler)});
        }
    }
    /// A command of a table of codes in rules/, which names no fields.
    template <class Function>
    void on(std::string_view cmd, Function handler)
    {
        on(WireCommand{.code = cmd}, std::move(handler));
    }
    /// A command of an event with twins, its handler given the twin's rules; an event that lacks the command names
    /// none, and nothing is registered.
    template <class Rules>
    void on(std::string_view cmd, const Rules& rules, Value (*handler)(Request&, const Rules&))
    {
        if (!cmd.empty())
            on(cmd, [rules, handler](Request& request) { return handler(request, rules); });
    }
    /// The core's plain answer to a command that a feature may take over with `on`.
    void byDefault(const WireCommand& command, Handler handler) { add(command, {std::move(handler), true, true}); }
    void withoutSession(const WireCommand& command, Handler handler) { add(command, {std::move(handler), false}); }
    void byDefault(std::string_view cmd, Handler handler) { byDefault(WireCommand{.code = cmd}, std::move(handler)); }
    void withoutSession(std::string_view cmd, Handler handler)
    {
        withoutSession(WireCommand{.code = cmd}, std::move(handler));
    }

    /// What the world has done of itself by the time the command arrives, such as the simulated members' moves: it runs
    /// for the sender's role before the command is looked at, in a step of its own, so that what it changes is not
    /// taken for what the command's answer tells.
    void onArrival(std::string_view cmd, Hook hook) { arrivals[std::string(cmd)].push_back(std::move(hook)); }
    /// Adds to the answer of somebody else's command, after its handler.
    void amend(std::string_view cmd, Amendment hook) { amendments[std::string(cmd)].push_back(std::move(hook)); }
    /// Adds to the answer of the registration and of the role login.
    void onLogin(Amendment hook) { loginHooks.push_back(std::move(hook)); }
    /// Names, in the login's "crossUrl", the address below this server's at which a cross-server activity is served.
    void crossAddress(int activeType, std::string_view path);
    /// A flag of `info` in the mansion's entry answer, or in the map's red dots, by its position there.
    void mansionFlag(int position, std::function<bool(Context&)> isLit)
    {
        flag(requests::enterMansion.code, position, std::move(isLit));
    }
    void mapFlag(int position, std::function<bool(Context&)> isLit)
    {
        flag(requests::mapRedDots.code, position, std::move(isLit));
    }
    /// Turns on login switches, by their names in core/loginSwitches.cpp.
    void open(std::initializer_list<std::string_view> switches);

    void onSeed(Seed seed, Hook hook) { seedHooks[seed].push_back(std::move(hook)); }
    /// When a role is first touched on a day after that of its making, once `today` and the daily deeds have been
    /// cleared.
    void onNewDay(Hook hook) { newDayHooks.push_back(std::move(hook)); }
    /// Whenever a role is about to be touched, before anything else: at each of its commands and logins, at a
    /// development switch, and when another's deed reaches it; before its new day.
    void onTouch(Hook hook) { touchHooks.push_back(std::move(hook)); }
    void onDeed(std::function<void(Context&, Deed, Amount times)> hook) { deedHooks.push_back(std::move(hook)); }
    /// The context is the recipient's.
    void onMail(std::function<void(Context&, const Letter&)> hook) { mailHooks.push_back(std::move(hook)); }
    void onPurchase(std::function<void(Context&, const Purchase&)> hook) { purchaseHooks.push_back(std::move(hook)); }

    void onItemUse(int propID, ItemHook hook);
    /// For every item that has neither a hook of its own nor a row in the table `propUse`.
    void onOtherItemUse(ItemHook hook) { onItemUse(otherItems, std::move(hook)); }
    /// "100000": lets a servant fight again in the sortie `attackType`. The core takes the item.
    void onRestoreServant(int attackType, RestoreHook hook);

    /// A development switch, for journeys and tests.
    void control(std::string_view name, ControlHook hook);
    /// A figure of the role's own that the feature keeps and its screens show, such as its event points, for
    /// journeys to compare with what a screen shows; the arguments name which, where the feature keeps several.
    void figure(std::string_view name, FigureReader reader);

    // What follows is read by the core.
    struct Entry {
        Handler handler;
        bool needsSession = true;
        bool isDefault = false;
        /// Its code and fields.
        WireCommand definition;
    };
    static constexpr int otherItems = 0;

    std::map<std::string, Entry, std::less<>> commands;
    std::map<std::string, std::vector<Amendment>, std::less<>> amendments;
    std::map<std::string, std::vector<Hook>, std::less<>> arrivals;
    std::vector<Amendment> loginHooks;
    std::set<std::string> openSwitches;
    std::map<Seed, std::vector<Hook>> seedHooks;
    std::vector<Hook> newDayHooks;
    std::vector<Hook> touchHooks;
    std::vector<std::function<void(Context&, Deed, Amount)>> deedHooks;
    std::vector<std::function<void(Context&, const Letter&)>> mailHooks;
    std::vector<std::function<void(Context&, const Purchase&)>> purchaseHooks;
    std::map<int, ItemHook> itemHooks;
    std::map<int, RestoreHook> restoreHooks;
    std::map<std::string, ControlHook, std::less<>> controls;
    std::map<std::string, FigureReader, std::less<>> figures;

private:
    void add(const WireCommand& command, Entry entry);
    void flag(std::string_view cmd, int position, std::function<bool(Context&)> isLit);
};

/// Calls the `register<Name>` of every file in features/. The build writes it.
void registerFeatures(Registry& registry);

} // namespace server
