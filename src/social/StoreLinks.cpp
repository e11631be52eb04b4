/*
 * Appends an app's identifier, unchanged, to the store's details address.
 */
#include "social/StoreLinks.h"

std::string StoreLinks::Details(const std::string& appId) { return detailsAddress + appId; }
