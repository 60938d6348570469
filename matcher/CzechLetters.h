#pragma once

// The Czech accented letters of Windows-1250 that the classes "a", "u" and "l" accept beside ASCII.
// Each is a NUL-terminated byte string; order does not matter to the matcher.

// áčďéěíňóřšťúůýž
inline constexpr char CzechLowerLetters[] = "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E";

// ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ
inline constexpr char CzechUpperLetters[] = "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";

// áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ
inline constexpr char CzechLetters[] = "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E"
                                       "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E";
