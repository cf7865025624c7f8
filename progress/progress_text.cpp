// The texts of data.txt and board.txt read into values and written from them,
// touching nothing else, so that any file can be tried on them in memory.
#include "progress/progress.h"

#include "facts/facts.h"

enum { most_moves = 999999999 };

static const char board_first_line[] = "zamianka board 1";

static bool is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// Reads one whitespace-led decimal number with an optional sign from `at`, as a
// C++ stream reads an int: false when there is none or it does not fit 32 bits.
// `at` is left on the character after the number, for the next read.
static bool read_number(const std::string &text, size_t &at, int &value)
{
    auto next = [&]() -> int { return at < text.size() ? static_cast<unsigned char>(text[at]) : -1; };
    while (is_blank(next()))
        at++;
    bool negative = false;
    if (next() == '+' || next() == '-') {
        negative = next() == '-';
        at++;
    }
    if (!is_digit(next()))
        return false;
    // Stops growing once past every 32-bit magnitude; the digits are still read.
    const long long beyond = 2147483649LL;
    long long magnitude = 0;
    for (; is_digit(next()); at++)
        if (magnitude < beyond)
            magnitude = magnitude * 10 + (next() - '0');
    if (magnitude > (negative ? 2147483648LL : 2147483647LL))
        return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// Where the text proper begins: after the byte order mark that some editors
// (on Windows) put before UTF-8 text.
static size_t text_start(const std::string &text)
{
    return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

progress_entries parse_progress(const std::string &text)
{
    progress_entries e{};
    size_t at = text_start(text);
    int value;
    bool out_of_range = false;
    while (e.count < level_count && read_number(text, at, value)) {
        // The game never writes such a value: the level starts again at picture 1.
        out_of_range = out_of_range || value < 0 || value > picture_count;
        e.picture[++e.count] = value < 0 || value > picture_count ? 0 : value;
    }
    bool rest_blank = true;
    for (size_t i = at; i < text.size() && rest_blank; i++)
        rest_blank = is_blank(static_cast<unsigned char>(text[i]));
    // An empty or blank file holds nothing to lose.
    e.damaged = (e.count > 0 || !rest_blank) && (e.count < level_count || out_of_range || !rest_blank);
    return e;
}

std::string board_text(const kept_board &k, int cols)
{
    std::string text = std::string(board_first_line) + "\n";
    text += "level " + std::to_string(k.level) + "\n";
    text += "picture " + std::to_string(k.picture) + "\n";
    text += "moves " + std::to_string(k.moves) + "\n";
    text += "tiles\n";
    for (size_t c = 1; c <= k.tiles.size(); c++)
        text += std::to_string(k.tiles[c - 1]) + (c % size_t(cols) == 0 ? "\n" : " ");
    return text;
}

// Reads the text a word at a time; words are parted by spaces, tabs and line ends.
struct word_reader {
    const std::string &text;
    size_t at = 0;

    static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    bool at_end()
    {
        while (at < text.size() && is_blank(text[at]))
            at++;
        return at == text.size();
    }
    std::string next()
    {
        at_end();
        size_t from = at;
        while (at < text.size() && !is_blank(text[at]))
            at++;
        return text.substr(from, at - from);
    }
    bool expect(const char *word) { return next() == word; }
    // A plain decimal number from `lowest` to `highest`: digits only, no sign,
    // and no more digits than `highest` has, so it cannot overflow.
    bool number(int lowest, int highest, int &value)
    {
        std::string w = next();
        if (w.empty() || w.size() > std::to_string(highest).size())
            return false;
        long long v = 0;
        for (char c : w) {
            if (c < '0' || c > '9')
                return false;
            v = v * 10 + (c - '0');
        }
        if (v < lowest || v > highest)
            return false;
        value = int(v);
        return true;
    }
};

bool parse_board(const std::string &text, kept_board &k)
{
    word_reader r{text, text_start(text)};
    for (const char *w : {"zamianka", "board", "1", "level"})
        if (!r.expect(w))
            return false;
    if (!r.number(1, level_count, k.level) || !r.expect("picture") || !r.number(1, picture_count, k.picture) ||
        !r.expect("moves") || !r.number(0, most_moves, k.moves) || !r.expect("tiles"))
        return false;
    bool seen[max_cells + 1] = {};
    k.tiles.clear();
    int tile;
    while (!r.at_end()) {
        if (k.tiles.size() == max_cells || !r.number(1, max_cells, tile) || seen[tile])
            return false;
        seen[tile] = true;
        k.tiles.push_back(tile);
    }
    // Seen once each and none above the count: every tile of 1..tiles is there.
    for (size_t t = 1; t <= k.tiles.size(); t++)
        if (!seen[t])
            return false;
    return !k.tiles.empty();
}
