// What the server settled while the player was away, once per entry: the points whose collection ended and those
// plundered, with their totals. Showing it credits the gains that the server has already granted.
#pragma once

#include "scene/home/capital/battlefieldView.hpp"

namespace capital {

/// "Опыт знаний ×10, Почёт ×0, Богатство союза ×5".
std::string getAwardString(const BattlefieldViewModel& model, const std::array<Amount, 4>& amounts);

class SettlementView : public Group {
public:
    explicit SettlementView(BattlefieldView& view);
};

} // namespace capital
