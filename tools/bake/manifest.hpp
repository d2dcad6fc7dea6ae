// Reads the manifests of an art folder into one job for each file to bake.
#pragma once

#include "bake/template.hpp"

namespace bake {

/// One run of a template: a picture, a frame of a sheet, a score or a JSON text.
struct Piece {
    const Template* source = nullptr;
    std::string part;
    Map parameters;
    /// What every part sees: W, H and a frame's phase.
    Map globals;
    int width = 0;
    int height = 0;
    std::string viewBox;
    std::string frameName;
};

struct Job {
    std::string path;
    std::string manifest;
    /// Empty when the content is `bytes`.
    std::vector<Piece> pieces;
    std::string bytes;
    bool isSheet = false;
    bool isTrimmed = true;
    /// Changes whenever anything that the result depends on does.
    std::string recipe;

    /// Its pieces are its shots, and perhaps a score.
    bool isFilm() const { return path.ends_with(".mp4"); }
    /// The path, and a sheet's descriptor after it.
    std::vector<std::string> outputs() const;
};

/// A manifest with a mistake adds a message to `errors`; the others are still read.
std::vector<Job> readManifests(Library& library, std::vector<std::string>& errors);

} // namespace bake
