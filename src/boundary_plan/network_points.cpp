#include "boundary_plan/network_points.h"

#include "platform/db/db.h"
#include "platform/text/unicode.h"

namespace zemdesk::boundary_plan {
namespace {

bool IsLetterOrDigit(char32_t c) {
  return (c >= U'а' && c <= U'я') || c == U'ё' || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

// The word without its ending: the reflexive "ся"/"сь", then the vowels, "й" and "ь" of the
// ending, then the doubled "н" of a full participle, so that "сохранился", "сохранилась" and
// "сохранились" share "сохранил", and "утрачен", "утрачена" and "утраченный" share "утрачен".
std::u32string Stem(std::u32string word) {
  if (word.size() > 4 && (word.ends_with(U"ся") || word.ends_with(U"сь"))) word.resize(word.size() - 2);
  while (word.size() > 1 && std::u32string_view(U"аеиоуыэюяйь").find(word.back()) != std::u32string_view::npos) {
    word.pop_back();
  }
  if (word.ends_with(U"нн")) word.pop_back();
  return word;
}

// The stems of the words of a text, lower-cased, "ё" read as "е", everything but letters and
// digits a separator.
std::vector<std::u32string> Stems(std::string_view text) {
  std::vector<std::u32string> stems;
  std::u32string word;
  const auto flush = [&] {
    if (!word.empty()) stems.push_back(Stem(word));
    word.clear();
  };
  for (char32_t c : text::DecodeUtf8(text::LowerCase(text))) {
    if (c == U'ё') c = U'е';
    if (IsLetterOrDigit(c)) {
      word.push_back(c);
    } else {
      flush();
    }
  }
  flush();
  return stems;
}

}  // namespace

TNetworkPointStates ReadNetworkPointStates(const std::shared_ptr<db::TConnection>& con) {
  TNetworkPointStates book;
  db::TQuery q(con);
  q.SetSQL("Select ID, Content From dNetworkPoints Where ID Is Not Null");
  q.Open();
  for (; !q.Eof(); q.Next()) book.emplace_back(q.FieldByName("ID").AsString(), q.FieldByName("Content").AsString());
  return book;
}

std::string NetworkPointsCode(const TNetworkPointStates& book, std::string_view typed) {
  const std::string code = text::Trim(typed);
  for (const auto& [id, name] : book) {
    if (id == code) return id;
  }
  const std::vector<std::u32string> stems = Stems(typed);
  if (stems.empty()) return {};
  for (const auto& [id, name] : book) {
    if (Stems(name) == stems) return id;
  }
  return {};
}

}  // namespace zemdesk::boundary_plan
