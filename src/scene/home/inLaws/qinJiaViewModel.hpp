// The state of the in-laws (qin jia), their letters and the study visits, and the requests that change it.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/home/inLaws/inLawRows.hpp"
#include "util/signal.hpp"

namespace inLaws {

struct Hosting {
    HostingOutcome agreeState = HostingOutcome::hosted;
    /// Only when `hosted`.
    StudyResultRow result;
};

/// Ids of the player's heirs.
struct HeirStates {
    std::vector<int> studiedToday;
    std::vector<int> away;

    static HeirStates from(const Value& lists);
};
enum class HeirState { free, studiedToday, away };

class QinJiaViewModel : public ViewModel {
public:
    static constexpr UserID everybody = 0;

    void reqEnter(Callback<> onEntered) override;

    void reqGotoVisit(UserID relativeID, int childID, Callback<> onDone);
    /// Tells the sex of the heir who comes back.
    void reqGoBackVisit(UserID relativeID, Callback<Sex> onDone);

    void reqVisitRequest(Callback<> onDone);
    void reqRefuseVisit(UserID relativeID, Callback<> onDone);
    void reqAgreeVisit(const VisitRequestRow& request, int wifeID, Callback<const Hosting&> onDone);

    void reqChatMessage(UserID targetUserID, Callback<> onDone);
    // These two send nothing, and say why in a toast, when the text is blank or too long.
    void reqSendMessage(UserID targetUserID, std::string_view typed, Callback<> onDone);
    void reqReSend(UserID targetUserID, std::int64_t privateMsgID, std::string_view typed, Callback<> onDone);
    void reqHadRead(UserID targetUserID, std::int64_t privateMsgID, Callback<> onDone);
    /// Blocks his letters, or unblocks them.
    void reqBanChat(UserID targetUserID, Callback<> onDone);
    /// The entry has been read again, after a block, a study trip or a recall lost its answer on the line: the server
    /// may have made it, and the screen is drawn anew from it.
    Signal<> renewed;

    /// Those with new letters first; otherwise by friendship.
    std::vector<UserID> getNewMsgQinJiaList() const;
    const InLawRow& inLaw(UserID userID) const { return relatives[indexOf(userID)]; }

    HeirState isChildVisit(int childID) const;
    /// Of the player's heir whom a study result names; heirs of one house bear different names.
    Sex sexOfHeir(std::string_view nickName) const;
    /// The named minors, the free ones first.
    std::vector<int> getChildStateList() const;
    bool isWifeVisit(int wifeID) const;
    /// The wives at home: first those who can still host, each group by favour.
    std::vector<int> getWifeState() const;

    std::vector<StudyResultRow> successMessage;
    std::vector<VisitRequestRow> visitRequests;
    /// The open conversation.
    std::vector<LetterRow> chatInfo;
    /// Requests wait for an answer.
    bool isNewCome = false;
    int letterCapacity = 0;
    int curBanTimes = 0;
    int maxBanTimes = 0;
    int marriagesForInLaws = 0;

private:
    void mappingEnter(const Value& answer);
    /// The options of a call that changes what the entry reads.
    CallOptions rereading();
    /// Throws BadAnswer for a stranger.
    std::size_t indexOf(UserID userID) const;
    InLawRow& editInLaw(UserID userID) { return relatives[indexOf(userID)]; }
    void dropRequests(UserID relativeID);
    void sendLetter(Value request, std::string_view typed, Callback<> onSent);

    std::vector<InLawRow> relatives;
    HeirStates heirStates;
    /// The wives who have hosted today.
    std::vector<int> hostedToday;
};

} // namespace inLaws
