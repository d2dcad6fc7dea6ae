/*
 * Fills the tables that the core later reads. Keyed hooks and commands go through `addOnce`, so
 * each key has one owner; amendments and login hooks pile up in lists instead, and several
 * features may share them. A wrong switch name or a clash of keys throws std::logic_error during
 * registration, before the entry is stored.
 */
#include "devserver/core/registry.hpp"

#include "devserver/core/loginSwitches.hpp"

namespace server {
namespace {

void addOnce(auto& hooks, const auto& key, auto hook, std::string_view what)
{
    if (!hooks.emplace(key, std::move(hook)).second)
        throw std::logic_error(fmt::format("{} {} is registered twice", what, key));
}

} // namespace

void Registry::add(const WireCommand& command, Entry entry)
{
    // Only a default gives way. A default added after a feature's handler finds an entry that is
    // not one, stays out of this branch and throws in `addOnce`, so defaults must be registered
    // first.
    if (const auto found = commands.find(command.code); found != commands.end() && found->second.isDefault)
        commands.erase(found);
    entry.definition = command;
    addOnce(commands, command.code, std::move(entry), "command");
}

void Registry::flag(std::string_view cmd, int position, std::function<bool(Context&)> isLit)
{
    // An unlit flag writes nothing, so it never clears a position that another hook has set.
    amend(cmd, [position, isLit = std::move(isLit)](Request& request, Value& answer) {
        if (isLit(request))
            element(answer.slot("info"), position) = 1;
    });
}

void Registry::open(std::initializer_list<std::string_view> switches)
{
    for (const std::string_view name : switches) {
        if (!isLoginSwitch(name))
            throw std::logic_error(fmt::format("there is no login switch {}", name));
        openSwitches.emplace(name);
    }
}

void Registry::crossAddress(int activeType, std::string_view path)
{
    // The path is copied because the hook outlives the caller's view.
    onLogin([activeType, path = std::string(path)](Request& request, Value& answer) {
        answer.slot("crossUrl").push(Value::list(activeType, request.baseUrl() + path));
    });
}

void Registry::onItemUse(int propID, ItemHook hook)
{
    addOnce(itemHooks, propID, std::move(hook), "the use of item");
}

void Registry::onRestoreServant(int attackType, RestoreHook hook)
{
    addOnce(restoreHooks, attackType, std::move(hook), "the restore of attack type");
}

void Registry::control(std::string_view name, ControlHook hook)
{
    addOnce(controls, name, std::move(hook), "control");
}

void Registry::figure(std::string_view name, FigureReader reader)
{
    addOnce(figures, name, std::move(reader), "figure");
}

} // namespace server
