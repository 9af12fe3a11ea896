/*
 * Sets up the customer director and the way to build a guest. BuildCustomerManager gives the
 * director its entry and exit, a stand layout for each number of open stands, and two callbacks.
 * Guests are not built here at once: BuildCustomer runs when the director's template is called,
 * and hangs a guest's parts on one node while storing them in its Customer.
 */
#include "scenes/kitchen/customer_builder.h"

#include "kitchen/chef/recipe_handler.h"
#include "kitchen/customers/customer.h"
#include "kitchen/customers/customer_manager.h"
#include "kitchen/customers/moving_coin.h"
#include "kitchen/customers/order_icon.h"
#include "kitchen/sorting_layers.h"
#include "machines/bars/vertical_progress_bar.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/chef_builder.h"
#include "scenes/kitchen/effect_builders.h"

namespace zorvas {
namespace {

// By CUSTOMER_IDS.
constexpr const char* kCustomerRigs[] = {"people/boy", "people/girl", "people/man", "people/women",
                                         "people/senior-man"};

constexpr float kOffScreen = 960;
constexpr float kWalkingHeight = 75;
// The row of stands sits left of the middle to leave room for the last bubble.
constexpr Vec2 kStandsCentre{-45, 50};
constexpr float kStandPitch = 290;
constexpr float kServingHeight = -165;
constexpr float kServingReach = 375;  // the side counters begin beyond it

// From a customer's pivot.
constexpr Vec2 kBubbleAt{146, 126};
constexpr Vec2 kTapAt{78, 130};
// Around kTapAt this spans -66 to 222 across and 22 to 238 up from the pivot, which takes in the
// bubble's centre.
constexpr Vec2 kTapSize{288, 216};

std::vector<CustomerManager::Stand> StandLayout(int count) {
  std::vector<CustomerManager::Stand> stands;
  for (int slot = 0; slot < count; ++slot) {
    const Vec2 at = kit::InRow(slot, count, kStandPitch, kStandsCentre);
    // The serving place follows the stand's x but stops at the side counters. A row of four has
    // stands at -480, -190, 100 and 390, served from -375, -190, 100 and 375.
    stands.push_back({at, {std::clamp(at.x, -kServingReach, kServingReach), kServingHeight}});
  }
  return stands;
}

void BuildOrderBubble(const KitchenScene& kitchen, Customer& customer) {
  Animator& bubble = kit::Animated(customer.GetNode(), "kitchen/order-bubble", kBubbleAt);
  auto& icon = bubble.GetNode().SetSortingLayer(layer::kOrders).Add<OrderIcon>();
  icon.OrderIconAnimator = bubble;
  // The bubble rig needs a socket for each possible dish, named from "dish0" up. The handlers go
  // into the list in that same order.
  for (int row = 0; row < kMostDishesPerOrder; ++row) {
    Node& socket = bubble.AddSocket("dish" + std::to_string(row));
    icon.recipeHandlerList.emplace_back(BuildDishView(kitchen, socket));
  }

  Node& bar = kit::Picture(bubble.AddSocket("bar"), "kitchen/orders/bar-track", {}, {18, 70}).GetNode();
  // The negative size is a margin on the stretched fill: 12 by 64 inside the 18 by 70 track.
  Image& fill = kit::Picture(bar, "kitchen/orders/bar-green", {}, {-6, -6});
  fill.GetNode().Stretch();
  icon.patienceBar = bar;
  // The bar is shared: the order icon holds its node, the customer the component that drives the
  // fill.
  customer.progressBar = bar.Add<VerticalProgressBar>(fill);
  customer.orderIcon = icon;
}

Node& BuildVipBadge(Node& customer) {
  Node& badge = kit::Picture(customer, "kitchen/orders/vip", {-52, 34}).GetNode();
  kit::Label(badge, kit::Verbatim("VIP"), {0, -1}, {40, 26}, kit::kOutlined.Sized(17));
  // Hidden at first; the customer holds the node and can show it for a VIP.
  return badge.SetActive(false);
}

Customer& BuildCustomer(const KitchenScene& kitchen, CUSTOMER_IDS id) {
  Node& node = kitchen.stage.AddChild("Guest", {0, kWalkingHeight});
  auto& customer = node.Add<Customer>();
  // The id is used as an index unchecked, so the rig names must keep the order of CUSTOMER_IDS and
  // cover each id that is passed.
  customer.customerAnimator = kit::Animated(node, kCustomerRigs[ToInt(id)]);
  customer.TintColor = {kit::kWhite, Color::Hex(0xffe6d8)};
  customer.VipCustomer = BuildVipBadge(node);
  BuildOrderBubble(kitchen, customer);
  // The bill and the coin share the bubble's place, so they appear where the order was.
  customer.billingIconAnimator = kit::Animated(node, "kitchen/bill", kBubbleAt);
  customer.coin = node.AddChild("Coin", kBubbleAt).Add<MovingCoin>();
  customer.tickMark = BuildTickMark(node, {48, 40});
  // Players aim at the bubble as often as at the face.
  customer.collider = node.AddChild("Customer", kTapAt, kTapSize).Add<TapArea>();
  return customer;
}

}  // namespace

void BuildCustomerManager(const KitchenScene& kitchen) {
  auto& director = kitchen.stage.AddChild("CustomerManager").Add<CustomerManager>();
  director.SpawnPosition = {-kOffScreen, 0};
  director.ExitPosition = {kOffScreen, 0};
  for (int open = 1; open <= CustomerManager::kMostStands; ++open) {
    // The layout for a number of open stands is stored one lower: one stand at index 0.
    director.standLayouts[open - 1] = StandLayout(open);
  }
  // Captures the scene by value, because the director keeps this function after the `kitchen`
  // parameter is out of reach. A capture by reference could dangle.
  director.CustomerTemplate = [kitchen](CUSTOMER_IDS id) -> Customer& { return BuildCustomer(kitchen, id); };
  director.ComboObject = BuildComboPopUp;
}

}  // namespace zorvas
