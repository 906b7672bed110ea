#pragma once
// A small RAM disk (tmpfs) of its own, for tests of a full or read-only disk. Mounting needs the right to
// mount (root, or a user namespace); where that is missing, Mounted() is false and Why() says so, and the
// test skips with that message.
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/save/TempFolder.h"

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::string("cannot mount a small tmpfs for this test here (") + std::strerror(errno) + ")";
        }
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool Mounted() const { return mounted_; }
    [[nodiscard]] const std::string& Why() const { return why_; }
    [[nodiscard]] const std::filesystem::path& Path() const { return folder_.path(); }
    [[nodiscard]] std::filesystem::path File(const std::string& name) const { return folder_.File(name); }

    // Fills what is left of the disk with one file, but for `leave` bytes; FreeUp() removes it again.
    void Fill(std::size_t leave = 0) {
        {
            std::ofstream out(File("filler"), std::ios::binary);
            const std::vector<char> block(4096, 'f');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
        }
        const auto size = std::filesystem::file_size(File("filler"));
        std::filesystem::resize_file(File("filler"), size > leave ? size - leave : 0);
    }
    void FreeUp() { std::filesystem::remove(File("filler")); }

    // Makes the disk read-only (and back), as a write-protected medium or a read-only mount would be.
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = readOnly ? (MS_REMOUNT | MS_RDONLY) : static_cast<unsigned long>(MS_REMOUNT);
        return ::mount("tmpfs", folder_.path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    TempFolder folder_;
    bool mounted_ = false;
    std::string why_;
};
