// The list of files attached to one attachment table of the project (Input_Data, New_Parcels,
// the scheme tables...): the user adds scans to it and deletes them; every change is stored
// at once, so closing the list confirms and undoes nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/grid_list.h"

namespace zemdesk::parcels {

class TfmAppliedFiles : public TGridList {
 public:
  TfmAppliedFiles(QWidget* owner, std::shared_ptr<db::TConnection> con, const std::string& sql);

  // Opens the query and shows its file names.
  void FormShow() override;
  // "Добавить файлы": asks for files and stores one row per file.
  void AddFiles();
  // "Удалить файл": after a question, the selected rows (the current one when none is selected).
  void DeleteFiles();

 private:
  void AddFile(const std::string& path);
};

// The kind stored with an attached file: its extension's first three letters in capitals.
std::string AppliedFileKind(const std::string& fileName);

// Shows the list of the rows of `sql` ("Select * From <table>") and returns how many rows the
// table holds when the list closes, however it was closed.
int32_t ShowAppliedFiles(QWidget* owner, std::shared_ptr<db::TConnection> con, const std::string& sql);

}  // namespace zemdesk::parcels
