#include "loader/upload_batch.h"

#include <QAction>
#include <cstdio>

#include "loader/file_refusal.h"
#include "loader/upload_action.h"
#include "loader/upload_form.h"

namespace regfeed {

int UploadWithoutWindow(const std::string& programFolder, const std::string& database,
                        const std::vector<std::string>& files) {
  TfmUpload form(programFolder, database);
  bool failed = false;
  form.ShowMessage = [&failed](const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    failed = true;
  };
  // A file of no kind the readers take is not listed: nobody sees a batch's list, and a row that is
  // never loaded would stay in the store's list for good. It gets its message here instead.
  std::vector<std::string> listed;
  for (const std::string& file : files) {
    const std::string reason = KindlessReason(file);
    if (reason.empty()) {
      listed.push_back(file);
    } else {
      form.ShowMessage(NotLoadedMessage(file, reason), "Ошибка");
    }
  }
  form.ChooseXmlFiles = [&listed] { return listed; };
  form.ChooseDatabase = [] { return std::optional<std::string>(); };
  ConnectUpload(form);
  form.tmrTimer();
  form.tbAdd().trigger();
  form.tbUpload().trigger();
  for (const std::string& line : form.Log()) std::printf("%s\n", line.c_str());
  return failed || form.Log().empty() || form.Log().back() != "Импорт завершен." ? 1 : 0;
}

}  // namespace regfeed
