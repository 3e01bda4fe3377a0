// Why the engine leaves courses of a ".fet" school without a place: the school built into a
// new base through the orders, the headless calculation run on it (saved), then, with the
// engine installed again over the result, for each course left without a place, the causes
// that refuse each start of the grid and the resources whose rules give them.
// Usage: bench_fet_diag [--limite=SECONDS] FILE
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/persistence/ModulesDuProgramme.h"
#include "app/application/BaseApplication.h"
#include "app/application/TacheCalcul.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/constraints/ValeursPlaces.h"
#include "fet/BaseFet.h"
#include "model/courses/Cours.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace {

using namespace brevanor;

// The names of the causes, in the order of their enumeration.
constexpr const char* diagFetCauses[] = {
    "Aucun", "VoeuCours", "VoeuRessource", "RepartitionQuinzaine", "MaxHoraireRessJourneeAB",
    "MaxHoraireRessMatinAB", "MaxHoraireRessSoirAB", "MaxHoraireRessMatinOuSoirAB", "MaxHoraireRessJourneeQ",
    "MaxHoraireRessMatinQ", "MaxHoraireRessSoirQ", "MaxHoraireRessMatinOuSoirQ", "PlageHoraireGarantie",
    "DemiJourneeTravaillee", "SuccessionMatiere", "MatieresIncompJournee", "MatieresIncompMatin",
    "MatieresIncompSoir", "MatieresIncompMatinOuSoir", "MatieresIncompDeuxJours", "Recreation",
    "MaxHoraireMatJourneeAB", "MaxHoraireMatMatinAB", "MaxHoraireMatSoirAB", "MaxHoraireMatMatinOuSoirAB",
    "MaxHoraireMatJourneeQ", "MaxHoraireMatMatinQ", "MaxHoraireMatSoirQ", "MaxHoraireMatMatinOuSoirQ",
    "IndispoSoupleClasse", "IndispoSoupleProf", "IndispoSoupleSalle", "IndispoSoupleCours", "PoidsJournee",
    "PoidsMatin", "PoidsSoir", "PoidsMatinOuSoir", "SitesHeureTransition", "SitesDureeTrajet",
    "SitesNbTransitions", "DemiPensionPasDeService", "DemiPensionMaximaDepasses", "IndispoCours",
    "ChoixSemaineCours", "IndispoDureRessource", "PicOccupation", "OccupeCoursPrioritaire", "Occupe",
    "OccupeVerrouilleSouple", "OccupeVerrouilleDure", "ProblemeSurSalle", "PeriodeCloturee",
    "IndispoEtablissement", "HorsGrille", "JoursEcourtesGarantis", "AbsenceRessource", "RemplHorsTrou",
    "RemplHorsJournee", "RemplHorsDemiJournee", "RemplHorsPriorite1", "RemplHorsPriorite2", "JourFerie"};

// Joins with '+' the table names of the causes the set contains, or gives "-" for an empty set.
// The same number c is the cause tested and the index into diagFetCauses, so the table must follow
// the enumeration exactly: a set of causes 1 and 2 reads "VoeuCours+VoeuRessource".
std::string diagFetTexte(TypeDiagnostics d) {
  std::string t;
  for (std::uint32_t c = 0; c < NombreDiagnostics; ++c)
    if (d.Contient(c)) {
      if (!t.empty()) t += '+';
      t += diagFetCauses[c];
    }
  return t.empty() ? "-" : t;
}

}  // namespace

// Works through three contexts in turn, each on the same file: one builds and saves the school,
// one runs the calculation, one reopens the result to question the engine. The exit code is 2 for
// a bad command line, and 1 when a build, save or engine installation reports a failure.
int main(int argc, char** argv) {
  std::uint64_t secondes = 10;
  std::string fichier;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The prefix is nine characters long, hence the offset. A value without digits gives 0, which
    // the test below refuses along with a missing file. When several file names are given, the
    // last one is kept.
    if (a.rfind("--limite=", 0) == 0)
      secondes = std::strtoull(a.c_str() + 9, nullptr, 10);
    else
      fichier = a;
  }
  if (fichier.empty() || secondes == 0) {
    std::cerr << "usage : bench_fet_diag [--limite=SECONDES] FICHIER\n";
    return 2;
  }
  // Everything the run writes for itself goes under the temporary folder. The two variables are
  // set before the modules start, so that settings read at start-up come from here and not from
  // the user's own configuration.
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / "brevanor-diag-fet";
  std::filesystem::create_directories(dossier / "utilisateur");
  std::filesystem::create_directories(dossier / "machine");
  ::setenv("XDG_CONFIG_HOME", (dossier / "utilisateur").c_str(), 1);
  ::setenv("BREVANOR_REGLAGES_MACHINE", (dossier / "machine" / "registre.ini").c_str(), 1);
  DemarrerModulesDuProgramme();
  const fet::TDescriptionFet d = fet::ChargerFet(fichier);
  const std::string chemin = (dossier / "ecole.ZOK").string();
  std::error_code ec;
  // A base left by an earlier run would stand at the same path. The error code form of remove does
  // not throw, and a file that does not exist is no error.
  for (const char* extension : {"", ".bak", ".CFG"}) std::filesystem::remove(chemin + extension, ec);
  fet::TBaseFetConstruite r;
  {
    // The block closes this context before the calculation opens the file by its path. Only r
    // survives it: the course numbers it holds are used again on the reopened base.
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->CreerBase(chemin, {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
    std::string erreur;
    // The comma operator prints the message first and makes 1 the value returned.
    if (InstallerMoteurBase(contexte, 0, &erreur) == nullptr) return std::cerr << erreur << '\n', 1;
    // The answer is kept aside so that the engine is released whether the build succeeded or not,
    // and before the base is saved.
    const bool construite = fet::ConstruireBaseFet(base, d, r);
    LibererMoteurBase(contexte, 0);
    if (!construite) return std::cerr << r.Erreur << '\n', 1;
    // A non-null result is the failure to report; null means that the base was saved.
    if (TResultat* e = base->Enregistrer()) return std::cerr << e->Message() << '\n', 1;
  }
  {
    TContexteApplication contexte(&CreerBaseApplication);
    TOptionsTacheCalcul options;
    // The option is in milliseconds: the default of 10 seconds becomes 10000.
    options.LimiteMillisecondes = secondes * 1000;
    options.Resoluteur = true;
    // The placements must reach the file, since the diagnosis below reads them from a new context.
    options.Enregistrer = true;
    std::ostringstream sortie;
    ExecuterTacheCalcul(contexte, chemin, options, sortie, std::cerr);
    std::cout << sortie.str();
  }
  TContexteApplication contexte(&CreerBaseApplication);
  TNetBase* base = contexte.BaseParNumero(0);
  base->OuvrirBase(chemin, {GOF_LectureEcriture}, nullptr);
  contexte.DefinirNumeroBaseCourante(0);
  std::string erreur;
  TContexteEvaluation* moteur = InstallerMoteurBase(contexte, 0, &erreur);
  if (moteur == nullptr) return std::cerr << erreur << '\n', 1;
  const std::uint32_t n = moteur->Parametres().Dimensions.NombrePlaces;
  std::map<std::string, std::size_t> parCause;
  {
    auto valeurs = std::make_unique<TValeursPlaces>(moteur->Etat(), moteur->Parametres().Dimensions);
    // r.Cours and d.Activites run in parallel, so i leads from a course back to its activity.
    // Activities left out by the build hold 0 and have no course to read.
    for (std::size_t i = 0; i < r.Cours.size(); ++i) {
      TypeCours c;
      if (r.Cours[i] == 0 || !TCours::Lire(base, r.Cours[i], c)) continue;
      // These three states count as having a place; only the other courses are explained.
      if (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose || c.Etat == EC_Pose) continue;
      const fet::TActiviteFet& a = d.Activites[i];
      std::cout << "== activité " << a.Id << " (cours " << r.Cours[i] << ", " << a.Matiere << ", " << a.Duree
                << " h) :";
      for (const std::string& p : a.Professeurs) std::cout << ' ' << p;
      for (const std::string& e : a.Eleves) std::cout << " [" << e << ']';
      std::cout << '\n';
      // The occupancy rate of each resource of the course, as the failure analysis asks it
      // (placed courses only, the places they hold added back to the capacity).
      if (ITauxOccupation* taux = moteur->Services().Taux) {
        ISourceCours& source = moteur->Source();
        // Each relation of the course leads to one resource, printed as its kind number, a colon
        // and its record number. A relation that cannot be read is passed over without ending the
        // list.
        for (std::uint32_t relation : source.RelationsDuCours(r.Cours[i])) {
          TRelationMoteur rel;
          if (!source.LireRelation(relation, rel)) continue;
          std::cout << "  taux " << int(rel.Genre) << ':' << rel.Ressource << " = "
                    << taux->TauxOccupation(rel.Genre, rel.Ressource, rel.Domaine & MotAnnee, 6) << " %\n";
        }
      }
      // Evaluates this course over the whole grid. It has to come before the loop, which reads
      // both the values filled here and the engine's current diagnostics for the same course.
      moteur->JeuAnnuel().RemplirValeursPlaces(r.Cours[i], MotAnnee, 1, true, {}, *valeurs);
      TDiagnostics& diag = moteur->DiagnosticsCourants();
      for (std::uint32_t p = 0; p < n; ++p) {
        // The causes merged for the place come first; the braces after them then split them by
        // table, so that the resource behind a cause can be seen. Tables without a cause at this
        // place print nothing.
        const TypeDiagnostics causes = valeurs->Causes(1, p);
        std::cout << "  place " << p << " : " << diagFetTexte(causes);
        diag.PourChaqueTable([&](const TDiagnostics::TypeTableDiagno& t) {
          const TypeDiagnostics ici = t.Diagnostic->CausesDeLaCase(MotAnnee, p);
          if (!ici.EstVide())
            std::cout << "  {" << int(t.Genre) << ':' << t.Numero << ' ' << diagFetTexte(ici) << '}';
          return false;
        });
        std::cout << '\n';
        // A place refused for two causes adds one to each of them, so the totals at the end can
        // exceed the number of places examined.
        for (std::uint32_t k = 0; k < NombreDiagnostics; ++k)
          if (causes.Contient(k)) ++parCause[diagFetCauses[k]];
      }
    }
  }
  std::cout << "Refus par cause (places) :\n";
  // The map orders the lines by the cause's name, not by its count.
  for (const auto& [cause, nombre] : parCause) std::cout << "  " << cause << " : " << nombre << '\n';
  LibererMoteurBase(contexte, 0);
  ArreterModulesDuProgramme();
  return 0;
}
