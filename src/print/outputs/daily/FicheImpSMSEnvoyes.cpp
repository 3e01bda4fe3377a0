/*
 * Prints the sent SMS list from a display held by pointer. Creer registers the window class and
 * makes the window, the first FormShow builds the report with its printable, and Executer fills
 * the rows, prints them and empties them again. The last two share the printable, so a run before
 * the first showing is refused.
 */
#include "print/outputs/daily/FicheImpSMSEnvoyes.h"

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpSMSEnvoyes::TFicheImpSMSEnvoyes(TEnvironnementSMSEnvoyes environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  TailleFontMin = 4;
  // Infos is read from the member, since the parameter has been moved from; a null Infos or zero
  // lines sets the refusal text.
  if (Environnement.Infos == nullptr || Environnement.Infos->NombreLignes() <= 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpSMSEnvoyes* TFicheImpSMSEnvoyes::Creer(TEnvironnementSMSEnvoyes environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpSMSEnvoyes, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpSMSEnvoyes>(std::move(environnement));
}

void TFicheImpSMSEnvoyes::FormShow() {
  // Affiche keeps a second showing from creating another report; without Infos it is not set and
  // nothing is built.
  if (Affiche || Environnement.Infos == nullptr) return;
  Affiche = true;
  resize(555, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpSMSEnvoyesTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableSMSEnvoyes>(*RapportColonnes);
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  ImprimableCourant->Infos = Environnement.Infos;
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpSMSEnvoyesTitrePage");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpSMSEnvoyes::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Infos == nullptr) return false;
  // The rows live for the run only.
  struct TGarde {
    TImprimableSMSEnvoyes& Imprimable;
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{*ImprimableCourant};
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 3;
  RapportColonnes->CalculerEspaceColonnes();
  ImprimableCourant->Lignes = ConstruireLignesSMS(*Environnement.Infos);
  // Button 1 passes true and another value false; the guard clears the rows after this returns or
  // throws.
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

}  // namespace brevanor
