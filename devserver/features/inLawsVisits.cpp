// Heirs' study visits to in-laws. A simulated player's heir exists only as the guest at the gate.
#include "devserver/core/registry.hpp"
#include "devserver/features/inLaws.hpp"
#include "rules/commands/inLaws.hpp"
#include "util/numlib.hpp"

namespace server {
namespace inLaws {
namespace {

// Moves an heir through a visit: sendHeir stores it as the visit in the father's bond and as the
// guest in a real host's, host or turnAway removes the guest and writes a lesson or a refusal into
// a real father's visit, and welcomeHome applies the lesson and clears the visit. Until then, or
// until recall, the heir's isVisit keeps him from being sent elsewhere. Nothing here runs on a
// timer: waiting ends by comparing times, and simulated hosts answer when hearFromHosts is called.
constexpr int guestBubble = 25, resultBubble = 27;
// Each side adds this to its own copy: the host in host, the father in welcomeHome.
constexpr Amount friendshipPerVisit = 5;
/// A lesson adds to each attribute: this, and one for so much of the wife's favour, and this for each step of her
/// title.
constexpr Amount baseGain = 4, favorPerGain = 20, gainPerPlace = 2;

struct Pupil {
    std::string_view name;
    Sex sex;
    int lv;
};
constexpr Pupil pupils[] = {{"Сяобао", Sex::boy, 12},
                            {"Лили", Sex::girl, 8},
                            {"Доудоу", Sex::boy, 3},
                            {"Инъин", Sex::girl, 17},
                            {"Минмин", Sex::boy, 6}};

std::string wireName(const Child& heir)
{
    return numlib::transferred(heir.nickName, numlib::Transfer::escape);
}

// Favour 120 and place 2 give 4 + 120 / 20 + 2 * 2 = 14 for each attribute, 56 over the four. The
// result is a snapshot, so later changes to the wife do not alter a lesson already given.
Lesson lessonOf(const Wife& wife)
{
    return {wife.wifeID, wife.favor, baseGain + wife.favor / favorPerGain + gainPerPlace * wife.place};
}

Amount totalGain(const Lesson& lesson)
{
    return lesson.gain * std::ssize(allAttributes);
}

// The end itself is excluded: a guest sent at 0 waits up to 21599 and is gone at 21600. An expired
// guest stays stored until something replaces or removes him.
bool isWaiting(const Context& context, const std::optional<Visit>& guest)
{
    return guest && context.now() < guest->endsAt();
}

/// Of every four simulated players, by their numbers, the first two host, the third never answers and the fourth
/// refuses.
void hearFromHosts(const Context& context)
{
    for (auto& [userID, bond] : bonds(context)) {
        const Role& host = context.player(userID);
        if (!host.isSimulated() || !bond.visit || context.now() < bond.visit->sentAt + answerDelay)
            continue;
        // Number 1004 leaves 0 and refuses, 1005 and 1006 host, 1007 leaves 3 and stays silent. A
        // host needs at least one wife, as the first one in his collection teaches.
        if (const int turn = userID % 4; turn == 0)
            bond.visit->isRefused = true;
        else if (turn != 3)
            bond.visit->lesson = lessonOf(host.wives.begin()->second);
    }
}

Value sendHeir(Request& request)
{
    const int userID = request.integer("relativeID");
    Bond& bond = bondWith(request, userID);
    const auto found = request.role().childs.find(request.integer("childID"));
    require(found != request.role().childs.end(), "Нет такого наследника");
    Heir& heir = found->second;
    require(!heir.isAdult && !heir.nickName.empty() && !heir.isVisit, "Этот наследник не может поехать на учёбу");
    require(!request.today<Today>().studiedHeirs.contains(heir.childID), "Сегодня учёба наследника уже пройдена");
    // Even a refused or expired visit occupies this place until recall clears it.
    require(!bond.visit, "У этого родственника уже гостит ваш наследник");
    request.payItem(studyCart);
    heir.isVisit = true;
    // The visit holds its own copy of the heir, so the host sees the attributes he had when he was
    // sent.
    bond.visit = Visit{heir, request.now()};
    if (Bond* his = otherSide(request, userID))
        his->guest = bond.visit;
    request.count(Deed::visitInLaw);
    return {{"info", inLawRow(request, userID)}};
}

Value recall(Request& request)
{
    const int userID = request.integer("relativeID");
    Bond& bond = bondWith(request, userID);
    require(bond.visit, "У этого родственника никто не гостит");
    // A finished lesson must go through welcomeHome, which applies it; recalling would discard the
    // gain and hand back the cart.
    require(!bond.visit->lesson, "Учёба окончена: наследник едет домой");
    // Copied out because the reset below destroys the visit, and the answer still needs the
    // number.
    const int childID = bond.visit->heir.childID;
    request.role().childs.at(childID).isVisit = false;
    request.grant(AwardEntry::item(studyCart, 1));
    bond.visit.reset();
    if (Bond* his = otherSide(request, userID))
        his->guest.reset();
    return {{"info", inLawRow(request, userID)}, {"child", heirStates(request)}, {"visitChild", childID}};
}

Value listGuests(Request& request)
{
    Value rows = Value::list();
    for (const auto& [userID, bond] : bonds(request)) {
        if (!isWaiting(request, bond.guest))
            continue;
        const Role& father = request.player(userID);
        const Child& heir = bond.guest->heir;
        rows.push(Value::list(userID, father.nickName, father.honorID, father.officeLV, father.figureID, heir.childID,
                              heir.imageID, heir.sex, heir.getTotalAttr(), wireName(heir), heir.lv));
    }
    return {{"request", rows}, {"wives", Value::listOf(request.today<Today>().hostingWives)}};
}

// A relativeID of 0 turns away every waiting guest. The father's visit is only marked as refused;
// his heir stays away until he recalls him. The call to value relies on sendHeir and recall
// keeping visit and guest in step, and throws if a real father has no visit.
void turnAway(Request& request)
{
    const int relativeID = request.integer("relativeID");
    for (auto& [userID, bond] : bonds(request)) {
        if ((relativeID != 0 && userID != relativeID) || !isWaiting(request, bond.guest))
            continue;
        bond.guest.reset();
        if (Bond* his = otherSide(request, userID))
            his->visit.value().isRefused = true;
    }
}

Value host(Request& request)
{
    const int userID = request.integer("relativeID"), wifeID = request.integer("wifeID");
    const Role& role = request.role();
    require(role.wives.contains(wifeID) && !role.exileWifes.contains(wifeID), "Нет такой красавицы");
    // Takes the guest out whatever the outcome, so an expired one is cleared too. An empty place
    // means that the father has recalled his heir.
    const std::optional<Visit> guest = std::exchange(bondWith(request, userID).guest, {});
    if (!isWaiting(request, guest))
        return {{"info", Value::list(0, guest ? HostingOutcome::expired : HostingOutcome::withdrawn, 0)}};

    // Stands after the waiting check, so an expired or withdrawn guest does not use up the wife's
    // turn for the day.
    require(request.today<Today>().hostingWives.insert(wifeID).second, "Красавица сегодня уже принимала ученика");
    const Lesson lesson = lessonOf(role.wives.at(wifeID));
    bondWith(request, userID).friendship += friendshipPerVisit;
    if (Bond* his = otherSide(request, userID))
        his->visit.value().lesson = lesson;
    return {{"info", Value::list(totalGain(lesson), HostingOutcome::hosted, guest->heir.getTotalAttr())}};
}

bool hasResults(Context& context)
{
    // Asking for the flag also settles the simulated hosts' answers that have fallen due; without
    // this their lessons would not show until welcomeHome ran.
    hearFromHosts(context);
    return std::ranges::any_of(bonds(context),
                               [](const auto& bond) { return bond.second.visit && bond.second.visit->lesson; });
}

} // namespace

void sendGuest(const Context& context, int userID)
{
    std::optional<Visit>& guest = bondWith(context, userID).guest;
    if (isWaiting(context, guest))
        return;
    // For userID 1003 on day 4, 1007 % 5 = 2 picks the third pupil, of level 3: gift is 54, the
    // attributes are 59, 54, 63 and 51, and the image is 1 + 3 = 4.
    const Pupil& pupil = pupils[(userID + context.day()) % std::ssize(pupils)];
    const Amount gift = 18 * pupil.lv;
    guest = Visit{{.childID = 1,
                   .nickName = std::string(pupil.name),
                   .sex = pupil.sex,
                   .imageID = 1 + userID % 4,
                   .lv = pupil.lv,
                   .attributes = {{gift + 5, gift, gift + 9, gift - 3}}},
                  context.now()};
}

bool hasGuests(const Context& context)
{
    return std::ranges::any_of(bonds(context), [&](const auto& bond) { return isWaiting(context, bond.second.guest); });
}

Value heirStates(const Context& context)
{
    Value away = Value::list();
    for (const auto& [childID, heir] : context.role().childs) {
        if (heir.isVisit)
            away.push(childID);
    }
    return Value::list(Value::listOf(context.today<Today>().studiedHeirs), away);
}

void welcomeHome(const Context& context, Value& answer)
{
    hearFromHosts(context);
    Value results = Value::list(), heirs = Value::list();
    for (auto& [userID, bond] : bonds(context)) {
        if (!bond.visit || !bond.visit->lesson)
            continue;
        const Lesson lesson = *bond.visit->lesson;
        Heir& heir = context.role().childs.at(bond.visit->heir.childID);
        // Must come before the gain is added: the row carries the attribute total from before the
        // lesson beside the gain.
        results.push(Value::list(context.player(userID).nickName, lesson.wifeID, lesson.favor, wireName(heir),
                                 totalGain(lesson), heir.getTotalAttr()));
        for (Amount& attribute : heir.attributes.values)
            attribute += lesson.gain;
        heir.isVisit = false;
        const auto& [force, brains, political, charm] = heir.attributes.values;
        heirs.push(Value::list(heir.childID, heir.lv, heir.exp, force, brains, political, charm, heir.trainTimes,
                               heir.trainTime));
        // The day of sending counts, not the day of return. An heir sent at 23:00 on day 4 and
        // welcomed on day 5 is not entered for day 5, so he may study again that day.
        if (bond.visit->sentAt / secondsPerDay == context.day())
            context.today<Today>().studiedHeirs.insert(heir.childID);
        bond.friendship += friendshipPerVisit;
        // Frees the place for another heir and keeps the next call from adding the same gain
        // again.
        bond.visit.reset();
    }
    answer.set("successMessage", results);
    answer.set("childInfo", heirs);
}

} // namespace inLaws

void registerInLawsVisits(Registry& registry)
{
    using namespace inLaws;
    registry.on(::inLaws::listGuests, listGuests);
    registry.on(::inLaws::sendHeir, sendHeir);
    registry.on(::inLaws::recall, recall);
    registry.on(::inLaws::turnAway, turnAway);
    registry.on(::inLaws::host, host);
    registry.mansionFlag(guestBubble, hasGuests);
    registry.mansionFlag(resultBubble, hasResults);
}

} // namespace server
