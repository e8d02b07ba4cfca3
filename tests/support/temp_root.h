// A game root of a test's own: Res/ entries link to the generated data,
// while Log/, Save/ and the settings files are private, so tests can run in
// parallel and change settings freely.
#pragma once

#include <string>

namespace kvtest {

class TempRoot {
public:
    // withData: link the generated Res/ tree (else an empty Res/).
    explicit TempRoot(bool withData = true);
    ~TempRoot();
    TempRoot(const TempRoot&) = delete;
    TempRoot& operator=(const TempRoot&) = delete;

    const std::string& path() const { return path_; }
    std::string Res(const std::string& rel) const { return path_ + "/Res/" + rel; }

    // Writes a file under the root (parent folders made), e.g. "Res/startup.ini".
    void Write(const std::string& rel, const std::string& content) const;
    std::string Read(const std::string& rel) const;
    bool Exists(const std::string& rel) const;

private:
    std::string path_;
};

// Folder of the generated Res/ tree and of the build.
std::string GeneratedRes();
std::string BuildDir();
std::string SourceDir();

}  // namespace kvtest
