// MapInfo table files through GDAL's "MapInfo File" driver: TAB (native) and MIF/MID, with
// Windows-1251 column names and texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/table.h"

namespace gis {

// Reads a .TAB or .MIF file into a base table named `name`, once the table's cut short saves are
// recovered; `strays` gets a sentence for each file found beside it and left alone, also when the
// table cannot be read after all. A table whose whole new set waits in a folder that may not be
// changed is read from that set, read-only. A file of the table that is a folder, a link or a
// special file is refused, named.
std::unique_ptr<TBaseTable> ReadTableFile(const std::string& path, const std::string& name, std::vector<std::string>& strays);

// Writes the live rows of `table` to `path` (.TAB, or MIF/MID for a .MIF path), replacing
// what was there; `coordSys` overrides the table's own clause when not empty. Gives a sentence
// for each file found beside the table and left alone, for the caller to tell.
[[nodiscard]] std::vector<std::string> WriteTableFile(const TTable& table, const std::string& path,
                                                      const std::string& coordSys = "");

// Writes the file of a table whose rows are the file's but whose file is pending (nothing else);
// what was left alone, as WriteTableFile gives it.
[[nodiscard]] std::vector<std::string> WritePendingFile(TBaseTable& table);

// Writes the metadata of a base table saved as a TAB file into that file (nothing for MIF).
void SaveMetadata(const TBaseTable& table, const std::string& path);

// Removes a table's own files: .TAB, .DAT, .MAP, .ID and .IND, or .MIF and .MID for a .MIF path;
// what was left alone beside them, as WriteTableFile gives it.
[[nodiscard]] std::vector<std::string> DeleteTableFiles(const std::string& path);

// A path as the system writes it (backslashes, any letter case) made native.
std::string TablePath(const std::string& path);
// "C:\data\Участки.TAB" -> "Участки".
std::string TableNameOfPath(const std::string& path);

}  // namespace gis
