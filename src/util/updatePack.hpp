// An update pack: the zip NAME.zip with one folder NAME, which holds "file_list.txt" and the changed files. Its Ed25519
// signature lies beside it, in NAME.zip.sig.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PackChange {
    /// Relative to the package.
    std::string path;
    /// Nothing deletes the overlay's file or folder.
    std::optional<std::string> content;

    bool operator==(const PackChange&) const = default;
};

struct UpdatePack {
    static constexpr std::string_view signatureEnding = ".sig";

    std::string name;
    std::string bytes;
    std::string signature;

    /// A plain file name that ends in ".zip".
    static bool isName(std::string_view name);
    /// Throws for a name, a path or a key that no client would accept.
    static UpdatePack build(std::string name, const std::vector<PackChange>& changes, std::string_view privateKey);

    /// The changes in their order. Nothing unless the signature holds and every line names a file that the pack has
    /// and a place inside the overlay.
    std::optional<std::vector<PackChange>> open(std::string_view publicKey) const;
};
