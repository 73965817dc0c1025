#pragma once

#include <clocale>
#include <string>

// The C library's locale set by name, as the program's toolkit sets it at
// start-up from the desktop's, for the life of the object.
class CLocale {
public:
    explicit CLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        set_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    CLocale(const CLocale&) = delete;
    CLocale& operator=(const CLocale&) = delete;
    ~CLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

    // Whether the locale is installed (scripts/install-deps.sh generates the tests' ones).
    bool set() const { return set_; }

private:
    std::string previous_;
    bool set_ = false;
};

// A one-byte decimal comma and a two-byte decimal separator (U+066B), beside C.
inline constexpr const char* kDecimalSeparatorLocales[] = {"C", "de_DE.UTF-8", "ps_AF.UTF-8"};
