#include "authoring/LevelLinter.h"

#include <algorithm>
#include <cstdio>

#include "authoring/AuthoringTools.h"
#include "authoring/LevelProbe.h"
#include "authoring/LevelVerifier.h"
#include "gameplay/Cup.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelFormat.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace {
std::string Where(int level, size_t index, const std::string& name, Vector2 p) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "level %d: object %zu (%s at %.2f, %.2f)", level, index, name.c_str(), p.x, p.y);
    return buf;
}

// The tool's line for a finding: where it is, then what was measured.
std::string Line(const LevelData& level, const LintFinding& f, const std::vector<GameObject*>* built) {
    if (f.object < 0) return "level " + std::to_string(level.number) + f.detail;
    if (built) {
        const GameObject* g = (*built)[(size_t)f.object];
        Vector3 p = g->transform()->position();
        return Where(level.number, (size_t)f.object, g->name, {p.x, p.y}) + f.detail;
    }
    const LevelObject& o = level.objects[(size_t)f.object];
    return Where(level.number, (size_t)f.object, LevelObjectKinds::Of(o.kind).name, o.pos) + f.detail;
}

void LintStatic(const LevelData& level, std::vector<std::string>& problems, std::vector<Vector2>& cups) {
    LevelProbe probe(level.number);
    if (!probe.ok()) {
        problems.push_back("level " + std::to_string(level.number) + ": the play scene did not build the level");
        return;
    }
    for (GameObject* g : probe.objects())
        if (g->GetComponent<Cup>()) {
            Vector3 p = g->transform()->position();
            cups.push_back({p.x, p.y});
        }
    for (const LintFinding& f : LevelLint::CheckBuilt(level, probe.objects()))
        if (!f.IsNote()) problems.push_back(Line(level, f, &probe.objects()));
}
}  // namespace

namespace LevelLinter {
std::vector<std::string> LintData(const LevelData& level) {
    std::vector<std::string> problems;
    for (const LintFinding& f : LevelLint::CheckData(level)) problems.push_back(Line(level, f, nullptr));
    return problems;
}

bool OverlapDeeperThan(const Collider2D& a, const Collider2D& b, float tolerance) {
    return LevelLint::OverlapDeeperThan(a, b, tolerance);
}

std::vector<std::string> Lint(int level) {
    std::vector<std::string> problems;
    LevelData data;
    std::string err;
    if (!LevelFormat::Load(level, data, err)) {
        problems.push_back("level " + std::to_string(level) + ": " + err);
        return problems;
    }
    problems = LintData(data);
    std::vector<Vector2> cups;
    LintStatic(data, problems, cups);
    auto hint = LevelVerifier::HintStrokes(level);
    if (hint.empty()) {
        problems.push_back("level " + std::to_string(level) + ": no hint file");
        return problems;
    }
    // The reference run: the hint drawn as it is; every cup must catch some water in it.
    std::vector<bool> watered(cups.size(), false);
    LevelVerifier::RunOptions ro;
    ro.onFrame = [&] {
        if (!GameManager::HasInstance()) return;
        auto list = GameManager::Instance()->GetComponentsInChildren<Cup>();
        for (size_t i = 0; i < list.size() && i < watered.size(); ++i)
            watered[i] = watered[i] || list[i]->lastCount() > 0;
    };
    LevelVerifier::Play(level, hint, ro);
    for (size_t i = 0; i < cups.size(); ++i)
        if (!watered[i]) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "level %d: cup %zu at (%.2f, %.2f) gets no water in the hint run", level, i,
                          cups[i].x, cups[i].y);
            problems.push_back(buf);
        }
    return problems;
}

int Main(const ToolOptions& o) {
    // Gives the exit code for one level, 1 when it has a problem.
    auto one = [](int level) {
        auto problems = Lint(level);
        if (problems.empty()) std::printf("level %d: clean\n", level);
        for (auto& p : problems) std::printf("%s\n", p.c_str());
        return problems.empty() ? 0 : 1;
    };
    return AuthoringTools::ForEachLevel(o, "--lint-levels", o.lintLevels, "lint", one);
}
}  // namespace LevelLinter
