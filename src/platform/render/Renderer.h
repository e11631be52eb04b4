#pragma once
/// Base of everything drawn in the world: a sorting order and a colour; drawn by the cameras whose mask has its layer.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Camera;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    /// Lower orders draw first; equal orders draw in creation order.
    int sortingOrder = 0;
    virtual Color color() const { return _color; }
    virtual void SetColor(Color c) { _color = c; }

    /// Draws into the current frame through a camera's world → screen mapping.
    virtual void Draw(const Camera& camera) = 0;

    /// Enabled renderers on active objects, by sorting order then creation order.
    static const std::vector<Renderer*>& Sorted();

protected:
    Color _color = Color::white();

private:
    static std::vector<Renderer*>& all();
};
