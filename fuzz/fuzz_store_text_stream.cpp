// Every primitive of the text stream, driven in an order chosen by the input itself.
#include "store/errors.h"
#include "store/text_stream.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto stream = vkt::TextStream::FromBytes({reinterpret_cast<const char*>(data), size});
    std::size_t step = 0;
    try {
        // Some primitives do not advance (ReadChars at a line end), so the steps are bounded.
        while (!stream.AtEnd() && step < 4 * size + 16) {
            switch (data[step++ % size] % 8) {
            case 0:
                stream.ReadNumber();
                break;
            case 1:
                stream.ReadChars(data[step % size] % 16);
                break;
            case 2:
                stream.ReadChar();
                break;
            case 3:
                stream.ReadRestOfLine();
                break;
            case 4:
                stream.SkipLine();
                break;
            case 5:
                stream.ReadTextLine();
                break;
            case 6:
                stream.AtEndIgnoringBlanks();
                break;
            default:
                stream.AtLineEndIgnoringBlanks();
                stream.ReadChar();
                break;
            }
        }
    } catch (const vkt::InOutError&) {
    }
    return 0;
}
