// Captions that show their whole text. The forms are laid out by position for the fonts they
// were drawn with; in the system's own font a caption may need more room than its place gives.
#pragma once

class QLabel;
class QWidget;

namespace zemdesk::ui {

// The width the label needs to show its whole text at its height: its one-line width, or for a
// label that wraps, the least width at which the wrapped lines fit its height. The current
// width when it already shows everything, or when it shows no text.
int NeededLabelWidth(const QLabel& label);

// Widens every label of the form below the width its text needs. Whatever stands to the right
// of a widened label in its container moves right with it (the columns of the form stay
// aligned), and a container, and at last the form, grows when its content no longer fits.
// Labels placed by a layout get their width as the layout's minimum.
void FitLabels(QWidget& form);

// Makes every window of the application fit its labels when it is shown (after the window
// prepared its texts in its own show handler). Installed once; later calls do nothing.
void FitLabelsOnShow();

}  // namespace zemdesk::ui
