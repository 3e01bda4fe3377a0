#pragma once
// The grade-book dBase export run: every table of the catalogue written from the current base
// into the folder given, all or nothing (DossierNotes.h). The positions of every table of the
// base are pushed for the run and popped after it, also when an exception ends it; the courses
// are first given their grade-book groups over the whole year.
#include <string>

namespace brevanor {

class TContexteApplication;
class TDossierNotes;
class TResultat;

// Nil when every table was written; otherwise the error, naming the file (and, for a value, the
// field and the record), and the folder is as it was. restriction: the tables that have an
// establishment filter keep only the records of the current establishment. date: the export's
// date, written in "ZOK_CONSTANTE.DBF".
[[nodiscard]] TResultat* ExporterBaseVersDBase(TContexteApplication& contexte, const std::string& dossier,
                                               bool restriction, double date);
// The same into a folder whose file layer the caller gives.
[[nodiscard]] TResultat* ExporterBaseVersDBase(TContexteApplication& contexte, TDossierNotes& dossier, bool restriction,
                                               double date);

}  // namespace brevanor
