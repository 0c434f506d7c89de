// The shop on a small menu: opening, browsing, buying, wearing, the reward
// offer and the tables.
#include <gtest/gtest.h>

#include "run/keys.h"
#include "tests/shop/shop_fixture.h"

namespace fr {
namespace {

using test::ShopMenu;

// Drives the shop through its public methods and checks the labels, buttons, sounds and stored
// preferences that result. Saved state is mostly seeded before Load, so that the shop meets it on
// opening. A figure's key alone, such as "classD", stores the index of the worn hat, while the key
// with a hat number, such as "classD1", marks that hat as owned. For changeHat and
// changeCharacter, 0 steps forward and 1 steps back.
TEST(Shop, AFreshInstallShowsClassDWithoutAHatTheWearButtonAndNoCoins) {
  ShopMenu m;
  m.Load();
  m.Open();
  EXPECT_EQ(m.text("Name"), "Class D");
  EXPECT_EQ(m.text("HatName"), "Without a hat");
  EXPECT_EQ(m.text("HatDescription"), "There is no hat");
  EXPECT_TRUE(m.shown("Wear"));
  EXPECT_FALSE(m.shown("Buy"));
  EXPECT_EQ(m.text("WearLabel"), "Wear");
  EXPECT_EQ(m.text("Money"), "0");
  // Hat 0 counts as owned from the first opening, which is why the bare head offers Wear and not
  // Buy.
  for (const char* k : {"classD0", "qor1730", "qor0960"}) EXPECT_EQ(m.prefs().GetInt(k), 1) << k;
  EXPECT_TRUE(m.shopObject->Find("Figure0")->activeSelf());
  EXPECT_FALSE(m.shopObject->Find("Figure1")->activeSelf());
}

TEST(Shop, BuyingWithThePriceSucceedsAndOneCoinShortOffersTheReward) {
  struct Case {
    int coins;
    bool bought;
  };
  // The two sides of the price limit: 20 coins pay exactly and leave 0, while 19 buy nothing and
  // stay 19.
  for (Case c : {Case{20, true}, Case{19, false}}) {
    SCOPED_TRACE(c.coins);
    ShopMenu m;
    m.prefs().SetInt(keys::kCoins, c.coins);
    m.Load();
    m.Open();
    m.shop().changeHat(0);  // the Christmas cap, 20 coins
    EXPECT_TRUE(m.shown("Buy"));
    EXPECT_EQ(m.text("Cost"), "20");
    // Browsing to the hat may leave sounds behind; clearing them makes front() the first sound of
    // the purchase itself.
    m.sounds().clear();
    m.shop().BuyHat();
    EXPECT_EQ(m.prefs().GetInt(keys::kCoins), c.bought ? 0 : 19);
    EXPECT_EQ(m.prefs().GetInt("classD1"), c.bought ? 1 : 0);
    // Bought is worn at once; the next game shows it on the figure.
    EXPECT_EQ(m.prefs().GetInt("classD"), c.bought ? 1 : 0);
    EXPECT_EQ(m.shown("Wear"), c.bought);
    EXPECT_EQ(m.shown("Reward"), !c.bought);
    EXPECT_EQ(m.text("Money"), c.bought ? "0" : "19");
    ASSERT_FALSE(m.sounds().empty());
    EXPECT_EQ(m.sounds().front().clip, c.bought ? "kasa" : "beepNeut");
    EXPECT_FLOAT_EQ(m.sounds().front().volume, 0.7f);
  }
}

TEST(Shop, PricesAndTablesAreComplete) {
  Shop_controller s;
  // One price per hat of each figure: 3 + 3 + 2.
  EXPECT_EQ(s.itemCost.size(), 8u);
  for (auto& [key, price] : s.itemCost) {
    auto [c, h] = key;
    EXPECT_EQ(price, h == 0 ? 0 : (c == 0 && h == 1) ? 20 : 50) << c << h;
  }
  // Nine languages: 8 hats with a name and a description each give 8 * 2 * 9 = 144, and 3 figure
  // names give 3 * 9 = 27.
  EXPECT_EQ(s.TranslaitedText.size(), 144u);
  EXPECT_EQ(s.TranslaitedTextCharName.size(), 27u);
  EXPECT_EQ(*s.TranslaitedTextCharName.Get(0, "classD", 1), "Класс Д");
  EXPECT_EQ(*s.TranslaitedText.Get(1, 2, "hatNameText", 0), "Paper bag");
  EXPECT_EQ(*s.TranslaitedText.Get(0, 1, "hatDescriprionText", 8), "Falta o chapéu");
  EXPECT_EQ(s.idToName.at(1), "qor173");
}

TEST(Shop, TheRewardOfferComesUpAtTheFourthSeventhAndTenthOpening) {
  ShopMenu m;
  m.Load();
  std::vector<int> offers;
  for (int opening = 1; opening <= 10; ++opening) {
    // Closes an offer left from the previous round; otherwise it would still be shown and be
    // counted again.
    m.shop().Rewarded_close();
    m.Open();
    if (m.shown("Reward")) offers.push_back(opening);
  }
  EXPECT_EQ(offers, (std::vector<int>{4, 7, 10}));
}

TEST(Shop, TheArrowsStopAtEachFiguresLastHatAndAtTheEnds) {
  ShopMenu m;
  m.Load();
  m.Open();
  const int lastHat[3] = {2, 2, 1};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(m.shop().characterPage, c);
    // More steps than any figure has hats: from 0, the first two figures move twice and the third
    // once, and the remaining steps are refused.
    for (int i = 0; i < 4; ++i) m.shop().changeHat(0);
    EXPECT_EQ(m.shop().hatPage[std::size_t(c)], lastHat[c]);
    EXPECT_EQ(m.lastSound(), "beepBad");
    m.shop().changeHat(7);  // neither left nor right
    EXPECT_EQ(m.lastSound(), "beepBad");
    EXPECT_EQ(m.shop().hatPage[std::size_t(c)], lastHat[c]);
    for (int i = 0; i < 4; ++i) m.shop().changeHat(1);
    EXPECT_EQ(m.shop().hatPage[std::size_t(c)], 0);
    EXPECT_EQ(m.lastSound(), "beepBad");
    m.shop().changeCharacter(0);
    // The third figure has no successor, so its refused step is checked after the loop.
    if (c < 2) {
      EXPECT_EQ(m.lastSound(), "beepNeut");
    }
  }
  EXPECT_EQ(m.shop().characterPage, 2);
  EXPECT_EQ(m.lastSound(), "beepBad");  // no fourth figure
  EXPECT_TRUE(m.shopObject->Find("Figure2")->activeSelf());
  EXPECT_FALSE(m.shopObject->Find("Figure0")->activeSelf());
  EXPECT_EQ(m.text("Name"), "QOR-096");
  // From page 2 the first two steps reach 0 and the third is refused.
  m.shop().changeCharacter(1);
  m.shop().changeCharacter(1);
  m.shop().changeCharacter(1);
  EXPECT_EQ(m.shop().characterPage, 0);
  EXPECT_EQ(m.lastSound(), "beepBad");
}

TEST(Shop, WearingAnOwnedHatChangesTheWornHatAndAnUnownedOneNothing) {
  ShopMenu m;
  m.prefs().SetInt("qor1732", 1);
  m.Load();
  m.Open();
  m.shop().changeCharacter(0);
  m.shop().changeHat(0);  // hat 1, not owned
  EXPECT_TRUE(m.shown("Buy"));
  // The last sound is "beepGood" here as well as after the owned hat below, so only the stored
  // index tells the two apart.
  m.shop().SetHat();
  EXPECT_EQ(m.prefs().GetInt("qor173"), 0);
  EXPECT_EQ(m.lastSound(), "beepGood");
  m.shop().changeHat(0);  // hat 2, owned
  EXPECT_TRUE(m.shown("Wear"));
  EXPECT_EQ(m.text("HatDescription"), "Light straw hat");
  m.shop().SetHat();
  EXPECT_EQ(m.prefs().GetInt("qor173"), 2);
  EXPECT_EQ(m.lastSound(), "beepGood");
}

TEST(Shop, AStoredWornHatThatTheFigureLacksIsReadAsNoHat) {
  ShopMenu m;
  m.prefs().SetInt("qor096", 5);
  m.prefs().SetInt("classD", 2);
  m.Load();
  m.Open();
  // The third figure has hats 0 and 1, so a stored 5 reads as 0; for the first figure 2 is the
  // last valid index and is kept.
  EXPECT_EQ(m.shop().hatPage, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(m.shop().imageToChange[2]->art->name, "hat20");
  EXPECT_EQ(m.shop().imageToChange[0]->art->name, "hat02");
}

TEST(Shop, AddCoinsPaysTwentyAndAWalletOutOfRangeIsReadIntoIt) {
  ShopMenu m;
  m.prefs().SetInt(keys::kCoins, -40);
  m.Load();
  m.Open();
  EXPECT_EQ(m.text("Money"), "0");
  m.shop().AddCoins();
  // The stored -40 counts as 0 before the payment, so the result is 20 and not -20.
  EXPECT_EQ(m.prefs().GetInt(keys::kCoins), 20);
  EXPECT_EQ(m.text("Money"), "20");
  EXPECT_EQ(m.lastSound(), "kasa");
  // Adding 20 here would pass the int maximum of 2147483647; the wallet ends at its cap of
  // 1000000000 instead.
  m.prefs().SetInt(keys::kCoins, 2147483640);
  m.shop().AddCoins();  // no overflow into a negative wallet
  EXPECT_EQ(m.prefs().GetInt(keys::kCoins), 1000000000);
}

TEST(Shop, LabelsFollowTheCurrentLanguage) {
  ShopMenu m;
  // The same language index as in the text tables, where 1 is Russian.
  m.prefs().SetInt(keys::kLanguageID, 1);
  m.Load();
  m.Open();
  EXPECT_EQ(m.text("Name"), "Класс Д");
  EXPECT_EQ(m.text("HatName"), "Без шапки");
  EXPECT_EQ(m.text("WearLabel"), "Надеть");
}

}  // namespace
}  // namespace fr
