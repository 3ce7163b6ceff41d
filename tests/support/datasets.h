// Reading a dataset in tests.
#pragma once

#include <string>

#include "platform/db/dataset.h"

namespace zdtest {

// One field of every row from the first, joined with "|" (the dataset is opened when closed).
inline std::string JoinedColumn(zemdesk::db::TDataSet& ds, const std::string& field) {
  if (!ds.Active()) ds.Open();
  std::string out;
  for (ds.First(); !ds.Eof(); ds.Next()) out += (out.empty() ? "" : "|") + ds.FieldByName(field).AsString();
  return out;
}

}  // namespace zdtest
