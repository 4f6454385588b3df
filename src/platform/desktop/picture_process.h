#pragma once

#include <memory>
#include <string>

#include "platform/decoder/protocol.h"
#include "platform/picture_decoder.h"

namespace platform {

/// Decodes in parade-decode, a process of its own. Its address space and CPU time are limited before it runs, and this
/// kills it past the deadline; it is reused from picture to picture, and started again after it has ended. One picture
/// is decoded at a time; the others wait for it on their workers.
class PictureProcess final : public PictureDecoder {
public:
    using Trial = decoding::Trial;

    explicit PictureProcess(std::string program, Limits limits = {});
    ~PictureProcess() override;

    void Decode(std::string bytes, int svgSide, Done done) override;
    void Stop() override;

    /// For tests: the next picture makes the process misbehave so.
    void TryNext(Trial trial);
    /// For tests: decodes on the caller's thread.
    Result DecodeNow(const std::string& bytes, int svgSide);
    /// For tests: the process of the last picture, or 0.
    int ProcessId() const;

private:
    struct Child;
    std::shared_ptr<Child> m_child;
};

}  // namespace platform
