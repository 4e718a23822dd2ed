#pragma once
// The standard component classes that resources can create by name.

#include "platform/widgets/ComponentClasses.h"

#include <QVector>

#include <utility>

namespace ravlinc {

QVector<std::pair<QString, ComponentClasses::Factory>> standardControls();

} // namespace ravlinc
