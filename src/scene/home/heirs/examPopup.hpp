// The celebration of an heir's exam: its degree, and what it has grown into.
#pragma once

#include "gamelib/celebrations/celebration.hpp"
#include "rules/heir.hpp"

namespace heirs {

class ExamPopup : public celebration::Celebration {
public:
    explicit ExamPopup(const Heir& heir);
};

} // namespace heirs
