#include "platform/ui/ScriptTargets.h"

#include <map>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
std::map<std::string, ScriptTargets::Where>& Registered() {
    static std::map<std::string, ScriptTargets::Where> targets;
    return targets;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

// Whether g is named by the last part and its parents, nearest first, by the parts before it.
bool Matches(GameObject* g, const std::vector<std::string>& parts) {
    Transform* t = g->transform();
    for (size_t i = parts.size(); i-- > 0;) {
        if (!t || t->gameObject()->name != parts[i]) return false;
        t = t->parent();
    }
    return true;
}
}  // namespace

namespace ScriptTargets {
void Register(const std::string& name, Where where) { Registered()[name] = std::move(where); }

bool Find(const std::string& path, Vector2& screen, std::string& why) {
    auto reg = Registered().find(path);
    if (reg != Registered().end())
        if (std::optional<Vector2> at = reg->second()) {
            screen = *at;
            return true;
        }
    std::vector<std::string> parts = Split(path);
    std::vector<RectTransform*> found;
    std::vector<GameObject*> stack(World::Get().roots().rbegin(), World::Get().roots().rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        if (g->name == parts.back() && Matches(g, parts))
            if (auto* rt = g->GetComponent<RectTransform>()) found.push_back(rt);
        auto& children = g->transform()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (found.size() != 1) {
        why = found.empty() ? "no UI element named '" + path + "' is shown"
                            : std::to_string(found.size()) + " UI elements are named '" + path +
                                  "': name it with its parents ('Parent/" + parts.back() + "')";
        return false;
    }
    Canvas::ForceUpdateCanvases();
    Rect r = found[0]->GetWorldRect();
    screen = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    return true;
}
}  // namespace ScriptTargets
