// The library of right holders kept in the reference books: the user maintains its holders and
// picks some, which are copied with their documents to a parcel of the project.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "parcels/library_list_frame.h"

namespace zemdesk::parcels {

// "&Выбрать" copies the selected holders to the parcel.
class TfmSprOwners : public TLibraryList {
 public:
  TfmSprOwners(QWidget* owner, std::shared_ptr<db::TConnection> con, std::shared_ptr<db::TConnection> con_src,
               int32_t parcelId, int32_t winScale);

 private:
  void SetListSQL() override;
  bool EditEntry(std::string& id) override;
  void CopyEntry() override;

  int32_t ParcelID;
};

// Shows the library `con` and copies the chosen holders with their documents into `con_src` for
// the parcel `parcelId`; true on "&Выбрать".
bool SelectOwners(QWidget* owner, const std::shared_ptr<db::TConnection>& con,
                  const std::shared_ptr<db::TConnection>& con_src, int32_t parcelId, int32_t winScale);

}  // namespace zemdesk::parcels
