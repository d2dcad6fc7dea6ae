// A data module in the overlay: a JSON file of the package under the ending ".kez", scrambled or plain. The scramble
// only keeps a casual reader out; it is a pack's signature that protects the content.
#pragma once

#include <string>
#include <string_view>

namespace dataModule {

/// Scrambles a text, unless it is scrambled already.
std::string jiami(std::string_view text);
/// Gives the plain text, whether or not it was scrambled.
std::string jiemi(std::string_view text);

/// "content/names.kez" for "content/names.json", and back. Any other path stays as it is.
std::string overlayPath(std::string_view packagePath);
std::string packagePath(std::string_view overlayPath);

} // namespace dataModule
