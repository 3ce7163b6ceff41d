// The adding of register files to the store's list, as the main window's add button and the
// upload without a window both do it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "loader/store.h"
#include "loader/xml_frame.h"

namespace regfeed {

// A file's prepare pass, of the kind its head shows: PrepareXmlFile, unless the caller has the
// file's pass at hand.
using TPreparePass = std::function<void(std::uint16_t kind, const std::string& path, TPrepareData& data)>;

// The path the list keeps a file by: its full path, so that the same file given by a relative and
// by an absolute path is one row. Links are not followed: a link is a file of its own.
std::string FullPath(const std::string& path);

// Adds one file by its full path: a file the list holds already (the same path ignoring letter case) is queued
// again with the kind its head shows; another gets a new row from its kind's prepare pass
// (`prepare`, PrepareXmlFile when empty). A failed prepare pass, or a path the list cannot keep,
// throws TFileRefused naming the file; a stop asked passes on as it is.
void AddXmlFile(TdmFib& store, const std::string& path, const TPreparePass& prepare = {});

// The closing line of an adding that added `added` files and refused `refused`: "Добавлен 1 файл.",
// "Добавлено 2 файла.", "Добавлено 5 файлов.", and with refusals "Добавлен 1 файл, не добавлено 2.".
std::string AddedText(std::int32_t added, std::int32_t refused);

// Adds `files` in their order between the progress lines "Добавление xml-файлов..." and
// AddedText, which counts the files added and those refused; `added` runs before the closing line
// (the window reads its list again there), and what it throws passes on. A file refused for what it
// is (TFileRefused) is left out and the adding goes on with the next one; any other error (of the
// store) ends the adding at its file, those before it staying added. A stop asked, like a lost lock,
// ends it with nothing more told and passes on. Returns the messages: one per refused file in their
// order, then the error that ended the adding, naming the files it left out; empty when every file
// was added.
std::vector<std::string> AddXmlFiles(TdmFib& store, const std::vector<std::string>& files,
                                     const TInitProgress& initProgress, const TUpdateProgress& updateProgress,
                                     const std::function<void()>& added, const TPreparePass& prepare = {});

}  // namespace regfeed
