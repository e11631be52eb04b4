/*
 * Keeps a registry that constructors join and destructors leave. Sorted filters it and sorts it
 * stably into one static vector that its next call overwrites, so callers must not keep the
 * result.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/GameObject.h"

std::vector<Renderer*>& Renderer::all() {
    static std::vector<Renderer*> v;
    return v;
}

Renderer::Renderer() { all().push_back(this); }
Renderer::~Renderer() { std::erase(all(), this); }

const std::vector<Renderer*>& Renderer::Sorted() {
    static std::vector<Renderer*> out;
    out.clear();
    for (Renderer* r : all())
        if (r->gameObject() && r->isActiveAndEnabled()) out.push_back(r);
    std::stable_sort(out.begin(), out.end(),
                     [](Renderer* a, Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}
