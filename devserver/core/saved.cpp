/*
 * Splits the field lists that the saving macros turn into text, one name at a time.
 */
#include "devserver/core/saved.hpp"

namespace server::saving {

std::string_view takeName(std::string_view& names)
{
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    // Without a dot `find` gives npos, and npos + 1 wraps to 0, so a plain "a" stays whole while
    // "it.a" becomes "a".
    return name.substr(name.find('.') + 1);
}

} // namespace server::saving
