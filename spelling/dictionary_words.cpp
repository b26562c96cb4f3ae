/*
 * Reads the .dic beside an .aff into memory, converts it to UTF-8 from the encoding the .aff
 * names, then hands its words one by one to the callback as UTF-16. The whole text is converted
 * before the first callback, so an unreadable encoding returns false with no word delivered.
 */
#include "spelling/dictionary_words.h"

#include <iconv.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "spelling/utf.h"

namespace spelling {
namespace {

std::string EncodingOf(const std::filesystem::path& aff) {
  std::ifstream in(aff);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("SET", 0) == 0) {
      // Extraction with >> skips the blanks after SET and stops before a carriage return.
      std::istringstream words(line.substr(3));
      std::string encoding;
      words >> encoding;
      return encoding;
    }
  }
  return "ISO8859-1";  // Hunspell's encoding when the .aff names none
}

bool ToUtf8(std::string& text, const std::string& encoding) {
  if (encoding == "UTF-8" || encoding == "utf-8") return true;
  const iconv_t converter = iconv_open("UTF-8", encoding.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  // Reserves four bytes per input byte, the longest UTF-8 sequence. What is left over is cut off
  // below: 10 input bytes reserve 40, and 22 unused leave a text of 18.
  std::string out(text.size() * 4, '\0');
  char* in = text.data();
  std::size_t inLeft = text.size();
  char* outAt = out.data();
  std::size_t outLeft = out.size();
  const bool converted = iconv(converter, &in, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!converted) return false;
  out.resize(out.size() - outLeft);
  text = std::move(out);
  return true;
}

}  // namespace

bool ForEachDictionaryWord(const std::filesystem::path& aff, const std::function<void(std::u16string_view)>& each) {
  std::filesystem::path dic = aff;
  dic.replace_extension(".dic");
  std::ifstream in(dic, std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!ToUtf8(text, EncodingOf(aff))) return false;
  // The first line is the number of entries; each entry is the word, then "/flags" or a tab
  // and its morphology.
  std::size_t at = text.find('\n');
  // Here `at` is the newline before the next line, so starting at the first one skips the count.
  while (at != std::string::npos && at < text.size()) {
    const std::size_t start = at + 1;
    at = text.find('\n', start);
    const std::string_view line = std::string_view(text).substr(start, (at == std::string::npos ? text.size() : at) - start);
    // The file is read in binary, so a CRLF ending leaves "\r" on the line; it is cut off here
    // like the flags of "cat/S".
    const std::string_view word = line.substr(0, line.find_first_of("/\t \r"));
    if (!word.empty()) each(Utf16FromUtf8(word));
  }
  return true;
}

}  // namespace spelling
