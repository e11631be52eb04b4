#pragma once
/// Named layers (up to 32), shared by physics filters and drawing.
#include <string>

namespace LayerMask {
/// Index of a named layer, −1 when unknown.
int NameToLayer(const std::string& name);
std::string LayerToName(int layer);
/// Bit mask of the named layers.
int GetMask(std::initializer_list<const char*> names);
/// Defines (or redefines) a layer name at an index 0..31.
void SetLayerName(int index, const std::string& name);
}  // namespace LayerMask
