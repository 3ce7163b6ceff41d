// The load pass behind the main window's upload button: loads the queued files of the list into
// the store and links the register layers into the GIS. Defined with the GIS link.
#pragma once

namespace regfeed {

class TfmUpload;

void UploadXmlFiles(TfmUpload& form);

}  // namespace regfeed
