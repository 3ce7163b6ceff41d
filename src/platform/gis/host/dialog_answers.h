// The answers a GIS script host gives the library's modal dialogs, in the order they open:
// "ok" or "cancel", optionally followed by ":" and control settings "name=value;name=value".
// A button set to "click" is pressed; a dialog it opens takes the next answer, before the rest of
// the answer that pressed it. A dialog beyond the given answers is cancelled.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "host/library.h"

namespace gisdesk {

struct TDialogAnswer {
  bool ok = false;
  std::vector<std::pair<std::string, std::string>> controls;
};

// Throws std::invalid_argument for a text that is not of that form.
TDialogAnswer ParseDialogAnswer(const std::string& text);

// Installs the answers in the loaded library; they stay in force while `answers` lives.
void InstallDialogAnswers(const TLibrary& library, std::vector<TDialogAnswer>& answers);

}  // namespace gisdesk
