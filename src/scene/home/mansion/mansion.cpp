#include "gamelib/navigation/features.hpp"

namespace mansion {

class HomeView : public ViewOf<> {
    void create() override {}
    int level() const override { return backLevel::mansion; }
};

} // namespace mansion

void registerMansion(Features& features)
{
    features.screen<mansion::HomeView>(homeSceneName);
}
