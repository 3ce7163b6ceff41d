// The library of source documents kept in the reference books: the user maintains its entries
// and picks some, which are copied with their documents into the project.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/library_list_frame.h"

class QLineEdit;

namespace zemdesk::parcels {

// The project's source documents with their document rows.
inline constexpr const char* kBasicDocumentsSql =
    "Select b.ID, IsAppendix, IsInputData, Document_ID, Scale, Date_Create, Date_Update, d.ID, NameDoc, Series, "
    "Number, DateDoc From Basic_Documents b Left Join Documents d On b.Document_ID = d.ID";

class TfmSprBasicDocs : public TLibraryList {
 public:
  TfmSprBasicDocs(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> con_src,
                  int32_t winScale);

  void ApplyFilter();

 private:
  void SetListSQL() override;
  bool EditEntry(std::string& id) override;
  void CopyEntry() override;

  QLineEdit* edFilter = nullptr;
};

// Shows the library `con` and copies the chosen entries into `con_src`; true on "&Выбрать".
bool SelectBasicDocuments(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                          const std::shared_ptr<db::TConnection>& con_src, int32_t winScale);

}  // namespace zemdesk::parcels
