#pragma once
/// The hint file of a level: one line of points per text line, "x y " pairs, CR LF line ends.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace HintFile {
using Line = std::vector<Vector3>;
/// Parses a hint file's text. Tokens that are not finite numbers ("nan", "inf" included) end their line's
/// points (and are reported in problems); the lines that parse are kept.
std::vector<Line> Parse(const std::string& text, std::string* problems = nullptr);
/// The file text for these lines: each point as "x y " with enough digits to read back the same float;
/// a point with a coordinate that is not a finite number is left out.
std::string Format(const std::vector<Line>& lines);
/// A float in fixed notation with "." decimals, no grouping and no exponent, and the fewest digits that read
/// back exactly; "0" for a value that is not a finite number.
std::string FormatFloat(float v);
/// "hint" + level + ".txt".
std::string FileName(int level);
}  // namespace HintFile
