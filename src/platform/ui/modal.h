// Modal dialogs of the library: every one runs through ExecModal, so that a test (or a host
// without a person in front of it) can answer it: set its controls and press a button.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <string>

namespace zemdesk::ui {

// Sets a control of the dialog, found by objectName anywhere below it, as a person would: a line
// or text edit takes the text (a line edit reports it as typed), a combo box the index (or the
// item of that text; an editable one takes any other text as typed) as a choice, a check box or
// radio button "1"/"0" by a click when it has to change, a spin box the number, a list or table
// the current row (its number, or the text of its first column); a push button given "1" is
// pressed, and any button given "click" (a dialog it opens takes the next answer). Throws when
// there is no such control.
void SetControlValue(QWidget& root, const std::string& name, const std::string& value);

// The dialog's OK button: its default button when it opened; none when it has no default button.
QPushButton* OkButtonOf(const QDialog& dialog);

// OK clicks the dialog's OK button (its default button when it opened), so that the dialog's
// own work runs as for a person; a dialog without one is closed with mrOk. Cancel closes it as
// the close box would.
void PressButton(QDialog& dialog, bool ok);

// Answers a modal dialog once it runs: sets controls and presses a button.
using TDialogAnswer = std::function<void(QDialog& dialog)>;

// Queues an answer for the next modal dialog the library shows.
void AnswerNextDialog(TDialogAnswer answer);
// Answers every modal dialog while set (a dlopen host's hook); an empty one removes it.
// Queued answers go first.
void SetDialogHook(TDialogAnswer hook);
// Forgets queued answers (a test's clean-up).
void ClearDialogAnswers();

// Places the dialog for the owner window and shows it modally; returns the dialog's result.
// A queued answer or the hook answers it as soon as it is open; a dialog the answer leaves open
// (an OK refused by the dialog's checks) is cancelled, since nobody else will answer it. Where
// no person can see it (offscreen) and nothing answers, it is cancelled at once instead of
// waiting forever.
int ExecModal(QDialog& dialog);

// A picture of any form, as it would be drawn on the screen, saved as PNG. True on success.
bool SaveFormPicture(QWidget& form, const std::string& pngPath);

}  // namespace zemdesk::ui
