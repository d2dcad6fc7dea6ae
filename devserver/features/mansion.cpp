// What greets the player in the mansion: the notices, the brides who have arrived, and the ruler's edicts.
// The features light their own bubbles and red dots, with `mansionFlag`.
#include "devserver/features/mansion.hpp"

#include "devserver/core/registry.hpp"
#include "rules/tables/rows/wifeRow.hpp"

namespace server {
namespace {

struct Notice {
    std::string title;
    std::string label;
    std::string body;

    SAVED(title, label, body)
};

struct NoticeBoard {
    std::vector<Notice> notices;

    SAVED(notices)
};

struct Household {
    /// They join at the next entry.
    std::vector<int> brides;
    /// Empty unless the role is a subject of a state.
    std::string ruler;
    Seconds edictEnd = 0;

    SAVED(brides, ruler, edictEnd)
};

constexpr int subject = 2, stateID = 1, stateStands = 1, taxEdict = 1;

void welcomeBrides(Request& request, Value& answer)
{
    for (const int wifeID : std::exchange(request.state<Household>().brides, {})) {
        if (request.role().wives.contains(wifeID))
            continue;
        request.grant(AwardEntry::wife(wifeID, WifeSub::unlock));
        answer.slot("wives").push(wifeID);
    }
}

Value lookAffair(Request& request)
{
    const Household& household = request.state<Household>();
    require(!household.ruler.empty(), "Вы не состоите в государстве");
    return {{"info", Value::list(Value::list(stateStands), Value::list(household.ruler, 0, "Великая Тан"),
                                 Value::list(Value::list(taxEdict, 1000, household.edictEnd, "Собрать подать")))}};
}

void amendLogin(Request& request, Value& answer)
{
    answer.set("notice", Value::listOf(request.world<NoticeBoard>().notices, [](const Notice& notice) {
                   return Value::list(notice.title, notice.label, notice.body);
               }));
    if (const Household& household = request.state<Household>(); !household.ruler.empty())
        answer.set("userCountryInfo", Value::list(subject, stateID, household.ruler));
}

} // namespace

void sendBride(Context& context, int wifeID)
{
    context.state<Household>().brides.push_back(context.table<WifeRow>().at(wifeID).wifeID);
}

void registerMansion(Registry& registry)
{
    registry.open({"isOpenGongNent"});
    registry.onLogin(amendLogin);
    registry.amend("030100", welcomeBrides);
    registry.byDefault("250101", lookAffair);

    registry.control("notice", [](Context& context, const Arguments& args) {
        require(args.size() == 3, "notice TITLE LABEL BODY");
        context.world<NoticeBoard>().notices.push_back({args[0], args[1], args[2]});
    });
    registry.control("bride", [](Context& context, const Arguments& args) {
        sendBride(context, static_cast<int>(numberAt(args, 0)));
    });
    registry.control("edict", [](Context& context, const Arguments& args) {
        context.state<Household>().edictEnd = context.now() + numberAt(args, 1);
        context.state<Household>().ruler = args[0];
    });
}

} // namespace server
