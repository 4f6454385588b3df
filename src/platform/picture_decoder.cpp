/*
 * Gives each decoding outcome a fixed phrase; the texts are literals, so the pointers stay valid.
 */
#include "platform/picture_decoder.h"

namespace platform {

const char* PictureDecoder::NameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::DECODED:
            return "decoded";
        case Outcome::NOT_A_PICTURE:
            return "not a picture";
        case Outcome::PAST_MEMORY:
            return "past its memory";
        case Outcome::PAST_CPU_TIME:
            return "past its CPU time";
        case Outcome::PAST_DEADLINE:
            return "past its deadline";
        case Outcome::FAILED:
            return "failed";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "failed";
}

}  // namespace platform
