#include <openssl/asn1.h>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/crypto/crypto.h"

namespace zemdesk::crypto {

using crypto_detail::Fail;

namespace {

constexpr size_t kChunk = 1 << 20;

struct TFileClose {
  void operator()(FILE* f) const { std::fclose(f); }
};
using TFile = std::unique_ptr<FILE, TFileClose>;

struct TBioFree {
  void operator()(BIO* p) const { BIO_free(p); }
};
struct TX509StoreFree {
  void operator()(X509_STORE* p) const { X509_STORE_free(p); }
};
struct TX509StackFree {
  void operator()(STACK_OF(X509)* p) const { sk_X509_pop_free(p, X509_free); }
};
struct TMdCtxFree {
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
struct TAsn1TimeFree {
  void operator()(ASN1_TIME* p) const { ASN1_TIME_free(p); }
};

TFile OpenContent(const std::filesystem::path& content) {
  TFile file(std::fopen(content.c_str(), "rb"));
  if (!file) throw TCryptoError("Не удалось открыть файл \"" + content.string() + "\": " + std::strerror(errno));
  return file;
}

// The digest of the whole file, read piece by piece so that a file of any size costs one buffer.
std::vector<unsigned char> FileDigest(const std::filesystem::path& content, const EVP_MD* md) {
  const TFile file = OpenContent(content);
  std::unique_ptr<EVP_MD_CTX, TMdCtxFree> ctx(EVP_MD_CTX_new());
  if (!ctx || !EVP_DigestInit_ex(ctx.get(), md, nullptr)) Fail("Не удалось вычислить хэш файла");
  std::vector<char> buffer(kChunk);
  while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    EVP_DigestUpdate(ctx.get(), buffer.data(), n);
  }
  if (std::ferror(file.get())) throw TCryptoError("Ошибка чтения файла \"" + content.string() + "\"");
  std::vector<unsigned char> digest(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (!EVP_DigestFinal_ex(ctx.get(), digest.data(), &length)) Fail("Не удалось вычислить хэш файла");
  digest.resize(length);
  return digest;
}

bool HoldsCertificate(CMS_ContentInfo* cms, X509* certificate) {
  std::unique_ptr<STACK_OF(X509), TX509StackFree> held(CMS_get1_certs(cms));
  for (int i = 0; held && i < sk_X509_num(held.get()); ++i) {
    if (X509_cmp(sk_X509_value(held.get(), i), certificate) == 0) return true;
  }
  return false;
}

void AddSignedAttribute(CMS_SignerInfo* si, int nid, int type, const void* value, int length) {
  if (!CMS_signed_add1_attr_by_NID(si, nid, type, value, length)) Fail("Не удалось добавить атрибут подписи");
}

// One more SignerInfo over the content: the signed attributes (content type, signing time,
// the content's digest) made here, so that the content is read once, from the file.
void AddSignature(CMS_ContentInfo* cms, const std::filesystem::path& content, const TSigner& signer) {
  if (!signer.certificate || !signer.key) throw TCryptoError("Не выбран сертификат подписи");
  // The same certificate may have signed before (a second signature of the same person): the
  // message keeps one copy of it.
  const bool present = HoldsCertificate(cms, signer.certificate.get());
  CMS_SignerInfo* si = CMS_add1_signer(cms, signer.certificate.get(), signer.key.get(), nullptr,
                                       CMS_BINARY | CMS_PARTIAL | CMS_NOSMIMECAP | (present ? CMS_NOCERTS : 0));
  if (!si) Fail("Не удалось создать подпись сертификатом");
  X509_ALGOR* digestAlgorithm = nullptr;
  CMS_SignerInfo_get0_algs(si, nullptr, nullptr, &digestAlgorithm, nullptr);
  const ASN1_OBJECT* digestObject = nullptr;
  X509_ALGOR_get0(&digestObject, nullptr, nullptr, digestAlgorithm);
  const EVP_MD* md = EVP_get_digestbyobj(digestObject);
  if (!md) Fail("Алгоритм хэширования ключа недоступен");
  const std::vector<unsigned char> digest = FileDigest(content, md);

  AddSignedAttribute(si, NID_pkcs9_contentType, V_ASN1_OBJECT, OBJ_nid2obj(NID_pkcs7_data), -1);
  const std::unique_ptr<ASN1_TIME, TAsn1TimeFree> time(
      ASN1_TIME_set(nullptr, signer.signingTime != 0 ? signer.signingTime : std::time(nullptr)));
  if (!time) Fail("Неверное время подписи");
  AddSignedAttribute(si, NID_pkcs9_signingTime, time->type, time.get(), -1);
  AddSignedAttribute(si, NID_pkcs9_messageDigest, V_ASN1_OCTET_STRING, digest.data(), static_cast<int>(digest.size()));
  if (!CMS_SignerInfo_sign(si)) Fail("Не удалось подписать файл");
}

std::string Encode(CMS_ContentInfo* cms) {
  const int length = i2d_CMS_ContentInfo(cms, nullptr);
  if (length <= 0) Fail("Не удалось записать подпись");
  std::string bytes(static_cast<size_t>(length), '\0');
  auto* out = reinterpret_cast<unsigned char*>(bytes.data());
  i2d_CMS_ContentInfo(cms, &out);
  return bytes;
}

void AddStoreCertificates(const std::string& name, X509_STORE* trusted, STACK_OF(X509)* untrusted) {
  std::vector<TCertificate> certificates;
  try {
    certificates = TStore::Open(name).Certificates();
  } catch (const TCryptoError&) {
    return;  // a store that is missing trusts nothing
  }
  for (const TCertificate& c : certificates) {
    if (trusted) X509_STORE_add_cert(trusted, c.get());
    if (untrusted) X509_add_cert(untrusted, c.get(), X509_ADD_FLAG_UP_REF);
  }
  ERR_clear_error();
}

}  // namespace

TSignedData::TSignedData(const std::filesystem::path& content) : content_(content) {
  crypto_detail::LoadEngines();
  OpenContent(content_);
}

TSignedData::~TSignedData() = default;

namespace {

// The signature message the bytes encode; null when they encode none.
std::unique_ptr<CMS_ContentInfo, TOpenSslFree> DecodeSignature(std::string_view message) {
  const auto* der = reinterpret_cast<const unsigned char*>(message.data());
  std::unique_ptr<CMS_ContentInfo, TOpenSslFree> cms(d2i_CMS_ContentInfo(nullptr, &der, static_cast<long>(message.size())));
  if (cms && OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) cms.reset();
  return cms;
}

}  // namespace

bool IsSignatureMessage(std::string_view bytes) {
  const bool is = DecodeSignature(bytes) != nullptr;
  ERR_clear_error();
  return is;
}

void TSignedData::Verify(std::string_view message, TVerifyFlag flag) {
  message_.reset();
  std::unique_ptr<CMS_ContentInfo, TOpenSslFree> cms = DecodeSignature(message);
  if (!cms) Fail("Неверный формат подписи");
  if (!CMS_is_detached(cms.get())) throw TCryptoError("Подпись не является отсоединённой");

  std::unique_ptr<X509_STORE, TX509StoreFree> trusted(X509_STORE_new());
  std::unique_ptr<STACK_OF(X509), TX509StackFree> intermediates(sk_X509_new_null());
  unsigned int flags = CMS_BINARY;
  if (flag == TVerifyFlag::SignatureOnly) {
    flags |= CMS_NO_SIGNER_CERT_VERIFY;
  } else {
    AddStoreCertificates("Root", trusted.get(), nullptr);
    AddStoreCertificates("CA", nullptr, intermediates.get());
    // The chain and the dates decide, not the certificate's intended use for mail.
    X509_STORE_set_purpose(trusted.get(), X509_PURPOSE_ANY);
  }
  std::unique_ptr<BIO, TBioFree> content(BIO_new_file(content_.c_str(), "rb"));
  if (!content) Fail("Не удалось открыть файл \"" + content_.string() + "\"");
  if (CMS_verify(cms.get(), intermediates.get(), trusted.get(), content.get(), nullptr, flags) != 1) {
    Fail("Подпись неверна");
  }
  message_ = std::move(cms);
}

std::string TSignedData::Sign(const TSigner& signer) {
  std::unique_ptr<CMS_ContentInfo, TOpenSslFree> cms(
      CMS_sign(nullptr, nullptr, nullptr, nullptr, CMS_BINARY | CMS_DETACHED | CMS_PARTIAL));
  if (!cms) Fail("Не удалось создать подпись");
  AddSignature(cms.get(), content_, signer);
  return Encode(cms.get());
}

std::string TSignedData::CoSign(const TSigner& signer) {
  if (!message_) throw TCryptoError("Нет проверенной подписи, к которой добавляется новая");
  AddSignature(message_.get(), content_, signer);
  return Encode(message_.get());
}

std::string DecodeBase64Text(std::string_view text) {
  std::string compact;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.substr(0, 5) == "-----") continue;
    for (const char c : line) {
      if (c != ' ' && c != '\t' && c != '\r') compact += c;
    }
  }
  if (compact.empty() || compact.size() % 4 != 0) return {};
  std::string bytes(compact.size() / 4 * 3, '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                     reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
  if (length < 0) return {};
  // EVP_DecodeBlock counts the padding as zero bytes.
  size_t padding = 0;
  while (padding < 2 && compact[compact.size() - 1 - padding] == '=') ++padding;
  bytes.resize(static_cast<size_t>(length) - padding);
  return bytes;
}

}  // namespace zemdesk::crypto
