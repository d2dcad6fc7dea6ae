// The overlay on disk. It changes only as a whole: a failure or a kill at any moment leaves the old one or the new.
#pragma once

#include "util/files.hpp"
#include "util/updatePack.hpp"

class OverlayFolder {
public:
    /// Clears up after a change that was cut short.
    explicit OverlayFolder(const Path& documents);

    const Path& path() const { return current; }
    /// False, with nothing changed, when a file cannot be written.
    bool apply(const std::vector<PackChange>& changes) const;
    void discard() const;

private:
    void recover() const;
    void stage(const std::vector<PackChange>& changes) const;

    Path documents;
    Path current;
    /// The next overlay while it is put together, and the last one while the two change places.
    Path staged;
    Path former;
};
