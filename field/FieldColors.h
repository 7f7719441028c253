/*
 * Names the colours of the field's parts in one place, so that its painters share them.
 */
#pragma once

#include "platform/Colors.h"

constexpr TColor FieldColor = clBtnFace;
constexpr TColor GridColor = clBackground;
constexpr TColor WallColor = clScrollBar;
constexpr TColor WallLightColor = clWhite;
constexpr TColor WallShadowColor = clBlack;
constexpr TColor PointColor = clBlack;
constexpr TColor TraceColor = clGray;
