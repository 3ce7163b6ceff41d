// Why a file could not be written, found where the write failed: from the system's error and what
// stands under the name, never from the words of a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace zemdesk::fs {

enum class TWriteFault {
  DiskFull,      // no room on the device, the user's quota used up, or a write or copy cut short
  NameIsFolder,  // a folder stands under the file's name
  OthersFile,    // the file under the name is another user's, which this one may not write
  ReadOnlyFile,  // the user's own file, made read-only
  FolderClosed,  // the folder may not be written
  FileBusy,      // a program holds the file
  Other,
};

// The fault of a write of `path` (a native path) that failed with `error`.
TWriteFault WriteFaultAt(std::string_view path, const std::error_code& error);

// Whether a file of `bytes` bytes cannot be written into `folder` for want of room: asked after a
// program that gives no reason (the GIS) failed to write a file of about that size there, when the
// disk may still hold a few pages but not the file. Leaves no file behind.
bool NoRoomFor(std::string_view folder, size_t bytes);

// The name of the user who owns the file at `path` (a native path), or his number when the system
// knows no name for it.
std::string FileOwner(std::string_view path);

}  // namespace zemdesk::fs
