// The wire layer under the request queue: which server a command goes to, and the posting of it.
#pragma once

#include "engine/platform/http.hpp"
#include "util/value.hpp"

namespace netModule {

struct Reply {
    const HttpResponse& response;
    /// The body with the wire's encoding undone; nothing when that fails.
    std::optional<std::string> text;

    /// Nothing unless the text is a JSON record.
    std::optional<Value> answer() const;
    /// The beginning of the body, without its secrets, for the memo and for error reports.
    std::string excerpt() const;
};

/// The suffix of `cmd` chooses the server: "_R" recharge, "_CT" chat, "_RC" and "_GC" cross-server, else the game's.
void request(Owner owner, Value data, Callback<const Reply&> listener);

/// 404 and 500 to 504: the fault lies with the server or the way to it, not with the answer.
bool isServerFault(int status);

enum class Tip { request, answer };
/// Prints a banner line of 80 characters.
void printTip(std::string_view text, Tip kind = Tip::request);

} // namespace netModule
