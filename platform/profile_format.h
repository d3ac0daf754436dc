#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSettings>

namespace karvo::platform {

// The profile file's text: INI sections ("[APPLICATION]") of "KEY=@ByteArray(...)" lines, the form in which
// every profile has always been stored. The reader keeps byte arrays (and plain text, as its UTF-8 bytes)
// and drops every other stored form — serialized objects, lists, geometry — without decoding it: such a
// value can only come from a damaged or foreign file, and decoding it may allocate without bound or need
// the windowing system. A dropped value reads as absent.
//
// Entries are keyed "APPLICATION/KEY"; each value is a QByteArray.
QSettings::SettingsMap parseProfileText(QByteArrayView text);
QByteArray profileText(const QSettings::SettingsMap& entries);

// The QSettings format that reads and writes the profile through the two functions above.
QSettings::Format profileFormat();

} // namespace karvo::platform
