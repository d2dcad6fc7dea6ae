// What the quick dates have brought each wife.
#pragma once

#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

class QuickDatesPopup : public StagePopup {
public:
    explicit QuickDatesPopup(const std::vector<QuickDate>& dates);

    void dismiss() override;

private:
    int fanfareChannel = 0;
};

} // namespace wives
