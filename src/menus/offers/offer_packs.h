#pragma once

#include <vector>

#include "kitchen/fly_ins/effect_listner.h"
#include "menus/offers/offer_sequence.h"
#include "model/ids/purchase_id.h"

namespace zorvas {

// What the three offer popups share: showing a pack's contents and its time left, and handing it out once.
class OfferPack : public Component, public IEffectListner {
 public:
  struct Figures {
    PURCHASE_ID product;
    Handle<Text> PackGems;
    Handle<Text> PackCoins;
    Handle<Text> PackCustomer;
    Handle<Text> PackTime;
    Handle<Text> supplyHours;
  };

  void EffectOver(EFFECT_TYPE) override {}

  std::vector<Figures> figures;
  Handle<Text> timeLeft;

 protected:
  explicit OfferPack(OfferSequence::Offer offer) : offer_(offer) {}

  // Grants the pack and ends its offer with `end`, saving both; false, granting nothing, once the offer is
  // over or when the settings cannot be written.
  bool Grant(PURCHASE_ID id, void (OfferSequence::*end)());

 private:
  void OnEnable() override;
  void OnUpdate() override;

  OfferSequence::Offer offer_;
};

// The first offer. It ends as it is taken.
class StarterPack : public OfferPack {
 public:
  StarterPack() : OfferPack(OfferSequence::kStarter) { instance = this; }

  void PurchaseStarterPack();
  void OnStarterPackPurchase();
  void ClosePressed();

  static inline Handle<StarterPack> instance;
};

// Three avatars.
class KovisPack : public OfferPack {
 public:
  KovisPack() : OfferPack(OfferSequence::kKovis) { instance = this; }

  void PurchaseKovisPack();
  void OnKovisPackPurchase();
  void ClosePressed();

  static inline Handle<KovisPack> instance;
};

// The limited offer: two packs, of which the player gets one, once.
class GrandPack : public OfferPack {
 public:
  GrandPack() : OfferPack(OfferSequence::kLimited) { instance = this; }

  // 1 is the Master Pack and 2 the Grand Pack.
  void PurchaseGrandPack(int PackId);
  // Ignores any other product.
  void OnGrandPackPurchase(PURCHASE_ID PackId);
  void ClosePressed();

  static inline Handle<GrandPack> instance;
};

}  // namespace zorvas
