// regfeed's upload without a window, run in the test program with what it prints kept.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loader/upload_batch.h"

namespace regfeed_test {

// Runs the upload of `files` through `database` (a full path); its exit code, and what it printed
// on standard output (`out`) and standard error (`errors`).
inline int CapturedUpload(const std::string& database, const std::vector<std::string>& files, std::string& out,
                          std::string& errors) {
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  const int rc = regfeed::UploadWithoutWindow(ZEMDESK_PROGRAM_DIR "/", database, files);
  errors = ::testing::internal::GetCapturedStderr();
  out = ::testing::internal::GetCapturedStdout();
  return rc;
}

}  // namespace regfeed_test
