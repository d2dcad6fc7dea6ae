// The choice of the heir who goes to study at an in-law's.
#pragma once

#include "scene/home/inLaws/inLawPopup.hpp"

namespace inLaws {

class HeirPicker : public InLawPopup {
public:
    HeirPicker(QinJiaViewModel& model, UserID userID);

private:
    void fillRow(Handle<Group> row, int childID);
    void send(int childID);

    UserID userID;
};

} // namespace inLaws
