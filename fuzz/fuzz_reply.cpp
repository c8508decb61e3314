/*
 * Hands each libFuzzer input to exerciseReply as a reply body, borrowing the bytes instead of
 * copying.
 */
#include <cstddef>
#include <cstdint>

#include "ReplyExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    volatile qsizetype sink = exerciseReply(body);
    (void)sink;
    return 0;
}
