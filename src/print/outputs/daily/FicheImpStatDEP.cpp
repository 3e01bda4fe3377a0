/*
 * Prints DEP absence figures over the months between two dates. The dates, the half-days and the
 * calculation arrive in the environment; the first FormShow builds the report and its printable,
 * and Executer computes the rows, prints them and clears them. Creer registers the window class
 * before making the window.
 */
#include "print/outputs/daily/FicheImpStatDEP.h"

#include <QShowEvent>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

TFicheImpStatDEP::TFicheImpStatDEP(TEnvironnementStatistiquesDEP environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  if (Environnement.Calcul == nullptr)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpStatDEP* TFicheImpStatDEP::Creer(TEnvironnementStatistiquesDEP environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpStatDEP, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpStatDEP>(std::move(environnement));
}

void TFicheImpStatDEP::FormShow() {
  // Showing does not need Calcul, unlike the run: the report and the panel are built without it,
  // once, as Affiche stops later calls.
  if (Affiche) return;
  Affiche = true;
  resize(550, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpStatDEPTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableStatistiquesDEP>(*RapportColonnes);
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  ImprimableCourant->DemiJournees = Environnement.DemiJournees;
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicImpStatDEPTitre");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpStatDEP::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Calcul == nullptr) return false;
  // The rows live for the run only.
  struct TGarde {
    TImprimableStatistiquesDEP& Imprimable;
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{*ImprimableCourant};
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 4;
  // The rows are computed again at each run, so they follow Calcul as it stands then; they must be
  // in place before ImprimerLignes, which is given their count.
  ImprimableCourant->Lignes = ConstruireLignesDEP(Environnement.PremiereDate, Environnement.DerniereDate,
                                                  *Environnement.Calcul, platform::ParametresRegionaux()->MoisLongs);
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

}  // namespace brevanor
