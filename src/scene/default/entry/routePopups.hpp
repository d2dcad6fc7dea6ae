// The two small windows of the server choice: the operators' notice and their contact lines.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"

namespace entry {

class NoticePopup : public WindowPopup {
public:
    explicit NoticePopup(const std::string& url);
};

class ContactPopup : public WindowPopup {
public:
    explicit ContactPopup(const std::vector<std::string>& lines);
};

} // namespace entry
