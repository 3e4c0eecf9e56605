#pragma once

// A test case's name made from a form's or an edition's title: its ASCII letters and digits
// alone ("PIT-5 (15)" gives "PIT515"), as gtest allows in a name.

#include <QString>
#include <string>
#include <string_view>

inline std::string CaseNameOf(std::string_view title) {
    std::string name;
    for (const char c : title)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name += c;
    return name;
}

inline std::string CaseNameOf(const QString& title) {
    return CaseNameOf(title.toStdString());
}
