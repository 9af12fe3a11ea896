#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/sprite.h"

namespace zorvas {

class Content;

// A test of a rig's parameters, such as "A=1,3..5 & B>0". An empty one always holds.
struct Condition {
  struct Range {
    int min;
    int max;
  };
  struct Term {
    int parameter;
    bool negated;
    std::vector<Range> ranges;
  };

  bool Holds(const std::vector<int>& values) const;

  std::vector<Term> terms;
};

// Particles are a pure function of time, so they cost nothing until they are drawn and never touch the game's
// chance.
struct Emitter {
  std::vector<Sprite> sprites;
  std::vector<Color> tints;
  int count = 0;
  float life = 1;
  Vec2 area;
  Vec2 speed;  // least and most
  Vec2 angle;  // least and most
  Vec2 size;   // at birth and at death
  float gravity = 0;
  float spin = 0;
  int burstClip = -1;
};

// A cut-out puppet and its clips, as read from content/animation (see docs/content.md), with nested rigs
// unfolded.
struct Rig {
  struct Parameter {
    std::string name;
    int initial;
  };

  struct Variant {
    int number;
    Sprite sprite;
  };

  // Parts are listed in drawing order, each followed by those below it.
  struct Part {
    std::string name;
    int parent = -1;
    int end = 0;  // the first part that is not below this one
    Vec2 at;
    Vec2 scale{1, 1};
    float rotation = 0;
    Color tint;
    Condition when;
    int selector = -1;              // the parameter that picks the variant
    std::vector<Variant> variants;  // by rising number
    std::vector<int> tracks;
    int emitter = -1;

    // Null when the values select none.
    const SpriteData* Picture(const std::vector<int>& values) const;
  };

  struct Key {
    float time;
    float value;
    Ease ease;
  };

  struct Track {
    enum class Property { kX, kY, kRotation, kScale, kScaleX, kScaleY, kAlpha };

    float ValueAt(float time) const;

    int clip;
    Property property;
    std::vector<Key> keys;
  };

  struct Event {
    float time;
    std::string name;
  };

  struct Clip {
    std::string name;
    std::string trigger;
    std::string layer;
    Condition when;
    int follows = -1;  // the parameter that stands in for the clock
    float length = 0;
    bool loop = false;
    bool hold = false;
    std::vector<Event> events;  // by rising time
  };

  // Each answers -1 for an unknown name.
  int FindParameter(std::string_view parameterName) const;
  int FindPart(std::string_view partName) const;
  int FindClip(std::string_view clipName) const;

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Part> parts;
  std::vector<Track> tracks;
  std::vector<Clip> clips;
  std::vector<Emitter> emitters;
};

// Throws a ContentError that names the file, the rig and what is wrong. The game uses Content::GetRig, which
// remembers.
Rig ReadRig(Content& content, const std::string& name);

}  // namespace zorvas
