/*
 * Asks for the weeks to export and a file name, then hands both back to the caller of Executer.
 * The model Etat holds the choice: Suivre copies the weeks from the calendar control into it and
 * enables the export button accordingly, after each change and again just before exporting. The
 * buttons end the modal run through ModalResult, 1 for an accepted export and 2 for a cancel, and
 * Executer returns values only for 1.
 */
#include "exchange/windows/FicheExportKludaActualise.h"

#include <QFont>

#include "kernel/Traduire.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/windows/DialoguesFichiers.h"

namespace brevanor {

namespace {

constexpr int fekMarge = 8, fekLargeur = 560, fekHauteurLibelle = 18, fekHauteurDomaine = 60;
constexpr int fekLargeurBouton = 85, fekHauteurBouton = 25;

QString fekCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

TFicheExportKludaActualise::TFicheExportKludaActualise(TContexteApplication& contexte, QWidget* owner)
    : TBVSkinFormArrondie(owner), contexte_(contexte) {
  // The suggested name is read from the model at each call, so it follows what Appliquer stored;
  // whatever the caller had in the string is replaced.
  ChoisirFichier = [this](std::string& fichier) {
    const std::string titre = TraduireOuCle("FicExportationFichiersTexte");
    const std::string bouton = TraduireOuCle("FicExportationBtnExporter");
    fichier = Etat.NomFichier;
    return ChoisirFichierAEnregistrer(fichier, {}, Etat.Extension(), Etat.Dossier(), titre, bouton,
                                      ofOverwritePrompt, this);
  };
}

TFicheExportKludaActualise* TFicheExportKludaActualise::Creer(TContexteApplication& contexte) {
  EnregistrerConstructeurFenetreArrondie("TFicheExportKludaActualise", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheExportKludaActualise*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheExportKludaActualise>(contexte);
}

void TFicheExportKludaActualise::FormCreate() {
  setObjectName("FicheExportKludaActualise");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fekCle("FicExportKludaTitre"));
  // Placed ahead of the reads of the first day, the last day and the number of weeks, so that
  // these are taken after the year is set.
  Etat.DefinirAnneeDeLaBase(contexte_);
  // Sums the rows from top to bottom: 8 + 18 + 8 + 60 + 8 + 25 + 8 = 135. A new row must be added
  // here as well as given its own position, because the buttons are placed from the bottom.
  const int hauteur = fekMarge + fekHauteurLibelle + fekMarge + fekHauteurDomaine + fekMarge + fekHauteurBouton + fekMarge;
  SetClientWidth(fekMarge + fekLargeur + fekMarge);
  SetClientHeight(hauteur);
  const QMargins m = contentsMargins();
  Libelle = new TBVLabel(this);
  Libelle->setObjectName("Libelle");
  Libelle->SetCaption(fekCle("FicExportKludaChoixSemaines"));
  Libelle->setGeometry(m.left() + fekMarge, m.top() + fekMarge, fekLargeur, fekHauteurLibelle);
  ObjetDomaineAbsence = new TObjetDomaine(this);
  ObjetDomaineAbsence->setObjectName("ObjetDomaineAbsence");
  ObjetDomaineAbsence->SetOptionDomaine(OdSansBouton);
  ObjetDomaineAbsence->SetNombreDomaines(1);
  ObjetDomaineAbsence->SetSemainesCalendaires(true);
  ObjetDomaineAbsence->SetCellHint(true);
  ObjetDomaineAbsence->SetSur1Chiffre(true);
  QFont nombres = font();
  nombres.setPixelSize(9);
  ObjetDomaineAbsence->SetFontNombres(nombres);
  ObjetDomaineAbsence->SetPremierJour(QString::fromStdString(Etat.TextePremierJour()));
  ObjetDomaineAbsence->SetDernierJour(QString::fromStdString(Etat.TexteDernierJour()));
  ObjetDomaineAbsence->setGeometry(m.left() + fekMarge, m.top() + 2 * fekMarge + fekHauteurLibelle, fekLargeur,
                                   fekHauteurDomaine);
  if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) {
    // The weeks chosen in the selection colour, the others white (the cells' own defaults
    // are unset colours, drawn black).
    d->SetCouleurSelection(0xC08040);
    d->SetCouleurNonSelection(0xFFFFFF);
    // Weeks are counted from 1, so the active range runs from 1 to the model's number of weeks,
    // both given as bounds.
    d->SetDomaineActif(TypeDomaineHebdomadaire::Intervalle(1, Etat.NombreSemaines()));
  }
  // Suivre uses BtnExporter without testing it, so the selection must not be changed between here
  // and the creation of that button.
  ObjetDomaineAbsence->SurPostModificationDomaine = [this](QWidget*, int) { Suivre(); };
  const int haut = m.top() + hauteur - fekHauteurBouton - fekMarge;
  const int droite = m.left() + fekMarge + fekLargeur;
  const auto bouton = [this, haut](const char* objet, const char* cle, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(fekCle(cle));
    b->setGeometry(x, haut, fekLargeurBouton, fekHauteurBouton);
    return b;
  };
  // The right edge is 568 from the margin: Annuler covers 483 to 568 and Exporter 390 to 475,
  // again 8 apart.
  BtnAnnuler = bouton("BtnAnnuler", "FicExportKludaAnnuler", droite - fekLargeurBouton);
  BtnAnnuler->Cancel = true;
  BtnAnnuler->OnClick = [this](QWidget*) {
    ModalResult = 2;
    hide();
  };
  BtnExporter = bouton("BtnExporter", "FicExportKludaExporter", droite - 2 * fekLargeurBouton - fekMarge);
  BtnExporter->OnClick = [this](QWidget*) { Exporter(); };
  // Gives the export button its first state, before the user has touched the calendar.
  Suivre();
}

// Needs the controls of FormCreate. Suivre is called explicitly, so the model and the button agree
// with the new weeks whether or not the control reports a change made by code.
void TFicheExportKludaActualise::Appliquer(const TypeDomaineHebdomadaire& semaines, const std::string& nomFichier) {
  Etat.NomFichier = nomFichier;
  if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) d->SetDomaineSelection(semaines);
  Suivre();
}

void TFicheExportKludaActualise::Suivre() {
  if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) Etat.Semaines = d->DomaineSelection();
  BtnExporter->setEnabled(Etat.ExporterActif());
}

// Giving up in the file dialog, or a name the model does not accept, leaves the window open with
// its selection; only an accepted name sets the result and hides it.
void TFicheExportKludaActualise::Exporter() {
  Suivre();
  if (!Etat.ExporterActif()) return;
  std::string fichier;
  if (!ChoisirFichier || !ChoisirFichier(fichier)) return;
  if (Etat.ChoisirFichier(fichier)) {
    ModalResult = 1;
    hide();
  }
}

bool TFicheExportKludaActualise::Executer(TContexteApplication& contexte, TypeDomaineHebdomadaire& semaines,
                                          std::string& nomFichier) {
  std::unique_ptr<TFicheExportKludaActualise> f(Creer(contexte));
  f->Appliquer(semaines, nomFichier);
  // The qualified name selects the base class's modal run, not this function of the same name. On
  // a result other than 1 the caller's weeks and file name stay untouched.
  if (f->TBVSkinFormArrondie::Executer() != 1) return false;
  // Read while f still owns the window, as the model is destroyed with it on return.
  semaines = f->Modele().Semaines;
  nomFichier = f->Modele().NomFichier;
  return true;
}

}  // namespace brevanor
