// The particle parameter files that have been decoded in this run.
#pragma once

#include "util/files.hpp"
#include "util/service.hpp"

struct EmitterParams;

class ParticleFiles : public Service<ParticleFiles> {
public:
    /// Null when the file is missing or is not a JSON record; the next call then tries again.
    std::shared_ptr<const EmitterParams> load(std::string_view file);

private:
    std::map<Path, std::shared_ptr<const EmitterParams>> byFullPath;
};
