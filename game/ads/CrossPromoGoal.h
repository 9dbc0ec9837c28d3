#pragma once
// Why a cross-promotion banner is on screen, and so which continuation its
// closing runs.
enum class CrossPromoGoal { None = 0, Interstitial = 1, Rewarded = 2 };
