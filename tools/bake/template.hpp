// Templates: text with {{expressions}} and {% statements %}, compiled once and then run from any thread.
#pragma once

#include "bake/expression.hpp"

#include <map>
#include <set>

namespace bake {

using Statement = std::function<void(Scope&, std::string& out)>;
using Block = std::vector<Statement>;

struct Template {
    /// For messages.
    std::string name;
    Path folder;
    std::string sourceDigest;
    Map constants;
    /// The file's own body is the part without a name.
    std::map<std::string, Block> parts;
    std::set<const Template*> used;

    /// Runs a part. It sees its arguments, then the file's constants, then `outer`.
    void run(const std::string& part, Map arguments, const Scope& outer, std::string& out) const;
};

/// The templates of one art folder, and its palette.
class Library {
public:
    explicit Library(Path artFolder);

    const Template& load(const std::string& reference, const Path& besideFolder);
    const Template& fromText(const std::string& source, const std::string& name, const Path& folder);
    /// Changes whenever the template, anything it uses or the palette does.
    const std::string& fingerprint(const Template& entry);

    const Path& root() const { return folder; }
    const Map& colors() const { return paletteColors; }
    /// The palette's gradients that this SVG refers to.
    std::string gradientsFor(const std::string& svg) const;

private:
    const Template& add(const std::string& key, const std::string& source, std::string name, Path home);

    Path folder;
    Map paletteColors;
    Map paletteGradients;
    std::string paletteDigest;
    std::map<std::string, Template> templates;
    std::map<std::string, std::string> failures;
    std::map<std::pair<std::string, std::string>, const Template*> resolved;
    std::map<const Template*, std::string> fingerprints;
};

/// Fills `target`'s parts and constants, loading what it uses from the library.
void compileTemplate(std::string_view source, Template& target, Library& library);

} // namespace bake
