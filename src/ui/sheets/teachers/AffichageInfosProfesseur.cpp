/*
 * Builds two displays for the selected teachers, one with an identity page and a teaching page,
 * the other with the identity alone, and registers them by class name. The displays provide
 * panels, not the sheets: hosting functions place a sheet in a panel, and it is released when the
 * page changes or the display is left. The base, the selection, the rights and the refresh calls
 * reach them through a context object. DemarrerAffichagesInfosProfesseur creates that context
 * before registering the classes, and ArreterAffichagesInfosProfesseur withdraws them before
 * destroying it.
 */
#include "ui/sheets/teachers/AffichageInfosProfesseur.h"

#include <QEvent>
#include <QFontMetrics>
#include <functional>
#include <memory>

#include "app/windows/GroupesDeTravailZOK.h"
#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/teachers/FicheParametrageAffichageService.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_aifMasquerFiche{"FicAffInfosProfesseur_RS_MasquerFiche",
                                                "Masquer la fiche de renseignements VS"};
constexpr TChaineDeRessource RS_aifIdentite{"FicAffInfosProfesseur_RS_TabIdentite", "Identité "};
constexpr TChaineDeRessource RS_aifEnseignement{"FicAffInfosProfesseur_RS_TabEnseignement", "Enseignement"};

QString aifTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// A QPointer becomes null by itself when the widget is destroyed, so readers get null and not a
// dangling address.
QPointer<TFormAffichageZOK>& aifFiche() {
  static QPointer<TFormAffichageZOK> fiche;
  return fiche;
}

// True between Entrer and Sortir of the information display; its destructor also clears it, for a
// display destroyed without being left.
bool& aifActif() {
  static bool actif = false;
  return actif;
}

// The page control whose change of page may be refused: a refused change puts the previous
// page back without telling the owner.
class TPagesInfosProfesseur : public TBVbsSkinPageControl {
 public:
  using TBVbsSkinPageControl::TBVbsSkinPageControl;
  // Returns true to let the page change; when it is not set, every change is accepted.
  std::function<bool()> SurChangementDemande;

 protected:
  void ChangementPage(int index) override {
    // Putting the previous page back comes through this method again, and Retour stops that second
    // pass from asking once more. If page 1 is refused while Precedente is 0, the control returns
    // to 0 and the base method, which tells the owner, is not called.
    if (Retour) return;
    if (SurChangementDemande && !SurChangementDemande()) {
      Retour = true;
      SetTabIndex(Precedente);
      Retour = false;
      return;
    }
    // Updated only on acceptance, so it always names the page to return to after a refusal.
    Precedente = index;
    TBVbsSkinPageControl::ChangementPage(index);
  }

 private:
  int Precedente = 0;
  bool Retour = false;
};

}  // namespace

// ---- Contexts

bool IContexteAffichageInfosProfesseur::ParametrerOptionsService(std::uint8_t demandees) {
  return ParametrerAffichageService(demandees, OptionsService);
}

// Without a kit context there is no layout to redo, and the call does nothing.
void IContexteAffichageInfosProfesseur::ReagencerAffichage() {
  if (ContexteKit() != nullptr) RedisposerAffichage();
}

TOptionsEnseignementProfesseur IContexteAffichageInfosProfesseur::Options() {
  TOptionsEnseignementProfesseur o;
  o.AfficherPonderationNulle = OptionsService.AfficherPonderationNulle;
  o.GestionAHE = GestionAHE();
  return o;
}

TNetBase* TContexteAffichageInfosProfesseurKit::Base() { return BaseApplicationFiches(); }

// Gives the teachers behind the current selection in selection order, without removing duplicates.
// The result is empty when there is no kit context or when the display genre is out of range,
// which is tested before it is used as an index.
std::vector<std::uint32_t> ProfesseursDeLaSelectionCourante() {
  std::vector<std::uint32_t> professeurs;
  if (ContexteKit() == nullptr) return professeurs;
  const std::uint8_t g = GenreAffichageCourant();
  if (g >= NombreGenresAffichage) return professeurs;
  const TypeInfosListe& infos = SelectionsParGenre()[g];
  for (std::uint32_t i = 0; i < infos.Selection.Nombre(); ++i) {
    const std::uint32_t element = infos.Selection.Elements()[i];
    // By default an element is its own resource, with the genre of the display. A display that
    // lists something else supplies RessourceDElement, which can replace both; an element it
    // cannot resolve is skipped. If element 4 resolves to teacher 31 and element 9 to another
    // genre, the result holds 31 alone.
    std::uint32_t numero = element, second = 0;
    std::uint8_t genre = GenreRessourceDAffichage(g), secondGenre = 0;
    if (infos.RessourceDElement && !infos.RessourceDElement(element, numero, genre, second, secondGenre)) continue;
    if (genre == grProfesseur) professeurs.push_back(numero);
  }
  return professeurs;
}

std::vector<std::uint32_t> TContexteAffichageInfosProfesseurKit::ProfesseursSelectionnes() {
  return ProfesseursDeLaSelectionCourante();
}

bool TContexteAffichageInfosProfesseurKit::ModeConsultation() { return ConsultationCadres(); }

TAccesAffichageProfesseur TContexteAffichageInfosProfesseurKit::Acces() {
  TAccesAffichageProfesseur a;
  a.GestionVSDesProfesseur = FonctionnaliteApplicationFiches("GestionVSDesProfesseur");
  a.Consultation = ModeConsultation();
  a.AutoriserVSProf = ServicesFichesProfesseurs().AutoriserVSProf();
  a.AutoriserDonneesPersoProf = ServicesFichesProfesseurs().AutoriserDonneesPersoProf();
  return a;
}

// Two independent bits: AHE_A gives 1, AHE_E gives 2, and both together give 3.
std::uint8_t TContexteAffichageInfosProfesseurKit::GestionAHE() {
  return static_cast<std::uint8_t>((FonctionnaliteApplicationFiches("AHE_A") ? 1 : 0) |
                                   (FonctionnaliteApplicationFiches("AHE_E") ? 2 : 0));
}

bool TContexteAffichageInfosProfesseurKit::GestionCourrier() { return FonctionnaliteApplicationFiches("GestionCourrier"); }

void TContexteAffichageInfosProfesseurKit::ActualiserListe(bool notifier) { ActualiserListeApplicationFiches(notifier); }

// The same list refresh as ActualiserListe, with the notification turned off.
void TContexteAffichageInfosProfesseurKit::ActualiserAffichages() { ActualiserListeApplicationFiches(false); }

// Repaints the rows without reloading the list. The context, the genre, the current list and its
// control are tested in turn, and a missing one ends the call quietly.
void TContexteAffichageInfosProfesseurKit::RepeindreListeProfesseurs() {
  if (ContexteKit() == nullptr) return;
  const std::uint8_t g = GenreAffichageCourant();
  if (g >= NombreGenresAffichage) return;
  if (const auto& liste = SelectionsParGenre()[g].ListeCourante)
    if (TBVSkinListe* l = liste->Liste()) l->Invalidate();
}

// ---- What both displays share

TFicheAffichageProfesseur::TFicheAffichageProfesseur(IContexteAffichageInfosProfesseur& contexte, QWidget* parent)
    : TFicheAffichagePersonne("PanelInfosProfesseur", parent), PanelInfosProfesseur(PanelInfos), Contexte(contexte) {}

TFicheAffichageProfesseur::~TFicheAffichageProfesseur() = default;

// The returned count lets the displays hide their content when no teacher is selected, without
// reading the selection a second time.
std::size_t TFicheAffichageProfesseur::ActualiserTitre(bool plusieursParNom) {
  const std::vector<std::uint32_t> selection = Contexte.ProfesseursSelectionnes();
  AppliquerTitre(TitreAffichageProfesseur(Contexte.Base(), selection, plusieursParNom));
  return selection.size();
}

// ---- The information display

TFicheAffichageInfosProfesseur::TFicheAffichageInfosProfesseur(IContexteAffichageInfosProfesseur& contexte,
                                                               QWidget* parent)
    : TFicheAffichageProfesseur(contexte, parent) {
  FormCreate();
}

TFicheAffichageInfosProfesseur::~TFicheAffichageInfosProfesseur() {
  // The panels lent to this display go with it: the sheet windows are told by their panels.
  if (AffichageInfosProfesseurActif() && aifFiche().data() == this) aifActif() = false;
}

void TFicheAffichageInfosProfesseur::FormCreate() {
  // Records this instance in aifFiche, which FicheAffichageInfosProfesseur and the destructor
  // read.
  TFormAffichageZOK::Enregistrer(aifFiche(), this);
  // Stays hidden until Entrer calls MasquerFiche(false).
  PanelInfosProfesseur->hide();
  // The rights are read once, when the display is built; they settle both the hide button and the
  // identity tab.
  const TAccesAffichageProfesseur acces = Contexte.Acces();
  BtnMasquerFiche = new TBVbsSkinButton(PanelTitre);
  BtnMasquerFiche->setObjectName("BtnMasquerFiche");
  BtnMasquerFiche->SetCaption(aifTexte(RS_aifMasquerFiche));
  BtnMasquerFiche->setVisible(BoutonMasquerFicheVisible(acces));
  BtnMasquerFiche->OnClick = [this](QWidget*) { BtnMasquerFicheClick(); };
  PanelTitre->OnConfigurationClick = [this] { PanelTitreConfigurationClick(); };
  auto* pages = new TPagesInfosProfesseur(PanelInfosProfesseur);
  pages->setObjectName("OngletInfosProfesseur");
  OngletInfosProfesseur = pages;
  TabIdentite = new TBVbsSkinTabSheet(pages, aifTexte(RS_aifIdentite));
  TabIdentite->setObjectName("TabIdentite");
  TabEnseignement = new TBVbsSkinTabSheet(pages, aifTexte(RS_aifEnseignement));
  TabEnseignement->setObjectName("TabEnseignement");
  PanelIdentiteProfesseur = new TZoKPanel(TabIdentite);
  PanelIdentiteProfesseur->setObjectName("PanelIdentiteProfesseur");
  PanelEnseignementProfesseur = new TZoKPanel(TabEnseignement);
  PanelEnseignementProfesseur->setObjectName("PanelEnseignementProfesseur");
  for (TZoKPanel* p : {PanelIdentiteProfesseur, PanelEnseignementProfesseur}) {
    SetAlign(p, alClient);
    // The filter puts a hosted sheet back in place when its panel changes size, which can happen
    // apart from DisposerCorps.
    p->installEventFilter(this);
  }
  TabIdentite->SetTabVisible(OngletIdentiteVisible(acces));
  pages->SurChangementDemande = [this] { return OngletInfosProfesseurChanging(); };
  // Chargement keeps page changes made by the code itself from hosting a sheet. It is cleared at
  // the end, once the pages and their panels exist.
  pages->OnChange = [this](QWidget*) {
    if (!Chargement) OngletInfosProfesseurChange();
  };
  Chargement = false;
}

// Undoes an earlier masking, then fills the title and the sheets. It hosts no sheet itself: that
// is done by OngletInfosProfesseurChange, called from Heberger or by a page change.
void TFicheAffichageInfosProfesseur::Entrer() {
  aifActif() = true;
  MasquerFiche(false);
  Actualiser(0);
}

void TFicheAffichageInfosProfesseur::Sortir() {
  aifActif() = false;
  LibererFicheIdentProfesseur();
  LibererFicheEnseignementProfesseur();
}

// Both refresh calls are made whichever page is shown, although this display hosts one sheet at a
// time. The tabs disappear when no teacher is selected.
void TFicheAffichageInfosProfesseur::Actualiser(std::uint8_t) {
  const std::size_t n = ActualiserTitre(false);
  OngletInfosProfesseur->setVisible(n != 0);
  ActualiserFicheIdentProfesseur();
  ActualiserFicheEnseignementProfesseur();
}

void TFicheAffichageInfosProfesseur::Heberger(QWidget* parent) {
  TFormAffichageZOK::Heberger(parent);
  // The page the display remembers (the identity page falls back to teaching when hidden); a
  // display that remembers none shows its first page.
  const int page = PageAffichageInfosProfesseur(PageMemorisee(), TabIdentite->TabVisible());
  // The change handler is silenced while the page is set and then called directly, so the sheet is
  // hosted once, even when the remembered page is already the current one.
  Chargement = true;
  OngletInfosProfesseur->SetTabIndex(page);
  Chargement = false;
  OngletInfosProfesseurChange();
}

// Sets the width alone and leaves the height as received. The width depends on FicheMasquee, so a
// change of that flag needs a new layout.
void TFicheAffichageInfosProfesseur::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurAffichageInfosProfesseur(disposition.NiveauLargeur, FicheMasquee));
}

void TFicheAffichageInfosProfesseur::MasquerFiche(bool masquee) {
  PanelInfosProfesseur->setVisible(!masquee);
  FicheMasquee = masquee;
}

// The masking comes first because the layout that follows asks for a width computed from
// FicheMasquee.
void TFicheAffichageInfosProfesseur::BtnMasquerFicheClick() {
  MasquerFiche(true);
  Contexte.ReagencerAffichage();
  Contexte.ActualiserAffichages();
}

// The sense is inverted: a true result from TerminerSaisieEnCours refuses the change, and the page
// control then goes back to the previous page.
bool TFicheAffichageInfosProfesseur::OngletInfosProfesseurChanging() { return !TerminerSaisieEnCours(false); }

// Both sheets are released before one is hosted, so the page being left keeps none. The
// configuration button belongs to the teaching page alone. The page is remembered at the end, for
// the next Heberger.
void TFicheAffichageInfosProfesseur::OngletInfosProfesseurChange() {
  LibererFicheIdentProfesseur();
  LibererFicheEnseignementProfesseur();
  const int page = OngletInfosProfesseur->TabIndex();
  PanelTitre->SetBoutonConfiguration(page == PageEnseignementProfesseur);
  if (page == PageEnseignementProfesseur)
    PanelTitre->SetHintConfiguration(QString::fromStdString(TraduireOuCle("FicAffInfosProfesseurHintBtnConfiguration")));
  PanelInfosProfesseurPreResize();
  if (page == PageIdentiteProfesseur)
    HebergerFicheIdentProfesseur(PanelIdentiteProfesseur, Contexte, true);
  else if (page == PageEnseignementProfesseur)
    HebergerFicheEnseignementProfesseur(PanelEnseignementProfesseur, Contexte);
  MemoriserPage(page);
}

// The refresh is skipped when the options call returns false.
void TFicheAffichageInfosProfesseur::PanelTitreConfigurationClick() {
  if (Contexte.ParametrerOptionsService(OptionServicePonderationNulle)) Actualiser(0);
}

// Places a sheet only if it is hosted, and passes the event on in every case, so the panels still
// handle their own resizing.
bool TFicheAffichageInfosProfesseur::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::Resize) {
    if (o == PanelIdentiteProfesseur && FicheIdentProfesseurHebergee()) PlacerFicheIdentProfesseur();
    if (o == PanelEnseignementProfesseur && FicheEnseignementProfesseurHebergee()) PlacerFicheEnseignementProfesseur();
  }
  return TFicheAffichagePersonne::eventFilter(o, e);
}

// The null tests let a layout pass come before the button or the pages exist. The sheets are
// placed last, after the tab control has its new area.
void TFicheAffichageInfosProfesseur::DisposerCorps(const QRect& zone) {
  if (BtnMasquerFiche != nullptr) {
    const int largeur = QFontMetrics(BtnMasquerFiche->font()).horizontalAdvance(BtnMasquerFiche->Caption()) + 16;
    // The button ends 4 pixels left of the title's own buttons, or of the title's right edge when
    // there are none. With those buttons starting at 260 and a caption 140 wide, the width is 156
    // and the left edge 100. A narrow title stops the position at 0.
    const int droite = PanelTitre->DebutBoutons() > 0 ? PanelTitre->DebutBoutons() : PanelTitre->width();
    BtnMasquerFiche->setGeometry(std::max(0, droite - largeur - 4), 2, largeur, std::max(0, PanelTitre->height() - 4));
    BtnMasquerFiche->raise();
  }
  if (OngletInfosProfesseur != nullptr) OngletInfosProfesseur->setGeometry(zone);
  PlacerFicheIdentProfesseur();
  PlacerFicheEnseignementProfesseur();
}

// ---- The identity-only display

TFicheAffichageIdentiteProfesseur::TFicheAffichageIdentiteProfesseur(IContexteAffichageInfosProfesseur& contexte,
                                                                     QWidget* parent)
    : TFicheAffichageProfesseur(contexte, parent) {
  PanelIdentiteProfesseur = new TZoKPanel(PanelInfosProfesseur);
  PanelIdentiteProfesseur->setObjectName("PanelIdentiteProfesseur");
  Chargement = false;
}

TFicheAffichageIdentiteProfesseur::~TFicheAffichageIdentiteProfesseur() = default;

// There are no pages here, so the sheet is hosted on entry and released in Sortir. Hosting comes
// before Actualiser so that the refresh reaches the sheet.
void TFicheAffichageIdentiteProfesseur::Entrer() {
  HebergerFicheIdentProfesseur(PanelIdentiteProfesseur, Contexte, false);
  Actualiser(0);
}

void TFicheAffichageIdentiteProfesseur::Sortir() { LibererFicheIdentProfesseur(); }

void TFicheAffichageIdentiteProfesseur::Actualiser(std::uint8_t) {
  PanelIdentiteProfesseur->setVisible(ActualiserTitre(true) != 0);
  ActualiserFicheIdentProfesseur();
}

void TFicheAffichageIdentiteProfesseur::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurAffichageIdentiteProfesseur(disposition.NiveauLargeur));
}

// The panel takes its new area first, since the sheet is placed inside it.
void TFicheAffichageIdentiteProfesseur::DisposerCorps(const QRect& zone) {
  PanelIdentiteProfesseur->setGeometry(zone);
  PlacerFicheIdentProfesseur();
}

// ---- Registration

TFicheAffichageInfosProfesseur* FicheAffichageInfosProfesseur() {
  // Null when no information display is on record or when it has been destroyed.
  return dynamic_cast<TFicheAffichageInfosProfesseur*>(aifFiche().data());
}

bool AffichageInfosProfesseurActif() { return aifActif(); }

// The factories capture the context by reference, so it must outlive the registration and the
// displays made from it. Each call makes a new widget.
void EnregistrerAffichagesInfosProfesseur(IContexteAffichageInfosProfesseur& contexte) {
  EnregistrerClasseFiche("TFicheAffichageInfosProfesseur",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffichageInfosProfesseur(contexte)); });
  EnregistrerClasseFiche("TFicheAffichageIdentiteProfesseur",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffichageIdentiteProfesseur(contexte)); });
}

void RetirerAffichagesInfosProfesseur() {
  RetirerClasseFiche("TFicheAffichageInfosProfesseur");
  RetirerClasseFiche("TFicheAffichageIdentiteProfesseur");
}

namespace {
std::unique_ptr<TContexteAffichageInfosProfesseurKit>& aifContexte() {
  static std::unique_ptr<TContexteAffichageInfosProfesseurKit> contexte;
  return contexte;
}
}  // namespace

void DemarrerAffichagesInfosProfesseur() {
  aifContexte() = std::make_unique<TContexteAffichageInfosProfesseurKit>();
  EnregistrerAffichagesInfosProfesseur(*aifContexte());
}

// Does nothing if the displays were not started. The classes are withdrawn before the context is
// destroyed, because their factories still refer to it; the reverse order would leave them with a
// dangling reference.
void ArreterAffichagesInfosProfesseur() {
  if (!aifContexte()) return;
  RetirerAffichagesInfosProfesseur();
  aifContexte().reset();
}

}  // namespace brevanor
