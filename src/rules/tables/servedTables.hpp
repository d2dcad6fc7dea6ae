// Every table read straight from its files, as a server or a test needs them.
#pragma once

#include "rules/tables/tableSet.hpp"
#include "util/files.hpp"

struct TableFolders {
    Path content = filelib::installFolder() / "resources" / "content";
    Path rows = filelib::installFolder() / "tables";
    /// The game time of the midnight before the server opened: `opened` in the formulas of schedules.
    Seconds opened = 0;
    /// The midnight before the tables are read, for schedules that come round again.
    Seconds today = 0;
};

/// The set has every id: a built-in table with the client's rows, a table without a rows file with none.
Tables loadServedTables(const TableFolders& folders = {});
