/*
 * Prints the replacements of the chosen teachers in one of two modes, a list or certificates, each
 * with its own options in its own node of the bag. FormShow reads the mode, makes the column
 * report, loads that mode's options and builds the controls, whose clicks write straight into
 * OptionsRecap. ChangerChoix saves the old mode before it loads the other with a new report.
 * Executer measures the date column, builds the rows from OptionsRecap and the data choice, and
 * prints them. Modes.ChoixImp and OptionsRecap.ChoixImp must stay equal, since one selects the
 * node and the other the content.
 */
#include "print/outputs/daily/FicheImpRecapitulatifRemplacement.h"

#include <cmath>

#include "kernel/Traduire.h"
#include "print/outputs/PanneauReglagesImpressionForme.h"
#include "print/outputs/RapportListeZOK.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

// Without sources the count is 0, which also makes the constructor set its refusal message.
std::int32_t frCompte(ISourcesRessourcesImp* sources, std::uint8_t choix) {
  return sources != nullptr ? static_cast<std::int32_t>(sources->Liste(ChoixListeImpProfesseurs, choix).size()) : 0;
}

QString frTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheImpRecapitulatifRemplacement::TFicheImpRecapitulatifRemplacement(TEnvironnementRecapRemplacement environnement,
                                                                       QWidget* owner)
    : TFicheImpQuotidienne(environnement.Impression, owner), Environnement(std::move(environnement)) {
  // Nothing to print without the summary display or without a teacher.
  if (Environnement.Recapitulatif == nullptr || frCompte(Environnement.Sources, ChoixImpTout) == 0)
    MessageImpressionImpossible = TraduireOuCle("WinImpressionAucuneDonneeAImprimer");
}

// The options are written while this dialog still stands.
TFicheImpRecapitulatifRemplacement::~TFicheImpRecapitulatifRemplacement() { BVSkinFormImpressionClose(); }

TFicheImpRecapitulatifRemplacement* TFicheImpRecapitulatifRemplacement::Creer(
    TEnvironnementRecapRemplacement environnement) {
  EnregistrerConstructeurFenetreArrondie(ClasseFicheImpRecapitulatifRemplacement, &TFicheImpFicheIdentite::Concevoir);
  return CreerFenetreArrondie<TFicheImpRecapitulatifRemplacement>(std::move(environnement));
}

void TFicheImpRecapitulatifRemplacement::FormShow() {
  if (Affiche) return;
  Affiche = true;
  // The mode is read before anything else because it decides which node LireOptions reads and
  // which title it sets.
  Modes.LireMode(Sac());
  OptionsRecap.ChoixImp = static_cast<std::uint32_t>(Modes.ChoixImp);
  // This call also creates the panel, so it is made once; later changes of mode only ask Sortie
  // for another report.
  RapportColonnes = &CreerRapportColonnes(true, true);
  CreerRapportRecap();
  LireOptions();
  resize(553, 630);
  SetCaption(frTexte("FicImpRecapitulatifRemplacementImpression"));
  // The choice, the layout and the content, in the panel's options.
  auto* options = new QWidget();
  options->setObjectName(QStringLiteral("PanelChoixImpression"));
  auto* choix = new TBVSkinGroupBox(options);
  choix->SetCaption(" " + frTexte("WinImpressionChoisissezVotreImpression") + " ");
  choix->setGeometry(0, 0, 500, 44);
  // The two buttons share one row: the first spans 12 to 248, the second 256 to 492, inside the
  // group's 500.
  const auto bouton = [choix](const char* nom, const char* cle, int x) {
    auto* b = new TBVSkinRadioButton(choix);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(frTexte(cle));
    b->setGeometry(x, 18, 236, 18);
    return b;
  };
  RBChoixImpListe = bouton("RBChoixImpListe", "FicImpRecapitulatifRemplacementListeDesRemplacements", 12);
  RBChoixImpAttestation =
      bouton("RBChoixImpAttestation", "FicImpRecapitulatifRemplacementAttestationsRemplacement", 256);
  // The test on Checked lets only the button that is now on start the change of mode.
  RBChoixImpListe->OnClick = [this](QWidget*) {
    if (RBChoixImpListe->Checked()) RBChoixImpListeClick();
  };
  RBChoixImpAttestation->OnClick = [this](QWidget*) {
    if (RBChoixImpAttestation->Checked()) RBChoixImpAttestationClick();
  };
  GroupBoxDisposition = new TBVSkinGroupBox(options);
  GroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
  GroupBoxDisposition->SetCaption(" " + frTexte("WinImpressionDisposition") + " ");
  GBContenu = new TBVSkinGroupBox(options);
  GBContenu->setObjectName(QStringLiteral("GBContenu"));
  GBContenu->SetCaption(" " + frTexte("WinImpressionContenu") + " ");
  // The member pointer ties each box to one field of OptionsRecap, updated at the click, so saving
  // and printing never read the boxes.
  const auto cocher = [this](QWidget* parent, const char* nom, const char* cle, bool TOptionsRecapRemplacement::*o) {
    auto* b = new TBVSkinCheckBox(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->SetCaption(frTexte(cle));
    b->OnClick = [this, b, o](QWidget*) { OptionsRecap.*o = b->Checked(); };
    return b;
  };
  CheckBoxUnProfesseurParPage =
      cocher(GroupBoxDisposition, "CheckBoxUnProfesseurParPage", "FicImpRecapitulatifRemplacementUnProfesseurParPage",
             &TOptionsRecapRemplacement::UnProfesseurParPage);
  CheckBoxUnProfesseurParPage->setGeometry(12, 18, 470, 18);
  CheckBoxSignature = cocher(GBContenu, "CheckBoxSignature", "FicImpRecapitulatifRemplacementSignature",
                             &TOptionsRecapRemplacement::ImprimerSignature);
  CheckBoxTypeRemplacement = cocher(GBContenu, "CheckBoxTypeRemplacement",
                                    "FicImpRecapitulatifRemplacementTypeRemplacement",
                                    &TOptionsRecapRemplacement::ImprimerTypeRemplacement);
  CheckBoxSalle = cocher(GBContenu, "CheckBoxSalle", "FicImpRecapitulatifRemplacementSalleCoursRemplace",
                         &TOptionsRecapRemplacement::ImprimerSalle);
  CBPonderation = cocher(GBContenu, "CBPonderation", "FicImpRecapitulatifRemplacementPonderation",
                         &TOptionsRecapRemplacement::ImprimerPonderation);
  // The height is that of the taller mode, certificates: the content group starts at 96 and is 105
  // high, which gives 201, the same as 44 + 48 + 109.
  options->setGeometry(8, 8, 500, 44 + 48 + 109);
  QRVCLImprimante1->PlacerDansOptions(options);
  QRVCLImprimante1->Options_Affichage = true;
  // The teachers of each data choice, their count in brackets.
  QRVCLImprimante1->SetNombreSelection(frCompte(Environnement.Sources, ChoixImpSelection), true);
  QRVCLImprimante1->SetNombreExtraction(frCompte(Environnement.Sources, ChoixImpExtraction), true);
  QRVCLImprimante1->SetNombreTout(frCompte(Environnement.Sources, ChoixImpTout), true);
  // Needs all the groups, buttons and boxes above, which it uses without a null test.
  AdapterPanneau();
  MontrerPanneau();
}

void TFicheImpRecapitulatifRemplacement::CreerRapportRecap() {
  // The first call keeps the report FormShow has just made, as no printable exists yet. Later
  // calls take a new report, and both pointers are replaced together so that neither keeps
  // pointing to the previous mode.
  if (ImprimableCourant != nullptr) RapportColonnes = &Sortie->NouveauRapportColonnes();
  ImprimableCourant = brevanor::Creer<TImprimableRecapRemplacement>(*RapportColonnes);
  ImprimableCourant->Couleurs = Environnement.Couleurs;
  ImprimableCourant->Noms = Environnement.Noms;
}

void TFicheImpRecapitulatifRemplacement::LireOptions() {
  // The mode's default title is set before the saved options are read, so that a saved title can
  // replace it.
  RapportColonnes->GetOptionsListe().Titre =
      TraduireOuCle(OptionsRecap.Attestation() ? "FicImpRecapitulatifRemplacementAttestationsRemplacement"
                                               : "FicImpRecapitulatifRemplacementListeDesRemplacements");
  Modes.LireOptionsMode(Sac(), *RapportColonnes);
  LireOptionsRecapRemplacement(Modes.Noeud(Sac(), Modes.ChoixImp), OptionsRecap);
}

// Writes into the node of the current mode, so it must run before ChoixImp changes.
void TFicheImpRecapitulatifRemplacement::EcrireOptions() {
  Modes.EnregistrerMode(Sac(), *RapportColonnes);
  EcrireOptionsRecapRemplacement(Modes.Noeud(Sac(), Modes.ChoixImp), OptionsRecap);
}

// The bag argument is not needed, since EcrireOptions reaches the dialog's bag through Sac(). Not
// emptying it keeps the other mode's node.
void TFicheImpRecapitulatifRemplacement::EcrireOptionsRapport(TProprietes&) { EcrireOptions(); }

void TFicheImpRecapitulatifRemplacement::AdapterPanneau() {
  const bool attestation = OptionsRecap.Attestation();
  GroupBoxDisposition->setGeometry(0, 48, 500, 44);
  GroupBoxDisposition->setVisible(attestation);
  CheckBoxSignature->setVisible(attestation);
  // Certificates show the layout group and the signature box, which push the rest down. The three
  // common boxes then stand at 38, 58 and 78 in a group 105 high; in list mode they stand at 18,
  // 38 and 58 in a group 85 high.
  const int haut = attestation ? 96 : 48, debut = attestation ? 38 : 18;
  GBContenu->setGeometry(0, haut, 500, attestation ? 105 : 85);
  CheckBoxSignature->setGeometry(12, 18, 470, 18);
  CheckBoxTypeRemplacement->setGeometry(12, debut, 470, 18);
  CheckBoxSalle->setGeometry(12, debut + 20, 470, 18);
  CBPonderation->setGeometry(12, debut + 40, 470, 18);
  // Set before ActualiserControles below, which refreshes the panel's controls for the new mode.
  QRVCLImprimante1->AffichagePDFUnDocumentParRessource = attestation;
  // The values shown without reacting to them.
  RBChoixImpListe->SetCoche(!attestation);
  RBChoixImpAttestation->SetCoche(attestation);
  CheckBoxUnProfesseurParPage->SetCoche(OptionsRecap.UnProfesseurParPage);
  CheckBoxSignature->SetCoche(OptionsRecap.ImprimerSignature);
  CheckBoxTypeRemplacement->SetCoche(OptionsRecap.ImprimerTypeRemplacement);
  CheckBoxSalle->SetCoche(OptionsRecap.ImprimerSalle);
  CBPonderation->SetCoche(OptionsRecap.ImprimerPonderation);
  QRVCLImprimante1->ActualiserControles();
}

void TFicheImpRecapitulatifRemplacement::ChangerChoix(std::uint32_t choix) {
  // Choosing the current mode again does nothing, which spares a needless save, new report and
  // reload.
  if (RapportColonnes == nullptr || choix == OptionsRecap.ChoixImp) return;
  // The order matters: saving after the change would put the old mode's options into the new
  // mode's node. Both copies of the choice change next, then the report is made, because
  // LireOptions reads into it.
  EcrireOptions();
  OptionsRecap.ChoixImp = choix;
  Modes.ChoixImp = static_cast<std::int32_t>(choix);
  CreerRapportRecap();
  LireOptions();
  AdapterPanneau();
}

// Keeps the order of the source list and skips entries that are not teachers. The choice is read
// from the panel at each call; without sources the result is empty.
std::vector<std::uint32_t> TFicheImpRecapitulatifRemplacement::ProfesseursChoisis() const {
  std::vector<std::uint32_t> p;
  if (Environnement.Sources == nullptr) return p;
  const auto choix = static_cast<std::uint8_t>(QRVCLImprimante1->Modele().ChoixDonnees());
  for (const TEntreeRessourceImp& e : Environnement.Sources->Liste(ChoixListeImpProfesseurs, choix))
    if (e.Genre == GenreImpProfesseur) p.push_back(e.Numero);
  return p;
}

// The report argument is left aside: the run uses RapportColonnes, whose column functions it
// needs.
bool TFicheImpRecapitulatifRemplacement::Executer(TRapportListeZOK&, std::int32_t bouton) {
  if (RapportColonnes == nullptr || ImprimableCourant == nullptr || Environnement.Recapitulatif == nullptr)
    return false;
  TImprimableRecapRemplacement& imp = *ImprimableCourant;
  // The date column sized on its sample text.
  RapportColonnes->PreparerMesure();
  // The sample text depends on the signature option, so the width is measured again at each run,
  // between the preparing and the freeing of the measure.
  imp.LargeurDate = RapportColonnes->LargeurTexteCible(TexteMesureDateRemplacement(OptionsRecap.ImprimerSignature));
  RapportColonnes->LibererMesure();
  imp.OptionsRecap = OptionsRecap;
  RapportColonnes->CalculerEspaceColonnes();
  // One teacher per page is forced for a run writing one PDF document per teacher, its saved
  // value given back and the rows freed afterwards.
  struct TGarde {
    TImprimableRecapRemplacement& Imprimable;
    // Runs after the return value is computed, and also when building or printing the rows throws.
    ~TGarde() { Imprimable.Lignes.clear(); }
  } garde{imp};
  TContexteRecapRemplacement contexte;
  contexte.Options = OptionsRecap;
  // Only the context's copy is changed. With the box off and one PDF per teacher, the rows are
  // built with true while OptionsRecap keeps false, and false is what gets saved.
  if (OptionsRecap.Attestation() && imp.EstUnDocumentParRessource()) contexte.Options.UnProfesseurParPage = true;
  contexte.LignesParPage = RapportColonnes->GetOptionsOldListe().NombreLignesParPage;
  contexte.NoirEtBlanc = imp.EstNoirEtBlanc();
  contexte.NomProfesseur = Environnement.NomProfesseur;
  contexte.Duree = Environnement.Duree;
  IRecapitulatifRemplacement& recap = *Environnement.Recapitulatif;
  imp.Lignes = ConstruireLignesRemplacement(recap, ProfesseursChoisis(), contexte);
  imp.PremiereDate = recap.PremiereDate();
  imp.DerniereDate = recap.DerniereDate();
  // The result goes back to the button's handler: true closes the dialog, false leaves it open.
  return RapportColonnes->ImprimerLignes(static_cast<std::int32_t>(imp.Lignes.size()), bouton == 1);
}

}  // namespace brevanor
