// A disk that fills up under a step of the upload (the store's writes, the layers, the project's
// record of documents), told as one: the user has to make room, and nothing else helps.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace regfeed {

// The upload's stop on a full disk: "В папке проекта "<folder>" <step>: на диске не хватило места.
// <kept> Освободите место на этом диске, затем повторите загрузку."; `kept` says what stays as it was.
class TFullDisk : public std::runtime_error {
 public:
  TFullDisk(const std::string& folder, const std::string& step, const std::string& kept = "");
};

// Runs `write`; a failure of it for want of room (fs::FailedForRoom) is thrown on as TFullDisk(folder, step, kept),
// any other as it came.
void WriteOrTellFullDisk(const std::string& folder, const std::string& step, const std::string& kept,
                         const std::function<void()>& write);

}  // namespace regfeed
