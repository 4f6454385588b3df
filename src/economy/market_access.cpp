#include "economy/market_access.h"
