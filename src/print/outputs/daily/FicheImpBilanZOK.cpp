/*
 * Prints the balance display as it stands, through a report whose printable is created once, on
 * the first show. The constructor sets the refusal message when no line is visible, and FormShow
 * must have run before Executer, which returns false without a printable.
 */
#include "print/outputs/daily/FicheImpBilanZOK.h"

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpBilanZOK::TFicheImpBilanZOK(TEnvironnementBilan environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  if (Environnement.Infos == nullptr || Environnement.Infos->NombreLignesVisibles() <= 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpBilanZOK* TFicheImpBilanZOK::Creer(TEnvironnementBilan environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpBilanZOK, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpBilanZOK>(std::move(environnement));
}

void TFicheImpBilanZOK::FormShow() {
  if (Affiche || Environnement.Infos == nullptr) return;
  Affiche = true;
  resize(553, 395);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpBilanZOKTitreFenetre")));
  TRapportListeZOK& rapport = CreerRapport(false, false);
  Bilan = brevanor::Creer<TImprimableBilan>(rapport);
  Bilan->Couleurs = Environnement.Couleurs;
  // The default title is set before the saved options are read; the other way round, it would
  // overwrite a saved title.
  rapport.GetOptionsListe().Titre = TraduireOuCle("FicImpBilanZOKTitre");
  rapport.LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpBilanZOK::Executer(TRapportListeZOK& rapport, std::int32_t bouton) {
  if (Bilan == nullptr || Environnement.Infos == nullptr) return false;
  // The display is handed to the printable at each run, so FormShow leaves it unset.
  Bilan->Infos = Environnement.Infos;
  return rapport.Lancer(bouton == 1);
}

}  // namespace brevanor
