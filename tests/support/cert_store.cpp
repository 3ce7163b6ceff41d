/*
 * Drives the openssl command to build a throwaway certificate store and to make, check and print
 * CMS signatures. The constructor creates the folders and both authorities first, because Issue
 * signs with the keys it leaves in "work". Issue puts a key and certificate there under a name,
 * and the Add methods assemble them into the file that "My" gets. A failing openssl step throws
 * with its output, while CheckSignature reports failure in its result.
 */
#include "support/cert_store.h"

#include <filesystem>
#include <stdexcept>

#include "support/command.h"

namespace zdtest {
namespace {

// Arguments reach the shell as they are, so callers quote paths and subjects themselves. Standard
// error is merged in so that the exception carries openssl's own message.
void Openssl(const std::string& arguments) {
  const TCommandRun run = RunCommand("openssl " + arguments + " 2>&1");
  if (run.exitCode != 0) throw std::runtime_error("openssl " + arguments + ":\n" + run.output);
}

// Advances one character per match, so overlapping matches count: "aa" occurs twice in "aaa".
int Occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  for (size_t pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1)) ++count;
  return count;
}

// A "/" inside commonName would begin another subject field.
std::string Subject(const std::string& commonName) { return ShellQuote("/CN=" + commonName + "/O=Zemdesk test"); }

}  // namespace

std::string PrintSignature(const std::string& signature, const std::string& engine) {
  return RunCommand("openssl cms -cmsout -print " + engine + " -inform DER -in " + ShellQuote(signature) + " 2>&1").output;
}

TCmsVerdict CheckSignature(const std::string& content, const std::string& signature, const std::string& caFile,
                           const std::string& engine) {
  // The exit code alone gives the verdict. The verified content, which openssl would otherwise
  // print, goes to /dev/null.
  const TCommandRun verify =
      RunCommand("openssl cms -verify " + engine + " -binary -inform DER -in " + ShellQuote(signature) + " -content " +
                 ShellQuote(content) + " -CAfile " + ShellQuote(caFile) + " -out /dev/null 2>&1");
  const std::string printed = PrintSignature(signature, engine);
  // The counts come from the printed structure, so they are filled in even when verification
  // fails.
  return {verify.exitCode == 0, Occurrences(printed, "signatureAlgorithm:"), Occurrences(printed, "object: signingTime")};
}

// The search includes the opening bracket, so "[ unavailable ]" does not match.
bool GostEngineLoads() { return RunCommand("openssl engine gost -t 2>&1").output.find("[ available ]") != std::string::npos; }

TTestCertStore::TTestCertStore() {
  for (const char* sub : {"My", "Root", "work"}) std::filesystem::create_directories(folder_ / sub);
  const std::string authority = "-x509 -nodes -days 30 -addext basicConstraints=critical,CA:TRUE "
                                "-addext keyUsage=keyCertSign,cRLSign ";
  // The key stays unencrypted (-nodes) so that Issue can sign with it without a password prompt.
  Openssl("req -newkey rsa:2048 " + authority + "-keyout " + ShellQuote(folder_ / "work/ca.key") + " -out " +
          ShellQuote(folder_ / "work/ca.pem") + " -subj " + Subject("Test CA"));
  // Only the certificate enters "Root"; the authority's key stays in "work".
  std::filesystem::copy_file(folder_ / "work/ca.pem", CaFile());
  // Another authority that the store does not trust.
  Openssl("req -newkey rsa:2048 " + authority + "-keyout " + ShellQuote(folder_ / "work/other.key") + " -out " +
          ShellQuote(folder_ / "work/other.pem") + " -subj " + Subject("Unknown CA"));
}

// Makes a key, then a request, then a certificate signed by the chosen authority. Files of the
// same stem share names in "work": "a.pem" and "a.p12" both use "a.key", and the later call
// replaces it.
void TTestCertStore::Issue(const std::string& name, const std::string& commonName, int days, bool trusted,
                           const std::string& engine) {
  const std::string work = folder_ / "work/";
  const std::string key = ShellQuote(work + name + ".key");
  const std::string ca = trusted ? "ca" : "other";
  if (engine.empty()) {
    Openssl("genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " + key);
  } else {
    Openssl("genpkey " + engine + " -algorithm gost2012_256 -pkeyopt paramset:A -out " + key);
  }
  // Without -utf8 openssl would not read a non-ASCII subject as UTF-8.
  Openssl("req -new " + engine + " -utf8 -key " + key + " -subj " + Subject(commonName) + " -out " +
          ShellQuote(work + name + ".csr"));
  // The authority's key is RSA even when the subject's key is GOST. The serial grows with each
  // certificate, so no two issued by one store share a number.
  Openssl("x509 -req " + engine + " -in " + ShellQuote(work + name + ".csr") + " -CA " +
          ShellQuote(work + ca + ".pem") + " -CAkey " + ShellQuote(work + ca + ".key") + " -set_serial " +
          std::to_string(serial_++) + " -days " + std::to_string(days) + " -out " + ShellQuote(work + name + ".pem"));
}

void TTestCertStore::AddSigner(const std::string& file, const std::string& commonName, const std::string& password,
                               int days, bool trusted) {
  const std::string name = std::filesystem::path(file).stem().string();
  Issue(name, commonName, days, trusted);
  const std::string work = folder_ / "work/";
  const std::string target = ShellQuote(folder_ / ("My/" + file));
  // The comparison is case-sensitive: ".P12" takes the PEM path below.
  if (std::filesystem::path(file).extension() == ".p12") {
    Openssl("pkcs12 -export -in " + ShellQuote(work + name + ".pem") + " -inkey " + ShellQuote(work + name + ".key") +
            " -passout " + ShellQuote("pass:" + password) + " -out " + target);
    return;
  }
  // With an empty password pkey gets no cipher and writes the key in the clear.
  const std::string encrypt = password.empty() ? "" : " -aes256 -passout " + ShellQuote("pass:" + password);
  Openssl("pkey -in " + ShellQuote(work + name + ".key") + encrypt + " -out " + ShellQuote(work + name + ".out.key"));
  // Certificate and key share one file because SignatureOf and SignCommands name only -signer,
  // without a separate key option.
  WriteAll(folder_ / ("My/" + file), ReadAll(work + name + ".pem") + ReadAll(work + name + ".out.key"));
}

void TTestCertStore::AddCertificateOnly(const std::string& file, const std::string& commonName) {
  const std::string name = std::filesystem::path(file).stem().string();
  Issue(name, commonName, 30, true);
  // copy_file throws when the target already exists, so a file name can be used once.
  std::filesystem::copy_file(folder_ / ("work/" + name + ".pem"), folder_ / ("My/" + file));
}

bool TTestCertStore::AddGostSigner(const std::string& file, const std::string& commonName) {
  // Checked before anything is issued, so a false result leaves the store unchanged.
  if (!GostEngineLoads()) return false;
  const std::string name = std::filesystem::path(file).stem().string();
  Issue(name, commonName, 30, true, "-engine gost");
  const std::string work = folder_ / "work/";
  WriteAll(folder_ / ("My/" + file), ReadAll(work + name + ".pem") + ReadAll(work + name + ".key"));
  return true;
}

std::string TTestCertStore::SignatureOf(const std::string& content, const std::string& file) const {
  const TTempFolder work;
  WriteAll(work / "content", content);
  // -binary keeps openssl from translating line ends, which would make the signature cover other
  // bytes than content. No password is passed, so the signer's key must be unencrypted.
  const auto run = RunCommand("openssl cms -sign -binary -outform DER -in " + ShellQuote(work / "content") +
                              " -signer " + ShellQuote(folder_ / ("My/" + file)) + " -out " +
                              ShellQuote(work / "content.sig") + " 2>&1");
  if (run.exitCode != 0) throw std::runtime_error("openssl cms -sign: " + run.output);
  return ReadAll(work / "content.sig");
}

std::string BlobLiteral(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string hex = "X'";
  // Unsigned, since a negative char would index outside digits. Byte 75 gives 75 >> 4 = 4 and 75 &
  // 15 = 11, hence "4B"; empty input gives X''.
  for (const unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex + "'";
}

std::string TTestCertStore::SignCommands(const std::string& file) const {
  // Each path must end with a line feed, the last included, because read reports failure on an
  // unfinished line. "IFS=" and -r preserve outer spaces and backslashes. The loop runs at the end
  // of a pipeline, so "exit 1" sets the pipeline's status, and commands appended after it have to
  // check that themselves.
  return "iconv -f CP1251 -t UTF-8 \"$1\" | tr -d '\\r' | while IFS= read -r f; do\n"
         "  [ -n \"$f\" ] || continue\n"
         "  openssl cms -sign -binary -outform DER -in \"$f\" -signer '" +
         (folder_ / ("My/" + file)) + "' -out \"$f.sig\" || exit 1\n"
         "done\n";
}

}  // namespace zdtest
