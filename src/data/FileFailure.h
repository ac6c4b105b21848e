// A file that failed on its own: the error that names it.
#pragma once

#include "Error.h"

#include <QFileInfo>
#include <QString>

#include <exception>
#include <new>
#include <optional>

/// The error of a file, so that the user can find the file: its path follows the message, unless the message names
/// the file already.
TError NamingFile(const TError& error, const QString& path);

/// A file that did not load, and why.
struct TFileFailure
{
    QString Path;
    TError Error;

    /// The error's text, naming the file.
    QString NamedMessage(const TLanguage& language) const { return NamingFile(Error, Path).Message(language); }
};

/// Runs the action; the error it raises, as a value.
template <typename TAction> std::optional<TError> FailureOf(TAction&& action)
{
    try {
        action();
    } catch (const TError& error) {
        return error;
    }
    return std::nullopt;
}

/// Runs the reading of one file. A failure of the libraries meanwhile (no memory left for the file, say) fails that
/// file alone, as an error of ours that names it.
template <typename TAction> auto FailingFileAlone(const QString& path, TAction&& action)
{
    try {
        return action();
    } catch (const TError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw TError(TxtMsgDataStructureError, QFileInfo(path).fileName());
    } catch (const std::exception&) {
        throw TError(TxtMsgOpenFileError, QFileInfo(path).fileName());
    }
}
