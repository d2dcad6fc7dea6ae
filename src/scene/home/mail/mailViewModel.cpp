/*
 * Holds the mails of one visit. Entry loads and sorts them, and reading one marks it, credits its
 * attachments and updates the unread count in the player record.
 */
#include "scene/home/mail/mailViewModel.hpp"

#include "model/userModel.hpp"
#include "rules/commands/mail.hpp"

#include <algorithm>
#include <tuple>

namespace mail {

// The ID and the time are read without a fallback, unlike the other plain fields.
MailEntry MailEntry::from(const Value& row)
{
    return {.mailID = row.at(1).integer(),
            .title = row.at(2).textOr(),
            .body = row.at(3).textOr(),
            .attachments = awardsFrom(row.at(4)),
            .type = row.at(5).int32Or(0),
            .isRead = row.at(6).flagOr(),
            .sentAt = row.at(7).integer()};
}

// "a{b}c{d}e" becomes "ae", with the text between the pairs lost too. "}x{" stays whole, as does a
// text lacking either brace.
std::string withoutBraces(std::string body)
{
    const std::size_t first = body.find('{'), last = body.rfind('}');
    if (last != std::string::npos && first < last)
        body.erase(first, last - first + 1);
    return body;
}

void MailViewModel::reqEnter(Callback<> onEntered)
{
    call(mail::enter, {}, [=, this](const Value& answer) {
        mails = answer["mail"].map(MailEntry::from);
        // Swapping `a` and `b` in the last two fields makes them descend, while unread still
        // precedes read.
        std::ranges::sort(mails, [](const MailEntry& a, const MailEntry& b) {
            return std::tie(a.isRead, b.sentAt, b.mailID) < std::tie(b.isRead, a.sentAt, a.mailID);
        });
        onEntered();
    });
}

void MailViewModel::reqReadMail(std::int64_t mailID, Callback<> onComplete)
{
    call(mail::readMail, {{"mailID", mailID}}, [=, this](const Value&) {
        const auto mail = std::ranges::find(mails, mailID, &MailEntry::mailID);
        // The exchange credits a mail once, even if it is answered twice. It also runs before the
        // count, which therefore leaves this mail out.
        if (mail != mails.end() && !std::exchange(mail->isRead, true))
            userModel().edit([&](PlayerRecord& record) {
                record.readState = getNoReadNum();
                userModel().award(mail->attachments);
            });
        onComplete();
    });
}

int MailViewModel::getNoReadNum() const
{
    return static_cast<int>(std::ranges::count(mails, false, &MailEntry::isRead));
}

} // namespace mail
