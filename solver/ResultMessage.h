#pragma once

#include <string>

// The sentence that reports how many entry codes were counted.
std::string ResultMessage(int count);
