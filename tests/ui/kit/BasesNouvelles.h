#pragma once
// A new base as the program's own "nouvelle" command makes it, for the window tests over a real
// base: the command runs once per test program and file name (common/ModelesEssai.h), and each
// test gets a copy of every file it made, the same bytes as a base the command would make there,
// without starting the program (a sanitized start and a new school's records) for each test.
#include <QProcess>
#include <QString>
#include <filesystem>
#include <string>

#include "common/ModelesEssai.h"

namespace brevanor::essai {

// Puts at that path (a file not there yet) a new base made by the program's "nouvelle"
// command, with the other files the command makes beside it. Empty when done, else what
// failed: the command's error output, or the copy that could not be made.
inline std::string CreerBaseNouvelleParLeProgramme(const std::string& chemin) {
  const std::filesystem::path cible(chemin);
  const std::string nom = cible.filename().string();
  return CopierModeleEssai("nouvelle " + nom, cible.parent_path(), [&nom](const std::filesystem::path& dossier) {
    QProcess programme;
    programme.start(BREVANOR_PROGRAMME, {"nouvelle", QString::fromStdString((dossier / nom).string())});
    if (!programme.waitForFinished(-1) || programme.exitStatus() != QProcess::NormalExit)
      return std::string("the program did not finish");
    if (programme.exitCode() != 0)
      return "exit code " + std::to_string(programme.exitCode()) + ": " + programme.readAllStandardError().toStdString();
    return std::string();
  });
}

}  // namespace brevanor::essai
