/*
 * Reads the version from the package folder, where a missing file throws, or through
 * `resources()`, where each absent field falls back to the package's value, so `current` needs the
 * package file too.
 */
#include "data/clientVersion.hpp"

#include "engine/platform/resources.hpp"

ClientVersion ClientVersion::ofPackage()
{
    const auto version = filelib::readJson(resources().packageFolder() / modulePath);
    if (!version)
        throw std::runtime_error("the package has no " + std::string(modulePath));
    return {(*version)["ver"].int32(), (*version)["sVersion"].text()};
}

ClientVersion ClientVersion::current()
{
    const ClientVersion installed = ofPackage();
    const Value version = resources().readData(modulePath).value_or(Value());
    return {version["ver"].int32Or(installed.ver), version["sVersion"].textOr(installed.sVersion)};
}
