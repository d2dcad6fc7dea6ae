// One client at a time per data folder. The lock is the system's, on an open file, so it goes with its process: a
// client that crashes leaves none behind.
#pragma once

#include "util/files.hpp"

class FolderLock {
public:
    /// Makes the folder and the lock's file when they are missing; nothing is written when another holds the lock. A
    /// folder where the file can be neither made nor opened has no lock to take, and no client can write there.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another client holds it.
    bool isElsewhere() const { return isTakenElsewhere; }

    static constexpr std::string_view fileName = "vermilion.lock";

private:
    int descriptor = -1;
    bool isTakenElsewhere = false;
};
