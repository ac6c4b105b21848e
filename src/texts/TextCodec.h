// Decoding of the single-byte text of files written by Windows programs, and of their UTF-8 successors.
#pragma once

#include <QByteArrayView>
#include <QString>

/// Decodes Windows-1252 bytes; all 256 values map (the five undefined ones to the control codes of the same number).
QString DecodeWindows1252(QByteArrayView bytes);

/// Decodes UTF-8 (a byte order mark is dropped) and falls back to Windows-1252 for bytes that are not valid UTF-8.
QString DecodeUtf8OrWindows1252(QByteArrayView bytes);
