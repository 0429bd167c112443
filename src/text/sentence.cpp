/*
 * Builds the filled text in one pass over the sentence alone, so a "%s" inside a value stays as it
 * is.
 */
#include "text/sentence.h"

namespace text {

std::string Fill(std::string_view sentence, std::initializer_list<std::string_view> values) {
  std::string filled;
  const std::string_view* value = values.begin();
  std::size_t from = 0;
  for (std::size_t at = sentence.find("%s"); at != std::string_view::npos && value != values.end();
       at = sentence.find("%s", from)) {
    filled.append(sentence, from, at - from);
    filled.append(*value++);
    from = at + 2;
  }
  // When a filled "%s" ends the sentence, `from` equals its size and this adds nothing.
  filled.append(sentence, from);
  return filled;
}

}  // namespace text
