// The player's mails, and the request that reads one and takes its attachments.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"

namespace mail {

struct MailEntry {
    std::int64_t mailID = 0;
    std::string title;
    /// May hold a link between two "##", and passages in braces that some channels do not show.
    std::string body;
    Awards attachments;
    /// Chooses the colour of the title.
    int type = 0;
    /// Of a mail with attachments: they have been taken.
    bool isRead = false;
    Seconds sentAt = 0;

    static MailEntry from(const Value& row);
};

/// Leaves out all from the first opening brace to the last closing one.
std::string withoutBraces(std::string body);

class MailViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    bool isPop() const override { return true; }
    /// The server's answer names no awards: those of the mail are credited.
    void reqReadMail(std::int64_t mailID, Callback<> onComplete);

    /// The unread first, and the newest first. Each keeps its place, and its address, for the visit.
    const std::vector<MailEntry>& getMail() const { return mails; }
    /// Also leaves the count in the player record, for the red dot.
    int getNoReadNum() const;

private:
    std::vector<MailEntry> mails;
};

} // namespace mail
