// Letters between in-laws. A simulated player answers every letter that cost a pigeon.
#include "devserver/core/registry.hpp"
#include "devserver/features/inLaws.hpp"
#include "rules/commands/inLaws.hpp"
#include "util/numlib.hpp"

#include <span>

namespace server {
namespace inLaws {
namespace {

// Keeps each in-law's letters sorted in his bond and handles the commands that write, read and
// answer them. A letter to a real player is filed a second time in his own copy under the same
// number, so each side keeps its own read and answered marks. A simulated player's letters come
// through receive, which may be given a time ahead; conversation, receivedLetter and unreadFrom
// therefore pass over letters whose time has not come.
constexpr int letterBubble = 26;

constexpr std::string_view greetings[] = {
    "Дорогая родня! У нас в саду зацвела слива. Приезжайте всей семьёй, пока не облетели лепестки.",
    "Молодые живут душа в душу. Посылаю вам весеннего чаю с южных гор.",
    "Говорят, при дворе вами довольны. Радуюсь за вас от всего сердца!",
    "Урожай в этом году добрый. Не пришлёте ли к нам на учёбу кого-нибудь из младших?",
};
constexpr std::string_view replies[] = {
    "Ваш голубь долетел благополучно. Благодарю за тёплые слова!",
    "Ваше письмо читали всей семьёй. Наш дом всегда открыт для вас.",
    "Весточка от вас дороже золота. Пишите чаще, дорогая родня!",
};

// One saved counter numbers the letters of all players, so that no two different letters share a
// privateMsgID.
struct PostOffice {
    int lastID = 0;

    SAVED(lastID)
};

// Inserts before the first letter that is no newer, so of two letters with the same time the one
// filed later stands first. An answer due at 1600 stays above a letter written at 1200. Beyond the
// capacity the oldest goes, read or not.
void file(Bond& bond, const Message& letter)
{
    bond.letters.insert(std::ranges::find_if(bond.letters, [&](const Message& one) { return one.time <= letter.time; }),
                        letter);
    if (bond.letters.size() > letterCapacity)
        bond.letters.pop_back();
}

void receive(const Context& context, int userID, std::span<const std::string_view> texts, Seconds time)
{
    const int id = ++context.world<PostOffice>().lastID;
    // The letter's number picks the text, so the texts rotate with the shared counter: number 6
    // gives 5 % 3 = 2, the third reply.
    const std::string_view text = texts[static_cast<std::size_t>(id - 1) % texts.size()];
    file(bondWith(context, userID), {id, userID, time, numlib::transferred(text, numlib::Transfer::escape)});
}

Value conversation(const Context& context, int userID)
{
    Value rows = Value::list();
    for (const Message& letter : bondWith(context, userID).letters) {
        if (letter.time <= context.now())
            rows.push(Value::list(letter.senderID, context.player(letter.senderID).nickName,
                                  std::to_string(letter.time), letter.privateMsgID, letter.text, int{letter.isRead},
                                  int{letter.isAnswered}));
    }
    return {{"info", rows}};
}

void post(Request& request, int userID)
{
    const std::string text = request.text("msgContent");
    // The check sees the unescaped text, so escape sequences do not count towards the length; the
    // letter itself keeps the escaped form.
    const auto checked = numlib::checkInput(numlib::transferred(text), {.len = longestInLawLetter, .isRequired = true});
    require(checked.complaint.empty(), checked.complaint);
    const Message letter{++request.world<PostOffice>().lastID, request.role().userID, request.now(), text};
    file(bondWith(request, userID), letter);
    if (Bond* his = otherSide(request, userID))
        file(*his, letter);
}

// Finds only what this in-law wrote and what has already arrived; the role's own letters and
// answers still to come count as not found. Do not hold the reference across a call to file on the
// same bond: inserting moves the vector's elements.
Message& receivedLetter(Request& request, int userID)
{
    auto& letters = bondWith(request, userID).letters;
    const auto found = std::ranges::find(letters, request.integer("privateMsgID"), &Message::privateMsgID);
    require(found != letters.end() && found->senderID == userID && found->time <= request.now(), "Письмо не найдено");
    return *found;
}

Value write(Request& request)
{
    const int userID = request.integer("targetUserID");
    request.payItem(carrierPigeon);
    post(request, userID);
    bondWith(request, userID).friendship += friendshipPerLetter;
    // With no second copy to update, a simulated player's answer is filed at once, dated 600
    // seconds ahead.
    if (Bond* his = otherSide(request, userID))
        his->friendship += friendshipPerLetter;
    else
        receive(request, userID, replies, request.now() + answerDelay);
    return conversation(request, userID);
}

Value reply(Request& request)
{
    const int userID = request.integer("targetUserID");
    // The exchange sets the mark and yields the old one, so each letter is answered once. Unlike
    // write, a reply takes no pigeon, adds no friendship and brings no automatic answer.
    require(!std::exchange(receivedLetter(request, userID).isAnswered, true), "Вы уже ответили на это письмо");
    post(request, userID);
    return conversation(request, userID);
}

Value markRead(Request& request)
{
    const int userID = request.integer("targetUserID");
    receivedLetter(request, userID).isRead = true;
    return {{"info", Value::list(unreadFrom(request, userID))}};
}

void toggleBlock(Request& request)
{
    Bond& bond = bondWith(request, request.integer("targetUserID"));
    // Unblocking uses up a turn as well: the third toggle of the day passes, the fourth is
    // refused.
    require(++request.today<Today>().blocks <= dailyBlocks, "На сегодня блокировки исчерпаны");
    bond.isBlocked = !bond.isBlocked;
}

bool hasNewLetters(Context& context)
{
    return std::ranges::any_of(bonds(context), [&](const auto& bond) {
        // A block only silences the flag here; conversation still shows the letters.
        return !bond.second.isBlocked && unreadFrom(context, bond.first) > 0;
    });
}

} // namespace

int unreadFrom(const Context& context, int userID)
{
    return static_cast<int>(std::ranges::count_if(bondWith(context, userID).letters, [&](const Message& letter) {
        return letter.senderID == userID && !letter.isRead && letter.time <= context.now();
    }));
}

void sendGreeting(const Context& context, int userID)
{
    receive(context, userID, greetings, context.now());
}

} // namespace inLaws

void registerInLawsLetters(Registry& registry)
{
    using namespace inLaws;
    // The leading :: reaches the commands in the global inLaws; a bare inLaws here means
    // server::inLaws, which holds the handlers.
    registry.on(::inLaws::sendMessage, inLaws::write);
    registry.on(::inLaws::conversation,
                [](Request& request) { return conversation(request, request.integer("targetUserID")); });
    registry.on(::inLaws::markRead, markRead);
    registry.on(::inLaws::toggleBlock, toggleBlock);
    registry.on(::inLaws::reply, reply);
    registry.mansionFlag(letterBubble, hasNewLetters);
}

} // namespace server
