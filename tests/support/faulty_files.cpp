/*
 * Passes file operations on to the real disk while a shared countdown decides which of them fail.
 */
#include "support/faulty_files.h"

namespace test {

void FaultyFiles::FailOperation(int index, Fault fault, int error) {
    m_countdown = index;
    m_fault = fault;
    m_error = error;
    m_hasFailed = false;
}

void FaultyFiles::StopFailing() {
    m_countdown.reset();
}

// With an index of 2, two calls count down to 0 and pass; the third strikes and leaves -1. Without
// a reset the count stays negative, so every later call strikes too.
bool FaultyFiles::Strikes() {
    if (!m_countdown || (*m_countdown)-- > 0) return false;
    if (m_fault == Fault::ONCE) StopFailing();
    m_hasFailed = true;
    errno = m_error;
    return true;
}

bool FaultyFiles::CreateFolder(const std::string& path) {
    return !Strikes() && PosixFiles::CreateFolder(path);
}

bool FaultyFiles::Rename(const std::string& from, const std::string& to) {
    return !Strikes() && PosixFiles::Rename(from, to);
}

bool FaultyFiles::Delete(const std::string& path) {
    return !Strikes() && PosixFiles::Delete(path);
}

bool FaultyFiles::Write(const std::string& path, std::string_view bytes) {
    if (!Strikes()) return PosixFiles::Write(path, bytes);
    PosixFiles::Write(path, bytes.substr(0, bytes.size() / 2));
    // Set again because the half write may have changed errno.
    errno = m_error;
    return false;
}

bool FaultyFiles::Sync(const std::string&) {
    // No test cuts the power, so none need wait for the disk.
    return !Strikes();
}

}  // namespace test
