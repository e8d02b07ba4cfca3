/*
 * Exercises the text side of the automation scripts: splitting a script into commands, turning key
 * names into codes and back, and comparing JSON values with expected text. The tests share no
 * state and call the free functions of kv directly. Parsing and comparison hand the reason for a
 * failure back through a string argument, and the tests pin its exact wording, so a change of
 * message shows up here.
 */
#include <gtest/gtest.h>

#include "automation/runner.h"
#include "automation/script.h"
#include "toolkit/key_names.h"

namespace {

TEST(Script, ParsesCommandsCommentsAndSeed) {
    kv::Script s;
    std::string err;
    ASSERT_TRUE(
        kv::ParseScript("seed 42\n# a comment\nkey Down 3  # trailing\nclick 10 20\nexpect /window/title == \"Kelvarin "
                        "ver1.00\"\n\ntick\n",
                        s, err))
        << err;
    EXPECT_TRUE(s.hasSeed);
    EXPECT_EQ(s.seed, 42u);
    // Four lines remain out of seven: the seed goes into its own fields, and the comment and the
    // blank line leave no entry, so lines[2] is the expect command.
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0].command, "key");
    EXPECT_EQ(s.lines[0].args, (std::vector<std::string>{"Down", "3"}));
    EXPECT_EQ(s.lines[0].number, 3);
    // A quoted value with a space in it stays one argument and keeps its quotes, the same form
    // CheckExpectation is given for "a b" further down.
    EXPECT_EQ(s.lines[2].args[2], "\"Kelvarin ver1.00\"");
}

TEST(Script, BadLinesNameTheLineAndWhy) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"key Down\nfly 3\n", "line 2: unknown command 'fly'"},
        {"key Nope\n", "line 1: unknown key 'Nope'"},
        {"key Down\nseed 3\n", "line 2: 'seed' must be the first command"},
        {"click 10\n", "line 1: 'click' takes 2..2 arguments"},
        {"click 10 x\n", "line 1: coordinates must be numbers"},
        {"expect /a ~ 3\n", "line 1: unknown operator '~'"},
        {"wheel sideways\n", "line 1: wheel takes up or down"},
        {"pad Z\n", "line 1: unknown controller button 'Z'"},
        {"pad A 0\n", "line 1: count must be a positive number"},
    };
    for (const auto& c : cases) {
        kv::Script s;
        std::string err;
        EXPECT_FALSE(kv::ParseScript(c.text, s, err)) << c.text;
        EXPECT_EQ(err, c.why);
    }
}

TEST(Script, KeyNames) {
    EXPECT_EQ(kv::KeyCodeByName("Return"), 13);
    EXPECT_EQ(kv::KeyCodeByName("PageDown"), 34);
    EXPECT_EQ(kv::KeyCodeByName("Q"), 81);
    EXPECT_EQ(kv::KeyCodeByName("7"), 55);
    EXPECT_EQ(kv::KeyCodeByName("F12"), 123);
    // The number 112 is taken as the code itself, while the lone digit 7 above names a key, whose
    // code is 55.
    EXPECT_EQ(kv::KeyCodeByName("112"), 112);
    EXPECT_EQ(kv::KeyCodeByName("F13"), -1);
    EXPECT_EQ(kv::KeyCodeByName("Code9"), 9);
    EXPECT_EQ(kv::KeyCodeByName("Code256"), -1);
    EXPECT_EQ(kv::KeyCodeByName("Code0"), -1);
    // What the recorder writes reads back as the same code, for every code:
    // a bare 9 would come back as the digit.
    for (int code = 1; code <= 255; ++code) {
        const std::string name = kv::ScriptKeyName(code);
        ASSERT_FALSE(name.empty()) << code;
        EXPECT_EQ(kv::KeyCodeByName(name), code) << code << " written as " << name;
    }
    EXPECT_EQ(kv::ScriptKeyName(9), "Tab");
    EXPECT_EQ(kv::ScriptKeyName(5), "Code5");
    EXPECT_EQ(kv::ScriptKeyName(0), "");
    EXPECT_EQ(kv::ScriptKeyName(256), "");
}

TEST(Script, Expectations) {
    std::string why;
    EXPECT_TRUE(kv::CheckExpectation(nlohmann::json(5), "<=", "5", why));
    EXPECT_FALSE(kv::CheckExpectation(nlohmann::json(5), ">", "5", why));
    EXPECT_EQ(why, "actual 5, expected > 5");
    EXPECT_TRUE(kv::CheckExpectation(nlohmann::json("a b"), "==", "\"a b\"", why));
    EXPECT_TRUE(kv::CheckExpectation(nlohmann::json("word"), "==", "word", why));
    // Text has no order against a number, so the comparison fails.
    EXPECT_FALSE(kv::CheckExpectation(nlohmann::json("a"), "<", "3", why));
}

}  // namespace
