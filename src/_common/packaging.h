// Packaging of an exchange export: the list of files to sign, the external signing program
// run over that list, attachments saved from the project database, the zip of the folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemdesk {

namespace db {
class TField;
}

// Full paths of the files to sign, in the order they were written. One list per export run.
using TSignFiles = std::vector<std::string>;

// A list holds at most this many paths (its index was a 16-bit number).
constexpr size_t kMaxSignFiles = 32767;

// Appends the path; nothing when no list is given. A full list, or a path with a line break
// (the request lists one path a line), is an error.
void AddSignFile(TSignFiles* list, std::string_view path);

// The base name of a file name read from a database: its last component, so that a stored
// name never reaches outside the folder it is saved into. "", "." and "..", and a name with a
// line break, are errors.
std::string SafeFileName(std::string_view name);

// The folder an export packs must be new or empty: packing takes every file under it and removes
// them, so a folder the user already had would be emptied. Creates a missing folder (one level).
// With the export's file prefix, a folder that holds only that export's earlier package (see
// HoldsOnlyEarlierPackage) is emptied and taken: the new package replaces the old one. When it
// exists and holds anything else, or cannot be created or emptied, shows the "Ошибка" box
// saying so and returns false: the caller then writes nothing.
bool PreparePackageFolder(std::string_view folder, std::string_view packagePrefix = {});

// SafeFileName(name) made unique in the folder: "plan.pdf", then "plan_2.pdf", "plan_3.pdf", ...
// (the suffix goes before the extension). A name counts as taken when the file or its ".sig"
// exists, so an attachment never overwrites another one or its signature.
std::string UniqueFileName(std::string_view folder, std::string_view name);

// Saves a binary field to folder + the file name's safe base name (the folder is created when
// missing, an existing file overwritten) and adds the path to the list. A missing or NULL
// field writes nothing: false. Write errors are thrown.
bool SaveBlobToFile(std::string_view folder, std::string_view fileName, const db::TField* field, TSignFiles* list);

// SaveBlobToFile under UniqueFileName(folder, fileName). Result: the name written, for the
// attachment's element; "" when the field is missing or NULL (nothing written).
std::string SaveBlobToUniqueFile(std::string_view folder, std::string_view fileName, const db::TField* field,
                                 TSignFiles* list);

// Runs "Win64\sign.exe" of the program folder (as working folder) with one argument: a request
// file "sing.txt" that lists the paths, one per line in the ANSI code page. The request lives
// in a private temporary folder removed afterwards. True when the program ran and ended with
// exit code 0; otherwise the "Ошибка" box tells why and the result is false. A list with a
// path of more than one line or with a character outside the ANSI code page is refused before
// anything runs. A program that runs longer than the setting ZEMDESK_SIGN_TIMEOUT (seconds; half
// an hour when unset) is stopped and counts as failed.
bool SignFiles(std::string_view programFolder, const TSignFiles& files);

// Packs every file of the folder and its subfolders into folder + name + ".zip" (Deflate,
// names relative to the folder with "/", UTF-8 names flagged), never the archive itself, and
// reads the archive back. With `deletePacked`, then removes the files it packed and the
// folders they leave empty; nothing else. Errors are shown in the "Ошибка" box; a failed
// archive is removed (false), a verified one is kept even when a deletion fails afterwards.
// Result: whether the archive exists.
bool ZipFolder(std::string_view folder, std::string_view name, bool deletePacked);

}  // namespace zemdesk
