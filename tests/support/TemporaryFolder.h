// A temporary folder that is removed whole: QTemporaryDir lists names that are not UTF-8 decoded, and so cannot remove
// them; this removes them by their bytes.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <ftw.h>

#include <cstdio>

class TTemporaryFolder : public QTemporaryDir
{
public:
    ~TTemporaryFolder()
    {
        if (!isValid())
            return;
        const auto removeEntry = [](const char* entry, const struct stat*, int, FTW*) {
            std::remove(entry);
            return 0; // on with the rest
        };
        ::nftw(QFile::encodeName(path()).constData(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
};
