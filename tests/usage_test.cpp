// The help's options and keys are written once, in facts/usage.txt (the game
// and its launcher print them from there); the manual page and the README say
// the same in their own words, and must name every one of them.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

static std::string source_file(const char *name)
{
    std::ifstream in(std::string(ZAMIANKA_SOURCE_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

static std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines from the first that starts with `from` up to the next that starts with `to`.
static std::vector<std::string> section(const std::string &text, const std::string &from, const std::string &to)
{
    std::vector<std::string> out;
    bool in = false;
    for (const std::string &line : lines_of(text)) {
        if (in && line.rfind(to, 0) == 0)
            break;
        if (line.rfind(from, 0) == 0)
            in = true;
        else if (in)
            out.push_back(line);
    }
    return out;
}

// Whether `word` stands in `text` on its own, not inside a longer word.
static bool has_word(const std::string &text, const std::string &word)
{
    auto is_letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        bool starts = at == 0 || !is_letter(text[at - 1]);
        bool ends = at + word.size() == text.size() || !is_letter(text[at + word.size()]);
        if (starts && ends)
            return true;
    }
    return false;
}

// The help's entries: the first column of each line that starts one, before
// "Keys:" (the options) or after it (the keys).
struct help_entries { std::vector<std::string> options, keys; };
static help_entries entries_of_help()
{
    help_entries e;
    bool keys = false;
    for (const std::string &line : lines_of(source_file("facts/usage.txt"))) {
        if (line == "Keys:")
            keys = true;
        if (line.size() < 3 || line.compare(0, 2, "  ") != 0 || line[2] == ' ')
            continue;
        std::string entry = line.substr(2, line.find("  ", 2) - 2);
        (keys ? e.keys : e.options).push_back(entry);
    }
    return e;
}

// The keys an entry names: "Up, Down" names two; "arrows" names none by itself.
static std::vector<std::string> keys_named(const std::string &entry)
{
    std::vector<std::string> keys;
    std::istringstream in(entry);
    for (std::string key; std::getline(in, key, ',');) {
        key.erase(0, key.find_first_not_of(' '));
        if (!key.empty() && !std::islower(static_cast<unsigned char>(key[0])))
            keys.push_back(key);
    }
    return keys;
}

TEST(usage, the_help_is_read_as_expected)
{
    help_entries e = entries_of_help();
    EXPECT_EQ(e.options, (std::vector<std::string>{"--scale N", "--mute"}));
    EXPECT_GE(e.keys.size(), 8u);
}

TEST(usage, the_manual_page_names_every_option_and_key)
{
    std::string page = source_file("dist/zamianka.6.in");
    // The terms of a list are the lines after .TP; troff's \- is a dash.
    auto terms = [&](const char *from, const char *to) {
        std::string out;
        std::vector<std::string> lines = section(page, from, to);
        for (size_t i = 1; i < lines.size(); i++)
            if (lines[i - 1] == ".TP") {
                std::string term = lines[i];
                for (size_t at; (at = term.find("\\-")) != std::string::npos;)
                    term.replace(at, 2, "-");
                out += term + "\n";
            }
        return out;
    };
    std::string options = terms(".SH OPTIONS", ".SH "), controls = terms(".SH CONTROLS", ".SH ");
    help_entries e = entries_of_help();
    for (const std::string &option : e.options)
        EXPECT_TRUE(has_word(options, option.substr(0, option.find(' ')))) << option;
    for (const std::string &entry : e.keys)
        for (const std::string &key : keys_named(entry))
            EXPECT_TRUE(has_word(controls, key)) << key;
}

TEST(usage, the_readme_names_every_option_and_key)
{
    std::string readme = source_file("README.md");
    // The first column of the Controls table.
    std::string inputs;
    for (const std::string &line : section(readme, "## Controls", "## "))
        if (line.rfind("| ", 0) == 0)
            inputs += line.substr(0, line.find(" |", 1)) + "\n";
    help_entries e = entries_of_help();
    for (const std::string &option : e.options)
        EXPECT_TRUE(has_word(readme, "zamianka " + option.substr(0, option.find(' ')))) << option;
    for (const std::string &entry : e.keys)
        for (const std::string &key : keys_named(entry))
            EXPECT_TRUE(has_word(inputs, key)) << key;
}
