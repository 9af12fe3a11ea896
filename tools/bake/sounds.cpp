/*
 * Bakes each recipe in the JSON files of audio/ as a separate job. BakeSound builds a cache key
 * from the recipe and its tunes; only when the cache has no such entry does a Studio play the
 * layers through external programs, mix them and encode the result. Either way the cached file is
 * then published. The steps of a Studio share fixed file names in its scratch folder, so it must
 * make its layers one after another.
 */
#include "bake/sounds.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/jobs.h"
#include "bake/mix.h"

namespace zorvas::bake {
namespace {

using Json = nlohmann::json;

// Neither the sound font nor the quality below is part of the cache key, so a change to them
// reaches sounds already cached only with a higher kBakerVersion.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kVorbisQuality = "4";

// Follows one recipe, keeping its half-made files in a folder of its own.
class Studio {
 public:
  Studio(std::string subject, Path sources, Path scratch)
      : subject_(std::move(subject)), sources_(std::move(sources)), scratch_(std::move(scratch)) {}

  void Record(const Json& recipe, const Path& ogg) const {
    Mix mix;
    for (const Json& layer : recipe.at("layers")) {
      const Mix sound = Play(layer);
      // A single number iterates as one value, so "at" may be a number or a list: [0, 0.5] lays
      // the same sound down twice, half a second apart.
      for (const double at : layer.value("at", Json(0))) mix.Add(sound, at);
    }
    if (recipe.contains("loop")) mix.Loop(recipe.at("loop"));
    // Loop comes before this because the overlaid tail changes the peaks. Trim comes after, so
    // that its silence threshold applies to the final volume, and is left out for loops, whose
    // length and seam it would spoil.
    if (!mix.Level(recipe.at("level"))) throw BakeError("{}: is silent", subject_);
    if (!recipe.contains("loop")) mix.Trim();

    WriteBytes(Raw(), mix.Raw());
    // Raw samples have no header, so sox must be told their rate and channels. The file name is
    // free for reuse, as every layer is in memory by now.
    RunProgram(subject_, {"sox", "-R", "-r", rate_, "-c", channels_, Raw(), "-C", kVorbisQuality, ogg});
  }

 private:
  Path Raw() const { return scratch_ / "layer.f32"; }
  Path Wav() const { return scratch_ / "layer.wav"; }

  // Builds one sox command in the order that sox demands: input, output, then effects. The input
  // is a tune, speech, or with -n nothing at all, which leaves the effects to generate the sound.
  Mix Play(const Json& layer) const {
    // -R makes the noise the same on every bake.
    std::vector<std::string> command{"sox", "-R"};
    if (layer.contains("tune")) {
      command.push_back(PlayTune(layer.at("tune"), layer.value("number", 1)));
    } else if (layer.contains("say")) {
      command.push_back(Speak(layer));
    } else {
      command.insert(command.end(), {"-r", rate_, "-n"});
    }
    // Whatever the input's own format, the output has the rate and channels that Mix expects.
    command.insert(command.end(), {"-r", rate_, "-c", channels_, Raw()});
    std::istringstream effects(layer.value("sox", ""));
    // Words are split at white space alone, without quoting: "synth 0.5 sine 440" becomes four
    // arguments.
    for (std::string word; effects >> word;) command.push_back(word);
    // With no input and no length sox would fill the disk with silence.
    command.insert(command.end(), {"trim", "0", "10:00"});
    RunProgram(subject_, command);
    return Mix(ReadBytes(Raw()));
  }

  Path PlayTune(const std::string& file, int number) const {
    const Path midi = scratch_ / "layer.mid";
    // An earlier layer may have left a file here, which would hide a missing tune from the exists
    // check below.
    std::filesystem::remove(midi);
    const std::string remarks =
        RunProgram(subject_, {"abc2midi", sources_ / file, std::to_string(number), "-o", midi});
    // It reports wrong notes and bars of the wrong length, but still succeeds.
    const std::size_t fault = std::min(remarks.find("Error"), remarks.find("Warning"));
    // npos is the largest value, so the minimum is the earlier of the two words, and npos only if
    // neither occurs.
    if (fault != remarks.npos) throw BakeError("{}: {}: {}", subject_, file, remarks.substr(fault));
    if (!exists(midi)) throw BakeError("{}: {} has no tune {}", subject_, file, number);
    RunProgram(subject_, {"fluidsynth", "-niq", "-r", rate_, "-O", "float", "-F", Wav(), kSoundFont, midi});
    return Wav();
  }

  Path Speak(const Json& layer) const {
    // Pitch and speed are numbers in the recipe and need dump to become text; the voice and the
    // words are strings, which dump would put in quotes.
    RunProgram(subject_, {"espeak-ng", "-v", layer.at("voice"), "-p", layer.at("pitch").dump(), "-s",
                          layer.at("speed").dump(), "-a", "60", "-w", Wav(), layer.at("say")});
    return Wav();
  }

  const std::string rate_ = std::to_string(Mix::kRate);
  const std::string channels_ = std::to_string(Mix::kChannels);
  std::string subject_;
  Path sources_;
  Path scratch_;
};

void BakeSound(Workspace& workspace, const Path& file, const std::string& name, const Json& recipe) {
  const Path folder = file.parent_path();
  const std::string subject = fmt::format("{}: sound \"{}\"", workspace.SourcePath(file).string(), name);
  try {
    // dump sorts the keys and drops the layout, so reformatting a recipe does not bake it again.
    // The tunes' contents join the key below, since the recipe holds only their names.
    std::string inputs = recipe.dump();
    for (const Json& layer : recipe.at("layers")) {
      if (layer.contains("tune")) inputs += workspace.Read(folder / layer.at("tune").get<std::string>());
    }
    const Path made = workspace.Cached(inputs, [&](const Path& entry) {
      // The scratch folder lies inside the unfinished entry and goes before the entry is complete,
      // so the cache keeps only sound.ogg.
      create_directory(entry / "scratch");
      Studio(subject, workspace.SourcePath(folder), entry / "scratch").Record(recipe, entry / "sound.ogg");
      remove_all(entry / "scratch");
    });
    workspace.Publish(folder / (name + ".ogg"), made / "sound.ogg");
  } catch (const Json::exception& error) {
    throw BakeError("{}: {}", subject, error.what());
  }
}

Json ReadRecipes(const Path& file) {
  try {
    return Json::parse(ReadBytes(file));
  } catch (const Json::exception& error) {
    throw BakeError("{}: {}", file.string(), error.what());
  }
}

}  // namespace

void BakeSounds(Workspace& workspace) {
  std::vector<Job> jobs;
  for (const std::string& file : workspace.Sources("audio")) {
    if (!file.ends_with(".json")) continue;
    const Json recipes = ReadRecipes(workspace.SourcePath(file));
    for (const auto& item : recipes.items()) {
      // Name and recipe are copied, because `recipes` is gone by the time the jobs run.
      jobs.push_back([&workspace, file, name = item.key(), recipe = item.value()] {
        BakeSound(workspace, file, name, recipe);
      });
    }
  }
  RunAll(jobs);
}

}  // namespace zorvas::bake
