// The tribunal's rankings: of every player, of every alliance, and of one alliance's members. Each line takes the
// colour of its standing, and the player's own line stands at the foot.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "scene/active/eliminationTribunal/jueDiYaMenViewModel.hpp"

namespace gUI {
class RankList;
}

namespace elimination {

/// "personRanking". Under its countdown strip it reloads itself when the phase moves on.
class PersonRankPopup : public WindowPopup {
public:
    PersonRankPopup(JueDiYaMenViewModel& model, Callback<> onClose);

private:
    void refreshPersonRank();

    JueDiYaMenViewModel& model;
    Handle<gUI::RankList> list;
};

/// "allianceRanking"; a tap on an alliance opens its members.
class AllianceRankPopup : public WindowPopup {
public:
    AllianceRankPopup(JueDiYaMenViewModel& model, Callback<> onClose);

private:
    void refreshAllianceRank();

    JueDiYaMenViewModel& model;
    Handle<gUI::RankList> list;
};

struct AllianceMembers {
    std::string name;
    int total = 0;
    int surviving = 0;
    std::vector<PersonRow> members;
};

/// "memberRanking": the members with their marks, as they stand.
class AllianceMemberRankPopup : public WindowPopup {
public:
    AllianceMemberRankPopup(const JueDiYaMenViewModel& model, const AllianceMembers& alliance);
};

/// The head lines of a popup of one alliance: its name, its server, and how many of its members are left.
float addAllianceHead(Handle<Group> content, const AllianceMembers& alliance, const std::string& server);

} // namespace elimination
