#pragma once
// Parsed form resources by path, each parsed once per process.

#include "platform/forms/FormResource.h"

#include <memory>

namespace ravlinc {

class FormResourceCache {
public:
    // Nothing when there is no such file.
    static std::shared_ptr<const FormResource> get(const QString &path);
};

} // namespace ravlinc
