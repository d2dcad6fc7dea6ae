/*
 * Changes the overlay by building a full copy beside it and swapping folders with renames. apply
 * stages the changed copy, moves current aside as former and puts staged in its place. recover,
 * which the constructor also runs, then tidies up or restores former. The folder names are the
 * only record of how far a change got, so the order of the renames matters.
 */
#include "net/update/overlayFolder.hpp"

#include "util/diagnostics.hpp"

namespace fs = std::filesystem;

OverlayFolder::OverlayFolder(const Path& documents)
    : documents(documents),
      current(documents / "source"),
      staged(documents / "source.new"),
      former(documents / "source.old")
{
    recover();
}

void OverlayFolder::recover() const
{
    std::error_code ignored;
    if (!fs::exists(current, ignored))
        fs::rename(former, current, ignored);
    // Once current exists, former is obsolete. If former could not be moved back, no empty current
    // is made, because the next recover would take it for the overlay and delete former.
    if (fs::exists(current, ignored))
        filelib::removeWithin(documents, former);
    else if (!fs::exists(former, ignored))
        fs::create_directories(current, ignored);
    filelib::removeWithin(documents, staged);
}

void OverlayFolder::stage(const std::vector<PackChange>& changes) const
{
    // Links cost nothing, and the old overlay is safe behind them since files are replaced and never written into.
    std::error_code withoutLinks;
    fs::copy(current, staged, fs::copy_options::recursive | fs::copy_options::create_hard_links, withoutLinks);
    if (withoutLinks) {
        filelib::removeWithin(documents, staged);
        fs::copy(current, staged, fs::copy_options::recursive);
    }
    for (const auto& [path, content] : changes) {
        const Path target = staged / path;
        // A change without content ends here, as a deletion.
        filelib::removeWithin(documents, target);
        if (content && !filelib::writeAtomically(target, *content))
            throw std::runtime_error("cannot write " + target.string());
    }
}

bool OverlayFolder::apply(const std::vector<PackChange>& changes) const
{
    bool isApplied = false;
    try {
        stage(changes);
        fs::rename(current, former);
        fs::rename(staged, current);
        isApplied = true;
    } catch (const std::runtime_error& error) {
        debugPrint(std::string("File error: ") + error.what());
    }
    recover();
    return isApplied;
}

void OverlayFolder::discard() const
{
    std::error_code ignored;
    // With current renamed away and no former, recover creates an empty current and then removes
    // staged.
    fs::rename(current, staged, ignored);
    recover();
}
