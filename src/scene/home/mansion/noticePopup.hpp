// The server's notices, shown once in a run of the app: a list in which one entry at a time is unfolded.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/windowPopup.hpp"

struct GameNotice;

namespace mansion {

bool isNoticeDue();

class NoticePopup : public WindowPopup {
public:
    NoticePopup();

private:
    void fill(std::optional<int> unfolded);
    Handle<Group> addHeader(const GameNotice& notice, int index, bool isUnfolded);
    Handle<Group> addBody(const GameNotice& notice);

    Handle<ScrollView> list;
};

} // namespace mansion
