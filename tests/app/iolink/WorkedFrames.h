#pragma once

// The worked frames of the link's wire format, as QTest data rows
// (type, element id, data bytes, whole frame; bytes in spaced hexadecimal).

#include <QtTest>

inline void addWorkedFrameRows()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("frame");
    QTest::newRow("connection management periodic") << 4 << 8190 << "02" << "42 9F FE 01 02 1E";
    QTest::newRow("asset group request") << 2 << 99 << "" << "42 40 63 00 1B";
    QTest::newRow("group start 99") << 4 << 8189 << "01 00 63" << "42 9F FD 03 01 00 63 BB";
    QTest::newRow("machine event power-up") << 1 << 8002 << "00 01" << "42 3F 42 02 00 01 3A";
}
