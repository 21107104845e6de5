#pragma once

#include <QStringList>
#include <QTest>

// Fails the test with what a check found, one finding a line, when it found anything.
#define EXPECT_NONE(findings)                                                                   \
  do {                                                                                          \
    const QStringList found = (findings);                                                       \
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral(#findings ":\n") + found.join(u'\n'))); \
  } while (false)
