// The signatures beside the files of an export, checked before they go into a package: an
// external signing program may end with exit code 0 and still have written no signature, a
// damaged one or the signature of another file, and a signature stored in a project may belong
// to another file.
#pragma once

#include <string>
#include <string_view>

#include "_common/packaging.h"

namespace zemdesk {

namespace db {
class TField;
}

// The bytes of the signature file at `path`, read no further than a signature can weigh: a
// larger file is thrown ("файл подписи больше 16 МБ") unread, as one that cannot be opened is.
std::string ReadSignatureFile(const std::string& path);

// Every file of the list against its signature "<file>.sig" (detached CMS SignedData, DER): the
// signature must be there, of a size a signature can have (a larger file is refused unread),
// and every signer's signature in it must match the file's bytes (the certificates are the
// register's to judge). The first that does not shows the "Ошибка" box naming the file: false.
bool VerifySignatures(const TSignFiles& files);

// SignFiles, then VerifySignatures of what it signed: whether the files are signed.
bool SignAndVerifyFiles(std::string_view programFolder, const TSignFiles& files);

// The signature a project stores with an attachment, saved as the attachment's ".sig" in the
// folder only when it holds for the attachment already saved there under `fileName`. It goes on
// no signing list: a signature of a signature is of no use to the register, and the attachment
// itself is signed when the export signs. A missing or NULL field saves nothing. Result: "" when
// saved or nothing to save; otherwise nothing is saved and the result is the message naming the
// file, for the caller's failed check.
std::string SaveStoredSignature(std::string_view folder, std::string_view fileName, const db::TField* signature);

}  // namespace zemdesk
