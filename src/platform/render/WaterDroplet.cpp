/*
 * Keeps WaterRenderer's list of raw pointers to enabled, living droplets; a second removal does
 * nothing.
 */
#include "platform/render/WaterDroplet.h"

#include "platform/render/WaterRenderer.h"

WaterDroplet::~WaterDroplet() { WaterRenderer::Unregister(this); }
void WaterDroplet::OnEnable() { WaterRenderer::Register(this); }
void WaterDroplet::OnDisable() { WaterRenderer::Unregister(this); }
