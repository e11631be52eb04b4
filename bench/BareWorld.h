#pragma once
/// A plain Box2D copy of a world: the same bodies, fixtures, filter bits, velocities, settings, broad-phase boxes and
/// body user data, but no contact listener and no contact filter, so stepping it costs what Box2D alone costs.
#include <box2d/box2d.h>

#include <memory>

namespace BareWorld {
/// Copies every body of `from` (in the same list order) into a new world.
std::unique_ptr<b2World> Copy(const b2World& from);
/// Largest distance between matching bodies of two worlds; huge when their body counts differ.
double Divergence(const b2World& a, const b2World& b);
}  // namespace BareWorld
