// sunvale_sound: renders one sound recipe (JSON) to a 16-bit stereo WAV file.
//   sunvale_sound RECIPE.json OUT.wav
// The build encodes the WAV to Ogg Vorbis afterwards.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/sound/Dsp.h"
#include "tools/sound/Recipe.h"
#include "tools/sound/Render.h"
#include "tools/sound/WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sunvale_sound RECIPE.json OUT.wav\n");
    return 2;
  }
  const std::filesystem::path recipePath = argv[1];
  try {
    std::ifstream in(recipePath, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + recipePath.string());
    std::stringstream text;
    text << in.rdbuf();
    soundtool::Recipe recipe = soundtool::ParseRecipe(text.str(), recipePath.stem().string());
    soundtool::Stereo sound = soundtool::Render(recipe);
    soundtool::WriteWav(argv[2], sound, soundtool::kSampleRate);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sunvale_sound: %s: %s\n", recipePath.string().c_str(), e.what());
    return 1;
  }
  return 0;
}
