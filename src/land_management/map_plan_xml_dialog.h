// The map-plan's exchange package: the map-plan file of a subject's or municipal boundary in
// the schema version the map-plan chose, or, for every other kind of boundary, the
// entry-boundaries file fed from the map-plan's title; written into a new package folder, then,
// while no check failed, signed and zipped as the user chose.
#pragma once

#include <cstdint>
#include <string>

#include "_common/packaging.h"
#include "land_management/land_form.h"

class QCheckBox;
class QPushButton;

namespace zemdesk::land_management {

class TfmKPXml : public TLandForm {
 public:
  TfmKPXml();
  ~TfmKPXml() override;

  std::string GUID2;
  TSignFiles SignFiles;
  uint8_t FormulaType = 0;
  bool CheckOK = false;
  int16_t BoundType = 0;
  int16_t BoundSubType = 0;
  int16_t BoundState = 0;

  TTitleRow& tabKP = row_;

  QCheckBox *cbFolder, *cbSign, *cbZip;

  void FormShow() override;
  void bbOkClick();
  void ExportMapPlan(const std::string& Path, const std::string& AppliedFilesPath, const std::string& GUID);
  void ExportEntryBoundaries(const std::string& Path, const std::string& AppliedFilesPath, const std::string& GUID);

 protected:
  void BeforeClose() override;

 private:
  // Whether the object is a subject's or a municipal boundary, which the map-plan file takes.
  bool IsMapPlan() const;
  uintptr_t Handle() const;
};

}  // namespace zemdesk::land_management
