#pragma once
// Language files parsed once per process: a window applies the files of its class chain on every
// opening, and every message looked up by id reads its package's file. A file whose modification
// time or size has changed since is read again; a file that cannot be read is not kept.

#include "i18n/LangDocument.h"

namespace ravlinc {

class LangFileCache {
public:
    static LangDocument::Parsed load(const QString &fileName);
};

} // namespace ravlinc
