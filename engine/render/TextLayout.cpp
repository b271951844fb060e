/*
 * Splits the runs into words, spaces and newlines, then fills lines greedily from left to right.
 * Build measures each token and decides where a line ends, while LineBuilder gathers the current
 * line and moves it into the layout on Finish, adding up the total size as it goes.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::size_t run;
    std::string_view text;
};

// "ab  c" gives a word, one token for both spaces, and a word. Tokens view the runs' own text, so
// the runs must outlive them. No token spans two runs, so a line can also wrap where the style
// changes inside a word.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view s = runs[r].text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                tokens.push_back({TokenKind::Newline, r, s.substr(i, 1)});
                ++i;
                continue;
            }
            const bool space = s[i] == ' ';
            std::size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            tokens.push_back({space ? TokenKind::Space : TokenKind::Word, r, s.substr(i, j - i)});
            i = j;
        }
    }
    return tokens;
}

class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, TextMetrics& metrics, TextLayout& out)
        : _runs(runs), _metrics(metrics), _out(out) {}

    void Add(const Token& token, float advance) {
        Include(token.run);
        // Neighbouring tokens of one run join into one piece, which keeps the x of its first
        // token.
        if (!_line.pieces.empty() && _line.pieces.back().run == token.run)
            _line.pieces.back().text.append(token.text);
        else
            _line.pieces.push_back({token.run, std::string(token.text), _x});
        _x += advance;
        // Spaces move x but not the width until a word follows: word 30, space 5, word 20 gives
        // widths 30, 30, 55.
        if (token.kind == TokenKind::Word) {
            _line.width = _x;
            _hasWord = true;
        }
    }
    // A line without any piece still takes the height of the style it was in.
    void Include(std::size_t run) {
        _line.ascent = std::max(_line.ascent, _metrics.Ascent(_runs[run]));
        _line.height = std::max(_line.height, _metrics.LineHeight(_runs[run]));
    }
    float X() const { return _x; }
    bool HasWord() const { return _hasWord; }
    void Finish() {
        _out.width = std::max(_out.width, _line.width);
        _out.height += _line.height;
        _out.lines.push_back(std::move(_line));
        // Moving from the line leaves its numbers as they were, so it is reset for the next one.
        _line = {};
        _x = 0;
        _hasWord = false;
    }

private:
    const std::vector<TextRun>& _runs;
    TextMetrics& _metrics;
    TextLayout& _out;
    TextLayout::Line _line;
    float _x = 0;
    bool _hasWord = false;
};

}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, float wrapWidth, TextMetrics& metrics) {
    TextLayout layout;
    if (runs.empty()) return layout;
    LineBuilder line(runs, metrics, layout);
    for (const Token& token : Tokenize(runs)) {
        if (token.kind == TokenKind::Newline) {
            line.Include(token.run);
            line.Finish();
            continue;
        }
        const float advance = metrics.Advance(runs[token.run], token.text);
        // At a wrap width of 100, a word of 40 starting at 70 goes to the next line, while one of
        // 30 just fits. Requiring a word on the line first keeps an overlong word from leaving an
        // empty line above it.
        if (token.kind == TokenKind::Word && wrapWidth > 0 && line.HasWord() && line.X() + advance > wrapWidth) {
            line.Finish();
        }
        line.Add(token, advance);
    }
    // The last line has no newline or wrap to end it, so it is closed here.
    line.Finish();
    return layout;
}

}  // namespace engine
