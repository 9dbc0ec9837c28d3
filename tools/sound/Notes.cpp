/*
 * Turns note text into frequencies and timed steps. ParseSequence cuts the text into tokens,
 * strips velocity and length from the end of each, and passes the names that remain to
 * NoteFrequency. Bad text throws std::runtime_error quoting the name or token, so no partial
 * sequence is returned.
 */
#include "tools/sound/Notes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundtool {
namespace {

double ParseNumber(std::string_view s, std::string_view token) {
  try {
    size_t used = 0;
    double v = std::stod(std::string(s), &used);
    // stod stops quietly at the first character it cannot use, so "1x" would pass as 1 without the
    // length check. It also accepts "inf" and "nan", which the second check refuses.
    if (used == s.size() && std::isfinite(v)) return v;
  } catch (const std::exception&) {
  }
  throw std::runtime_error("bad number in note token '" + std::string(token) + "'");
}

}  // namespace

double NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::runtime_error("bad note name '" + std::string(name) + "'");
  int semitone = kSemitone[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  std::string_view octaveText = name.substr(i);
  // Two characters are enough for octaves such as "-1" and "10".
  if (octaveText.empty() || octaveText.size() > 2)
    throw std::runtime_error("bad note name '" + std::string(name) + "'");
  int octave = 0;
  bool negative = octaveText[0] == '-';
  for (char c : octaveText.substr(negative ? 1 : 0)) {
    if (c < '0' || c > '9') throw std::runtime_error("bad note name '" + std::string(name) + "'");
    octave = octave * 10 + (c - '0');
  }
  if (negative) octave = -octave;
  // A4 gives (4 + 1) * 12 + 9 = 69, hence exactly 440 Hz. An accidental may cross the octave: Cb4
  // gives 59, the same as B3.
  int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::vector<SequenceStep> ParseSequence(std::string_view text, double defaultBeats) {
  std::vector<SequenceStep> steps;
  size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\t' || text[pos] == '|')) ++pos;
    if (pos >= text.size()) break;
    size_t end = pos;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t' && text[end] != '|') ++end;
    std::string_view token = text.substr(pos, end - pos);
    pos = end;

    SequenceStep step;
    step.beats = defaultBeats;
    std::string_view head = token;
    if (size_t at = head.find('@'); at != std::string_view::npos) {
      step.velocity = ParseNumber(head.substr(at + 1), token);
      head = head.substr(0, at);
    }
    if (size_t colon = head.find(':'); colon != std::string_view::npos) {
      step.beats = ParseNumber(head.substr(colon + 1), token);
      head = head.substr(0, colon);
    }
    // Also catches a defaultBeats of zero or less when the token gives no length.
    if (step.beats <= 0)
      throw std::runtime_error("note token '" + std::string(token) + "' must last more than 0 beats");
    if (step.velocity < 0) throw std::runtime_error("note token '" + std::string(token) + "' has a negative velocity");
    if (head == "-" || head == "r") {
      step.rest = true;
    } else if (head == "x") {
      // The zero keeps a hit apart from a rest, whose frequency list stays empty.
      step.freqs.push_back(0);
    } else {
      while (!head.empty()) {
        size_t plus = head.find('+');
        step.freqs.push_back(NoteFrequency(head.substr(0, plus)));
        head = plus == std::string_view::npos ? std::string_view{} : head.substr(plus + 1);
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace soundtool
