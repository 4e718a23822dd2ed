// lang: what the language files of an installation answer.
#include "AdminCommand.h"

#include "i18n/LangMessage.h"

using namespace ravlinc;

namespace {

QString message(const QStringList &args)
{
    return LangMessage::read(args[0], args[1], args[2]);
}

const admin::AdminCommandRegistration registration{
    {{"lang", "message"}, "FILE ID DEFAULT", "the message ID of a language file, or DEFAULT when it has none", 3, 3,
     message},
};

} // namespace
