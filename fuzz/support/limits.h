#pragma once

// The limits every fuzz target runs under, with libFuzzer and in the
// replay driver alike: a reader that needs more memory or time than these
// for one input of at most kMaxInputBytes is a fault.
constexpr unsigned long kMaxInputBytes = 1024 * 1024;
constexpr int kTimeoutSeconds = 5;
constexpr int kRssLimitMb = 2048;
// Pictures up to this many pixels also go through our writers and back.
constexpr long long kMaxRoundTripPixels = 1024 * 1024;
