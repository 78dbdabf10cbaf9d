/*
 * Turns the text of a formula into a tree of nodes and computes its value for given variables. The
 * constructor parses once by recursive descent: Sum calls Product, Product calls Unary and Unary
 * calls Atom, so tighter operators end up deeper in the tree. Evaluate walks that tree through
 * Eval and uses the text again only to quote it in an error. Syntax errors, unknown functions and
 * wrong argument counts surface on construction, unknown variables and non-finite results on
 * evaluation.
 */
#include "bake/curve_expression.hpp"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace bake {

// Which fields count depends on `kind`: Number uses `number`, Variable uses `name`, and Call uses
// `name` and `operands`. The others use only `operands`, one for Negate and two for the binary
// kinds, left operand first.
struct CurveExpression::Node {
  enum class Kind { Number, Variable, Negate, Add, Subtract, Multiply, Divide, Power, Call } kind;
  double number = 0;
  std::string name;
  std::vector<std::unique_ptr<Node>> operands;
};

namespace {

using Node = CurveExpression::Node;
using NodePtr = std::unique_ptr<Node>;

struct Function {
  std::string_view name;
  std::size_t arity;
};
// A new function needs an entry here and a branch in Eval, where `max` is whatever no earlier name
// matched.
constexpr Function kFunctions[] = {{"floor", 1}, {"ceil", 1}, {"round", 1}, {"min", 2}, {"max", 2}};

NodePtr Make(Node::Kind kind, NodePtr left = nullptr, NodePtr right = nullptr) {
  auto node = std::make_unique<Node>();
  node->kind = kind;
  if (left) node->operands.push_back(std::move(left));
  if (right) node->operands.push_back(std::move(right));
  return node;
}

// Recursive descent over the text; every fault names the column where it was found.
class Parser {
 public:
  explicit Parser(std::string_view text) : _text(text) {}

  NodePtr ParseAll() {
    auto node = Sum();
    Skip();
    // Sum stops at the first character it cannot use, so leftover text such as the second number
    // in `1 2` is caught here.
    if (_at < _text.size()) Fail(fmt::format("unexpected '{}'", _text[_at]));
    return node;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::invalid_argument(fmt::format("{} at column {} of \"{}\"", why, _at + 1, _text));
  }
  void Skip() {
    while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t')) ++_at;
  }
  bool Take(char c) {
    Skip();
    if (_at < _text.size() && _text[_at] == c) {
      ++_at;
      return true;
    }
    return false;
  }

  NodePtr Sum() {
    // Looping instead of recursing groups the operators to the left: `10 - 3 - 2` becomes (10 - 3)
    // - 2, which is 5.
    auto left = Product();
    for (;;) {
      if (Take('+')) {
        left = Make(Node::Kind::Add, std::move(left), Product());
      } else if (Take('-')) {
        left = Make(Node::Kind::Subtract, std::move(left), Product());
      } else {
        return left;
      }
    }
  }
  NodePtr Product() {
    auto left = Unary();
    for (;;) {
      if (Take('*')) {
        left = Make(Node::Kind::Multiply, std::move(left), Unary());
      } else if (Take('/')) {
        left = Make(Node::Kind::Divide, std::move(left), Unary());
      } else {
        return left;
      }
    }
  }
  NodePtr Unary() {
    if (Take('-')) return Make(Node::Kind::Negate, Unary());
    if (Take('+')) return Unary();
    // The exponent is read by Unary and not by Atom, so it may carry a sign, as in `2^-1`.
    auto base = Atom();
    // -2^2 is -(2^2) and 2^3^2 is 2^(3^2), as in ordinary notation.
    if (Take('^')) return Make(Node::Kind::Power, std::move(base), Unary());
    return base;
  }
  NodePtr Atom() {
    Skip();
    if (_at >= _text.size()) Fail("the expression ends too early");
    const char c = _text[_at];
    if (Take('(')) {
      auto inner = Sum();
      if (!Take(')')) Fail("a ')' is missing");
      return inner;
    }
    if ((c >= '0' && c <= '9') || c == '.') return Number();
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') return Name();
    Fail(fmt::format("unexpected '{}'", c));
  }
  NodePtr Number() {
    auto node = Make(Node::Kind::Number);
    const char* begin = _text.data() + _at;
    const auto [end, error] = std::from_chars(begin, _text.data() + _text.size(), node->number);
    // A lone `.` gets this far and is refused here. `_at` has not moved yet, so the column is
    // where the number starts.
    if (error != std::errc()) Fail("a malformed number");
    _at += static_cast<std::size_t>(end - begin);
    return node;
  }
  NodePtr Name() {
    const std::size_t start = _at;
    while (_at < _text.size() && (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '_')) ++_at;
    std::string name(_text.substr(start, _at - start));
    // The parenthesis alone tells a call from a variable, and Take skips blanks first, so `level
    // (2)` is read as a call.
    if (!Take('(')) {
      auto node = Make(Node::Kind::Variable);
      node->name = std::move(name);
      return node;
    }
    const Function* function = nullptr;
    for (const auto& known : kFunctions) {
      if (known.name == name) function = &known;
    }
    if (!function) {
      // Going back makes the reported column that of the name, not of the text after its
      // parenthesis.
      _at = start;
      Fail(fmt::format("no function '{}' (there are floor, ceil, round, min and max)", name));
    }
    auto node = Make(Node::Kind::Call);
    node->name = std::move(name);
    do {
      node->operands.push_back(Sum());
    } while (Take(','));
    if (!Take(')')) Fail("a ')' is missing");
    if (node->operands.size() != function->arity) {
      Fail(fmt::format("{} takes {} argument{}", node->name, function->arity, function->arity == 1 ? "" : "s"));
    }
    return node;
  }

  std::string_view _text;
  std::size_t _at = 0;
};

double Eval(const Node& node, const std::map<std::string, double, std::less<>>& variables) {
  const auto operand = [&](std::size_t i) { return Eval(*node.operands[i], variables); };
  switch (node.kind) {
    case Node::Kind::Number:
      return node.number;
    case Node::Kind::Variable: {
      const auto it = variables.find(node.name);
      if (it == variables.end()) throw std::invalid_argument(fmt::format("no variable '{}'", node.name));
      return it->second;
    }
    case Node::Kind::Negate:
      return -operand(0);
    case Node::Kind::Add:
      return operand(0) + operand(1);
    case Node::Kind::Subtract:
      return operand(0) - operand(1);
    case Node::Kind::Multiply:
      return operand(0) * operand(1);
    case Node::Kind::Divide:
      return operand(0) / operand(1);
    case Node::Kind::Power:
      return std::pow(operand(0), operand(1));
    case Node::Kind::Call:
      if (node.name == "floor") return std::floor(operand(0));
      if (node.name == "ceil") return std::ceil(operand(0));
      if (node.name == "round") return std::round(operand(0));
      if (node.name == "min") return std::min(operand(0), operand(1));
      return std::max(operand(0), operand(1));
  }
  return 0;
}

}  // namespace

CurveExpression::CurveExpression(std::string_view text) : _root(Parser(text).ParseAll()), _text(text) {}
// The destructor and the moves are defined here, where Node is complete, because unique_ptr must
// be able to delete it.
CurveExpression::~CurveExpression() = default;
CurveExpression::CurveExpression(CurveExpression&&) noexcept = default;
CurveExpression& CurveExpression::operator=(CurveExpression&&) noexcept = default;

double CurveExpression::Evaluate(const std::map<std::string, double, std::less<>>& variables) const {
  const double value = Eval(*_root, variables);
  // Floating-point division does not throw, so `1/0` comes out of Eval as infinity and is stopped
  // here, as is an overflowing power.
  if (!std::isfinite(value)) throw std::invalid_argument(fmt::format("\"{}\" is not a finite number here", _text));
  return value;
}

}  // namespace bake
