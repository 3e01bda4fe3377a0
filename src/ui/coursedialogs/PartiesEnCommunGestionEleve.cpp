/*
 * Runs the shared-student dialog, or the automatic linking pass when no dialog is needed, then
 * copies what the dialog's model touched into the caller's gestion.
 */
#include "ui/coursedialogs/PartiesEnCommunGestionEleve.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <vector>

#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/coursedialogs/FicheElevesPartages.h"
#include "ui/coursedialogs/models/ElevesPartages.h"
#include "ui/resources/models/GestionEleve.h"

namespace brevanor {

void ReorganiserPartiesPourGestionEleve(TNetBase* base, TGestionEleve& gestion) {
  TElevesPartages modele(base);
  if (!modele.FenetreNecessaire()) {
    (void)LierPartiesLieesAvecElevesCommuns(base);
    return;
  }
  modele.LectureSeule = DialogueEnConsultation(base);
  std::unique_ptr<TFichePartieElevesEnCommun> fiche(TFichePartieElevesEnCommun::Creer(base, modele));
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - QPoint(fiche->width() / 2, fiche->height() / 2));
  if (fiche->Executer() != 1) {
    // In consultation the base is left as it is, so closing the dialog does not switch the
    // management off.
    if (!modele.LectureSeule) (void)DesactiverGestionParEleves(base);
    return;
  }
  gestion.GroupesModifies.insert(modele.GroupesConcernes.begin(), modele.GroupesConcernes.end());
  for (const TPairePartage& p : modele.Paires_())
    if (!p.EstClasse() && p.Etat == PartageLienARetablir)
      ControlerCoursDePartieRemplacee(base, &gestion, p.Partie1, p.Partie2);
  // This comes after the pair checks, which receive gestion: a course already recorded there as
  // taken off is not listed as modified too.
  for (const std::uint32_t cours : modele.CoursConcernes)
    if (!gestion.CoursDepositionnes.contains(cours)) gestion.CoursModifies.insert(cours);
}

}  // namespace brevanor
