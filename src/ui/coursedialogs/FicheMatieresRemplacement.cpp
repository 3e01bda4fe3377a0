/*
 * Lets the user pick replacement subjects by reusing the general selection window on a restricted
 * list. The source class supplies the subjects, one function prepares the window, the next runs it
 * and turns the selected rows into subject numbers, and the last passes that dialogue as a
 * callback to the model's function.
 */
#include "ui/coursedialogs/FicheMatieresRemplacement.h"

#include <QGuiApplication>
#include <QScreen>

#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {
constexpr int fmrLargeurCode = 68, fmrLargeurNom = 200;
QString fmrTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
}  // namespace

// Only the subject kind is answered from the given list; other kinds still come from the base
// class.
std::vector<std::uint32_t> TSourceMatieresAffichees::Elements(std::uint8_t genre) {
  return genre == GenreSourceMatieres ? Matieres : TSourceSelectionBase::Elements(genre);
}

std::unique_ptr<TFicheSelection> PreparerSelectionMatieresRemplacement(TSessionSelection& session,
                                                                       TSourceMatieresAffichees& source, bool codes) {
  std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, source));
  f->hide();
  // Cleared before Preparer, so that the window is prepared with this option off.
  session.Etat.Options[SelectionMatieres][OptionUniquementExtraits] = 0;
  f->Preparer(SelectionMatieres, 0, false, false, false);
  f->SetCaption(fmrTexte("WinAffRemplacementSelectionMatiereRemplacant"));
  if (f->BoutonAnnuler != nullptr) f->BoutonAnnuler->SetCaption(fmrTexte("WinAffRemplacementAnnuler"));
  if (f->ListeSelection != nullptr) {
    // The column readers outlive this function, so they capture a copy of the pointer and the base
    // must outlive the window.
    TNetBase* base = source.BaseLue;
    std::vector<TFicheSelection::TColonneElements> colonnes;
    if (codes)
      colonnes.push_back({"1", fmrLargeurCode, [base](std::uint8_t, std::uint32_t m) { return TMatiere::GetCode(base, m); }});
    colonnes.push_back({"2", fmrLargeurNom, [base](std::uint8_t, std::uint32_t m) { return TMatiere::LibelleDe(base, m); }});
    f->RemplacerColonnes(colonnes);
    f->ListeSelection->SetZoKOptions(AvecMultiSelec | AvecModification);
    // The horizontal lines are added to the inner list's present options, whereas SetZoKOptions
    // above sets the whole value.
    f->ListeSelection->ListeInterne()->SetOptions(f->ListeSelection->ListeInterne()->Options() | goHorzLine);
  }
  return f;
}

bool ChoisirMatieresRemplacementDialogue(TNetBase* base, const std::vector<std::uint32_t>& affichees, bool codes,
                                         std::vector<std::uint32_t>& choisies) {
  // Emptied first, so a cancelled dialogue leaves no earlier choice behind.
  choisies.clear();
  // Declared before the window, the session and the source are destroyed after it.
  TSessionSelection session;
  TSourceMatieresAffichees source(base, affichees);
  std::unique_ptr<TFicheSelection> f = PreparerSelectionMatieresRemplacement(session, source, codes);
  // Beside the screen's work area: its top right corner.
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect zone = ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  // The anchor is a point, with equal left and right: the fallback screen gives 1023, 0.
  const TRect ancre{zone.right(), zone.top(), zone.right(), zone.top()};
  if (f->Executer(ancre, f->NombreLignesListe(), {}, {}, false, 0) != 1 || f->ListeSelection == nullptr) return false;
  // Selected rows count from 1. A row that the session's list cannot reach, or that has no current
  // element, is skipped, so true can come with fewer numbers than rows selected.
  for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(i)) && session.Liste.Courante() != nullptr)
      choisies.push_back(session.Liste.Courante()->Numero);
  return true;
}

bool ExecuterChoixMatieresRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                       const std::vector<std::uint32_t>& professeurs,
                                       const std::vector<std::uint32_t>& affichees, bool codes, bool& modifies) {
  // The dialogue shows the subjects the model's function hands it in montrees, not affichees
  // directly.
  return ChoisirMatieresRemplacement(
      base, relations, professeurs, affichees,
      [&](const std::vector<std::uint32_t>& montrees, std::vector<std::uint32_t>& choisies) {
        return ChoisirMatieresRemplacementDialogue(base, montrees, codes, choisies);
      },
      modifies);
}

}  // namespace brevanor
