// Translation tables look texts up by the value of every key component.
#include "lang/translation_table.h"

#include <gtest/gtest.h>

#include <string>

namespace fr {
namespace {

TEST(TranslationTable, FindsByValueAndTellsApartKeysThatDifferInOneComponent) {
  TranslationTable<int, std::string, int> names;
  names.Add(1, "classD", 0, "Class D");
  names.Add(2, "classD", 0, "other character");
  names.Add(1, "qor173", 0, "other key");
  names.Add(1, "classD", 1, "Класс D");
  ASSERT_EQ(names.size(), 4u);

  // A key built at run time, not the literal it was added with.
  const std::string key = std::string("class") + "D";
  ASSERT_NE(names.Get(1, key, 0), nullptr);
  EXPECT_EQ(*names.Get(1, key, 0), "Class D");
  EXPECT_EQ(*names.Get(2, key, 0), "other character");
  EXPECT_EQ(*names.Get(1, "qor173", 0), "other key");
  EXPECT_EQ(*names.Get(1, key, 1), "Класс D");
  EXPECT_EQ(names.Get(1, key, 2), nullptr);
  EXPECT_EQ(names.Get(1, "classd", 0), nullptr);

  names.Add(1, key, 0, "Class-D");  // the later text wins
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(*names.Get(1, "classD", 0), "Class-D");
}

}  // namespace
}  // namespace fr
