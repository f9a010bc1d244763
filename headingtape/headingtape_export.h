/*
 * Exports the control's class while its library is built and imports it elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(HEADINGTAPE_LIBRARY)
#define HEADINGTAPE_EXPORT Q_DECL_EXPORT
#else
#define HEADINGTAPE_EXPORT Q_DECL_IMPORT
#endif
