// The loading operation's GIS half: the eight register layers of the database folder rebuilt in
// the GIS from the store's views, with the user's open tables and windows kept in a workspace
// around the rebuild; and each loaded file recorded as a source document of the project.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "_common/gis/map_info.h"
#include "_common/register_ordinate.h"
#include "loader/layer_cuts.h"
#include "loader/store.h"
#include "loader/xml_files.h"
#include "loader/xml_frame.h"

namespace regfeed {

// The password of the store's server connection: a setting, with the shipped default.
struct TLinkSettings {
  std::string ServerPassword = "gravelpit";
};

// The button "Загрузка файлов КВ/КПТ": loads every waiting row of the list `files` into the store
// (a file the store refuses, or whose coordinates no layer holds beside what the store keeps
// (HeldReach), leaves the list and gets State 0 in `files`), then, when anything was loaded, links the register layers (logging the texts their columns cut,
// LayerCutLines); once they are all written, each file loaded now gets State -1 (`post` is called
// with it) and every loaded row is recorded as a source document of the store's folder. When the
// linking fails the files stay waiting and the error is thrown on. A stop asked (TStopAsked) ends
// it before the next file, within a file's reading (rolled back) or before the layers; once the
// layers are being written it goes on to its end.
void UploadFiles(std::vector<TXmlFileRow>& files, TdmFib& store, zemdesk::TMapInfo& MI,
                 const TInitProgress& OnInitProgress, const TUpdateProgress& OnUpdateProgress,
                 const std::function<void(const TXmlFileRow&)>& post = {}, const TLinkSettings& settings = {});

// The coordinates the register layers hold of what the store keeps, per axis of the register's
// files, each end by the layer that holds it.
zemdesk::TOrdinateReach HeldReach(TdmFib& store);

// Each register layer with the store's view it is linked from, in the order they are written.
std::vector<TLayerView> LayerViews();

// Links every view of the store into the GIS and saves it as its register layer ("ГКН_Кварталы"
// ...) in the store's folder; regions of the area layers are rebuilt. The GIS's open tables and
// windows are saved to "Egrn.wor" in a folder of this run's own before and reopened from it after,
// also after an error. Throws, naming them, when layers were not written, and without touching
// anything when the workspace could not be saved.
void LinkRegisterLayers(zemdesk::TMapInfo& MI, TdmFib& store, const TLinkSettings& settings = {});

// Rebuilds the region objects of TName, the open GIS table linked from the view of the same name
// through the server connection `server`, in place and in the pen and brush of the view's first
// region (the caller commits them); `folder` (with a trailing delimiter) takes the link of that
// first region.
void RepairRegions(zemdesk::TMapInfo& MI, int server, const std::string& TName, const std::string& folder);

// Records one loaded file (kind 1..6) as a source document in "Проект.mdb" of dbFolder, or
// else in "Квадра.mdb"; a document with the same code, number and date is recorded once.
void WriteProjectDocument(const std::string& dbFolder, int XmlType, const std::string& DocNumber,
                          const std::string& DocIssueOrgan, double DocDate);

}  // namespace regfeed
