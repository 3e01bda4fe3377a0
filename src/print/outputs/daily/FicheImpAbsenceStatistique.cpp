/*
 * Prints the absence statistics after letting the user tick the columns wanted. The first show
 * builds the report, reads the saved columns into the printable and creates one check box per
 * column from them. From then on the printable's Colonnes array is the shared state: clicks change
 * it, a run prints with it and EcrireSac saves it. The rows are built afresh for each run.
 */
#include "print/outputs/daily/FicheImpAbsenceStatistique.h"

#include <QShowEvent>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

// A null Statistiques is noted here as a message, and Executer tests the pointer again before it
// dereferences it.
TFicheImpAbsenceStatistique::TFicheImpAbsenceStatistique(TEnvironnementStatistiquesAbsences environnement,
                                                         QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  // Nothing to print without the statistics display.
  if (Environnement.Statistiques == nullptr)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// The columns are written while this dialog still stands.
TFicheImpAbsenceStatistique::~TFicheImpAbsenceStatistique() { BVSkinFormImpressionClose(); }

TFicheImpAbsenceStatistique* TFicheImpAbsenceStatistique::Creer(TEnvironnementStatistiquesAbsences environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpAbsenceStatistique, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpAbsenceStatistique>(std::move(environnement));
}

void TFicheImpAbsenceStatistique::FormShow() {
  // A dialog can be shown more than once; a second pass would create another report and a second
  // set of check boxes.
  if (Affiche) return;
  Affiche = true;
  // The panel without data choice, fonts 5 to 20; the report and its printable; no e-mail.
  RapportColonnes = &CreerRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableStatistiquesAbsences>(*RapportColonnes);
  ImprimableCourant->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  RapportColonnes->GetOptionsListe().AvecTitre = false;
  // The report's options, then the columns, from the bag.
  RapportColonnes->LireOptions(Sac());
  // This must come before the loop below, which takes the initial state of each box from Colonnes.
  EchangerColonnesStatistiques(Sac(), ImprimableCourant->Colonnes, seLire);
  resize(553, 460);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpAbsenceStatistitqueTitreFenetre")));
  GroupBoxRubrique = new TBVSkinGroupBox();
  GroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
  GroupBoxRubrique->SetCaption(
      QString::fromStdString(" " + TraduireOuCle("FicImpAbsenceStatistiqueRubriquesAImprimer") + " "));
  // The height holds four rows of 20 plus 24 for the frame, so 104 for eight boxes in two columns.
  GroupBoxRubrique->setGeometry(8, 8, 500, 4 * 20 + 24);
  for (std::size_t i = 0; i < NombreColonnesStatistiques; ++i) {
    auto* b = new TBVSkinCheckBox(GroupBoxRubrique);
    b->setObjectName(QString::fromLatin1(CasesColonnesStatistiques[i]));
    b->SetCaption(QString::fromStdString(TraduireOuCle(TitresColonnesStatistiques[i])));
    // Even indexes go left, odd ones right. For i = 5, x is 12 + 244 = 256 and y is 18 + 2 * 20 =
    // 58.
    b->setGeometry(12 + static_cast<int>(i % 2) * 244, 18 + static_cast<int>(i / 2) * 20, 236, 18);
    // The state is set before OnClick is attached, so this initial setting can't reach
    // ColonneClick.
    b->SetCoche(ImprimableCourant->Colonnes[i]);
    b->OnClick = [this, i](QWidget*) { ColonneClick(i); };
    Cases[i] = b;
  }
  QRVCLImprimante1->PlacerDansOptions(GroupBoxRubrique);
  QRVCLImprimante1->Options_Affichage = true;
  MontrerPanneau();
}

void TFicheImpAbsenceStatistique::ColonneClick(std::size_t colonne) {
  // An index out of range or a box not yet created leaves the columns as they are.
  if (ImprimableCourant != nullptr && colonne < NombreColonnesStatistiques && Cases[colonne] != nullptr)
    ImprimableCourant->Colonnes[colonne] = Cases[colonne]->Checked();
}

bool TFicheImpAbsenceStatistique::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Statistiques == nullptr) return false;
  // The rows live for the run only.
  struct TGarde {
    TImprimableStatistiquesAbsences& Imprimable;
    // Runs on every way out of Executer, exceptions included, but only after the return
    // expression, so ImprimerLignes still finds the rows.
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{*ImprimableCourant};
  ImprimableCourant->Lignes.clear();
  RapportColonnes->CalculerEspaceColonnes();
  TFormatsStatistiques formats;
  formats.Duree = Environnement.Duree;
  formats.Regionaux = *platform::ParametresRegionaux();
  formats.VoirMotifs = Environnement.VoirMotifs;
  ImprimableCourant->Lignes = ConstruireStatistiques(*Environnement.Statistiques, formats,
                                                     RapportColonnes->GetOptionsOldListe().NombreLignesParPage);
  // The row count is taken from the list just built, so Lignes must be filled before this call.
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

// Uses the same exchange function as FormShow, in the writing direction. If the dialog was never
// shown there is no printable, and nothing is written.
void TFicheImpAbsenceStatistique::EcrireSac(TProprietes& sac) {
  if (ImprimableCourant != nullptr) EchangerColonnesStatistiques(sac, ImprimableCourant->Colonnes, seEcrire);
}

}  // namespace brevanor
