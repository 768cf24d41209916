#pragma once

#include "platform/terminal/terminal_part.h"
