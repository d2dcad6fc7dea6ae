// The matchmaker's popups that keep no state: two choices and the record of marriages.
#pragma once

#include "scene/home/matchmaker/marriagePopup.hpp"

namespace matchmaker {

/// Between looking for a proposal and making one.
class ChoicePopup : public MarriagePopup {
public:
    ChoicePopup(Callback<> onSearch, Callback<> onPropose);
};

/// The dowry with which a proposal is accepted.
class DowryPopup : public MarriagePopup {
public:
    DowryPopup(int identityID, Callback<const Dowry&> onChoose);
};

class RecordsPopup : public MarriagePopup {
public:
    RecordsPopup(const std::vector<MarryRecordRow>& records, int marriagesForInLaws);
};

} // namespace matchmaker
