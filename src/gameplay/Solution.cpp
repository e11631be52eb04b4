#include "gameplay/Solution.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "gameplay/LineCreator.h"

namespace {
// Coordinates far outside any view are damage, not a drawing.
bool Plausible(double v) { return std::isfinite(v) && std::fabs(v) < 1000; }
}  // namespace

namespace Solution {
float InkOf(const std::vector<HintFile::Line>& lines) {
    float ink = 0;
    for (auto& l : lines) {
        if (l.empty()) continue;
        Vector3 last = l[0];
        for (size_t i = 1; i < l.size(); ++i) {
            float d = Vector2::Distance({last.x, last.y}, {l[i].x, l[i].y});
            if (d <= LineCreator::kMinStep) continue;
            ink += d;
            last = l[i];
        }
    }
    return ink;
}

float Ink(const std::vector<SolutionStroke>& strokes) { return InkOf(Lines(strokes)); }

float StarLengthFor(float ink) { return std::ceil(1.2f * ink * 10 - 1e-3f) / 10; }

std::vector<HintFile::Line> Lines(const std::vector<SolutionStroke>& strokes) {
    std::vector<HintFile::Line> out;
    for (auto& s : strokes) {
        HintFile::Line l;
        for (auto& p : s) l.push_back({p.pos.x, p.pos.y, 0});
        out.push_back(std::move(l));
    }
    return out;
}

nlohmann::json ToJson(const std::vector<SolutionStroke>& strokes) {
    nlohmann::json j = nlohmann::json::array();
    for (auto& s : strokes) {
        nlohmann::json js = nlohmann::json::array();
        for (auto& p : s)
            js.push_back(
                {std::stod(HintFile::FormatFloat(p.pos.x)), std::stod(HintFile::FormatFloat(p.pos.y)), p.frame});
        j.push_back(std::move(js));
    }
    return j;
}

bool FromJson(const nlohmann::json& j, std::vector<SolutionStroke>& out, std::string& error) {
    out.clear();
    if (!j.is_array()) {
        error = "the solution must be a list of strokes";
        return false;
    }
    if (j.size() > kMaxStrokes) {
        error = "the solution has more than " + std::to_string(kMaxStrokes) + " strokes";
        return false;
    }
    size_t points = 0;
    int lastFrame = 0;
    std::vector<SolutionStroke> strokes;
    for (const auto& js : j) {
        if (!js.is_array() || js.empty()) {
            error = "a stroke must be a list of points";
            return false;
        }
        points += js.size();
        if (points > kMaxPoints) {
            error = "the solution has more than " + std::to_string(kMaxPoints) + " points";
            return false;
        }
        SolutionStroke s;
        for (const auto& p : js) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number_integer()) {
                error = "a point must be [x, y, frame]";
                return false;
            }
            double x = p[0].get<double>(), y = p[1].get<double>();
            long long f = p[2].get<long long>();
            if (!Plausible(x) || !Plausible(y)) {
                error = "a point lies far outside the level";
                return false;
            }
            if (f < lastFrame || f > kMaxFrame) {
                error = "the solution's frames must grow and stay within " + std::to_string(kMaxFrame);
                return false;
            }
            lastFrame = (int)f;
            s.push_back({{(float)x, (float)y}, (int)f});
        }
        strokes.push_back(std::move(s));
    }
    out = std::move(strokes);
    return true;
}
}  // namespace Solution
