// Files written by GDAL through a write-back buffer. The MapInfo driver seeks back and writes an
// end-of-file mark after every record of a table's data file; through the C library each of
// those seeks flushes the stream and rereads a page, two thirds of the time of saving a large
// table; the map file's blocks are read and rewritten all over the file. Under the buffer the
// file's pages stay in memory: a seek only moves the position, reads and writes touch the kept
// pages, and the bytes reach the file a page at a time, the same bytes at the same offsets.
#pragma once

#include <cstddef>
#include <string>

namespace gis {

// The name to give GDAL for writing the file `path` (absolute or relative to the working
// folder): its files, and those named beside it, are written through the buffer.
std::string BufferedWritePath(const std::string& path);

// Writes through the buffer that have failed so far in the process (a full disk, say). A write
// fails on its way to the file, perhaps only when the file is closed, where the driver does not
// look: the caller compares the count before and after its work.
int BufferedWriteFailures();
// The system's reason (an errno value) for the latest of those failures: a disk that filled up is
// told as one.
int LastBufferedWriteError();

// The bytes of the files' pages the buffer holds now, in all the files open through it.
size_t BufferedBytesKept();

}  // namespace gis
