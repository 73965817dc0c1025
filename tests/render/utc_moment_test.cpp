/*
 * Checks that UTC texts are parsed to seconds counted from 1970 and formatted back, the two being
 * exact inverses for texts that include seconds. Tables drive both the accepted and the refused
 * texts. A refusal must be a GlobeError whose message holds the text in double quotes.
 */
#include "globe_error.h"
#include "utc_moment.h"

#include <gtest/gtest.h>

namespace {

TEST(UtcMoment, ReadsDatesOnBothSidesOf1970And2038)
{
    // The second before 1970 is -1; 2'147'483'648 is 2^31 and 4'294'967'296 is 2^32, the first
    // values that a signed and an unsigned 32-bit count cannot hold.
    const struct {
        const char* text;
        UtcSeconds seconds;
    } moments[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59Z", -1},
        {"1900-03-01T00:00:00Z", -2'203'891'200}, // 1900 is no leap year
        {"0000-03-01T00:00:00Z", -62'162'035'200},
        {"2000-02-29T12:00:00Z", 951'825'600}, // 2000 is one
        {"2038-01-19T03:14:08Z", 2'147'483'648},
        {"2106-02-07T06:28:16Z", 4'294'967'296},
        {"9999-12-31T23:59:59Z", 253'402'300'799},
    };
    for (const auto& m : moments) {
        EXPECT_EQ(ParseUtcMoment(m.text), m.seconds) << m.text;
        EXPECT_EQ(FormatUtcMoment(m.seconds), m.text);
    }
}

TEST(UtcMoment, SecondsMayBeLeftOut)
{
    EXPECT_EQ(ParseUtcMoment("2026-06-21T12:00Z"), ParseUtcMoment("2026-06-21T12:00:00Z"));
    EXPECT_EQ(FormatUtcMoment(ParseUtcMoment("1955-06-22T04:31Z")), "1955-06-22T04:31:00Z");
}

TEST(UtcMoment, RefusesTextsThatAreNotAUtcTimeAndNamesThem)
{
    const char* const refused[] = {
        "2026-06-21T12:00:00",       "2026-06-21T12:00:00+00:00", "2026-06-21T12:00:00z", "2026-06-21 12:00:00Z",
        "2026-6-21T12:00:00Z",       "2026-06-21T12:00:00.5Z",    "2026-06-21T12Z",       "2026-06-21T12:00:00ZZ",
        "2026-02-29T00:00Z",         "1900-02-29T00:00Z",         "2026-04-31T00:00Z",    "2026-13-01T00:00Z",
        "2026-00-10T00:00Z",         "2026-06-00T00:00Z",         "2026-06-21T24:00Z",    "2026-06-21T12:60Z",
        "2026-06-21T12:00:60Z",      "",                          "yesterday",
    };
    for (const char* text : refused) {
        try {
            ParseUtcMoment(text);
            // Reached only if the parse threw nothing; the failure is non-fatal, so the loop still
            // tries the remaining texts.
            ADD_FAILURE() << text << " was read";
        } catch (const GlobeError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + text + "\""), std::string::npos) << error.what();
        }
    }
}

} // namespace
