#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <memory>

#include "platform/crypto/crypto.h"
#include "platform/fs/paths.h"
#include "platform/text/unicode.h"

namespace zemdesk::crypto {

using crypto_detail::Fail;
namespace stdfs = std::filesystem;

struct TStore::TEntry {
  stdfs::path file;
  bool pkcs12 = false;
  bool hasKey = false;  // a key is in the file, or may be behind the file's password
  std::vector<TCertificate> certificates;  // those readable without a password
};

namespace {

struct TBioFree {
  void operator()(BIO* p) const { BIO_free(p); }
};
struct TPkcs12Free {
  void operator()(PKCS12* p) const { PKCS12_free(p); }
};
using TBio = std::unique_ptr<BIO, TBioFree>;
using TPkcs12 = std::unique_ptr<PKCS12, TPkcs12Free>;

TBio MemoryBio(const std::string& bytes) { return TBio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()))); }

bool IsPkcs12(const stdfs::path& file) {
  const std::string ext = text::LowerCase(file.extension().string());
  return ext == ".p12" || ext == ".pfx";
}

TPkcs12 ParsePkcs12(const std::string& bytes) {
  TBio bio = MemoryBio(bytes);
  return TPkcs12(d2i_PKCS12_bio(bio.get(), nullptr));
}

// The certificates and key bags of a PKCS#12 file that can be read without its password: the
// certificates are often kept unencrypted, the key never is.
void ReadOpenBags(PKCS12* p12, TStore::TEntry& entry) {
  STACK_OF(PKCS7)* safes = PKCS12_unpack_authsafes(p12);
  if (!safes) return;
  for (int i = 0; i < sk_PKCS7_num(safes); ++i) {
    PKCS7* safe = sk_PKCS7_value(safes, i);
    if (!PKCS7_type_is_data(safe)) {
      entry.hasKey = true;  // an encrypted part may hold the key
      continue;
    }
    STACK_OF(PKCS12_SAFEBAG)* bags = PKCS12_unpack_p7data(safe);
    for (int b = 0; bags && b < sk_PKCS12_SAFEBAG_num(bags); ++b) {
      const PKCS12_SAFEBAG* bag = sk_PKCS12_SAFEBAG_value(bags, b);
      switch (PKCS12_SAFEBAG_get_nid(bag)) {
        case NID_keyBag:
        case NID_pkcs8ShroudedKeyBag: entry.hasKey = true; break;
        case NID_certBag:
          if (X509* x = PKCS12_SAFEBAG_get1_cert(bag)) entry.certificates.emplace_back(x);
          break;
        default: break;
      }
    }
    sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
  }
  sk_PKCS7_pop_free(safes, PKCS7_free);
}

// A file of the store; false when it holds nothing the store can use.
bool ReadEntry(const stdfs::path& file, TStore::TEntry& entry) {
  std::string bytes;
  try {
    bytes = fs::ReadFileBytes(file.string());
  } catch (const std::exception&) {
    return false;
  }
  entry.file = file;
  entry.pkcs12 = IsPkcs12(file);
  if (entry.pkcs12) {
    const TPkcs12 p12 = ParsePkcs12(bytes);
    if (p12) ReadOpenBags(p12.get(), entry);
  } else {
    TBio bio = MemoryBio(bytes);
    while (X509* x = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) entry.certificates.emplace_back(x);
    if (entry.certificates.empty()) {
      const auto* der = reinterpret_cast<const unsigned char*>(bytes.data());
      if (X509* x = d2i_X509(nullptr, &der, static_cast<long>(bytes.size()))) entry.certificates.emplace_back(x);
    }
    entry.hasKey = bytes.find("PRIVATE KEY-----") != std::string::npos;
  }
  ERR_clear_error();
  return entry.hasKey || !entry.certificates.empty();
}

// The certificate a key file is most likely about: the first that is no authority's.
const TCertificate* LikelySignerCertificate(const std::vector<TCertificate>& certificates) {
  for (const TCertificate& c : certificates) {
    if (X509_check_ca(c.get()) == 0) return &c;
  }
  return certificates.empty() ? nullptr : &certificates.front();
}

std::string NameText(const X509_NAME* name) {
  const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
  if (index >= 0) {
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    if (length >= 0) {
      std::string text(reinterpret_cast<char*>(utf8), static_cast<size_t>(length));
      OPENSSL_free(utf8);
      return text;
    }
  }
  TBio bio(BIO_new(BIO_s_mem()));
  X509_NAME_print_ex(bio.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<size_t>(length));
}

std::string DateText(const ASN1_TIME* time) {
  std::tm tm{};
  if (!ASN1_TIME_to_tm(time, &tm)) return {};
  char text[40];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return text;
}

struct TPasswordRequest {
  const std::function<std::string()>* ask;
  std::exception_ptr error;
};

// OpenSSL asks through a C callback: the request's exception waits until OpenSSL returns.
int PemPassword(char* buffer, int size, int, void* context) {
  auto* request = static_cast<TPasswordRequest*>(context);
  try {
    std::string password = (*request->ask)();
    const int length = static_cast<int>(std::min<size_t>(password.size(), static_cast<size_t>(size)));
    std::copy_n(password.data(), length, buffer);
    OPENSSL_cleanse(password.data(), password.size());
    return length;
  } catch (...) {
    request->error = std::current_exception();
    return -1;
  }
}

TPrivateKey ReadPemKey(const stdfs::path& file, const std::function<std::string()>& askPassword) {
  const std::string bytes = fs::ReadFileBytes(file.string());
  TBio bio = MemoryBio(bytes);
  TPasswordRequest request{&askPassword, nullptr};
  EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, PemPassword, &request);
  if (request.error) {
    ERR_clear_error();
    std::rethrow_exception(request.error);
  }
  if (!key) Fail("Неверный пароль или повреждённый закрытый ключ в файле \"" + file.string() + "\"");
  return TPrivateKey(key);
}

// The key and the certificate of a PKCS#12 file: without a password first, then with the one
// the user types.
TSigner ReadPkcs12Signer(const stdfs::path& file, const std::function<std::string()>& askPassword) {
  const TPkcs12 p12 = ParsePkcs12(fs::ReadFileBytes(file.string()));
  if (!p12) Fail("Файл \"" + file.string() + "\" не является контейнером PKCS#12");
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
  if (!PKCS12_parse(p12.get(), nullptr, &key, &certificate, nullptr)) {
    ERR_clear_error();
    std::string password = askPassword();
    const int parsed = PKCS12_parse(p12.get(), password.c_str(), &key, &certificate, nullptr);
    OPENSSL_cleanse(password.data(), password.size());
    if (!parsed) Fail("Неверный пароль или повреждённый контейнер \"" + file.string() + "\"");
  }
  return TSigner{TCertificate(certificate), TPrivateKey(key)};
}

}  // namespace

stdfs::path StoreRoot() {
  if (const char* folder = std::getenv("ZEMDESK_CERT_STORE"); folder && *folder) return folder;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return stdfs::path(data) / "zemdesk/certificates";
  const char* home = std::getenv("HOME");
  return stdfs::path(home ? home : ".") / ".local/share/zemdesk/certificates";
}

TStore TStore::Open(const std::string& name) { return TStore(StoreRoot() / name); }

TStore::TStore(const stdfs::path& folder) {
  crypto_detail::LoadEngines();
  std::error_code error;
  stdfs::directory_iterator it(folder, error);
  if (error) {
    throw TCryptoError("Хранилище сертификатов \"" + folder.string() + "\" не открывается: " + error.message());
  }
  std::vector<stdfs::path> files;
  for (; it != stdfs::directory_iterator(); it.increment(error)) {
    if (error) break;
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const stdfs::path& file : files) {
    TEntry entry;
    if (ReadEntry(file, entry)) entries_.push_back(std::move(entry));
  }
}

TStore::~TStore() = default;
TStore::TStore(TStore&&) noexcept = default;
TStore& TStore::operator=(TStore&&) noexcept = default;

namespace {

template <typename TEntries>
auto& SignerEntry(TEntries& entries, size_t index) {
  for (auto& entry : entries) {
    if (entry.hasKey && index-- == 0) return entry;
  }
  throw TCryptoError("Нет сертификата с номером " + std::to_string(index));
}

}  // namespace

size_t TStore::SignerCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const TEntry& e) { return e.hasKey; }));
}

TCertificateView TStore::SignerView(size_t index) const {
  const TEntry& entry = SignerEntry(entries_, index);
  const TCertificate* certificate = LikelySignerCertificate(entry.certificates);
  // A container that hides its certificate behind the password is known by its file's name.
  if (!certificate) return {entry.file.stem().string(), {}, {}, {}};
  X509* x = certificate->get();
  return {NameText(X509_get_subject_name(x)), NameText(X509_get_issuer_name(x)), DateText(X509_get0_notBefore(x)),
          DateText(X509_get0_notAfter(x))};
}

TSigner TStore::LoadSigner(size_t index, const std::function<std::string()>& askPassword) const {
  const TEntry& entry = SignerEntry(entries_, index);
  TSigner signer;
  if (entry.pkcs12) {
    signer = ReadPkcs12Signer(entry.file, askPassword);
  } else {
    signer.key = ReadPemKey(entry.file, askPassword);
    for (const TCertificate& c : entry.certificates) {
      if (X509_check_private_key(c.get(), signer.key.get()) == 1) {
        X509_up_ref(c.get());
        signer.certificate.reset(c.get());
        break;
      }
    }
    ERR_clear_error();
  }
  if (!signer.key) throw TCryptoError("В файле \"" + entry.file.string() + "\" нет закрытого ключа");
  if (!signer.certificate) {
    throw TCryptoError("В файле \"" + entry.file.string() + "\" нет сертификата к закрытому ключу");
  }
  return signer;
}

std::vector<TCertificate> TStore::Certificates() const {
  std::vector<TCertificate> all;
  for (const TEntry& entry : entries_) {
    for (const TCertificate& c : entry.certificates) {
      X509_up_ref(c.get());
      all.emplace_back(c.get());
    }
  }
  return all;
}

}  // namespace zemdesk::crypto
