// Government affairs: cases that arrive with time, each answered in one of two ways.
#include "rules/affairs.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/stock.hpp"
#include "rules/commands/affairs.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/officeRow.hpp"

namespace server {
namespace {

constexpr int teacherBubble = 3;

// A new docket has affairsID 0, which docketOf takes as no case drawn yet.
struct Docket {
    Stock cases;
    /// The next case. It is named even while none is waiting, since the client shows it when its own wait ends.
    int affairsID = 0;
    // One of the questions of the kind in affairsID, so the two have to be drawn together.
    int questionID = 0;

    SAVED(cases, affairsID, questionID)
};

void drawCase(const Context& context, Docket& docket)
{
    const auto kinds = context.table<AffairRow>();
    const AffairRow& kind = context.random().pick(kinds.rows());
    docket.affairsID = kind.affairsID;
    docket.questionID = context.random().pick(kind.question).questionID;
}

// The cap follows the role's present office, so a change of office counts from the next refresh.
int casesCap(const Context& context)
{
    return context.table<OfficeRow>().at(context.role().officeLV).affairsMaxTimes;
}

// The handlers below reach the docket through here: it brings the stock up to now before they read
// or spend it, and draws the first case.
Docket& docketOf(const Context& context)
{
    auto& docket = context.state<Docket>();
    docket.cases.refresh(casesCap(context),
                         context.table<ProducingCoolRow>().at(static_cast<int>(ProducingKind::affairs)).cool,
                         context.now());
    if (docket.affairsID == 0)
        drawCase(context, docket);
    return docket;
}

Value rowOf(const Docket& docket)
{
    return Value::list(docket.cases.count, docket.cases.tick, docket.affairsID, docket.questionID);
}

// The stock is refreshed by docketOf, then spent, and only then is the answer looked up. The award
// is worked out before drawCase, which overwrites the affairsID it depends on.
Value decide(Request& request)
{
    Docket& docket = docketOf(request);
    docket.cases.spend(casesCap(request), request.now(), "Нет доступных общественных дел");
    const auto kinds = request.table<AffairRow>();
    const auto& answers = required(kinds.at(docket.affairsID).findQuestion(docket.questionID)).answer;
    const auto chosen = std::ranges::find(answers, request.integer("answerID"), &AffairAnswer::answerID);
    require(chosen != answers.end());

    const Value reward =
        request.grant(getAnswerAward(*chosen, docket.affairsID, request.role().officeLV, request.attributes()));
    request.count(Deed::handleAffair);
    drawCase(request, docket);
    return {{"affairs", rowOf(docket)}, {"reward", reward}};
}

} // namespace

void registerAffairs(Registry& registry)
{
    registry.on(affairs::enter, [](Request& request) { return Value{{"affairs", rowOf(docketOf(request))}}; });
    registry.on(affairs::decide, decide);
    // Cases from an order are added without regard to the cap. With a cap of 5 and 5 waiting, an
    // order of 2 gives 7; spending one from 7 leaves 6 and starts the interval anew, as 7 is not
    // below 5.
    registry.onItemUse(Item::affairsOrder,
                       [](Request& request, ItemUse& use) { docketOf(request).cases.count += use.count; });
    registry.mansionFlag(teacherBubble, [](Context& context) { return docketOf(context).cases.count > 0; });
}

} // namespace server
