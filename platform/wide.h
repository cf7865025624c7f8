// UTF-8, as the game keeps every text and path, to the UTF-16 that Windows'
// wide functions take (Windows only).
#pragma once
#include <string>
#include <windows.h>

// '/' becomes '\', so that a joined path reads as Windows writes one.
inline std::wstring wide_path(const std::string &text)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring out(size_t(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), &out[0], n);
    for (wchar_t &c : out)
        if (c == L'/')
            c = L'\\';
    return out;
}

inline std::string narrow_path(const wchar_t *text)
{
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 1 ? n - 1 : 0), '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
    return out;
}
