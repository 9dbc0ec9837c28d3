#pragma once
// The cross-promotion's scene data: its settings and its interface (the
// more-apps button, the panel with its list of apps, and the full-screen
// banner with its close button) on a canvas of its own under `manager`'s
// object, all hidden until used.
class CrossPromoManager;

void BuildCrossPromo(CrossPromoManager& manager);
