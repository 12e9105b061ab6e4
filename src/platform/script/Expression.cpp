/*
 * Turns expression text into a tree and computes values from it. Parse drives a Reader, which has
 * one method per level of operator precedence and builds the Nodes; Evaluate walks the tree with
 * Run and reads variables through the caller's lookup, so one parsed expression can be evaluated
 * again as values change. Arithmetic, Add and Compare hold the rules for mixing unset, bool,
 * number and text values. ParseAssignments splits a list at its semicolons and parses each right
 * side, and Combine applies the operator to a variable's current value. Failures are thrown as
 * ExpressionError.
 */
#include "platform/script/Expression.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace script {

namespace {

// Add to Remainder must stay together and in this order, because Arithmetic uses the distance from
// Add as an index into its table of names.
enum class Operation {
    Constant,
    Variable,
    Negate,
    Not,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    And,
    Or
};

bool IsNameStart(char c) {
    // isalpha is undefined for negative values and char may be signed, so the byte goes through
    // unsigned char first.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

// The operation decides which fields count: constant for Constant, name for Variable, left alone
// for Negate and Not, and both children for the rest.
struct Expression::Node {
    Operation operation = Operation::Constant;
    Value constant;
    std::string name;
    std::unique_ptr<Node> left;
    std::unique_ptr<Node> right;
};

namespace {

using NodePtr = std::unique_ptr<Expression::Node>;

NodePtr MakeNode(Operation operation, NodePtr left, NodePtr right = nullptr) {
    auto node = std::make_unique<Expression::Node>();
    node->operation = operation;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

/// Recursive descent over: or > and > not > comparison > sum > product > unary > primary.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    NodePtr ReadExpression() { return ReadOr(); }

    void SkipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) {
            ++_at;
        }
    }
    bool AtEnd() {
        SkipSpace();
        return _at >= _text.size();
    }
    // Skips space first, so _at stands on the returned character; '\0' means the end of the text.
    char Peek() {
        SkipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }
    std::size_t Position() const { return _at; }
    void Expect(char c) {
        if (Peek() != c) {
            Fail(fmt::format("expected '{}'", c));
        }
        ++_at;
    }
    // The message quotes the text from _at on, so a caller that has read past the trouble moves
    // _at back first.
    [[noreturn]] void Fail(std::string_view cause) const {
        if (_at >= _text.size()) {
            throw ExpressionError(fmt::format("{} at the end of \"{}\"", cause, _text));
        }
        throw ExpressionError(fmt::format("{} at \"{}\"", cause, _text.substr(_at)));
    }
    // Returns an empty string when no name starts here, having passed only space; the caller
    // decides whether that is a fault.
    std::string ReadName() {
        SkipSpace();
        std::size_t start = _at;
        if (_at < _text.size() && IsNameStart(_text[_at])) {
            while (_at < _text.size() && IsNameChar(_text[_at])) {
                ++_at;
            }
        }
        return std::string(_text.substr(start, _at - start));
    }
    /// Takes a word operator ("and") or symbol ("&&") when it comes next.
    bool Take(std::string_view symbol) {
        SkipSpace();
        // substr clips at the end of the text, so a symbol longer than the rest just does not
        // match.
        if (_text.substr(_at, symbol.size()) != symbol) {
            return false;
        }
        // A word operator must not be the start of a longer name: in "note" the "not" is followed
        // by 'e', so it is refused and the whole word is read as a variable.
        bool word = IsNameStart(symbol.front());
        if (word && _at + symbol.size() < _text.size() && IsNameChar(_text[_at + symbol.size()])) {
            return false;
        }
        _at += symbol.size();
        return true;
    }

private:
    /// Counts how deep the reading is, so that a line of a thousand brackets is a fault, not a crash.
    class Depth {
    public:
        explicit Depth(Reader& reader) : _reader(reader) {
            if (++_reader._depth > MaxDepth) {
                _reader.Fail("the expression nests too deeply");
            }
        }
        ~Depth() { --_reader._depth; }

    private:
        Reader& _reader;
    };
    // ReadOr, ReadNot and ReadUnary each count one level, so a pair of brackets adds three. An
    // expression without brackets uses 3, 65 nested pairs reach 198 and still read, and 66 pairs
    // reach 201 and fail.
    static constexpr int MaxDepth = 200;

    NodePtr ReadOr() {
        Depth depth(*this);
        NodePtr left = ReadAnd();
        while (Take("||") || Take("or")) {
            left = MakeNode(Operation::Or, std::move(left), ReadAnd());
        }
        return left;
    }
    NodePtr ReadAnd() {
        NodePtr left = ReadNot();
        while (Take("&&") || Take("and")) {
            left = MakeNode(Operation::And, std::move(left), ReadNot());
        }
        return left;
    }
    NodePtr ReadNot() {
        Depth depth(*this);
        // A "!=" where a value should start is not taken as "!", so it reaches ReadPrimary and
        // fails there as an unexpected character. Since not stands above comparison, "not a == b"
        // means not (a == b).
        if (Take("not") || (Peek() == '!' && _text.substr(_at, 2) != "!=" && Take("!"))) {
            return MakeNode(Operation::Not, ReadNot());
        }
        return ReadComparison();
    }
    NodePtr ReadComparison() {
        NodePtr left = ReadSum();
        // The two-character symbols come first, or "<=" would be taken as "<" with the "=" left
        // over. There is no loop, so "a < b < c" stops after "a < b" and Parse rejects the rest.
        static constexpr std::pair<std::string_view, Operation> comparisons[] = {
            {"==", Operation::Equal},        {"!=", Operation::NotEqual}, {"<=", Operation::LessEqual},
            {">=", Operation::GreaterEqual}, {"<", Operation::Less},      {">", Operation::Greater}};
        for (auto [symbol, operation] : comparisons) {
            if (Take(symbol)) {
                return MakeNode(operation, std::move(left), ReadSum());
            }
        }
        return left;
    }
    // The loop makes everything read so far the left child of the next node, so operators of one
    // level group to the left: "10 - 4 - 3" is (10 - 4) - 3 = 3, not 10 - (4 - 3) = 9.
    NodePtr ReadSum() {
        NodePtr left = ReadProduct();
        while (true) {
            if (Take("+")) {
                left = MakeNode(Operation::Add, std::move(left), ReadProduct());
            } else if (Take("-")) {
                left = MakeNode(Operation::Subtract, std::move(left), ReadProduct());
            } else {
                return left;
            }
        }
    }
    NodePtr ReadProduct() {
        NodePtr left = ReadUnary();
        while (true) {
            if (Take("*")) {
                left = MakeNode(Operation::Multiply, std::move(left), ReadUnary());
            } else if (Take("/")) {
                left = MakeNode(Operation::Divide, std::move(left), ReadUnary());
            } else if (Take("%")) {
                left = MakeNode(Operation::Remainder, std::move(left), ReadUnary());
            } else {
                return left;
            }
        }
    }
    NodePtr ReadUnary() {
        Depth depth(*this);
        if (Take("-")) {
            return MakeNode(Operation::Negate, ReadUnary());
        }
        // A leading plus changes nothing and leaves no node.
        Take("+");
        return ReadPrimary();
    }
    NodePtr ReadPrimary() {
        char next = Peek();
        if (next == '(') {
            ++_at;
            NodePtr inner = ReadOr();
            Expect(')');
            return inner;
        }
        if (next == '"') {
            return Constant(Value(ReadString()));
        }
        if (std::isdigit(static_cast<unsigned char>(next)) || next == '.') {
            std::size_t start = _at;
            // Letters are collected with the digits, so that "12abc" reaches ParseNumber whole
            // instead of splitting into 12 and a name.
            while (_at < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '.')) {
                ++_at;
            }
            auto number = Value::ParseNumber(_text.substr(start, _at - start));
            if (!number) {
                _at = start;
                Fail("not a number");
            }
            return Constant(*number);
        }
        if (IsNameStart(next)) {
            std::string name = ReadName();
            // These two words are constants, so a variable of either name cannot be read in an
            // expression.
            if (name == "true" || name == "false") {
                return Constant(Value(name == "true"));
            }
            auto node = MakeNode(Operation::Variable, nullptr);
            node->name = std::move(name);
            return node;
        }
        Fail(next == '\0' ? "expected a value" : "unexpected character");
    }
    std::string ReadString() {
        ++_at; // the opening quote
        std::string text;
        while (_at < _text.size() && _text[_at] != '"') {
            // A backslash keeps the next character as it stands, so an escaped quote does not end
            // the text, and a backslash before n gives the letter n, not a line break.
            if (_text[_at] == '\\' && _at + 1 < _text.size()) {
                ++_at;
            }
            text += _text[_at++];
        }
        if (_at >= _text.size()) {
            Fail("unclosed text");
        }
        ++_at;
        return text;
    }
    static NodePtr Constant(Value value) {
        auto node = MakeNode(Operation::Constant, nullptr);
        node->constant = std::move(value);
        return node;
    }

    // This is a view, not a copy, so the text must outlive the reader.
    std::string_view _text;
    std::size_t _at = 0;
    int _depth = 0;
};

std::string Describe(const Value& value) {
    if (value.IsText()) {
        return fmt::format("the text \"{}\"", value.Text());
    }
    return value.IsNone() ? "an unset value" : value.ToText();
}

/// An unset variable counts as 0 in arithmetic; a text must hold a number.
Value Numeric(const Value& value, std::string_view operation) {
    if (value.IsNone()) {
        return Value(std::int64_t{0});
    }
    if (value.IsBool()) {
        return Value(std::int64_t{value.Bool() ? 1 : 0});
    }
    if (value.IsText()) {
        if (auto number = Value::ParseNumber(value.Text())) {
            return *number;
        }
        throw ExpressionError(fmt::format("cannot {} {}", operation, Describe(value)));
    }
    return value;
}

// Two integers give an integer, except for a division that leaves a remainder; once either side is
// a decimal, the work is done in double. Overflow and division by zero throw instead of giving a
// value.
Value Arithmetic(Operation operation, const Value& leftValue, const Value& rightValue) {
    static constexpr std::string_view names[] = {"add", "subtract", "multiply", "divide", "take the remainder of"};
    std::string_view name = names[static_cast<int>(operation) - static_cast<int>(Operation::Add)];
    Value left = Numeric(leftValue, name);
    Value right = Numeric(rightValue, name);
    if (left.IsInteger() && right.IsInteger()) {
        std::int64_t a = left.Integer();
        std::int64_t b = right.Integer();
        std::int64_t result = 0;
        bool overflow = false;
        switch (operation) {
        case Operation::Add:
            overflow = __builtin_add_overflow(a, b, &result);
            break;
        case Operation::Subtract:
            overflow = __builtin_sub_overflow(a, b, &result);
            break;
        case Operation::Multiply:
            overflow = __builtin_mul_overflow(a, b, &result);
            break;
        case Operation::Divide:
        case Operation::Remainder:
            if (b == 0) {
                throw ExpressionError("division by zero");
            }
            // The lowest integer divided by -1 does not fit in 64 bits, and C++ leaves both / and
            // % undefined for it, so neither is run in that case.
            overflow = a == INT64_MIN && b == -1;
            result = operation == Operation::Divide ? (overflow ? 0 : a / b) : (overflow ? 0 : a % b);
            // 7 / 2 leaves a remainder and returns the decimal 3.5, while 6 / 2 stays the integer
            // 3.
            if (operation == Operation::Divide && !overflow && a % b != 0) {
                return Value(static_cast<double>(a) / static_cast<double>(b));
            }
            break;
        default:
            break;
        }
        if (overflow) {
            throw ExpressionError("the number grows too large");
        }
        return Value(result);
    }
    // Numeric has turned unset, bool and text values into numbers or thrown, so AsDecimal is read
    // without a check.
    double a = *left.AsDecimal();
    double b = *right.AsDecimal();
    double result = 0;
    switch (operation) {
    case Operation::Add:
        result = a + b;
        break;
    case Operation::Subtract:
        result = a - b;
        break;
    case Operation::Multiply:
        result = a * b;
        break;
    case Operation::Divide:
    case Operation::Remainder:
        if (b == 0) {
            throw ExpressionError("division by zero");
        }
        result = operation == Operation::Divide ? a / b : std::fmod(a, b);
        break;
    default:
        break;
    }
    // Stops infinity and NaN here, before they can be stored in a variable.
    if (!std::isfinite(result)) {
        throw ExpressionError("the number grows too large");
    }
    return Value(result);
}

/// A text that holds no number joins the other side as text; numbers add up.
Value Add(const Value& left, const Value& right) {
    // The text "5" plus the number 3 gives 8, but the texts "5" and "3" join to "53", and "day "
    // plus 3 gives "day 3".
    auto isWords = [](const Value& value) { return value.IsText() && !Value::ParseNumber(value.Text()); };
    if (isWords(left) || isWords(right) || (left.IsText() && right.IsText())) {
        return Value(left.ToText() + right.ToText());
    }
    return Arithmetic(Operation::Add, left, right);
}

/// Numbers (and texts that hold numbers) compare as numbers; anything else compares as text.
int Compare(const Value& left, const Value& right) {
    auto a = left.IsNone() ? std::nullopt : left.AsDecimal();
    auto b = right.IsNone() ? std::nullopt : right.AsDecimal();
    // The text "10" against the number 9 compares as 10 > 9, although as text it would sort first.
    // Bools are kept out of this path so that the next step handles them.
    if (a && b && !left.IsBool() && !right.IsBool()) {
        return *a < *b ? -1 : (*a > *b ? 1 : 0);
    }
    // Next to a bool the other side is read as a bool too, with unset as false, and true ranks
    // above false. A side that cannot be read as one falls through to the text comparison.
    if (left.IsBool() || right.IsBool()) {
        auto x = left.IsNone() ? std::optional<bool>(false) : left.AsBool();
        auto y = right.IsNone() ? std::optional<bool>(false) : right.AsBool();
        if (x && y) {
            return *x == *y ? 0 : (*x ? 1 : -1);
        }
    }
    return left.ToText().compare(right.ToText()) < 0 ? -1 : (left.ToText() == right.ToText() ? 0 : 1);
}

Value Run(const Expression::Node& node, const VariableLookup& lookup) {
    switch (node.operation) {
    case Operation::Constant:
        return node.constant;
    case Operation::Variable:
        return lookup(node.name);
    case Operation::Negate:
        // Computed as 0 minus the value, so negation shares the overflow check and the conversions
        // of Arithmetic: an unset variable gives 0.
        return Arithmetic(Operation::Subtract, Value(std::int64_t{0}), Run(*node.left, lookup));
    case Operation::Not:
        return Value(!Run(*node.left, lookup).IsTruthy());
    case Operation::And:
        // The right side runs only when the left does not settle the result, so with n = 0 "n != 0
        // and 10 / n > 2" gives false and never divides. The result is a bool, not one of the
        // operands.
        return Value(Run(*node.left, lookup).IsTruthy() && Run(*node.right, lookup).IsTruthy());
    case Operation::Or:
        return Value(Run(*node.left, lookup).IsTruthy() || Run(*node.right, lookup).IsTruthy());
    case Operation::Add:
        return Add(Run(*node.left, lookup), Run(*node.right, lookup));
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::Remainder:
        return Arithmetic(node.operation, Run(*node.left, lookup), Run(*node.right, lookup));
    case Operation::Equal:
        return Value(Compare(Run(*node.left, lookup), Run(*node.right, lookup)) == 0);
    case Operation::NotEqual:
        return Value(Compare(Run(*node.left, lookup), Run(*node.right, lookup)) != 0);
    case Operation::Less:
        return Value(Compare(Run(*node.left, lookup), Run(*node.right, lookup)) < 0);
    case Operation::LessEqual:
        return Value(Compare(Run(*node.left, lookup), Run(*node.right, lookup)) <= 0);
    case Operation::Greater:
        return Value(Compare(Run(*node.left, lookup), Run(*node.right, lookup)) > 0);
    case Operation::GreaterEqual:
        return Value(Compare(Run(*node.left, lookup), Run(*node.right, lookup)) >= 0);
    }
    return {};
}

} // namespace

Expression::Expression(std::unique_ptr<Node> root) : _root(std::move(root)) {}
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
// Defaulted here because Node is complete only in this file, and deleting the tree needs the full
// type.
Expression::~Expression() = default;

Expression Expression::Parse(std::string_view text) {
    Reader reader(text);
    NodePtr root = reader.ReadExpression();
    // Reading stops at the first thing that continues nothing, such as the second number in "1 2",
    // so what is left over must be reported here.
    if (!reader.AtEnd()) {
        reader.Fail("unexpected text");
    }
    return Expression(std::move(root));
}

Value Expression::Evaluate(const VariableLookup& lookup) const {
    // Needs a tree, so an expression that has been moved from must not be evaluated.
    return Run(*_root, lookup);
}

std::vector<Assignment> ParseAssignments(std::string_view text) {
    std::vector<Assignment> assignments;
    std::size_t start = 0;
    // With <=, an empty text still runs once, finds nothing and reaches the throw below. A closing
    // ';' gives an empty last part, which is skipped, so "a = 1;" holds one assignment.
    while (start <= text.size()) {
        // A ';' inside a quoted text does not end the assignment.
        std::size_t end = start;
        bool quoted = false;
        while (end < text.size() && (quoted || text[end] != ';')) {
            if (text[end] == '\\' && quoted) {
                // Steps over the escaped character, so that an escaped quote does not switch
                // quoted. After a backslash at the very end this puts end beyond the text, which
                // is why the cut below uses min.
                ++end;
            } else if (text[end] == '"') {
                quoted = !quoted;
            }
            ++end;
        }
        std::string_view part = text.substr(start, std::min(end, text.size()) - start);
        Reader reader(part);
        if (!reader.AtEnd()) {
            std::string name = reader.ReadName();
            if (name.empty()) {
                reader.Fail("expected a variable name");
            }
            char operation = '=';
            for (char symbol : {'+', '-', '*', '/'}) {
                if (reader.Take(std::string{symbol, '='})) {
                    operation = symbol;
                }
            }
            if (operation == '=') {
                reader.Expect('=');
            }
            // Parsing goes on from where the reader stopped: "trust += 2" gives the name trust,
            // the operation '+' and the expression 2.
            assignments.push_back({std::move(name), operation, Expression::Parse(part.substr(reader.Position()))});
        }
        start = end + 1;
    }
    if (assignments.empty()) {
        throw ExpressionError("expected an assignment such as \"score = score + 1\"");
    }
    return assignments;
}

// Plus goes through Add, so "+=" can also join texts. An unset current value counts as 0 with a
// number, so "score += 5" starts at 5. A plain '=' reaches the default and ignores current.
Value Combine(char operation, const Value& current, const Value& value) {
    switch (operation) {
    case '+':
        return Add(current, value);
    case '-':
        return Arithmetic(Operation::Subtract, current, value);
    case '*':
        return Arithmetic(Operation::Multiply, current, value);
    case '/':
        return Arithmetic(Operation::Divide, current, value);
    default:
        return value;
    }
}

// Follows the same rule as ReadName, so a text that passes would be read whole as one name; "2nd"
// and an empty text fail.
bool IsIdentifier(std::string_view text) {
    if (text.empty() || !IsNameStart(text.front())) {
        return false;
    }
    for (char c : text) {
        if (!IsNameChar(c)) {
            return false;
        }
    }
    return true;
}

} // namespace script
