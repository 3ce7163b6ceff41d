// The dialog that asks for files to open, or for a name to save under. A name of no file to open,
// or of a file a save would replace, is told in the library's own message box, which a run
// without a person answers as it answers every box; the dialog stays open for another name. A
// folder named as the files offered is chosen like a file, for the caller to refuse.
#pragma once

#include <QFileDialog>
#include <string>

namespace zemdesk::ui {

enum class TFileChoice {
  fcOpenOne,   // one file that exists
  fcOpenMany,  // several files that exist, at once
  fcSave,      // a name to save under; replacing a file is asked first
};

class TOpenFileDialog : public QFileDialog {
 public:
  TOpenFileDialog(QWidget* parent, const QString& filter, TFileChoice choice, const QString& caption = {});

  void accept() override;

 private:
  // Each name chosen to open is of a file that exists; the first that is not is told.
  bool AllChosenExist() const;
  // A name chosen to open is of a folder named as the files the dialog offers ("x.xml" under
  // "*.xml"): the user took it for a file, and the caller tells it as it tells any name that is
  // no file (a pipe). Another folder is opened to look into, as the dialog does.
  bool ChosenFolderNamedAsAFile() const;
  // The name to save under is of no file, or the user agreed to replace the file.
  bool ReplaceAgreed() const;
};

// Shows the dialog modally; the first chosen file, or "" when the dialog was cancelled.
std::string ChosenFile(QFileDialog& dialog);

}  // namespace zemdesk::ui
