/*
 * Small steps for running a modal form over an owner window given as a handle: set-up, settings,
 * scale, the modal loop and activating the owner again.
 */
#include "_common/dialog_frame.h"

#include <QDialog>
#include <charconv>

#include "_common/settings.h"
#include "platform/text/unicode.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal.h"

namespace zemdesk {

int32_t WinScaleOf(const TCfgBase& cfg) {
  const std::string text = text::Trim(CfgFieldText(cfg.win_scale, sizeof cfg.win_scale));
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole trimmed text must be a positive number that fits int32_t: " 125 " gives 125, while
  // "125%", "0", an empty field or an overflow gives 100.
  if (ec != std::errc() || ptr != end || value <= 0) return 100;
  return value;
}

namespace frame_detail {

void Begin(uintptr_t owner) {
  ui::SetOwnerWindow(owner);
  ui::EnsureApplication();
}

std::string AppPathOf(const std::string& folder, bool lowerCase) {
  return lowerCase ? text::LowerCase(folder) : folder;
}

void FillSettings(const std::string& folder, TCfgBase& cfg) { FillCfgBase(folder, cfg); }

void Scale(QDialog& form, int32_t percent) { ui::ScaleForm(form, percent); }

void Template(const std::string& appPath, int32_t kind) { GetConProvider(appPath, kind); }

bool ShowModal(QDialog& form) { return ui::ExecModal(form) == QDialog::Accepted; }

void End() { ui::ActivateOwner(); }

// An exception stops `step` where it was thrown and goes no further; leaving a noexcept function,
// it would end the program.
void RunQuietly(const std::function<void()>& step) noexcept {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace frame_detail
}  // namespace zemdesk
