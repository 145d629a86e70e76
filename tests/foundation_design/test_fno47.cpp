// FNO47: the characters a number field may hold and the value it gives.
#include <gtest/gtest.h>

#include <string>

#include "foundation/design/fund_design.h"

namespace {

struct Case {
  const char* field;
  bool valid;
  float value;  // the value on return (the preset 99 when the field is invalid)
  const char* why;
};

TEST(Fno47, ConvertsOrMarksTheField) {
  const Case cases[] = {
      {"12", true, 12.0f, "a point is appended: 12."},
      {"-3.5", true, -3.5f, "sign and point"},
      {"+7", true, 7.0f, "a leading plus sign is accepted"},
      {"", true, 0.0099f, "a blank field: its one blank is no accepted character"},
      {"1,5", false, 99.0f, "a comma"},
      {"1E3", false, 99.0f, "a letter"},
      {"1 5", false, 99.0f, "an embedded blank"},
      {"1-2", false, 99.0f, "passes the character check, fails the read"},
      {"1234567890.123456789", true, 1234567890.1f, "only the first 12 characters are read"},
      {"12345678901234567890", true, 123456.789012f,
       "20 characters: no room for a point, the 12 read take the format's 6 decimals"},
      {"  5", false, 99.0f, "a leading blank is no accepted character"},
  };
  // Every case starts from a fresh field and the preset 99, a number no valid case yields, so a
  // rejected field also shows that the value was left alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rt::Chars<20> field(c.field);
    float value = 99.0f;
    tes::FNO47(field, value);
    EXPECT_FLOAT_EQ(value, c.value);
    if (!c.valid) {
      // Rejection rewrites the whole field: the mark takes the first of the 20 characters and
      // blanks the other 19, so nothing of the input survives.
      EXPECT_EQ(field.str(), "<" + std::string(19, ' '));
    } else {
      // Only the first character is compared here, because the conversion may change the text
      // itself, as when a point is appended.
      EXPECT_NE(field.data()[0], '<');
    }
  }
}

}  // namespace
