#pragma once

namespace zorvas {

// What flies to a counter. ENERGY is supplies.
enum class EFFECT_TYPE { COINS, GEMS, XP, ENERGY };

// The axis along which a flight's arc bends.
enum class DIR_TYPE { X_DIR, Y_DIR };

// A component that wants to know when its fly-in has landed. One that is destroyed by then is not told.
class IEffectListner {
 public:
  // Called once a flight, after its amount has been credited.
  virtual void EffectOver(EFFECT_TYPE landed) = 0;

 protected:
  virtual ~IEffectListner() = default;
};

}  // namespace zorvas
