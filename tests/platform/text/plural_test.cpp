/*
 * Checks which of three Russian noun forms goes with a number.
 */
#include "platform/text/plural.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zemdesk::text {
namespace {

TEST(Plural, TheFormFollowsTheLastTwoDigitsOfTheNumber) {
  const struct {
    std::int64_t count;
    const char* form;
  } cases[] = {
      {0, "файлов"},   {1, "файл"},     {2, "файла"},    {3, "файла"},    {4, "файла"},   {5, "файлов"},
      {10, "файлов"},  {11, "файлов"},  {12, "файлов"},  {13, "файлов"},  {14, "файлов"}, {15, "файлов"},
      {20, "файлов"},  {21, "файл"},    {22, "файла"},   {24, "файла"},   {25, "файлов"}, {100, "файлов"},
      {101, "файл"},   {111, "файлов"}, {112, "файлов"}, {122, "файла"},  {1001, "файл"}, {1011, "файлов"},
      {-1, "файл"},    {-12, "файлов"}, {-23, "файла"},
  };
  // Numbers ending in 11 to 14 take the third form despite their last digit: 111 gives "файлов"
  // though 101 gives "файл". The sign does not count, so -23 is treated as 23 and gives "файла".
  for (const auto& c : cases) {
    EXPECT_EQ(Plural(c.count, "файл", "файла", "файлов"), c.form) << c.count;
  }
}

}  // namespace
}  // namespace zemdesk::text
