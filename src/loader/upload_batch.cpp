#include "loader/upload_batch.h"

#include <QAction>
#include <cstdio>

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
  form.ChooseXmlFiles = [&files] { return files; };
  form.ChooseDatabase = [] { return std::optional<std::string>(); };
  ConnectUpload(form);
  form.tmrTimer();
  form.tbAdd().trigger();
  form.tbUpload().trigger();
  for (const std::string& line : form.Log()) std::printf("%s\n", line.c_str());
  return failed || form.Log().empty() || form.Log().back() != "Импорт завершен." ? 1 : 0;
}

}  // namespace regfeed
