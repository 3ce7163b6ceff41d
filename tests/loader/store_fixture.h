// A fresh extract store made from the program folder's template in a temporary folder, with the
// store's message boxes recorded instead of shown.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "loader/readers.h"
#include "loader/store.h"
#include "support/temp_folder.h"

namespace regfeed_test {

// Bytes as their length and an FNV-1a digest: a dump of them stays readable and still tells every
// byte.
inline std::string Digest(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char text[48];
  std::snprintf(text, sizeof text, "%zu:%016llx", bytes.size(), static_cast<unsigned long long>(hash));
  return text;
}

struct TBox {
  std::string text;
  std::string caption;
};

class TStoreTest : public ::testing::Test {
 protected:
  TStoreTest() : store(ZEMDESK_PROGRAM_DIR "/") {
    store.Log = &log;
    store.Handle = [this](const std::string& text, const std::string& caption) { boxes.push_back({text, caption}); };
    store.dbPath = folder.Path();
    store.dbName = "Проект.mdb";
    EXPECT_TRUE(store.Connect()) << (boxes.empty() ? "" : boxes.front().text);
  }

  // Loads one register file of any kind whole into the store.
  void LoadFile(const std::string& path) {
    const std::uint16_t kind = regfeed::DetectXmlType(path);
    regfeed::TPrepareData data;
    regfeed::PrepareXmlFile(kind, path, store, data);
    data.XmlFile = path;
    data.CertDoc.FullName = data.CertDoc.Number + " от " + std::to_string(static_cast<int>(data.CertDoc.Date));
    ASSERT_EQ(regfeed::LoadXmlFile(kind, data, store, {}, {}), 2) << path;
  }

  // Every row of a select, each column as text (null as "<null>").
  std::vector<std::vector<std::string>> Rows(const std::string& sql) { return Rows(store.Connection(), sql); }

  static std::vector<std::vector<std::string>> Rows(zemdesk::firebird::TFbDatabase& database, const std::string& sql) {
    zemdesk::firebird::TFbQuery query(database, sql);
    std::vector<std::vector<std::string>> rows;
    for (query.Open(); !query.Eof(); query.Next()) {
      std::vector<std::string> row;
      for (size_t i = 0; i < query.FieldCount(); ++i) {
        const auto& value = query.Field(i);
        row.push_back(zemdesk::firebird::IsNull(value) ? "<null>" : zemdesk::firebird::ValueText(value));
      }
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // The rows of a select as another attachment sees them: only what the store has committed.
  std::vector<std::vector<std::string>> CommittedRows(const std::string& sql) {
    zemdesk::firebird::TFbDatabase other;
    other.Open(store.Connection().Path());
    return Rows(other, sql);
  }

  std::string Scalar(const std::string& sql) {
    const auto rows = Rows(sql);
    return rows.empty() || rows.front().empty() ? "<none>" : rows.front().front();
  }

  zdtest::TTempFolder folder;
  std::vector<std::string> log;
  std::vector<TBox> boxes;
  regfeed::TdmFib store;
};

}  // namespace regfeed_test
