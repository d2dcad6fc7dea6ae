// What greets the player in the mansion: the notices and the brides who have arrived.
// The features light their own bubbles and red dots, with `mansionFlag`.
#include "devserver/features/mansion.hpp"

#include "devserver/core/registry.hpp"
#include "rules/commands/requests.hpp"
#include "rules/tables/rows/wifeRow.hpp"

namespace server {
namespace {

struct Notice {
    std::string title;
    std::string label;
    std::string body;

    SAVED(title, label, body)
};

// Kept in the world and not in a role, so each player gets the same notices at every login.
struct NoticeBoard {
    std::vector<Notice> notices;

    SAVED(notices)
};

// A waiting list on the role: sendBride adds to it, and the next entry into the mansion empties
// it.
struct Household {
    /// They join at the next entry.
    std::vector<int> brides;

    SAVED(brides)
};

void welcomeBrides(Request& request, Value& answer)
{
    // The exchange empties the list as it is taken, so a bride is welcomed at one entry and not
    // again at the next.
    for (const int wifeID : std::exchange(request.state<Household>().brides, {})) {
        // She may have joined by another way since she was sent; then she is neither granted nor
        // named in the answer.
        if (request.role().wives.contains(wifeID))
            continue;
        request.grant(AwardEntry::wife(wifeID, WifeSub::unlock));
        answer.slot("wives").push(wifeID);
    }
}

void amendLogin(Request& request, Value& answer)
{
    answer.set("notice", Value::listOf(request.world<NoticeBoard>().notices, [](const Notice& notice) {
                   return Value::list(notice.title, notice.label, notice.body);
               }));
}

} // namespace

void sendBride(Context& context, int wifeID)
{
    // Takes the id from the wife's own table row, which ties the waiting list to wives the table
    // knows. Nothing is granted yet; that is left to welcomeBrides.
    context.state<Household>().brides.push_back(context.table<WifeRow>().at(wifeID).wifeID);
}

void registerMansion(Registry& registry)
{
    registry.open({"isOpenGongNent"});
    registry.onLogin(amendLogin);
    // Brides join while the answer to the entry is being built, so the grant and the `wives` list
    // that names them go out together.
    registry.amend(requests::enterMansion.code, welcomeBrides);

    registry.control("notice", [](Context& context, const Arguments& args) {
        require(args.size() == 3, "notice TITLE LABEL BODY");
        // Only the body goes through onSite; the title and label are stored as typed.
        context.world<NoticeBoard>().notices.push_back({args[0], args[1], context.onSite(args[2])});
    });
    registry.control("bride", [](Context& context, const Arguments& args) {
        sendBride(context, static_cast<int>(numberAt(args, 0)));
    });
}

} // namespace server
