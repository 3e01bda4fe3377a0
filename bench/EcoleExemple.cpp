/*
 * Draws up the figures of a sample school, writes it into a base file and sums it up in one
 * sentence. One description feeds both the writer and the summary; the constructed school carries
 * the lists to count and, after a failure, the error text. The writer's steps are ordered: path
 * check, base creation, day start, engine, orders, engine release, save. The summary is meaningful
 * only after a successful write.
 */
#include "EcoleExemple.h"

#include <exception>
#include <filesystem>

#include "app/application/BaseApplication.h"
#include "core/services/Resultat.h"
#include "engine/constraints/MoteurBase.h"
#include "model/settings/HeuresPlaces.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor::banc {

essai::TDescriptionEcole DescriptionEcoleExemple() {
  essai::TDescriptionEcole d;
  // The seed is a constant, so every run starts from the same description.
  d.Graine = 2026;
  d.NombreCours = 1000;
  d.Matieres = 14;
  d.Professeurs = 80;
  d.Classes = 40;
  d.Groupes = 15;
  d.Salles = 60;
  d.GroupesDeSalles = 3;
  d.SallesParGroupe = 4;
  d.DureeMax = 3;
  d.PourcentQuinzaines = 15;
  d.PourcentPeres = 5;
  d.MaxHeuresParJourProfesseur = 6;
  d.ProfesseursIndisponibles = 3;
  return d;
}

bool EcrireEcoleExemple(const std::string& chemin, const essai::TDescriptionEcole& description,
                        essai::TEcoleConstruite& ecole) {
  // Nothing already at the path is replaced, a dangling link no more than a file.
  std::error_code ec;
  // symlink_status looks at the link itself, where status would follow it and report not_found for
  // a dangling one. This overload reports failure through ec instead of throwing filesystem_error,
  // and the call stands before the try block.
  const std::filesystem::file_type type = std::filesystem::symlink_status(chemin, ec).type();
  if (type == std::filesystem::file_type::none) {
    ecole.Erreur = "Impossible de lire le dossier de " + chemin + " : " + ec.message();
    return false;
  }
  // not_found is the only type that lets the creation go on; a directory is refused like a file.
  if (type != std::filesystem::file_type::not_found) {
    ecole.Erreur = "Le fichier " + chemin + " existe déjà : il est laissé tel quel.";
    return false;
  }
  try {
    TContexteApplication contexte(&CreerBaseApplication);
    TNetBase* base = contexte.BaseParNumero(0);
    base->CreerBase(chemin, {}, nullptr);
    contexte.DefinirNumeroBaseCourante(0);
    // A school's day: its first step at 8h00, each next one a step's length later.
    if (TResultatReglage r = ModifierHeuresPlaces(contexte, 0, 0, false, 8.0 / 24, false); !ReglageReussi(r)) {
      ecole.Erreur = r->Message();
      return false;
    }
    std::string erreur;
    if (InstallerMoteurBase(contexte, 0, &erreur) == nullptr) {
      ecole.Erreur = erreur;
      return false;
    }
    const bool construite = essai::ConstruireEcoleParOrdres(base, description, ecole);
    // Released before the outcome is tested, so a refused order does not leave the engine
    // installed, and the save comes after the release.
    LibererMoteurBase(contexte, 0);
    if (!construite) return false;
    // A null result means the save succeeded.
    if (TResultat* r = base->Enregistrer()) {
      ecole.Erreur = r->Message();
      return false;
    }
  } catch (const EExceptionErreur& e) {
    // The exception may carry no result; what() then gives the text.
    ecole.Erreur = e.GetResultat() != nullptr ? e.GetResultat()->Message() : std::string(e.what());
    return false;
  } catch (const std::exception& e) {
    ecole.Erreur = e.what();
    return false;
  }
  return true;
}

// The sons are entries of Cours too, so they are subtracted to count a father and its children
// once: 1100 entries with 100 sons print 1000 courses. The daily maximum comes from the
// description, the other figures from the constructed school.
std::string ResumeEcoleExemple(const essai::TDescriptionEcole& description, const essai::TEcoleConstruite& ecole) {
  const auto n = [](std::size_t v) { return std::to_string(v); };
  return n(ecole.Classes.size()) + " classes (" + n(ecole.Parties.size()) + " demi-classes), " +
         n(ecole.Groupes.size()) + " groupes, " + n(ecole.Professeurs.size()) + " professeurs (" +
         n(ecole.Disponibilites) + " demi-journées indisponibles, " +
         n(description.MaxHeuresParJourProfesseur) + " pas par jour au plus), " + n(ecole.Salles.size()) +
         " salles, " + n(ecole.GroupesDeSalles.size()) + " groupes de salles, " + n(ecole.Matieres.size()) +
         " matières, " + n(ecole.Cours.size() - ecole.Fils.size()) + " cours (" + n(ecole.Peres.size()) +
         " pères et leurs " + n(ecole.Fils.size()) + " fils de semaine A et B)";
}

}  // namespace brevanor::banc
