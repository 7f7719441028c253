#pragma once

#include "platform/ImageList.h"

constexpr int ExecutorPictureSide = 16;

// Two pictures for every 45 degrees from "right" round counter-clockwise: the solid pointer, then its etched outline.
TImageList MakeExecutorPictures();
