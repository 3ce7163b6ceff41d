#include "_common/gis/map_info.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "_common/export_guard.h"
#include "_common/gis/statement_text.h"
#include "_common/settings.h"
#include "_common/text_routines.h"
#include "platform/text/datetime.h"
#include "platform/ui/message_box.h"

namespace zemdesk {
inline namespace ZEMDESK_GIS_BUILD {

namespace {

// A failure the GIS reported, carrying its message.
class TGisError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

const char* const kNoGis = "Нет связи с ГИС: объект автоматизации недоступен.";
const char* const kGisFailed = "ГИС сообщила об ошибке без текста.";
const std::string kAnswerNotRead = "Ответ ГИС не разобран: ";

bool IsUsable(const ZdGisAutomation* gis) {
  return gis && gis->vtbl && gis->vtbl->version >= 1 && gis->vtbl->Do && gis->vtbl->Eval && gis->vtbl->FreeText;
}

// Takes over a text the object handed out and gives it back to the object.
std::string TakeText(ZdGisAutomation* gis, char* text) {
  if (!text) return {};
  std::string result(text);
  gis->vtbl->FreeText(gis, text);
  return result;
}

void ThrowGisError(std::string message) {
  throw TGisError(message.empty() ? kGisFailed : message);
}

// A half goes to the even number; values beyond the 32-bit range stop at its ends.
int32_t RoundToInteger(TMIFloat value) {
  if (std::isnan(value)) return 0;
  TMIFloat whole = std::floor(value);
  const TMIFloat fraction = value - whole;
  if (fraction > TMIFloat(0.5) || (fraction == TMIFloat(0.5) && std::fmod(whole, TMIFloat(2)) != 0)) whole += 1;
  if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(whole);
}

TEvalResult MakeResult(const std::string& value) {
  TEvalResult r;
  r.AsVariant = value;
  r.AsString = value;
  r.AsBoolean = value == "T" || value == "t";
  r.AsFloat = mi_text::ReadFloat(value);
  r.AsInteger = RoundToInteger(r.AsFloat);
  return r;
}

#ifdef ZEMDESK_GIS_REGFEED
ZdGisAutomationFactory automationFactory = nullptr;
#endif

}  // namespace

#ifdef ZEMDESK_GIS_REGFEED
void SetAutomationFactory(ZdGisAutomationFactory factory) { automationFactory = factory; }

TMapInfo::TMapInfo(ZdGisAutomation* IDisp) {
  // Only a GIS that the wrapper started itself is its own to close.
  IsNewEntry = IDisp == nullptr;
  if (!IDisp && automationFactory) IDisp = automationFactory();
  Connect(IDisp);
}
#else
TMapInfo::TMapInfo(ZdGisAutomation* IDisp, std::string app_path) {
  IsNewEntry = IDisp != nullptr;
  Connect(IDisp);
  if (IsConnect) FLogPath = std::move(app_path);
}
#endif

void TMapInfo::Connect(ZdGisAutomation* IDisp) {
  IsConnect = false;
  if (!IsUsable(IDisp)) {
    // Recorded but not shown: every later statement does nothing, and the caller tests IsSuccess.
    FMI = nullptr;
    ErrorState(true, kNoGis);
    return;
  }
  FMI = IDisp;
  IsConnect = true;
  VarCount = 0;
  ErrorState(false, "");
  SetProgressBars(false);
}

TMapInfo::~TMapInfo() {
#ifdef ZEMDESK_GIS_REGFEED
  const bool closeAll = IsNewEntry;
#else
  const bool closeAll = !IsNewEntry;
#endif
  try {
    if (closeAll) Exec("Close All");
  } catch (...) {
    try {
      ui::ShowError(CurrentErrorText());
    } catch (...) {
    }
  }
  IsConnect = false;
  FMI = nullptr;  // the object belongs to the host or the factory, never to the wrapper
}

void TMapInfo::ErrorState(bool Flag, std::string_view Msg) {
  IsSuccess = !Flag;
  ErrorStr = std::string(Msg);
}

void TMapInfo::Fail(const std::string& message, bool show) {
  // A failed server connect names its connection string: its password is never shown.
  const std::string masked = MaskConnectionSecrets(message);
  ErrorState(true, masked);
  if (show && !holdErrorBoxes_) ui::ShowError(masked);
}

void TMapInfo::DoStatement(const std::string& statement) {
  char* error = nullptr;
  const int rc = FMI->vtbl->Do(FMI, statement.c_str(), &error);
  std::string message = TakeText(FMI, error);
  if (rc != 0) ThrowGisError(std::move(message));
}

std::string TMapInfo::EvalText(const std::string& expression) {
  char* value = nullptr;
  char* error = nullptr;
  const int rc = FMI->vtbl->Eval(FMI, expression.c_str(), &value, &error);
  std::string result = TakeText(FMI, value);
  std::string message = TakeText(FMI, error);
  if (rc != 0) ThrowGisError(std::move(message));
  return result;
}

void TMapInfo::Exec(std::string_view Cmd, std::initializer_list<text::FormatArg> Args) {
  if (!Ready()) return;
  std::string statement;
  try {
    statement = text::FormatList(Cmd, std::span<const text::FormatArg>(Args.begin(), Args.size()));
    DoStatement(statement);
  } catch (const std::exception& e) {
    // Starting an application reports its own troubles; its failure is only recorded.
    const bool silent = Cmd.find("Run Application") != std::string_view::npos;
    // The GIS's own error may quote the statement already: it is shown once.
    const std::string what = e.what();
    const bool quoted = !statement.empty() && what.find(statement) != std::string::npos;
    Fail(quoted ? what : what + "\r\n\r\n" + statement, !silent);
  }
}

TEvalResult TMapInfo::Eval(std::string_view Cmd, std::initializer_list<text::FormatArg> Args) {
  if (!Ready()) return {};
  try {
    const std::string expression =
        text::FormatList(Cmd, std::span<const text::FormatArg>(Args.begin(), Args.size()));
    return MakeResult(EvalText(expression));
  } catch (const std::exception& e) {
    Fail(e.what(), true);
    return {};
  }
}

std::vector<TEvalResult> TMapInfo::EvalAll(const std::vector<std::string>& expressions) {
  if (!Ready() || expressions.empty()) return std::vector<TEvalResult>(expressions.size());
  try {
    const std::string answer = EvalText(mi_text::CountedTexts(expressions));
    const auto texts = mi_text::SplitCountedTexts(answer, expressions.size());
    if (!texts) ThrowGisError(kAnswerNotRead + answer);
    std::vector<TEvalResult> results;
    results.reserve(texts->size());
    for (const std::string& text : *texts) results.push_back(MakeResult(text));
    return results;
  } catch (const std::exception& e) {
    Fail(e.what(), true);
    return std::vector<TEvalResult>(expressions.size());
  }
}

void TMapInfo::SetCallBack(void* ptrCB) {
  if (!IsConnect || !FMI->vtbl->SetCallBack) return;
  try {
    char* error = nullptr;
    const int rc = FMI->vtbl->SetCallBack(FMI, ptrCB, &error);
    std::string message = TakeText(FMI, error);
    if (rc != 0) ThrowGisError(std::move(message));
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
  }
}

std::string TMapInfo::StrToMI(std::string_view S) {
  std::string out;
  out.reserve(S.size());
  for (char c : S) {
    out.push_back(c);
    if (c == '"') out.push_back('"');
  }
  return out;
}

std::string TMapInfo::QuotedStr(std::string_view S) { return QuoteMI(S); }

double TMapInfo::RoundMI(double Value, std::string_view Bound) {
  return static_cast<double>(Eval("Round(" ZD_MI_NUM ",\"%s\")", {Value, StrToMI(Bound)}).AsFloat);
}

std::string TMapInfo::RoundMIStr(double Value, std::string_view Bound) {
  std::string result = Eval("Round(%s,\"%s\")", {text::FloatToGeneral(Value), StrToMI(Bound)}).AsString;
  const size_t boundPoint = Bound.find('.');
  if (boundPoint == std::string_view::npos) return result;
  // Amounts are printed with as many decimals as they were rounded to: 12 to "0.01" is 12.00.
  const size_t decimals = Bound.size() - boundPoint - 1;
  size_t point = result.find('.');
  if (point == std::string::npos) {
    point = result.size();
    result.push_back('.');
  }
  const size_t have = result.size() - point - 1;
  if (have < decimals) result.append(decimals - have, '0');
  return result;
}

double TMapInfo::ValMI(std::string_view S) { return static_cast<double>(Eval("Val(\"%s\")", {StrToMI(S)}).AsFloat); }

std::string TMapInfo::Dim(std::string_view VarType) {
  try {
    const text::TDateParts now = text::DecodeDateTime(text::Now());
    const std::string name =
        text::Format("Var%d%d%d%d%d", {VarCount, now.hour, now.minute, now.second, now.millisecond});
    Exec("Dim %s As %s", {name, VarType});
    if (!IsSuccess) return {};
    ++VarCount;
    return name;
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
    return {};
  }
}

void TMapInfo::UnDim(std::string_view VarName) {
  // Variables are released even after a failure, so that the GIS does not keep them.
  if (!IsConnect || VarName.empty()) return;
  try {
    DoStatement("Undim " + std::string(VarName));
  } catch (const std::exception& e) {
    ui::ShowError(e.what());
  }
}

int32_t TMapInfo::Timer() { return Eval("Timer()").AsInteger; }

std::string TMapInfo::TimerToStr(int32_t Sc) {
  return text::Format("%dч. %dм. %dс.", {Sc / 3600, Sc % 3600 / 60, Sc % 60});
}

}  // namespace ZEMDESK_GIS_BUILD
}  // namespace zemdesk
