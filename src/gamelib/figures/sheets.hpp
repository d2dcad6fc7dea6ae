// The packed sprite sheets: a picture "X.png" and, beside it, the descriptor "X.json" that names its frames.
#pragma once

#include "engine/render/picture.hpp"
#include "util/value.hpp"

#include <map>
#include <string>
#include <string_view>

class Sheet {
public:
    /// A sheet without frames.
    Sheet() = default;
    /// Throws BadAnswer when the descriptor is malformed.
    Sheet(const Value& descriptor, const std::shared_ptr<const Picture>& picture);

    using Frames = std::map<std::string, Frame, std::less<>>;
    const Frames& frames() const { return byName; }
    /// A frame that shows nothing when the sheet has none of that name.
    Frame frame(std::string_view name) const;

    /// The frames whose names spell the numbers from `first` on ("7" and "07" alike), up to the first gap.
    /// With a `prefix` such as "f_walk/", only the names that begin with it count.
    std::vector<Frame> run(int first = 1, std::string_view prefix = {}) const;
    /// Null for a sheet without frames.
    const std::shared_ptr<const Picture>& picture() const { return image; }

private:
    Frames byName;
    std::shared_ptr<const Picture> image;
};

/// Reads each descriptor once and shares its frames among all that is drawn from it.
class SheetCatalogue : public Service<SheetCatalogue> {
public:
    /// `path` has no ending: "assets/sheet/role/enemy1". An unknown sheet has no frames.
    const Sheet& get(std::string_view path);
    bool isLoaded(std::string_view path) const { return byPath.contains(path); }
    /// Loads the sheet and keeps its picture on the card for the whole run, decoding it from now on when it is large.
    void keep(std::string_view path);

private:
    std::map<std::string, Sheet, std::less<>> byPath;
};

inline SheetCatalogue& sheets()
{
    return SheetCatalogue::instance();
}
