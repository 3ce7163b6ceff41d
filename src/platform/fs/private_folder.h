// A folder only this process uses, made under the system's temporary folder and removed with
// everything in it at the end: for files handed to another program (a signing request, an office
// profile) that no other run may see or change.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zemdesk::fs {

class TPrivateFolder {
 public:
  // The folder's name is `prefix`, this process's number, "-" and six characters no one can
  // foresee; what killed processes left under such names, and under the names of every kind of
  // private folder the system makes, is removed first. Throws when it cannot be made.
  explicit TPrivateFolder(std::string_view prefix);
  ~TPrivateFolder();
  TPrivateFolder(const TPrivateFolder&) = delete;
  TPrivateFolder& operator=(const TPrivateFolder&) = delete;

  // Absolute (other programs read it from their own working folders), ending with "/".
  const std::string& Path() const { return path_; }

 private:
  pid_t maker_;  // a process forked from the maker leaves the folder to it
  std::string path_;
  int lock_ = -1;  // held while the folder is kept: a sweep passes a folder whose lock it cannot take
};

// The temporary folder of this process, ending with "/": made (mode 0700, a name no one can
// foresee) under the system's temporary folder on first use, made anew when it has gone or
// TMPDIR names another place, and removed with everything in it when the process ends (a
// killed process's is removed by the next one made there, as TPrivateFolder's are). Files
// of fixed names ("report.xml") live here, out of reach of other users' links.
std::string ProcessTempFolder();

// Removes every private folder of the system's kinds that this process made, whichever part of it
// (a library loaded at run time among them) made it: for a program that a signal ends before its
// folders' owners are destroyed. A folder a link leads to, or another's, stays.
void RemoveOwnPrivateFolders();

// A new empty file of that name in ProcessTempFolder(), created exclusively (0600, no link
// followed) after what an earlier run of the process left there is removed; returns its path.
std::string NewTempFile(std::string_view name);

}  // namespace zemdesk::fs
