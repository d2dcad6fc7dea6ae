// What a handler or a hook works with. Whatever it changes through here is undone if it refuses or throws.
#pragma once

#include "devserver/core/deed.hpp"
#include "devserver/core/refusal.hpp"
#include "devserver/core/role.hpp"
#include "rules/award.hpp"
#include "rules/tables/tableSet.hpp"
#include "util/random.hpp"
#include "util/settings.hpp"

namespace server {

struct Core;

inline constexpr Seconds secondsPerHour = 3600;
inline constexpr Seconds secondsPerDay = 24 * secondsPerHour;

struct Letter {
    std::string title;
    std::string text;
    Awards awards;

    SAVED(title, text, awards)
};

class Context {
public:
    Context(Core& core, Role* role) : core(core), own(role) {}

    /// The player's role; refuses when there is none.
    Role& role() const;
    bool hasRole() const { return own != nullptr; }

    /// Game time, the number of the game day and the moment at which that day ends.
    Seconds now() const;
    int day() const { return static_cast<int>(now() / secondsPerDay); }
    Seconds endOfDay() const { return (day() + 1) * secondsPerDay; }

    /// Where clients reach this server, without a closing slash.
    const std::string& baseUrl() const;
    /// A text written for this server, in which "{site}" stands for `baseUrl`, as a page of it is linked.
    std::string onSite(std::string text) const;
    /// The keys and factors that the server shares with its clients.
    const Settings& settings() const;

    Random& random() const;
    const TableSet& tables() const;
    /// Whether the login answer gives the role that switch on, by its name in core/loginSwitches.cpp.
    bool isSwitchOn(std::string_view loginSwitch) const;
    template <class Row>
    Table<Row> table() const
    {
        return tables().template table<Row>();
    }

    /// A feature's own struct, with SAVED: the role's, the role's until the day ends, and the one that all share.
    template <class T>
    T& state() const
    {
        return role().states.get<T>();
    }
    template <class T>
    T& today() const
    {
        return role().dailyStates.get<T>();
    }
    template <class T>
    T& world() const
    {
        return worldStates().get<T>();
    }

    /// Refuses, naming what is short, unless the role holds it all. Costs are resources, items and outfit items.
    void pay(const Awards& costs) const;
    void pay(const AwardEntry& cost) const { pay(Awards{cost}); }
    void pay(Resource resource, Amount amount) const { pay(AwardEntry::resource(resource, amount)); }
    void payItem(int propID, Amount amount = 1) const { pay(AwardEntry::item(propID, amount)); }
    Amount held(const AwardEntry& entry) const;

    /// Applies awards just as the client does, and gives them back as the wire writes them.
    Value grant(const Awards& awards) const;
    Value grant(const AwardEntry& award) const { return grant(Awards{award}); }
    Value grant(Resource resource, Amount amount) const { return grant(AwardEntry::resource(resource, amount)); }

    /// The role's totals over servants and heirs; their `total()` is its influence.
    Attributes attributes() const { return attributesOf(role()); }
    Attributes attributesOf(const Role& player) const;

    void count(Deed deed, Amount times = 1) const;
    Amount doneToday(Deed deed) const;
    Amount doneInTotal(Deed deed) const;

    /// Hands the letter to the `onMail` hooks. For another player: `as(userID).mail(letter)`.
    void mail(const Letter& letter) const;

    /// Every role by id, simulated or not, this one included: of one server, or of all.
    std::vector<const Role*> players(std::optional<int> areaType = {}) const;
    const Role* findPlayer(int userID) const;
    /// The same where the player must exist: refuses an id that names nobody.
    const Role& player(int userID) const;
    /// The same for another player's role, in order to change it. Refuses when there is no such player.
    Context as(int userID) const;

protected:
    Core& core;

private:
    StateBag& worldStates() const;

    Role* own;
};

/// One command, with readers that refuse a field which is missing, malformed or out of range.
class Request : public Context {
public:
    Request(Core& core, Role* role, const Value& data) : Context(core, role), data(data) {}

    const Value& operator[](std::string_view field) const { return data[field]; }

    /// An id, an index or a count: never negative unless `low` says so.
    int integer(std::string_view field, int low = 0, int high = INT32_MAX) const;
    /// One of the enumerators from `first` to `last`.
    template <class Enum>
    Enum choice(std::string_view field, Enum first, Enum last) const
    {
        return static_cast<Enum>(integer(field, static_cast<int>(first), static_cast<int>(last)));
    }
    /// A list, or one text of numbers joined by commas.
    std::vector<int> integers(std::string_view field) const;
    std::string text(std::string_view field, int maxLength = 1000) const;
    /// False when absent.
    bool flag(std::string_view field) const { return data[field].flagOr(); }

    const Value& data;
};

/// The arguments of a development switch, as in a journey's `server NAME ARGS`.
using Arguments = std::vector<std::string>;

/// Argument `index`, counted from 0; refuses when it is missing or no number.
Amount numberAt(const Arguments& args, std::size_t index);

/// Element `position` of a list, counted from 1. A list that is too short grows by zeros.
Value& element(Value& list, int position);

} // namespace server
