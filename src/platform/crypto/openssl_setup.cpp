// The engine interface is the only way to the gost algorithms in OpenSSL 3 (there is no gost
// provider in the distribution), so this file alone uses the deprecated engine calls.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/cms.h>
#include <openssl/engine.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <mutex>

#include "platform/crypto/crypto.h"

namespace zemdesk::crypto {

void TOpenSslFree::operator()(x509_st* p) const { X509_free(p); }
void TOpenSslFree::operator()(evp_pkey_st* p) const { EVP_PKEY_free(p); }
void TOpenSslFree::operator()(CMS_ContentInfo_st* p) const { CMS_ContentInfo_free(p); }

namespace crypto_detail {

void LoadEngines() {
  static std::once_flag once;
  std::call_once(once, [] {
    ENGINE* gost = ENGINE_by_id("gost");
    if (!gost) {
      // Without the engine only GOST keys are out of reach; RSA and EC go on working.
      ERR_clear_error();
      return;
    }
    if (ENGINE_init(gost)) {
      // Default for everything it offers: its key formats, digests and signature methods are
      // then found by the ordinary calls that parse keys and make and check signatures.
      ENGINE_set_default(gost, ENGINE_METHOD_ALL);
      ENGINE_finish(gost);
    }
    ENGINE_free(gost);
    ERR_clear_error();
  });
}

void Fail(const std::string& what) {
  std::string reasons;
  const char* data = nullptr;
  int flags = 0;
  while (const unsigned long code = ERR_get_error_all(nullptr, nullptr, nullptr, &data, &flags)) {
    const char* reason = ERR_reason_error_string(code);
    std::string text = reason ? reason : "error " + std::to_string(code);
    // The certificate checks put their own reason ("certificate has expired") in the data.
    if ((flags & ERR_TXT_STRING) && data && *data) text += std::string(": ") + data;
    if (reasons.find(text) != std::string::npos) continue;
    reasons += reasons.empty() ? "" : "; ";
    reasons += text;
  }
  throw TCryptoError(reasons.empty() ? what : what + " (" + reasons + ")");
}

}  // namespace crypto_detail
}  // namespace zemdesk::crypto
