#pragma once

// The door-lock puzzle: how many three-digit odd numbers have no repeated digit?

// True when n is odd and its three decimal digits all differ. Only meaningful for 100..999.
bool IsEntryCode(int n);

// Examines every integer from 100 through 999 and counts the entry codes.
int CountEntryCodes();
