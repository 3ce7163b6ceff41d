// The signatures an external signing program leaves beside the files of an export, checked
// before the export calls them signed: a program may end with exit code 0 and still have written
// no signature, a damaged one or the signature of another file.
#pragma once

#include <string_view>

#include "_common/packaging.h"

namespace zemdesk {

// Every file of the list against its signature "<file>.sig" (detached CMS SignedData, DER): the
// signature must be there and every signer's signature in it must match the file's bytes (the
// certificates are the register's to judge). The first that does not shows the "Ошибка" box
// naming the file: false.
bool VerifySignatures(const TSignFiles& files);

// SignFiles, then VerifySignatures of what it signed: whether the files are signed.
bool SignAndVerifyFiles(std::string_view programFolder, const TSignFiles& files);

}  // namespace zemdesk
