// A program folder of a test's own for a gisdesk run: the files of the built one linked, its
// databases copied (a run writes to them), no log of other runs, and the sample region's address
// database under "КЛАДР\" with the reference book marking that region as loaded (the build's
// program folder has neither).
#pragma once

#include <string>

namespace zdtest {

// Makes the folder (which must not exist yet) and returns it.
std::string MakeProgramCopy(const std::string& folder);

// Puts in the program folder `folder` (made by MakeProgramCopy) a copy of its own of the built
// one's subfolder `name` in place of the link to it, for a test that changes what it holds: the
// built folder is every other test's, which run at the same time.
void OwnSubfolder(const std::string& folder, const std::string& name);

// Gives the program folder `folder`, which holds its reference book, the sample region's address
// database and marks that region as loaded.
void AddSampleRegionAddresses(const std::string& folder);

// Makes in `folder` (an existing one) a gisdesk of its own with a program folder beside it and
// Qt's runtime folder, all usable by another user, and returns the start of a command that runs
// that gisdesk, under Qt's offscreen platform, as a user whom file permissions bind: root drops
// to "nobody". The arguments follow.
std::string UnprivilegedGisdesk(const std::string& folder);

}  // namespace zdtest
