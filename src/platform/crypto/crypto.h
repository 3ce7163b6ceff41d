// Certificates and detached signatures. The personal store "My" of the current user is a folder
// of key files (PKCS#12 or PEM, a certificate with its private key), the trusted certificates
// lie beside it in "Root" (anchors) and "CA" (intermediates); signatures are CMS SignedData in
// DER whose content, the signed file, is kept apart and streamed from the file. GOST R
// 34.10-2012 keys work through the gost engine when it is installed.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct x509_st;
struct evp_pkey_st;
struct CMS_ContentInfo_st;

namespace zemdesk::crypto {

// Every failure of the layer. The text names the reason in words a user can pass on.
class TCryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TOpenSslFree {
  void operator()(x509_st* p) const;
  void operator()(evp_pkey_st* p) const;
  void operator()(CMS_ContentInfo_st* p) const;
};
using TCertificate = std::unique_ptr<x509_st, TOpenSslFree>;
using TPrivateKey = std::unique_ptr<evp_pkey_st, TOpenSslFree>;

// The folder of the stores: ZEMDESK_CERT_STORE, else "zemdesk/certificates" in the user's data
// folder (XDG_DATA_HOME, else ~/.local/share).
std::filesystem::path StoreRoot();

// What the choice window shows of a certificate.
struct TCertificateView {
  std::string subject;  // the common name, else the whole name
  std::string issuer;
  std::string validFrom;  // dd.mm.yyyy
  std::string validTo;
};

// A certificate with its private key, and the signing time every signature made with it carries.
struct TSigner {
  TCertificate certificate;
  TPrivateKey key;
  std::time_t signingTime = 0;
};

// One store of the current user, opened read-only.
class TStore {
 public:
  // "My", "Root" or "CA" under StoreRoot(); TCryptoError when the folder cannot be read.
  static TStore Open(const std::string& name);
  explicit TStore(const std::filesystem::path& folder);
  ~TStore();
  TStore(TStore&&) noexcept;
  TStore& operator=(TStore&&) noexcept;

  // The certificates that come with a private key, in file-name order: the ones offered for signing.
  size_t SignerCount() const;
  TCertificateView SignerView(size_t index) const;
  // The certificate with its key. `askPassword` is called when the key is protected (it throws
  // to give up); a wrong password is a TCryptoError.
  TSigner LoadSigner(size_t index, const std::function<std::string()>& askPassword) const;

  // Every certificate readable without a password (the trust anchors of "Root", say).
  std::vector<TCertificate> Certificates() const;

  struct TEntry;  // one file of the store, known to the layer alone

 private:
  std::vector<TEntry> entries_;
};

// The system's certificate-choice window: the user picks one of the store's signers and types
// its key's password when it has one. An error whose text contains "cancelled" when the user
// cancels; a TCryptoError when the store offers none.
TSigner SelectSigner(const TStore& store, const std::string& title, const std::string& text);

enum class TVerifyFlag { SignatureOnly = 0, SignatureAndCertificate = 1 };

// A detached SignedData over the bytes of one file.
class TSignedData {
 public:
  // TCryptoError when the file cannot be read.
  explicit TSignedData(const std::filesystem::path& content);
  ~TSignedData();

  // Parses `message` (DER) and checks every signature in it against the content; with
  // SignatureAndCertificate also each signer's certificate: its validity and its chain to the
  // "Root" store through "CA". Afterwards the object holds the message, so that CoSign adds to it.
  void Verify(std::string_view message, TVerifyFlag flag);
  // A new message with the one signature of `signer`, DER.
  std::string Sign(const TSigner& signer);
  // The message Verify accepted, with one more signature, DER.
  std::string CoSign(const TSigner& signer);

 private:
  std::filesystem::path content_;
  std::unique_ptr<CMS_ContentInfo_st, TOpenSslFree> message_;
};

// The bytes of Base64 text (line breaks, blanks and "-----" armour lines ignored); empty when
// the text is no Base64.
std::string DecodeBase64Text(std::string_view text);

// Whether the bytes are a signature message in the binary encoding (whatever it signs).
bool IsSignatureMessage(std::string_view bytes);

namespace crypto_detail {

// Makes the gost engine's algorithms available once per process, when the engine is installed.
void LoadEngines();
// A TCryptoError with `what` and OpenSSL's reasons; empties OpenSSL's error queue.
[[noreturn]] void Fail(const std::string& what);

}  // namespace crypto_detail

}  // namespace zemdesk::crypto
