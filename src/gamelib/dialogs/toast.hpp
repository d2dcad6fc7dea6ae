// The short notice in the middle of the screen, which takes no touches and removes itself.
#pragma once

#include "engine/display/group.hpp"
#include "util/numlib.hpp"

namespace gUI {

/// Stays for as long as its text takes to read, and never less than `time`. The same text told again while it is
/// shown replaces it, so that the player sees that it was told again.
Handle<Group> toast(std::string_view text, Millis time = 1000);

/// The toast that answers a question the player may ask again, as a search: asking again takes the last answer
/// away, so that a refusal never stands beside the result that the next search shows.
class AnswerToast {
public:
    void tell(std::string_view text)
    {
        withdraw();
        shown = toast(text);
    }
    void withdraw() const
    {
        if (shown)
            shown.remove();
    }

private:
    Handle<Group> shown;
};

} // namespace gUI

namespace numlib {

/// The cleaned text; or nothing, after a toast that says what is wrong with it.
std::optional<std::string> inputLimit(std::string_view text, const InputRules& rules = {});

} // namespace numlib
