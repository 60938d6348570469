#pragma once

// The command that opens the maker's web address; LabelQenz shows the same address without its
// scheme.
inline constexpr const char* WebAddressCommand = "explorer http://www.kalvix.example";
