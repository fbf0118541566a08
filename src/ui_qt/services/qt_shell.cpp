/*
 * Opens a target by the shell's default action: ResolveShellTarget turns it into a URL or a
 * program path, which goes to the desktop's URL handler or starts as a detached process.
 */
#include "ui_qt/services/qt_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>

#include "ui_qt/services/shell_target.h"

namespace cq::ui {

void QtShell::open(const std::string& target, const std::string& workingDir) {
  const QString dir = QString::fromStdString(workingDir);
  const ShellTarget resolved =
      ResolveShellTarget(QString::fromStdString(target), dir, FindOnPath, QCoreApplication::applicationDirPath());
  // The result is ignored, as the shell's is: a failure opens nothing.
  switch (resolved.kind) {
    case ShellTarget::Kind::Url: QDesktopServices::openUrl(resolved.url); break;
    // The helper starts with no arguments, in the working folder.
    case ShellTarget::Kind::Program: QProcess::startDetached(resolved.program, {}, dir); break;
    case ShellTarget::Kind::None: break;
  }
}

}  // namespace cq::ui
