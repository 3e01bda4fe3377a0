/*
 * Prints the forecast cost lines from a dialog that shows only the print settings panel. The
 * constructor turns to the no-data message when the session has no usable cost context; FormShow
 * then builds the report and its printable, and Executer fills the printable with lines for one
 * run and empties it on the way out. Executer depends on FormShow having run, since both pointers
 * it uses are set there. The registration function ties the window class name to a factory that
 * reads the program's print settings and colours.
 */
#include "forecast/windows/FicheImpCout.h"

#include "forecast/windows/models/CoutStructures.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {
// Returns null for a missing base, a session without a cost context, or a context with no levels
// or no subjects, so callers have one test for nothing to print.
const TCoutStructures* fimcCout(TNetBase* base) {
  const TCoutStructures* c = base != nullptr ? SessionPrevision(base).CoutStructures.get() : nullptr;
  return c != nullptr && !c->NiveauxCout().empty() && !c->MatieresCout().empty() ? c : nullptr;
}
}  // namespace

// The base class is initialised before Environnement, so it reads environnement.Impression before
// the move empties the parameter.
TFicheImpCout::TFicheImpCout(TEnvironnementCout environnement, QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  TailleFontMin = 6;
  if (fimcCout(Environnement.Base) == nullptr)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpCout* TFicheImpCout::Creer(TEnvironnementCout environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpCout, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpCout>(std::move(environnement));
}

void TFicheImpCout::FormShow() {
  // A repeated show stops here; going on would add a second report and printable.
  if (Affiche) return;
  Affiche = true;
  resize(553, 390);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpCoutStructurePRVBarTitreFenetre")));
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableCout>(*RapportColonnes);
  RapportColonnes->GetOptionsListe().Titre = TraduireOuCle("FicCoutStructurePRVTitre");
  RapportColonnes->LireOptions(Sac());
  MontrerPanneau();
}

bool TFicheImpCout::Executer(TRapportListeZOK&, std::int32_t bouton) {
  const TCoutStructures* cout = fimcCout(Environnement.Base);
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || cout == nullptr) return false;
  // The guard empties the lines on every way out, an exception included.
  struct TGarde {
    TImprimableCout& Imprimable;
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{*ImprimableCourant};
  RapportColonnes->GetOptionsOldListe().NombreLignesEnTete = 0;
  // The size is set before ColonnesParPage is computed below, which uses it.
  ImprimableCourant->TaillePolice = ImprimableCourant->Options().Police.TailleSouhaitee;
  RapportColonnes->CalculerEspaceColonnes();
  TMiseEnPageCout page;
  page.LignesParPage = RapportColonnes->GetOptionsOldListe().NombreLignesParPage;
  page.NoirEtBlanc = ImprimableCourant->EstNoirEtBlanc();
  page.Titre = Environnement.Couleurs.EstVide() ? JeuCouleursPredefini(0).Sombre : Environnement.Couleurs.Sombre;
  page.ColonnesParPage =
      ColonnesNiveauParPage(ImprimableCourant->LargeurImprimable() * 10, ImprimableCourant->TaillePolice / 8);
  ImprimableCourant->Lignes = ConstruireLignesCout(Environnement.Base, *cout, page);
  // Kept apart because the guard clears Lignes on return, while NombreLignesImprimees is still
  // asked afterwards.
  DernierNombre = ImprimableCourant->Lignes.size();
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

void EnregistrerFicheImpCout(std::function<TNetBase*()> base) {
  // The callable is copied into the factory and called at each creation, so the dialog gets the
  // base current at that moment; an empty callable gives a null base and thus the no-data message.
  EnregistrerClasseFiche(ClasseFicheImpCout, [base]() -> QWidget* {
    TEnvironnementCout e;
    e.Impression = EnvironnementImpressionProgramme();
    e.Base = base ? base() : nullptr;
    e.Couleurs = JeuCouleursImpressionProgramme();
    return TFicheImpCout::Creer(std::move(e));
  });
}

}  // namespace brevanor
