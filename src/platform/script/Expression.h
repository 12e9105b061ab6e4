#pragma once

#include "platform/script/Value.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace script {

/// A fault in an expression: bad syntax when it is read, or an impossible operation when it runs.
class ExpressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Looks a variable up by name; an unset variable answers nothing.
using VariableLookup = std::function<Value(std::string_view name)>;

/// An arithmetic, comparison or logical expression of script variables and constants, read once and run often.
class Expression {
public:
    struct Node;

    /// Reads the whole text as one expression; throws ExpressionError on bad syntax.
    static Expression Parse(std::string_view text);

    /// Throws ExpressionError on an operation that has no result (division by zero, overflow, a text in arithmetic).
    Value Evaluate(const VariableLookup& lookup) const;

    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    ~Expression();

private:
    explicit Expression(std::unique_ptr<Node> root);
    std::unique_ptr<Node> _root;
};

/// One "name = expression" (or "+=", "-=", "*=", "/=") of an assignment list.
struct Assignment {
    std::string variable;
    char operation = '='; ///< '=' or the arithmetic operation that combines the old value with the new one
    Expression value;
};

/// Reads "a = 1; b += a * 2"; throws ExpressionError on bad syntax.
std::vector<Assignment> ParseAssignments(std::string_view text);

/// Runs an assignment's operation on the old and the new value.
Value Combine(char operation, const Value& current, const Value& value);

/// Whether a text is a name that scripts can give a variable, a label or a command.
bool IsIdentifier(std::string_view text);

} // namespace script
