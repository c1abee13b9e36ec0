#include "Description.h"

#include "Exceptions.h"

#include <cctype>
#include <cstdint>
#include <optional>

namespace vcl {

namespace {

// The cast matters: the character functions are undefined for negative values, which a plain char
// may hold for bytes above 127.
bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}
bool IsIdentifierPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Ignores case, so OBJECT and End are taken as keywords. Names of properties and classes are
// stored as written.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The number that Digits, '0' to '9' each, write, or none if it is larger than Largest. By
// hand: std::from_chars would bring more code than the whole parser.
std::optional<std::uint32_t> DigitsValue(std::string_view Digits, std::uint32_t Largest) {
    std::uint32_t value = 0;
    for (const char digit : Digits) {
        const auto next = static_cast<std::uint32_t>(digit - '0');
        if (value > (Largest - next) / 10)
            return std::nullopt;
        value = value * 10 + next;
    }
    return value;
}

class TParser {
public:
    TParser(std::string_view Text, std::string_view Source) : text(Text), source(Source) {}

    TDescriptionObject ParseRoot() {
        SkipSpace();
        TDescriptionObject root = ParseObject();
        SkipSpace();
        if (!AtEnd())
            Fail("text after the final 'end'");
        return root;
    }

private:
    std::string_view text;
    std::string_view source;
    std::size_t pos = 0;
    // The line that pos stands in, counted from 1. Code that moves pos over a line break without
    // Advance must correct it too.
    int line = 1;

    [[noreturn]] void Fail(const std::string& Problem) const { FailAt(line, Problem); }
    [[noreturn]] void FailAt(int Line, const std::string& Problem) const {
        throw EReadError(std::string(source) + ", line " + std::to_string(Line) + ": " + Problem);
    }

    bool AtEnd() const { return pos >= text.size(); }
    // Gives '\0' at the end, which matches nothing the grammar looks for, so callers can compare
    // the result without asking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }

    // Must not be called at the end, since it reads text[pos] unchecked.
    void Advance() {
        if (text[pos] == '\n')
            ++line;
        ++pos;
    }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                Advance();
            else
                break;
        }
    }

    std::string Describe() const {
        if (AtEnd())
            return "the end of the text";
        const char c = Peek();
        if (std::isprint(static_cast<unsigned char>(c)))
            return std::string("'") + c + "'";
        return "a character " + std::to_string(static_cast<unsigned char>(c));
    }

    void Expect(char c, std::string_view What) {
        SkipSpace();
        if (Peek() != c)
            Fail("expected " + std::string(What) + ", found " + Describe());
        Advance();
    }

    std::string Identifier(std::string_view What) {
        SkipSpace();
        if (!IsIdentifierStart(Peek()))
            Fail("expected " + std::string(What) + ", found " + Describe());
        const std::size_t start = pos;
        while (!AtEnd() && IsIdentifierPart(Peek()))
            Advance();
        return std::string(text.substr(start, pos - start));
    }

    // A property name may be qualified: Font.Height, Lines.Strings.
    std::string PropertyName(const std::string& First) {
        std::string name = First;
        // No space is skipped before a '.', but Identifier skips it after one, so "Font. Height"
        // is read as Font.Height.
        while (Peek() == '.') {
            Advance();
            name += '.';
            name += Identifier("a name after '.'");
        }
        return name;
    }

    // Objects nest one call deeper each; a form's controls are one level below it, and no
    // description needs more than a few levels.
    static constexpr int DeepestNesting = 16;

    TDescriptionObject ParseObject(int Depth = 0) {
        // White space is already skipped here, so this is the line of the word 'object' itself,
        // kept for errors that show up only much later.
        const int objectLine = line;
        // The root has Depth 0, so depths 0 to 16 pass and an object at 17 is refused, which
        // bounds the recursion.
        if (Depth > DeepestNesting)
            FailAt(objectLine,
                   "objects are nested more than " + std::to_string(DeepestNesting) + " deep");
        const std::string keyword = Identifier("'object'");
        if (!SameWord(keyword, "object"))
            FailAt(objectLine, "expected 'object', found '" + keyword + "'");
        TDescriptionObject object;
        object.Line = objectLine;
        object.Name = Identifier("the object's name");
        Expect(':', "':' after the object's name");
        object.ClassName = Identifier("the object's class");

        for (;;) {
            SkipSpace();
            // The innermost open object is the one reported, at the line where it starts and not
            // at the end of the text.
            if (AtEnd())
                FailAt(objectLine, "'object " + object.Name + "' has no 'end'");
            const int itemLine = line;
            const std::string word = Identifier("a property, 'object' or 'end'");
            // Keywords are tested before properties, so no property can be called 'end' or
            // 'object'.
            if (SameWord(word, "end"))
                return object;
            if (SameWord(word, "object")) {
                // Puts the word back, because ParseObject reads 'object' itself. An identifier
                // holds no line break, so line stays right.
                pos -= word.size();
                object.Children.push_back(ParseObject(Depth + 1));
                continue;
            }
            TDescriptionProperty property;
            property.Line = itemLine;
            property.Name = PropertyName(word);
            Expect('=', "'=' after " + property.Name);
            property.Value = Value();
            object.Properties.push_back(std::move(property));
        }
    }

    // The first character alone settles the kind: -5 is a number, #65 a text and True a name. What
    // a name means is left to whoever reads the value for a property.
    TDescriptionValue Value() {
        SkipSpace();
        const char c = Peek();
        if (c == '\'' || c == '#')
            return String();
        if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c)))
            return Integer();
        if (c == '[')
            return Set();
        if (c == '(')
            return StringList();
        if (IsIdentifierStart(c))
            return TIdentifier{Identifier("a value")};
        Fail("expected a value, found " + Describe());
    }

    std::int32_t Integer() {
        const std::size_t start = pos;
        if (Peek() == '-' || Peek() == '+')
            Advance();
        if (!std::isdigit(static_cast<unsigned char>(Peek())))
            Fail("expected a digit, found " + Describe());
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek())))
            Advance();
        if (IsIdentifierPart(Peek()) || Peek() == '.')
            Fail("expected a whole number, found " + Describe() + " in it");
        std::string_view digits = text.substr(start, pos - start);
        if (digits.front() == '+')
            digits.remove_prefix(1);
        const bool negative = digits.front() == '-';
        const std::uint32_t largest = negative ? 0x8000'0000u : 0x7FFF'FFFFu;
        const std::optional<std::uint32_t> magnitude =
            DigitsValue(digits.substr(negative ? 1 : 0), largest);
        if (!magnitude)
            Fail("the number " + std::string(digits) + " is too large");
        return static_cast<std::int32_t>(negative ? -std::int64_t{*magnitude} : *magnitude);
    }

    // Quoted pieces ('it''s'), character codes (#39) and '+' between them join into one text.
    std::string String() {
        std::string result;
        for (;;) {
            SkipSpace();
            if (Peek() == '\'')
                QuotedPiece(result);
            else if (Peek() == '#')
                CharacterCode(result);
            else
                Fail("expected a quoted text or a character code, found " + Describe());
            // A piece may follow directly, or after '+' on any line.
            if (Peek() == '\'' || Peek() == '#')
                continue;
            // The search for '+' may cross line breaks. If there is none, position and line go
            // back together to the end of the text. In a list, two quoted texts without '+'
            // between them therefore stay two items, while 'a' + 'b' is the one item ab.
            const std::size_t savedPos = pos;
            const int savedLine = line;
            SkipSpace();
            if (Peek() == '+') {
                Advance();
                continue;
            }
            pos = savedPos;
            line = savedLine;
            return result;
        }
    }

    // Taken a run at a time, up to the next quote: a long text is a few appends, not one a
    // character.
    void QuotedPiece(std::string& Result) {
        const int startLine = line;
        Advance();
        for (;;) {
            // Setting pos directly is correct here because a run up to a quote holds no line
            // break. For 'it''s' the first run adds it, the doubled quote adds one quote, and the
            // second run adds s.
            const std::size_t runEnd = text.find_first_of("'\r\n", pos);
            if (runEnd == std::string_view::npos || text[runEnd] != '\'')
                FailAt(startLine, "a quoted text is not closed on its line");
            Result.append(text.substr(pos, runEnd - pos));
            pos = runEnd + 1;
            if (Peek() != '\'')
                return;
            Result += '\'';
            Advance();
        }
    }

    void CharacterCode(std::string& Result) {
        Advance();
        const std::size_t start = pos;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek())))
            Advance();
        const std::string_view digits = text.substr(start, pos - start);
        const std::optional<std::uint32_t> code = DigitsValue(digits, 255);
        if (digits.empty() || !code || *code < 1)
            Fail("a character code must be #1 to #255");
        Result += static_cast<char>(static_cast<unsigned char>(*code));
    }

    TIdentifierSet Set() {
        Advance();
        TIdentifierSet set;
        SkipSpace();
        if (Peek() == ']') {
            Advance();
            return set;
        }
        for (;;) {
            // Reached after '[' or a comma, so a name must follow: [] is an empty set, but
            // [fsBold,] is an error. Repeated names are kept.
            set.Names.push_back(Identifier("a name in the set"));
            SkipSpace();
            if (Peek() == ']') {
                Advance();
                return set;
            }
            Expect(',', "',' or ']' in the set");
        }
    }

    TStringListValue StringList() {
        const int startLine = line;
        Advance();
        TStringListValue list;
        for (;;) {
            SkipSpace();
            if (AtEnd())
                FailAt(startLine, "a list of texts is not closed with ')'");
            if (Peek() == ')') {
                Advance();
                return list;
            }
            // Items have no separator, so a comma between them is an error. String consumes at
            // least one piece or throws, so each pass moves forward.
            list.Items.push_back(String());
        }
    }
};

} // namespace

TDescriptionObject ParseDescription(std::string_view Text, std::string_view Source) {
    return TParser(Text, Source).ParseRoot();
}

std::string_view KindOf(const TDescriptionValue& Value) {
    // Ordered like the alternatives of TDescriptionValue, since index() picks the entry; a new or
    // moved alternative needs the same change here.
    constexpr std::string_view kinds[] = {"a number", "a text", "a name", "a set",
                                          "a list of texts"};
    return kinds[Value.index()];
}

} // namespace vcl
