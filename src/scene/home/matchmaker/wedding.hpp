// The celebration of an heir's wedding. It only shows the reward, which the answer has already brought.
#pragma once

#include "gamelib/celebrations/celebration.hpp"
#include "rules/heir.hpp"

namespace matchmaker {

class Wedding : public celebration::Celebration {
public:
    explicit Wedding(const Heir& heir);

private:
    void addNewlywed(const Child& child, const std::string& fatherName, float x);
};

} // namespace matchmaker
