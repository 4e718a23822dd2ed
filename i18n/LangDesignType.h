#pragma once
// The language controller reads the profile of the same installation kind as the converter:
// one TDesignType (dtClient, dtServer) for both.

#include "i18n/CodeConverter.h"
