// A disk that fills up, recognised the same way by every layer and told in one sentence: the user
// has to make room on it, and nothing else helps.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zemdesk::fs {

// Whether the text of a failure that comes without a code (the GIS's message, the store engine's
// status) gives a full disk or a used-up quota as its reason, in the system's words or the
// engine's. A failure that has a code is asked by its code (IsDiskFull, db::FailedForRoom).
bool TellsFullDisk(std::string_view failure);

// Whether `failure` was for want of room: by its code when it carries one (a system error, a
// file's error), else by its text (TellsFullDisk).
bool FailedForRoom(const std::exception& failure);

// What a full disk is told with.
struct TNoRoom {
  std::string_view lead = {};     // what failed, ending with ": " ("Не удалось сохранить файл "…": "); "" for none
  std::string_view folder = {};   // the folder whose disk is full; "" when the disk is named by `lead`
  std::string_view forWhat = {};  // what there was no room for ("документа"); "" for none
  std::string_view kept = {};     // what stays as it was, a sentence of its own; "" for nothing to say
  std::string_view again = {};    // what to do once there is room ("повторите")
};

// "<lead>на диске папки "<folder>" не хватило места для <forWhat>. <kept> Освободите место на этом
// диске, затем <again>.", the parts not given left out; it begins with a capital without a lead.
std::string NoRoomSentence(const TNoRoom& noRoom);

}  // namespace zemdesk::fs
