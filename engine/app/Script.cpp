/*
 * Turns script text into a list of commands, recording an error for each bad line instead of
 * stopping at the first. ParseScript cuts the text into lines, SplitWords cuts a line into words,
 * and ParseLine picks the command by the first word and checks the rest. The helpers report
 * trouble by throwing BadLine, which ParseScript catches line by line, so a bad line adds one
 * error and no command.
 */
#include "engine/app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

// For the line tap "12" the second word has text 12, quoted true, begin 4 and end 8. The flag must
// survive splitting, because a quoted word is never read as a number or as a command name.
struct Word {
  std::string text;
  bool quoted = false;
  size_t begin = 0, end = 0;  // offsets in the line, quotes included
};

// Carries no line number, since the helpers don't know it; ParseScript adds it when it catches
// this.
struct BadLine {
  std::string message;
};

// Splits a line into words; a "#" word outside quotes ends the line.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // Reached only where a word would start, so Item#2 stays one word while Item #2 is Item and a
    // comment.
    if (line[i] == '#') break;
    Word w;
    w.begin = i;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) throw BadLine{"unclosed quote"};
      w.text = std::string(line.substr(i + 1, close - i - 1));
      w.quoted = true;
      i = close + 1;
      // Without this check "a"b would quietly become the two words a and b.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        throw BadLine{"a closing quote must end its word"};
    } else {
      size_t stop = line.find_first_of(" \t\r", i);
      if (stop == std::string_view::npos) stop = line.size();
      w.text = std::string(line.substr(i, stop - i));
      i = stop;
    }
    w.end = i;
    words.push_back(std::move(w));
  }
  return words;
}

// The whole word has to be a number: 12px stops from_chars before the end and gives nullopt.
// from_chars also accepts inf and nan, which the isfinite test turns away. Refusing quoted words
// lets a script name an object "12".
std::optional<double> Number(const Word& w) {
  if (w.quoted || w.text.empty()) return std::nullopt;
  double v = 0;
  const char* end = w.text.data() + w.text.size();
  auto [ptr, ec] = std::from_chars(w.text.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

double Seconds(const Word& w, const char* what) {
  auto v = Number(w);
  if (!v || *v < 0) throw BadLine{std::string(what) + " must be seconds (a number, 0 or more), not '" + w.text + "'"};
  return *v;
}

// Reads "X Y" or NAME at words[i]; advances i.
ScriptPoint ReadPoint(const std::vector<Word>& words, size_t& i) {
  if (i >= words.size()) throw BadLine{"missing a place: \"X Y\" or an object name"};
  ScriptPoint p;
  auto x = Number(words[i]);
  // An unquoted number settles that this is a coordinate pair, so "tap 640 Play" is an error about
  // the missing Y and not a search for an object called 640.
  if (x) {
    auto y = i + 1 < words.size() ? Number(words[i + 1]) : std::nullopt;
    if (!y) throw BadLine{"'" + words[i].text + "' needs a Y coordinate after it"};
    p.design = Vector2{static_cast<float>(*x), static_cast<float>(*y)};
    i += 2;
    return p;
  }
  p.objectName = words[i].text;
  if (p.objectName.empty()) throw BadLine{"empty object name"};
  ++i;
  return p;
}

void ExpectEnd(const std::vector<Word>& words, size_t i, const std::string& command) {
  if (i < words.size()) throw BadLine{"unexpected '" + words[i].text + "' after " + command};
}

using Kind = ScriptCommand::Kind;

const std::map<std::string_view, Kind>& Commands() {
  static const std::map<std::string_view, Kind> commands = {{"wait", Kind::Wait},
                                                            {"wait-scene", Kind::WaitScene},
                                                            {"wait-object", Kind::WaitObject},
                                                            {"tap", Kind::Tap},
                                                            {"press", Kind::Press},
                                                            {"move", Kind::Move},
                                                            {"release", Kind::Release},
                                                            {"drag", Kind::Drag},
                                                            {"key", Kind::Key},
                                                            {"screenshot", Kind::Screenshot},
                                                            {"expect-log", Kind::ExpectLog},
                                                            {"quit", Kind::Quit}};
  return commands;
}

bool EndsWithPng(const std::string& file) {
  // Asks for at least one character before the extension: a.png has 5 and passes, .png alone has 4
  // and does not.
  if (file.size() < 5) return false;
  std::string ext = file.substr(file.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png";
}

// Needs at least one word, and w must come from this same line, because expect-log cuts its text
// out of the line by the words' offsets.
ScriptCommand ParseLine(std::string_view line, const std::vector<Word>& w) {
  ScriptCommand c;
  const std::string& name = w[0].text;
  auto it = Commands().find(name);
  if (w[0].quoted || it == Commands().end()) throw BadLine{"unknown command '" + name + "'"};
  c.kind = it->second;
  // Index of the next unread word; ReadPoint moves it by 2 for coordinates and by 1 for a name.
  size_t i = 1;
  switch (c.kind) {
    case Kind::Wait:
      if (w.size() != 2) throw BadLine{"wait takes one argument: seconds"};
      c.seconds = Seconds(w[1], "wait");
      return c;
    case Kind::WaitScene:
    case Kind::WaitObject:
      if (w.size() < 2 || w.size() > 3) throw BadLine{name + " takes a NAME and optional seconds"};
      c.text = w[1].text;
      if (c.text.empty()) throw BadLine{name + " needs a non-empty name"};
      c.seconds = w.size() == 3 ? Seconds(w[2], "the timeout") : kDefaultScriptTimeout;
      return c;
    case Kind::Tap:
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
      c.at = ReadPoint(w, i);
      ExpectEnd(w, i, name);
      return c;
    case Kind::Drag:
      c.at = ReadPoint(w, i);
      c.to = ReadPoint(w, i);
      // In "drag 100 200 Slot 0.5" i goes from 1 to 3 after FROM and to 4 after TO, so the seconds
      // are w[4].
      if (i >= w.size()) throw BadLine{"drag needs the seconds it lasts after FROM and TO"};
      c.seconds = Seconds(w[i++], "the drag length");
      ExpectEnd(w, i, name);
      return c;
    case Kind::Key: {
      if (w.size() != 2) throw BadLine{"key takes one key name"};
      auto k = KeyFromName(w[1].text);
      if (!k) throw BadLine{"unknown key '" + w[1].text + "'"};
      c.key = *k;
      return c;
    }
    case Kind::Screenshot:
      if (w.size() != 2) throw BadLine{"screenshot takes one FILE.png"};
      c.text = w[1].text;
      if (!EndsWithPng(c.text)) throw BadLine{"screenshot file must end in .png: '" + c.text + "'"};
      return c;
    case Kind::ExpectLog: {
      if (w.size() < 2) throw BadLine{"expect-log needs the TEXT to look for"};
      // One past the last word of TEXT. "expect-log loaded 3" waits 3 seconds for "loaded", but
      // "expect-log 42" has only two words, so 42 is the text and the default timeout holds.
      size_t last = w.size();
      c.seconds = kDefaultScriptTimeout;
      // A final number is the timeout, so quote TEXT when it ends in a number.
      if (w.size() >= 3 && Number(w.back())) {
        // A negative final number is still taken as the timeout and rejected here, not treated as
        // part of TEXT.
        c.seconds = Seconds(w.back(), "the timeout");
        last = w.size() - 1;
      }
      if (w[1].quoted) {
        if (last != 2) throw BadLine{"expect-log takes one quoted TEXT and optional seconds"};
        c.text = w[1].text;
      } else {
        for (size_t k = 1; k < last; ++k)
          if (w[k].quoted) throw BadLine{"quote the whole TEXT of expect-log, or none of it"};
        // Cut from the raw line rather than joined from the words, so runs of spaces or tabs
        // inside TEXT are matched as written.
        c.text = std::string(line.substr(w[1].begin, w[last - 1].end - w[1].begin));
      }
      if (c.text.empty()) throw BadLine{"expect-log needs a non-empty TEXT"};
      return c;
    }
    case Kind::Quit: ExpectEnd(w, i, name); return c;
  }
  return c;
}

}  // namespace

std::string ScriptError::Format() const {
  return line > 0 ? "script:" + std::to_string(line) + ": " + message : "script: " + message;
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  int number = 0;
  size_t start = 0;
  // The <= gives empty text, or text ending in a newline, one last blank line; substr at exactly
  // size() is valid and yields an empty view.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Counted before parsing, so blank and comment lines count too and the numbers agree with a
    // text editor.
    ++number;
    try {
      std::vector<Word> words = SplitWords(line);
      if (!words.empty()) {
        ScriptCommand c = ParseLine(line, words);
        c.line = number;
        out.commands.push_back(std::move(c));
      }
    } catch (const BadLine& bad) {
      out.errors.push_back({number, bad.message});
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

ParsedScript LoadScript(const std::string& path) {
  // Binary mode may leave a carriage return at the end of each line; SplitWords treats it as a
  // space.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ParsedScript out;
    out.errors.push_back({0, "cannot read the script " + path});
    return out;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScript(text.str());
}

}  // namespace engine
