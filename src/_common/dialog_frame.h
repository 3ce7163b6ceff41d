// The steps every dialog export takes around its modal form: the owner of the library's
// windows, the form's own copy of the settings, scaling, the GIS wrapper of the call, the
// connection template, the result and the clean-up that runs whatever happens.
//
// A form of the frame is a QDialog with the fields AppPath (std::string), CfgBase (TCfgBase),
// WinScale (int32_t) and, when it talks to the GIS, MI (a std::unique_ptr to the GIS wrapper, made
// from the automation object and AppPath): the library's forms have them from TFrameForm. An
// export without an automation object makes no MI.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

class QDialog;

#include "zemdesk/cfg_base.h"
#include "zemdesk/gis_automation.h"

namespace zemdesk {

// What a dialog export receives from the script.
struct TDialogCall {
  ZdGisAutomation* automation = nullptr;
  uintptr_t owner = 0;
  std::string folder;  // the program folder as the script gave it, UTF-8, ending with "\"
};

// An export's departures from the frame.
struct TFrameVariation {
  bool lowerCaseFolder = true;       // false: AppPath keeps the folder as given
  bool settingsBeforeFolder = false;  // fills CfgBase from the folder as given, then sets AppPath
  bool readSettings = true;
  std::optional<int32_t> givenScale;  // the scale the export takes as an argument
  bool scale = true;
  bool createMapInfo = true;
  bool wrapperFolderAsGiven = false;            // MI and the template get the folder unchanged
  std::optional<int32_t> conProviderKind = 1;  // none: the export touches no template
  // An export's own steps: before the settings are read, just before the template, and at the
  // end of the final part (also after an error).
  std::function<void()> beforeSettings;
  std::function<void()> beforeConProvider;
  std::function<void()> atEnd;
};

// The whole-number value of win_scale in percent; 100 when it is no whole number, and also
// when it is not positive (a form scaled to nothing could not be used).
int32_t WinScaleOf(const TCfgBase& cfg);

namespace frame_detail {

// Step 1: the owner becomes the owner of every window the library creates; the window
// platform is made ready (an error when there is none).
void Begin(uintptr_t owner);
std::string AppPathOf(const std::string& folder, bool lowerCase);
void FillSettings(const std::string& folder, TCfgBase& cfg);
void Scale(QDialog& form, int32_t percent);
void Template(const std::string& appPath, int32_t kind);
bool ShowModal(QDialog& form);
// Step 10's last act: the owner window is active again.
void End();
// A step of the final part must not replace the error that is leaving the frame.
void RunQuietly(const std::function<void()>& step) noexcept;

template <typename TForm>
concept HasMapInfo = requires(TForm& f) { f.MI.reset(); };

}  // namespace frame_detail

// Runs the frame for a form of type TForm. `prepare` stores an export's own arguments in the
// form before it opens; `accepted` reads the form's outcome when it closed with OK. Returns
// whether the form closed with OK. Errors of the steps leave through the caller after the
// final part has run.
template <typename TForm>
bool RunDialogFrame(const TDialogCall& call, const TFrameVariation& variation,
                    const std::function<void(TForm&)>& prepare = {},
                    const std::function<void(TForm&)>& accepted = {}) {
  frame_detail::Begin(call.owner);
  std::unique_ptr<TForm> form;
  struct TFinalPart {
    std::unique_ptr<TForm>& form;
    const std::function<void()>& atEnd;
    ~TFinalPart() {
      if (form) {
        if constexpr (frame_detail::HasMapInfo<TForm>) form->MI.reset();
        form.reset();
      }
      frame_detail::End();
      if (atEnd) frame_detail::RunQuietly(atEnd);
    }
  } finalPart{form, variation.atEnd};
  form = std::make_unique<TForm>();

  if (variation.beforeSettings) variation.beforeSettings();
  if (variation.settingsBeforeFolder && variation.readSettings) {
    frame_detail::FillSettings(call.folder, form->CfgBase);
  }
  form->AppPath = frame_detail::AppPathOf(call.folder, variation.lowerCaseFolder);
  if (!variation.settingsBeforeFolder && variation.readSettings) {
    frame_detail::FillSettings(form->AppPath, form->CfgBase);
  }
  form->WinScale = variation.givenScale ? *variation.givenScale
                   : variation.readSettings ? WinScaleOf(form->CfgBase)
                                            : 100;
  if (variation.scale) frame_detail::Scale(*form, form->WinScale);
  if constexpr (frame_detail::HasMapInfo<TForm>) {
    if (variation.createMapInfo) {
      using TMI = typename decltype(form->MI)::element_type;
      form->MI = std::make_unique<TMI>(call.automation, variation.wrapperFolderAsGiven ? call.folder : form->AppPath);
    }
  }
  if (variation.beforeConProvider) variation.beforeConProvider();
  if (variation.conProviderKind) {
    frame_detail::Template(variation.wrapperFolderAsGiven ? call.folder : form->AppPath, *variation.conProviderKind);
  }
  if (prepare) prepare(*form);
  const bool ok = frame_detail::ShowModal(*form);
  if (ok && accepted) accepted(*form);
  return ok;
}

}  // namespace zemdesk
