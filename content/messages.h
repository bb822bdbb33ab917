#pragma once
// The catalogue of numbered user messages.

#include "platform/services.h"

namespace veriton {

inline const QString MessageTitle = QStringLiteral("Веритон");

// Box styles, as message box flags.
enum MessageStyle : int {
    StyleFatalNotice = MbIconStop | MbDefaultButton2, // 272: OK, stop icon
    StyleQuestion = MbYesNo | MbDefaultButton2,       // 260: Yes/No, No the default
    StyleNotice = MbDefaultButton2,                   // 256: OK
    StyleRefusal = MbIconStop,                        // 16: OK, stop icon
};

// The box for a code: its lines joined by CR LF, the style and the title. Message 1 names the
// settings file; message 25 the obligatory number of questions. An unknown code gives an empty
// OK box.
MessageRequest catalogueMessage(int code, const QString &settingsFilePath, int obligatoryCount);

} // namespace veriton
