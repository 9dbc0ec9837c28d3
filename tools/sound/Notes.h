#pragma once
// Note names and the compact note-sequence strings used by recipes, such as
// "C5:1 E5:0.5 G5:0.5 | C4+E4+G4:4 -:1 x:0.5@0.6".
#include <string>
#include <string_view>
#include <vector>

namespace soundtool {

// Frequency of a note name like "A4", "C#5", "Eb3" (A4 = 440 Hz); throws on
// anything else.
double NoteFrequency(std::string_view name);

// One step of a sequence: a chord (one or more frequencies), a hit for
// unpitched layers ("x", frequency 0), or a rest (no frequencies).
struct SequenceStep {
  std::vector<double> freqs;
  double beats = 1;
  double velocity = 1;
  bool rest = false;
};

// Tokens are separated by spaces; "|" marks bars for the reader only. Each
// token is NOTE[+NOTE...][:beats][@velocity], "x" for a hit, or "-" / "r" for
// a rest. Without ":beats" a step lasts `defaultBeats`.
std::vector<SequenceStep> ParseSequence(std::string_view text, double defaultBeats);

}  // namespace soundtool
