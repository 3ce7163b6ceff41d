// Signing a 200 MB file: the content is streamed, so the time is the digest's and the memory
// stays flat. Run: build/sign_benchmark (not part of the tests); the file is made once under
// build/bench/. Reports the process's peak resident memory beside the time.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/crypto/crypto.h"

namespace {

constexpr size_t kFileMb = 200;

std::string BenchFile() {
  const std::filesystem::path file = std::filesystem::path(ZEMDESK_BENCH_DIR) / "sign_200mb.bin";
  if (std::filesystem::exists(file) && std::filesystem::file_size(file) == kFileMb << 20) return file.string();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  std::string block(1 << 20, '\0');
  for (size_t mb = 0; mb < kFileMb; ++mb) {
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131 + mb * 7) & 0xFF);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  return file.string();
}

// A self-signed RSA signer made in memory: the benchmark measures signing, not a store.
zemdesk::crypto::TSigner MakeSigner() {
  zemdesk::crypto::TSigner signer;
  signer.key.reset(EVP_RSA_gen(2048));
  X509* x = X509_new();
  X509_set_version(x, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
  X509_gmtime_adj(X509_getm_notBefore(x), 0);
  X509_gmtime_adj(X509_getm_notAfter(x), 86400);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>("Benchmark"), -1, -1, 0);
  X509_set_issuer_name(x, X509_get_subject_name(x));
  X509_set_pubkey(x, signer.key.get());
  X509_sign(x, signer.key.get(), EVP_sha256());
  signer.certificate.reset(x);
  return signer;
}

void Report(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileMb << 20));
}

void BM_SignLargeFile(benchmark::State& state) {
  const std::string file = BenchFile();
  const zemdesk::crypto::TSigner signer = MakeSigner();
  for (auto _ : state) {
    zemdesk::crypto::TSignedData data(file);
    benchmark::DoNotOptimize(data.Sign(signer));
  }
  Report(state);
}
BENCHMARK(BM_SignLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the dialog does with a file signed before: the old signature checked, one added.
void BM_VerifyAndCoSignLargeFile(benchmark::State& state) {
  const std::string file = BenchFile();
  const zemdesk::crypto::TSigner signer = MakeSigner();
  const std::string first = zemdesk::crypto::TSignedData(file).Sign(signer);
  for (auto _ : state) {
    zemdesk::crypto::TSignedData data(file);
    data.Verify(first, zemdesk::crypto::TVerifyFlag::SignatureOnly);
    benchmark::DoNotOptimize(data.CoSign(signer));
  }
  Report(state);
}
BENCHMARK(BM_VerifyAndCoSignLargeFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
