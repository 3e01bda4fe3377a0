/*
 * Builds and runs the print dialog of the absence statistics. The first show creates the settings
 * panel, the output, its column report and its printable, then one box per statistics column. A
 * click on a box changes the printable's column flags, which are also what gets saved. A print
 * button rebuilds the rows from the environment's statistics for that run, and a successful run
 * closes the window. Options are read from a property bag at the first show and written back at
 * the first close or at destruction.
 */
#include "print/outputs/FicheImpAbsenceStatistique.h"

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

// Without statistics only the refusal text is set here; Imprimer tests the same pointer again and
// returns false.
TFicheImpAbsenceStatistique::TFicheImpAbsenceStatistique(TEnvironnementStatistiquesAbsences environnement,
                                                         QWidget* owner)
    : TBVSkinFormImpression(owner), Environnement(std::move(environnement)) {
  // Nothing to print without the statistics display.
  if (Environnement.Statistiques == nullptr)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// The options are saved first, because saving reads the report and the printable. The two raw
// pointers are cleared before the output goes, so neither is left pointing at released objects.
TFicheImpAbsenceStatistique::~TFicheImpAbsenceStatistique() {
  BVSkinFormImpressionClose();
  ImprimableCourant = nullptr;
  RapportColonnes = nullptr;
  Sortie.reset();  // while the panel and its targets still stand
}

TFicheImpAbsenceStatistique* TFicheImpAbsenceStatistique::Creer(TEnvironnementStatistiquesAbsences environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpAbsenceStatistique, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpAbsenceStatistique>(std::move(environnement));
}

// The bag given to the dialog wins; otherwise a private one is created at first use and kept, so
// that FormShow and the closing step share it.
TProprietes& TFicheImpAbsenceStatistique::Sac() {
  if (Proprietes != nullptr) return *Proprietes;
  if (!ProprietesPropres) ProprietesPropres = CreerPossede<TProprietes>();
  return *ProprietesPropres;
}

// Runs once: a window hidden and shown again would otherwise build a second panel and lose the
// column choices made so far.
void TFicheImpAbsenceStatistique::FormShow() {
  if (Affiche) return;
  Affiche = true;
  // The panel without data choice, fonts 5 to 20; the report and its printable; no e-mail.
  QRVCLImprimante1 = new TBVSkinImprimanteListe(this);
  QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
  QRVCLImprimante1->AvecChoixDonnees = false;
  QRVCLImprimante1->SetTailleFontMin(5);
  QRVCLImprimante1->SetTailleFontMax(20);
  QRVCLImprimante1->Charger();
  // The output keeps working with the panel passed here, so the panel has to exist first.
  Sortie = std::make_unique<TSortieFichesIdentite>(Environnement.Impression, *this, *QRVCLImprimante1);
  RapportColonnes = &Sortie->NouveauRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableStatistiquesAbsences>(*RapportColonnes);
  // The output is looked up when an image is asked for, so this callback needs Sortie to be still
  // set at that time.
  ImprimableCourant->Image = [this](std::string_view nom) { return Sortie->Image(nom); };
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  RapportColonnes->GetOptionsListe().AvecTitre = false;
  // The report's options, then the columns, from the bag.
  RapportColonnes->LireOptions(Sac());
  // The saved flags must be in the printable before the boxes are created below, since each box
  // takes its initial tick from them.
  EchangerColonnesStatistiques(Sac(), ImprimableCourant->Colonnes, seLire);
  resize(553, 460);
  SetCaption(QString::fromStdString(TraduireOuCle("FicImpAbsenceStatistitqueTitreFenetre")));
  GroupBoxRubrique = new TBVSkinGroupBox();
  GroupBoxRubrique->setObjectName(QStringLiteral("GroupBoxRubrique"));
  GroupBoxRubrique->SetCaption(
      QString::fromStdString(" " + TraduireOuCle("FicImpAbsenceStatistiqueRubriquesAImprimer") + " "));
  GroupBoxRubrique->setGeometry(8, 8, 500, 4 * 20 + 24);
  for (std::size_t i = 0; i < NombreColonnesStatistiques; ++i) {
    auto* b = new TBVSkinCheckBox(GroupBoxRubrique);
    b->setObjectName(QString::fromLatin1(CasesColonnesStatistiques[i]));
    b->SetCaption(QString::fromStdString(TraduireOuCle(TitresColonnesStatistiques[i])));
    // Boxes fill two columns row by row: i = 3 gives x = 12 + 1 * 244 = 256 and y = 18 + 1 * 20 =
    // 38.
    b->setGeometry(12 + static_cast<int>(i % 2) * 244, 18 + static_cast<int>(i / 2) * 20, 236, 18);
    b->SetCoche(ImprimableCourant->Colonnes[i]);
    b->OnClick = [this, i](QWidget*) { ColonneClick(i); };
    Cases[i] = b;
  }
  QRVCLImprimante1->PlacerDansOptions(GroupBoxRubrique);
  QRVCLImprimante1->Options_Affichage = true;
  TPanneauReglagesImpression& panneau = QRVCLImprimante1->Modele();
  panneau.OnClickButton = [this](std::int32_t bouton) { QRVCLImprimante1ClickButton(bouton); };
  QRVCLImprimante1->setGeometry(contentsRect());
  QRVCLImprimante1->show();
  QRVCLImprimante1->ActualiserControles();
}

// The flag is stored at once, so the next print and the saved options both see it without reading
// the boxes again.
void TFicheImpAbsenceStatistique::ColonneClick(std::size_t colonne) {
  if (ImprimableCourant != nullptr && colonne < NombreColonnesStatistiques && Cases[colonne] != nullptr)
    ImprimableCourant->Colonnes[colonne] = Cases[colonne]->Checked();
}

bool TFicheImpAbsenceStatistique::Imprimer(std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Statistiques == nullptr) return false;
  // The rows live for the run only.
  struct TGarde {
    // The guard is set before DebuterTraitement, so the treatment is ended and the rows are
    // dropped on a normal return and on an exception alike. The return value is computed before
    // the guard acts, while the rows are still there.
    TRapportListeZOK& Rapport;
    TImprimableStatistiquesAbsences& Imprimable;
    ~TGarde() {
      Rapport.TerminerTraitement();
      Imprimable.Lignes.clear();
    }
  } garde{*RapportColonnes, *ImprimableCourant};
  ImprimableCourant->Lignes.clear();
  RapportColonnes->DebuterTraitement();
  RapportColonnes->CalculerEspaceColonnes();
  TFormatsStatistiques formats;
  formats.Duree = Environnement.Duree;
  formats.Regionaux = *platform::ParametresRegionaux();
  formats.VoirMotifs = Environnement.VoirMotifs;
  ImprimableCourant->Lignes = ConstruireStatistiques(*Environnement.Statistiques, formats,
                                                     RapportColonnes->GetOptionsOldListe().NombreLignesParPage);
  // The last argument is true for button 1 and false for any other number.
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(ImprimableCourant->Lignes.size()), bouton == 1);
}

// A run that gives false leaves the dialog open with its settings; only a successful one sets the
// modal result and closes.
void TFicheImpAbsenceStatistique::QRVCLImprimante1ClickButton(std::int32_t bouton) {
  if (Sortie == nullptr ||
      !ExecuterImpressionIdentite([this, bouton] { return Imprimer(bouton); }, nullptr, Sortie->Afficheur()))
    return;
  ModalResult = 1;
  close();
}

// Called by both closeEvent and the destructor; Ferme makes the second call do nothing. A dialog
// that was never shown leaves before the bag is emptied, so the options saved earlier are kept.
void TFicheImpAbsenceStatistique::BVSkinFormImpressionClose() {
  if (Ferme || !Affiche || RapportColonnes == nullptr || ImprimableCourant == nullptr) return;
  Ferme = true;
  TProprietes& sac = Sac();
  sac.Vider();
  (void)RapportColonnes->EcrireOptions(sac);
  EchangerColonnesStatistiques(sac, ImprimableCourant->Colonnes, seEcrire);
}

void TFicheImpAbsenceStatistique::showEvent(QShowEvent* e) {
  TBVSkinFormImpression::showEvent(e);
  ProtegerGestionnaire([this] { FormShow(); });
}

void TFicheImpAbsenceStatistique::closeEvent(QCloseEvent* e) {
  BVSkinFormImpressionClose();
  TBVSkinFormImpression::closeEvent(e);
}

// Qt can deliver a resize before the first show, when the panel is not created yet.
void TFicheImpAbsenceStatistique::resizeEvent(QResizeEvent* e) {
  TBVSkinFormImpression::resizeEvent(e);
  if (QRVCLImprimante1 != nullptr) QRVCLImprimante1->setGeometry(contentsRect());
}

}  // namespace brevanor
