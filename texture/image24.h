#pragma once

#include "pixel_image.h"
