#pragma once
// Where Help Document looks for the help document: first the current
// directory (the bare name, as the shell would resolve it), then the
// installed documentation directory.

#include <QString>
#include <QStringList>

namespace kestrova {

// The installed documentation directory, reached from the executable's own
// directory through the install layout, so that a tree installed under any
// prefix or DESTDIR finds its own copy.
//   /usr/bin/kestrova -> "/usr/share/doc/kestrova"
QString InstalledHelpDirectory();

// Every place to try, in order: the current directory's file, then the file
// in `installed_dir` (left out when empty).
QStringList HelpDocumentCandidates(const QString& installed_dir);

}  // namespace kestrova
