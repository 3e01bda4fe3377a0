/*
 * Links the sorting of the lists to the kit's displays, the course sheet and the list windows. The
 * service methods mostly convert between number vectors and index sets, then call the free
 * function of the same name. List windows register a sort function in the shared sorters, and a
 * hook on absences brings the teachers' list up to date while it is the current display.
 */
#include "ui/resources/TrisListesKit.h"

#include <QPointer>

#include "kernel/TableauIndices.h"
#include "model/absences/OrdresAbsences.h"
#include "kernel/Traduire.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/resources/FicheListeProfesseurs.h"
#include "ui/resources/ListeSalles.h"

namespace brevanor {

void TServicesTrisListesKit::ExecuterAvecPatience(const std::function<void()>& travail) {
  brevanor::ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinTriEnCours")), travail);
}

void TServicesTrisListesKit::RedessinerListe(std::uint8_t genreAffichage) {
  if (genreAffichage >= NombreGenresAffichage) return;
  // The shared pointer is copied, so the display stays alive while it is redrawn.
  const std::shared_ptr<IAffichageListe> liste = SelectionsParGenre()[genreAffichage].ListeCourante;
  if (!liste) return;
  // The course display refreshes itself; for the others only the list is invalidated, if there is
  // one.
  if (genreAffichage == GenreAffichageCours) {
    liste->Actualiser(0);
  } else if (TBVSkinListe* l = liste->Liste()) {
    l->Invalidate();
  }
}

void TServicesTrisListesKit::ActualiserAffichages(bool optionCours) {
  brevanor::ActualiserAffichages(true, false, optionCours ? 1 : 0);
}

std::uint8_t TServicesTrisListesKit::GenreAffichageCourant() { return brevanor::GenreAffichageCourant(); }

std::uint8_t TServicesTrisListesKit::GenreRessourceAffichageCourant() {
  const std::uint8_t genre = brevanor::GenreAffichageCourant();
  // Genre 0 answers 255 without going through the conversion.
  return genre == 0 ? 255 : GenreRessourceDAffichage(genre);
}

std::vector<std::uint32_t> TServicesTrisListesKit::CopierSelectionFicheCours() {
  TTableauIndices cours;
  brevanor::CopierSelectionFicheCours(cours);
  std::vector<std::uint32_t> numeros;
  cours.VersTableauCardinal(numeros);
  return numeros;
}

void TServicesTrisListesKit::AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) {
  TTableauIndices ensemble;
  for (const std::uint32_t c : cours) (void)ensemble.Inserer(c);
  TContexteFichesCours* fiches = ContexteFichesCours();
  // Without a running context the sheet passed is null.
  brevanor::AfficherCoursDansFiches(ensemble, fiches != nullptr ? fiches->FicheGlobale : nullptr);
}

void EnregistrerTriListe(TTrieursListes& trieurs, TCustomFicheListeProfesseurs& fiche) {
  // QPointer becomes null when the window is destroyed, so a sort asked for afterwards does
  // nothing. Registering another window replaces this one.
  trieurs.TrierProfesseurs = [f = QPointer<TCustomFicheListeProfesseurs>(&fiche)](std::uint8_t critere) {
    if (f) f->ChangerCritereTri(critere);
  };
}

// Same guard as for the teachers: the function may outlive the window.
void EnregistrerTriListe(TTrieursListes& trieurs, TCustomFicheListeSalles& fiche) {
  trieurs.TrierSalles = [f = QPointer<TCustomFicheListeSalles>(&fiche)](std::uint8_t critere) {
    if (f) f->ChangerCritereTri(critere);
  };
}

void ActualiserListesApresAbsences(std::uint8_t genreAffichageCourant) {
  constexpr std::uint8_t genreProfesseurs = 2;
  if (genreAffichageCourant != genreProfesseurs) return;
  if (TContexteFichesCours* k = ContexteFichesCours(); k != nullptr && k->EditionProfesseurs != nullptr) {
    IServicesEditionProfesseurs& liste = *k->EditionProfesseurs;
    liste.MarquerTriProfesseursEnAttente();
    // The sort is marked as pending in either case, but a negative criterion leaves it for later.
    if (liste.CritereTriProfesseurs() >= 0) liste.TrierProfesseurs();
  }
  // Done even when no teacher edition service exists.
  if (const std::shared_ptr<IAffichageListe> selection = SelectionsParGenre()[genreProfesseurs].ListeCourante)
    selection->Actualiser(0);
}

void InstallerActualisationApresAbsences(TContexteApplication& contexte, std::function<std::uint8_t()> genreCourant) {
  // The function is called at each notification, so it gives the display current at that moment.
  // An empty one yields 0, which is not the teachers' genre, and nothing is refreshed.
  InstallerActualisationListesApresAbsences(contexte, [genreCourant = std::move(genreCourant)](TNetBase&) {
    ActualiserListesApresAbsences(genreCourant ? genreCourant() : 0);
  });
}

}  // namespace brevanor
