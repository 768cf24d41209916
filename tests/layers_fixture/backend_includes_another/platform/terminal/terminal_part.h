#pragma once

#include "platform/web/web_only.h"
#include "screen/model.h"
