// An in-memory dataset, shaped like the platform's client dataset: its fields are declared at run
// time, CreateDataSet makes it empty and open, and from then on it is a table dataset like any
// other (navigation, Insert/Append/Edit/Post/Delete with their events, filters, grids, pickers).
// Its rows live in a private in-memory database that goes with the dataset.
#pragma once

#include <string>
#include <vector>

#include "platform/db/table.h"

namespace zemdesk::db {

class TClientDataSet : public TTable {
 public:
  TClientDataSet();

  // Declares a field for the next CreateDataSet (again: its new type); `size` is the length of a
  // ctText field.
  void AddFieldDef(std::string name, TColumnType type, int size = 0);
  // Makes the dataset empty with the declared fields and opens it; rows of an earlier one go.
  void CreateDataSet();
  // Removes every row without the delete events: what mirrors the rows elsewhere is not touched.
  void EmptyDataSet();

 private:
  std::vector<TFieldDef> declared_;
};

}  // namespace zemdesk::db
