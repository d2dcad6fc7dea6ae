// The mailbox, into which every letter of the other features comes.
#include "rules/commands/mail.hpp"
#include "devserver/core/registry.hpp"
#include "rules/items.hpp"

namespace server {
namespace {

/// In the login answer's `base`.
constexpr int unreadPosition = 15;
/// A fuller mailbox drops its oldest read mail when a new one comes.
constexpr std::size_t capacity = 50;

// Not stored with the mail: `enter` derives it from whether the letter has attachments.
enum class MailType { letter = 1, parcel };

struct Mail {
    Letter letter;
    Seconds sentAt = 0;
    bool isRead = false;

    SAVED(letter, sentAt, isRead)
};

// The ids only grow and the map is ordered by them, so its first entry is the oldest mail.
// `lastID` is kept apart from the map so that the id of a dropped mail is not given out again.
struct Mailbox {
    std::map<int, Mail> mails;
    int lastID = 0;

    SAVED(mails, lastID)
};

void deliver(Context& context, const Letter& letter)
{
    // Simulated players keep no mailbox; a letter to one is dropped.
    if (context.role().isSimulated())
        return;
    auto& [mails, lastID] = context.state<Mailbox>();
    // The map runs by rising id, so the first read mail found is the oldest one.
    const auto oldestRead = std::ranges::find_if(mails, [](const auto& entry) { return entry.second.isRead; });
    // Unread mail is never dropped, as its attachments have not been granted yet. When all 50 are
    // unread, nothing is erased and the mailbox grows to 51.
    if (mails.size() >= capacity && oldestRead != mails.end())
        mails.erase(oldestRead);
    // The counter rises before use, so the first mail has id 1.
    mails[++lastID] = {letter, context.now()};
}

// Lists the mails from oldest to newest, and leaves them unread: only readMail changes that.
Value enter(Request& request)
{
    return {{"mail", Value::listOf(request.state<Mailbox>().mails, [](const auto& entry) {
                 const auto& [letter, sentAt, isRead] = entry.second;
                 return Value::list(entry.first, letter.title, letter.text, toValue(letter.awards),
                                    letter.awards.empty() ? MailType::letter : MailType::parcel, isRead ? 1 : 0,
                                    sentAt);
             })}};
}

/// The client credits the attachments from its own copy of the mail.
void readMail(Request& request)
{
    auto& mails = request.state<Mailbox>().mails;
    const auto found = mails.find(request.integer("mailID"));
    require(found != mails.end(), "Письмо не найдено");
    // The exchange marks the mail as read and tells whether it already was, so a second request is
    // refused before it reaches the grant.
    require(!std::exchange(found->second.isRead, true), "Письмо уже прочитано");
    request.grant(found->second.letter.awards);
}

void countUnread(Request& request, Value& answer)
{
    // Writes into the `base` row of the login answer by position, so the count must stay at the
    // place where the client looks for it.
    element(answer.slot("base"), unreadPosition) =
        std::ranges::count_if(request.state<Mailbox>().mails, [](const auto& entry) { return !entry.second.isRead; });
}

void welcome(Context& context)
{
    constexpr int fruitBasket = 41;
    // Goes through context.mail like any other letter. It has attachments, so it is listed as a
    // parcel, and they are granted only when it is read.
    context.mail({.title = "С назначением на службу!",
                  .text = "Ваша милость!\nДвор рад видеть вас среди своих чиновников. Ведите хозяйство, решайте "
                          "дела по справедливости и берегите советников — и высокие должности не заставят себя "
                          "ждать.\nПримите скромный дар на обзаведение.\nМинистерство чинов",
                  .awards = {AwardEntry::resource(Resource::gold, 100), AwardEntry::resource(Resource::money, 20'000),
                             AwardEntry::item(Item::taxToken, 3), AwardEntry::item(Item::affairsOrder, 2),
                             AwardEntry::item(fruitBasket)}});
}

/// TITLE TEXT, and then KIND ID SUB AMOUNT for each attachment.
void sendByHand(Context& context, const Arguments& args)
{
    require(args.size() >= 2);
    Letter letter{args[0], context.onSite(args[1])};
    // Attachments are read in groups of four arguments after the title and text: two arguments
    // give a plain letter, and six give one attachment.
    for (std::size_t first = 2; first < args.size(); first += 4)
        letter.awards.push_back(AwardEntry::from(Value::list(numberAt(args, first), numberAt(args, first + 1),
                                                             numberAt(args, first + 2), numberAt(args, first + 3))));
    context.mail(letter);
}

} // namespace

// `deliver` is the handler behind context.mail, so the welcome letter and the one sent by hand
// both end up in it.
void registerMail(Registry& registry)
{
    registry.on(mail::enter, enter);
    registry.on(mail::readMail, readMail);
    registry.onMail(deliver);
    registry.onLogin(countUnread);
    registry.onSeed(Seed::everyRole, welcome);
    registry.control("mail", sendByHand);
}

} // namespace server
