#pragma once
/// The editor's palette: one cell for every kind of level object in the kinds table, each showing one built as the
/// play scene builds it, in a band just above the play area. A press on a cell picks its kind.
#include <vector>

#include "gameplay/LevelLint.h"
#include "gameplay/LevelObjectKind.h"
#include "platform/core/Math.h"

class Transform;

namespace EditorPalette {
/// The band's lower and upper edges, world units: between the play area's top and the toolbar.
constexpr float kBottom = LevelLint::kTop + 0.05f, kTop = LevelLint::kTop + 1.45f;
/// Height of the name under each picture, world units.
constexpr float kLabelHeight = 0.34f;

/// Builds the band and its cells under parent (world objects); labels go on the canvas under labels.
void Build(Transform* parent, Transform* labels);
/// The kind of the cell at a world point; null off the band.
const LevelObjectKindInfo* KindAt(Vector2 world);
/// The centre of a kind's cell, world units.
Vector2 CellCentre(size_t kindIndex);
}  // namespace EditorPalette
