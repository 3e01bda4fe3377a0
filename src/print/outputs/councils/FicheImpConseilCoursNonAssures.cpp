/*
 * Sets up a print dialog on a shared base class and runs a session balance through a column-list
 * report. FormShow makes the report and its printable, and Executer needs both, so it returns
 * false until they exist. Without a balance the constructor sets the message that printing is
 * impossible, and neither method does anything.
 */
#include "print/outputs/councils/FicheImpConseilCoursNonAssures.h"

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

// The base is initialised before the member, so it reads Impression before the environment is
// moved from.
TFicheImpConseilCoursNonAssures::TFicheImpConseilCoursNonAssures(TEnvironnementConseilCoursNonAssures environnement,
                                                                 QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  if (Environnement.Bilan == nullptr) MessageImpressionImpossible = TraduireOuCle("FicAffBilanSessionMessage");
}

TFicheImpConseilCoursNonAssures* TFicheImpConseilCoursNonAssures::Creer(
    TEnvironnementConseilCoursNonAssures environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpConseilCoursNonAssures, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpConseilCoursNonAssures>(std::move(environnement));
}

void TFicheImpConseilCoursNonAssures::FormShow() {
  if (Environnement.Bilan == nullptr) return;
  Affiche = true;
  resize(553, 395);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpConseilCoursNonAssuresTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCna = brevanor::Creer<TImprimableCoursNonAssuresConseils>(*RapportColonnes);
  ImprimableCna->Couleurs = Environnement.Couleurs;
  // The default title goes in before the options are read, so that a saved title can take its
  // place.
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpConseilCoursNonAssuresTitre");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpConseilCoursNonAssures::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCna == nullptr || Environnement.Bilan == nullptr) return false;
  return ImprimerCoursNonAssuresConseils(*RapportColonnes, *ImprimableCna, *Environnement.Bilan, bouton == 1);
}

}  // namespace brevanor
