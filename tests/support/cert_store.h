// A certificate store for one test, made with the openssl command: a test CA trusted in "Root",
// signers with their keys in "My". The store's folder is what ZEMDESK_CERT_STORE names.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace zdtest {

class TTestCertStore {
 public:
  TTestCertStore();

  // The store's folder, ending with "/".
  const std::string& Path() const { return folder_.Path(); }
  // The CA's certificate (PEM), as `openssl cms -verify -CAfile` takes it.
  std::string CaFile() const { return folder_ / "Root/ca.pem"; }

  // A certificate of `commonName` issued by the CA for `days` from now (negative: it has
  // expired), with its key in My/<file>: PKCS#12 behind `password` for ".p12", else PEM with the
  // certificate and the key (encrypted when a password is given). `trusted` false: issued by a
  // CA the store does not know.
  void AddSigner(const std::string& file, const std::string& commonName, const std::string& password,
                 int days = 30, bool trusted = true);
  // A certificate without its key in My/<file>.
  void AddCertificateOnly(const std::string& file, const std::string& commonName);
  // A GOST R 34.10-2012 (256 bit) signer in My/<file> (PEM, no password); false when the gost
  // engine does not load.
  bool AddGostSigner(const std::string& file, const std::string& commonName);

  // A program for "Win64\\sign.exe" that signs every file its request lists (one path a line, in
  // the ANSI code page) with the PEM signer My/<file>, each into "<file>.sig" (DER).
  std::string SignerScript(const std::string& file) const { return "#!/bin/sh\n" + SignCommands(file); }
  // The same as shell commands, for a program that does more.
  std::string SignCommands(const std::string& file) const;
  // A detached signature (DER) of the bytes by the PEM signer My/<file>.
  std::string SignatureOf(const std::string& content, const std::string& file) const;

 private:
  // A certificate and key of `commonName` in the work folder (<name>.pem, <name>.key).
  void Issue(const std::string& name, const std::string& commonName, int days, bool trusted,
             const std::string& engine = "");
  TTempFolder folder_;
  int serial_ = 1;
};

// The bytes as an SQL blob literal: X'...'.
std::string BlobLiteral(const std::string& bytes);

// True when the openssl command loads the gost engine.
bool GostEngineLoads();

// What `openssl cms` says of a detached DER signature of `content`: whether it verifies with the
// CA of `caFile`, how many signatures it holds and how many of them carry a signing time.
struct TCmsVerdict {
  bool verified = false;
  int signers = 0;
  int signingTimes = 0;
};
// `engine`: "-engine gost" for GOST signatures.
TCmsVerdict CheckSignature(const std::string& content, const std::string& signature, const std::string& caFile,
                           const std::string& engine = "");
// `openssl cms -cmsout -print` of the signature.
std::string PrintSignature(const std::string& signature, const std::string& engine = "");

}  // namespace zdtest
