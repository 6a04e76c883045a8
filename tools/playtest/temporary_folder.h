#pragma once

#include <string>

namespace playtest {

/// A fresh folder that goes, with everything in it, when this does.
class temporary_folder {
public:
    temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    ~temporary_folder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace playtest
