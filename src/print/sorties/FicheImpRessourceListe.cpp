/*
 * Drives the print dialog of a resource list on top of the general list dialog. Once the output is
 * ready, SortiePreparee ties the column organiser to a printable made by the contents and adds the
 * option boxes the declaration and the contents ask for. Imprimer gathers the title, period and
 * paging choices into one request and lets the contents supply the rows. OptionsEcrites saves the
 * two box states, which live in members and not in the controls.
 */
#include "print/sorties/FicheImpRessourceListe.h"

#include "kernel/Traduire.h"
#include "print/sorties/ImpressionDialoguesListes.h"
#include "print/sorties/OrganisateurColonnesForme.h"
#include "print/sorties/PanneauReglagesImpressionForme.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/lists/Transfert.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

namespace {

// The values are matched by position, so their order must follow the fields of
// TDescriptionDialogueImpression.
TDescriptionDialogueImpression descriptionDialogue(const TDeclarationListeRessource& d) {
  return {d.Liste, d.Largeur, d.Hauteur, d.CleTitreFenetre, d.CleTitre};
}

}  // namespace

// The raw pointer and the moved pointer stand in one argument list. That works in any evaluation
// order because the other constructor takes an rvalue reference: nothing leaves contenu until the
// base is initialised, so get() still returns the object.
TFicheImpRessourceListe::TFicheImpRessourceListe(const TDeclarationListeRessource& declaration,
                                                 std::unique_ptr<IContenuListeRessource> contenu,
                                                 IServicesColonnesImprimees& services, std::uint8_t mode,
                                                 TNetBase* base, QWidget* owner)
    : TFicheImpRessourceListe(declaration, contenu.get(), std::move(contenu), services, mode, base, owner) {}

// The base dialog owns the contents; this one keeps their own interface.
TFicheImpRessourceListe::TFicheImpRessourceListe(const TDeclarationListeRessource& declaration,
                                                 IContenuListeRessource* brut,
                                                 std::unique_ptr<IContenuListeRessource>&& contenu,
                                                 IServicesColonnesImprimees& services, std::uint8_t mode,
                                                 TNetBase* base, QWidget* owner)
    : TFicheImpStructureListe(descriptionDialogue(declaration), std::unique_ptr<IContenuImpressionListe>(std::move(contenu)),
                              services, mode, TexteRefusListe(declaration, base), false, owner),
      Declaration(declaration), Contenu(brut) {
  ImprimablePropre = true;
}

// The options are written while this dialog still answers for its own.
TFicheImpRessourceListe::~TFicheImpRessourceListe() { BVSkinFormImpressionClose(); }

TFicheImpRessourceListe* TFicheImpRessourceListe::Creer(const TDeclarationListeRessource& declaration,
                                                        std::unique_ptr<IContenuListeRessource> contenu,
                                                        IServicesColonnesImprimees& services, std::uint8_t mode,
                                                        TNetBase* base) {
  // The design function is the base dialog's, registered under this list's own class name before
  // the window is created.
  EnregistrerConstructeurFenetreArrondie(declaration.ClasseDialogue, &TFicheImpStructureListe::Concevoir);
  return CreerFenetreArrondie<TFicheImpRessourceListe>(declaration, std::move(contenu), services, mode, base);
}

// Null when the output is missing or of another kind; callers test for it before they use the
// panel or the report.
TImpressionDialogueListeZOK* TFicheImpRessourceListe::SortieZOK() const {
  return dynamic_cast<TImpressionDialogueListeZOK*>(Impression());
}

// Finishes the dialog once its output exists. The order counts: the organiser gets its settings,
// the list is built over its model, and the printable is then made from that list.
void TFicheImpRessourceListe::SortiePreparee() {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr) return;
  z->Organisateur().SetNombreTris(Declaration.NombreTris);
  z->Forme().B_DetailRessources = Declaration.DetailRessources;
  // Kept as a member because the printable receives it by reference and the column box asks it
  // about its columns later.
  Liste = std::make_unique<TListeParametrableOrganisateur>(z->Organisateur().Modele());
  ImprimableCourant = &Contenu->CreerImprimable(z->RapportListe(), *Liste, Etapes().Catalogue(), Etapes().ModeAffichage());
  // Pictures are loaded on first use and kept by name; the dialog owns them, the printable gets
  // plain pointers.
  ImprimableCourant->Image = [this](std::string_view nom) -> const IImageImp* {
    auto it = Images.find(nom);
    if (it == Images.end())
      it = Images.emplace(std::string(nom), std::make_unique<TImageQtImp>(ImageParNom(std::string(nom)))).first;
    return it->second.get();
  };
  // Read before the check box exists, as the box takes its first state from this member.
  PeriodeDansLeTitre = LirePeriodeDansLeTitre(SacOptions());
  // One filled text is enough: with "", "x" and "" the three are still passed on together.
  if (const std::array<std::string, 3> details = Contenu->TextesDetail();
      !details[0].empty() || !details[1].empty() || !details[2].empty())
    z->Forme().SetDetails(details[0], details[1], details[2], 7);
  if (const IContenuListeRessource::TCaseColonnes* d = Contenu->CaseColonnes()) {
    // Without an options set the test stops at its first half and the box starts checked.
    OptionCaseColonnes = SacOptions() == nullptr || SacOptions()->LireBooleen(d->CleOption, true);
    // On the options page, under the period's group.
    CaseColonnes = new TBVSkinCheckBox();
    CaseColonnes->setObjectName(QString::fromLatin1(d->Nom));
    CaseColonnes->SetCaption(QString::fromStdString(TraduireOuCle(d->CleTexte)));
    // The period's group starts at 8 and is 48 high, so it ends at 56; a top of 64 leaves a gap of
    // 8.
    CaseColonnes->setGeometry(20, 64, 508, 18);
    z->Forme().PlacerDansOptions(CaseColonnes);
    z->Forme().Options_Affichage = true;
    CaseColonnes->SetCoche(OptionCaseColonnes);
    // The member follows each click, so printing and saving need not read the control.
    CaseColonnes->OnClick = [this](QWidget*) { OptionCaseColonnes = CaseColonnes->Checked(); };
    ActualiserCaseColonnes();
  }
  // A list without the period choice ends here; its details and column box are already in place.
  if (!Declaration.PeriodeDansLeTitre) return;
  TBVSkinImprimanteListe& panneau = z->Forme();
  GroupBoxOptions = new TBVSkinGroupBox();
  GroupBoxOptions->setObjectName(QStringLiteral("GroupBoxOptions"));
  GroupBoxOptions->SetCaption(QString::fromStdString(" " + TraduireOuCle("FicImpRessourceCoursListeOption") + " "));
  GroupBoxOptions->setGeometry(8, 8, 520, 48);
  CheckBoxPeriodeDansLeTitre = new TBVSkinCheckBox(GroupBoxOptions);
  CheckBoxPeriodeDansLeTitre->setObjectName(QStringLiteral("CheckBoxPeriodeDansLeTitre"));
  // A declaration without a caption key of its own falls back to the teachers' list key.
  CheckBoxPeriodeDansLeTitre->SetCaption(
      QString::fromStdString(TraduireOuCle(Declaration.CleCasePeriode != nullptr
                                               ? Declaration.CleCasePeriode
                                               : "FicImpRessourceProfesseurListePeriodeDansLeTitre")));
  CheckBoxPeriodeDansLeTitre->setGeometry(12, 20, 496, 18);
  CheckBoxPeriodeDansLeTitre->SetCoche(PeriodeDansLeTitre);
  CheckBoxPeriodeDansLeTitre->OnClick = [this](QWidget*) { CheckBoxPeriodeDansLeTitreClick(); };
  panneau.PlacerDansOptions(GroupBoxOptions);
  // the page shows when the options are read
  panneau.Options_Affichage = Contenu->PlusieursPeriodes || CaseColonnes != nullptr;
  // With a single period the group is hidden but still made, so the saved choice is kept and
  // written back unchanged.
  GroupBoxOptions->setVisible(Contenu->PlusieursPeriodes);
  if (Contenu->PlusieursPeriodes && Declaration.HauteurAvecOptions > 0) resize(width(), Declaration.HauteurAvecOptions);
}

// Greys or frees the column box according to the list's present columns. Called when the box is
// made and again before each print, since the organiser may have changed them meanwhile; the check
// mark itself is left alone.
void TFicheImpRessourceListe::ActualiserCaseColonnes() {
  const IContenuListeRessource::TCaseColonnes* d = Contenu->CaseColonnes();
  if (CaseColonnes == nullptr || d == nullptr || Liste == nullptr) return;
  CaseColonnes->setEnabled(d->Active(*Liste));
}

void TFicheImpRessourceListe::CheckBoxPeriodeDansLeTitreClick() {
  if (CheckBoxPeriodeDansLeTitre != nullptr) PeriodeDansLeTitre = CheckBoxPeriodeDansLeTitre->Checked();
}

// Builds the request from the present state of the dialog. It returns false when there is no
// output of the expected kind or no printable yet.
bool TFicheImpRessourceListe::Imprimer(std::int32_t bouton) {
  TImpressionDialogueListeZOK* z = SortieZOK();
  if (z == nullptr || ImprimableCourant == nullptr) return false;
  TDemandeListeRessource demande;
  demande.Apercu = bouton == 1;
  // Both are needed: a saved true has no effect for a list whose declaration has no period choice.
  demande.PeriodeDansLeTitre = Declaration.PeriodeDansLeTitre && PeriodeDansLeTitre;
  demande.Periode = Contenu->Periode;
  demande.Paginer = Contenu->Paginer();
  demande.ComplementTitre = Contenu->ComplementTitre();
  // Read once and copied into the row function below, so the rows match the choice made at the
  // click.
  const std::int32_t choix = z->Forme().Modele().ChoixDonnees();
  if (CaseColonnes != nullptr) {
    ActualiserCaseColonnes();
    Contenu->AppliquerCaseColonnes(*ImprimableCourant, OptionCaseColonnes);
  }
  // The rows are passed as a function, which leaves ImprimerListeRessources to decide when they
  // are fetched.
  return ImprimerListeRessources(z->RapportListe(), *ImprimableCourant, demande,
                                 [this, choix] { return Contenu->LignesListe(choix); });
}

// Adds this dialog's own keys to the set being written; a list without one of the choices writes
// no key for it.
void TFicheImpRessourceListe::OptionsEcrites(TProprietes& sac) {
  if (Declaration.PeriodeDansLeTitre) EcrirePeriodeDansLeTitre(sac, PeriodeDansLeTitre);
  if (const IContenuListeRessource::TCaseColonnes* d = Contenu->CaseColonnes()) {
    // The exchange works on a local copy, so writing cannot alter the member.
    bool coche = OptionCaseColonnes;
    sac.EchangerBooleen(d->CleOption, coche, seEcrire);
  }
}

}  // namespace brevanor
