#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace bake {

/// A tiny arithmetic language for the regular series of a table, such as a spell's thousand levels:
/// numbers, the variable `level`, `+ - * /`, `^` for powers (right to left), unary minus, parentheses and
/// the functions `floor`, `ceil`, `round`, `min` and `max`. `100 * 1.07^(level-1)` is a typical curve.
class CurveExpression {
 public:
  /// Throws std::invalid_argument with the column and the reason when `text` is not an expression.
  explicit CurveExpression(std::string_view text);
  ~CurveExpression();
  CurveExpression(CurveExpression&&) noexcept;
  CurveExpression& operator=(CurveExpression&&) noexcept;

  /// The value with the variables bound; throws std::invalid_argument for an unknown variable or a result
  /// that is not a finite number.
  double Evaluate(const std::map<std::string, double, std::less<>>& variables) const;

  struct Node;

 private:
  std::unique_ptr<Node> _root;
  std::string _text;
};

}  // namespace bake
