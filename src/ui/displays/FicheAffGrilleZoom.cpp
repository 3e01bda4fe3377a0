#include "ui/displays/FicheAffGrilleZoom.h"

#include <QAction>
#include <QCursor>
#include <QPainter>
#include <algorithm>

#include "containers/TableauDomaine.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/displays/FicheChoixAffichagePlanning.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoomAvecLabel.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/SaisieLibelles.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/resources/models/EtatAffichagesRessources.h"

namespace brevanor {

using grillelabel::GrilleAucun;
using grillelabel::GrilleClasse;
using grillelabel::GrilleEleve;
using grillelabel::GrillePartie;

namespace {

constexpr int zoomHauteurBouton = 25;
constexpr TColor zoomTitreNonSelectionne = clBtnShadow;
constexpr TColor zoomTitreSelectionne = 0xFFFFFF;  // clWhite
// The catalogue's groups of the course cards' menu; the first one is the hindering courses'.
constexpr int zoomGroupeCoursGenants = 11;
const std::vector<int> zoomGroupesMenu{12, 15, 16, 22, 25};

QString zoomTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

IAffichagesGrilles* zoomAffichages() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? &ctx->GetAffichages() : nullptr;
}

void zoomTerminerPermutation(bool actualiser, bool traitementFiltre) {
  if (IAffichagesGrilles* a = zoomAffichages()) a->TerminerPermutation(actualiser, traitementFiltre);
}

TypeFicheCours* zoomFicheGlobale() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? &ctx->FicheCours : nullptr;
}

int zoomLargeurEcran() {
  TContexteKit* kit = ContexteKit();
  if (kit == nullptr) return 0;
  const std::vector<TMoniteur> moniteurs = kit->MoniteursEcran();
  return moniteurs.empty() ? 0 : moniteurs.front().Zone.Right - moniteurs.front().Zone.Left;
}

// The model's zone on a widget.
void zoomPlacer(QWidget* w, const grillezoom::TZone& z) { w->setGeometry(z.X, z.Y, std::max(0, z.Largeur), std::max(0, z.Hauteur)); }

// The display modes: how each is read and written on a labelled panel's grid.
struct TDescriptionModeZoom {
  grillezoom::TModeGrille Mode;
  std::uint32_t (*Lire)(TGrilleZoomAvecLabel&);
  void (*Ecrire)(TGrilleZoomAvecLabel&, std::uint32_t);
};
constexpr TDescriptionModeZoom zoomModes[grillezoom::NombreModesGrille] = {
    {grillezoom::TModeGrille::CoursPermutables, [](TGrilleZoomAvecLabel& p) -> std::uint32_t { return p.GetModeAffichageCoursPermutables(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.SetModeAffichageCoursPermutables(v != 0); }},
    {grillezoom::TModeGrille::CoursEnEchec, [](TGrilleZoomAvecLabel& p) -> std::uint32_t { return p.GetModeAffichageCoursEnEchec(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.Grille->SetModeOccupationFiche(v != 0); }},
    {grillezoom::TModeGrille::SalleOuOccupation,
     [](TGrilleZoomAvecLabel& p) -> std::uint32_t { return p.GetModeAffichageSalleZOKOrOccupation(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.Grille->SetModeSalleMultiple(v != 0); }},
    {grillezoom::TModeGrille::DiagnosticEchec,
     [](TGrilleZoomAvecLabel& p) -> std::uint32_t { return p.GetModeAffichageDiagnosticEchec(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.SetModeAffichageDiagnosticEchec(v != 0); }},
    {grillezoom::TModeGrille::Occupation, [](TGrilleZoomAvecLabel& p) -> std::uint32_t { return p.GetModeAffichageOccupation(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.SetModeAffichageOccupation(v != 0); }},
    {grillezoom::TModeGrille::CoursSource, [](TGrilleZoomAvecLabel& p) { return p.GetNumeroCoursSourcePermutation(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.SetNumeroCoursSourcePermutation(v); }},
    {grillezoom::TModeGrille::CoursCible, [](TGrilleZoomAvecLabel& p) { return p.GetNumeroCoursCiblePermutation(); },
     [](TGrilleZoomAvecLabel& p, std::uint32_t v) { p.SetNumeroCoursCiblePermutation(v); }},
};
const TDescriptionModeZoom& zoomMode(grillezoom::TModeGrille mode) { return zoomModes[static_cast<std::size_t>(mode)]; }

}  // namespace

// --- The application's defaults ---------------------------------------------------------------

void IApplicationGrilleZoom::SelectionnerRessource(TEtatAffichagesRessources& etat, std::uint8_t genre,
                                                   std::uint32_t ressource) {
  etat.GenreListeCourante = genre;
  etat.GenreRessourceDemandee = genre;
  etat.RessourceDemandee = ressource;
}

bool IApplicationGrilleZoom::AfficherChoixAffichagePlanning(bool avecCouleurs) {
  brevanor::AfficherChoixAffichagePlanning(avecCouleurs);
  return false;
}

std::array<int, 6> IApplicationGrilleZoom::LignesListesFicheCours() {
  std::array<int, 6> lignes{};
  if (const TypeFicheCours* fiche = zoomFicheGlobale())
    for (std::size_t k = 0; k < lignes.size(); ++k) lignes[k] = static_cast<int>(fiche->TailleListe[k]);
  return lignes;
}

QPoint IApplicationGrilleZoom::PositionSourisEcran() { return QCursor::pos(); }

std::vector<std::uint32_t> IApplicationGrilleZoom::CopierSelectionFicheCours() {
  std::vector<std::uint32_t> cours;
  if (const TypeFicheCours* fiche = zoomFicheGlobale())
    for (std::int32_t i = 1; i <= fiche->Cours.GetNombreElements(); ++i) cours.push_back(fiche->Cours.Element(i));
  return cours;
}

// --- Creation ---------------------------------------------------------------------------------

TFicheAffGrilleZoom::TFicheAffGrilleZoom(TEtatAffichagesRessources& etat, TContexteGrilleZoom& module,
                                         IApplicationGrilleZoom& application, QWidget* parent)
    : TFormAffichageZOK(parent), Etat(etat), Module(module), Application(application) {
  PanelGrilleZoom = new TBVSkinPanel(this);
  PanelGrilleZoom->BevelInner = bvNone;
  PanelGrilleZoom->BevelOuter = bvNone;
  const auto bouton = [this](const char* cle, void (TFicheAffGrilleZoom::*clic)()) {
    auto* b = new TBVbsSkinButton(PanelGrilleZoom);
    b->UseSkinSize = false;
    b->SetCaption(zoomTexte(cle));
    b->OnClick = [this, clic](QWidget*) { ProtegerGestionnaire([this, clic] { (this->*clic)(); }); };
    b->resize(std::max(90, b->fontMetrics().horizontalAdvance(b->Caption()) + 16), zoomHauteurBouton);
    return b;
  };
  BtnCoursGenants = bouton("FicGZoomBtnCoursgenants", &TFicheAffGrilleZoom::BtnCoursGenantsClick);
  BtnOptimiser = bouton("FicGZoomBtnOptimiser", &TFicheAffGrilleZoom::BtnOptimiserClick);
  BtnCoursNonPlaces = bouton("FicGZoomCoursNonPlaces", &TFicheAffGrilleZoom::BtnCoursNonPlacesClick);
  BtnChoisirDomaineDansZOK =
      bouton("WinGrLabDifferencierDomaine", &TFicheAffGrilleZoom::BtnChoisirDomaineDansZOKClick);
  BtnChoisirDomaineDansZOK->setToolTip({});
  BtnCoursNonPlaces->setVisible(GenreAffichageCourant() == 7 && Etat.IndiceZoomGrilles == 0);
  BtnChoisirDomaineDansZOK->hide();
  BtnOptimiser->hide();

  ChoixZoom = new TBVbsSkinComboBox(PanelGrilleZoom);
  ChoixZoom->addItem(zoomTexte("FicGZoom1ZoK"));
  for (int n = 2; n <= grillezoom::NombreGrilles; ++n) ChoixZoom->addItem(QString::number(n) + zoomTexte("FicGZoom2ZoK"));
  ChoixZoom->resize(110, 21);
  ChoixZoom->setCurrentIndex(std::clamp(Etat.IndiceZoomGrilles, 0, grillezoom::NombreGrilles - 1));
  QObject::connect(ChoixZoom, QOverload<int>::of(&QComboBox::activated), ChoixZoom,
                   [this](int) { ProtegerGestionnaire([this] { ChoixZoomChange(); }); });

  // The course cards' menu: the hindering-courses item, then the catalogue's groups.
  PopupMenuPourBlocs = new TBVPopupMenu(this);
  MenuCartes = std::make_unique<TMenuContextuel>(PopupMenuPourBlocs);
  ItemCoursGenants = MenuCartes->AjouterEntree(zoomGroupeCoursGenants, 0);
  ItemCoursGenants->setText(QStringLiteral("Afficher génants"));
  DefinirClicMenu(ItemCoursGenants, [this](QObject*) { BtnCoursGenantsClick(); });
  if (TContexteKit* kit = ContexteKit(); kit != nullptr && kit->CatalogueCommandes != nullptr)
    MenuCartes->CopierGroupes(zoomGroupesMenu, *kit->CatalogueCommandes);

  Interfaceur = InscrireFicheZOK<TInterfaceurAffGrilleZoom>(this, NomFicheAffGrilleZoom,
                                                            static_cast<IFicheAffGrilleZoom*>(this));
  if (Interfaceur != nullptr) {
    Interfaceur->EnregistrerControle(PanelGrilleZoom, NomPanelGrilleZoom);
    const auto traitement = [this](const char* nom, void (TFicheAffGrilleZoom::*f)()) {
      Interfaceur->EnregistrerTraitement(nom, [this, f](QObject*) { (this->*f)(); });
    };
    traitement(TtActualiserPiedsDeColonne, &TFicheAffGrilleZoom::ActualiserPiedsDeColonne);
    traitement(TTActualiserDomaineFiltreDesGrilles, &TFicheAffGrilleZoom::ActualiserDomaineFiltreDesGrilles);
    traitement(TtActualiserBoutonOptimiser, &TFicheAffGrilleZoom::ActualiserBoutonOptimiser);
    traitement(TtOuvrirGrille, &TFicheAffGrilleZoom::OuvrirGrille);
    traitement(TtMiseAJoutTitreZoks, &TFicheAffGrilleZoom::MettreAJourTitresGrilles);
    traitement(TtPanelGrilleZoomPreResize, &TFicheAffGrilleZoom::PanelGrilleZoomPreResize);
  }
}

TFicheAffGrilleZoom::~TFicheAffGrilleZoom() {
  if (Enregistree())
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffGrilleZoom);
}

std::int32_t TFicheAffGrilleZoom::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IFicheAffGrilleZoom::IID || iid == IInterface::IID) {
    *obj = static_cast<IFicheAffGrilleZoom*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

// --- Helpers ----------------------------------------------------------------------------------

TNetBase* TFicheAffGrilleZoom::Base() const {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

bool TFicheAffGrilleZoom::Consultation() const {
  TContexteKit* kit = ContexteKit();
  IApplicationKit* app = kit != nullptr ? EtatAffichages().Application : nullptr;
  return app != nullptr && app->ModeConsultation();
}

bool TFicheAffGrilleZoom::Enregistree() const {
  TInterfaceurAffGrilleZoom* i = nullptr;
  return TrouverInterfaceurAffGrilleZoom(i) && i == Interfaceur;
}

TGrilleZoomAvecLabel* TFicheAffGrilleZoom::Panneau(int numero) const {
  return numero >= 1 && numero <= grillezoom::NombreGrilles ? Panneaux[static_cast<std::size_t>(numero - 1)] : nullptr;
}

TGrilleZoom* TFicheAffGrilleZoom::Grille(int numero) const {
  TGrilleZoomAvecLabel* p = Panneau(numero);
  return p != nullptr ? p->Grille : nullptr;
}

int TFicheAffGrilleZoom::NombreGrillesAffichees() const { return std::clamp(Etat.IndiceZoomGrilles, 0, 3) + 1; }

template <class F>
void TFicheAffGrilleZoom::PourGrillesAffichees(F&& f) {
  for (int n = 1; n <= NombreGrillesAffichees(); ++n)
    if (TGrilleZoomAvecLabel* p = Panneau(n)) f(n, *p);
}

// --- Entering, refreshing, leaving ------------------------------------------------------------

void TFicheAffGrilleZoom::Entrer() {
  TInterfaceurAffGrilleZoom* i = nullptr;
  if (!TrouverInterfaceurAffGrilleZoom(i) || i != Interfaceur || Panneaux[0] != nullptr) return;
  const bool consultation = Consultation();
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    auto* p = new TGrilleZoomAvecLabel(this, PanelGrilleZoom);
    Panneaux[static_cast<std::size_t>(n - 1)] = p;
    Interfaceur->EnregistrerControle(p, NomGrilleZoomAvecLabel(n));
    p->SurChoixDomaineDansGrille = [this](TGrilleZoomAvecLabel*) { return ChoixDomaine ? 1 : 0; };
    TGrilleZoom& g = *p->Grille;
    g.Principale = n == 1;
    g.setProperty("NumeroGrille", n);
    g.SetGrilleBevelWidth(0);
    g.SetCell3D(false);
    g.UneSeuleInfo = false;
    g.SetLinesColor(0);
    g.SetLinesColorCadre(0);
    if (TypeFicheCours* fiche = zoomFicheGlobale()) g.FicheCours = fiche;
    g.SetEpaisseurTitreColonnes(26);
    g.SetEpaisseurTitreLignes(45);
    g.SetMargeDroite(2);
    g.SetMargeBasse(8);
    const auto boutons = [this](TGrilleZoom&) { ActualiserBoutonCoursGenants(); };
    g.SurChangementSelection = boutons;
    g.SurAffichageCoursGenants = boutons;
    g.SurMasquageCoursGenants = boutons;
    InstallerSaisieLignes(g, consultation);
    if (n == 1) p->SetSurConfiguration([this] { BtnConfigurerZOKClick(); });
    g.MenuCartes = PopupMenuPourBlocs;
    // A click into a grid selects its panel, through the interfacer.
    g.SurGrilleMouseDown = [this, p](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
      if (Interfaceur != nullptr) (void)Interfaceur->SelectionnerGrille(p);
    };
    p->setProperty("Tag", n);
    p->SetCouleurTitre(zoomTitreNonSelectionne);
    p->SetCouleurTitreSelection(zoomTitreSelectionne);
    p->SurAfficherPiedDeColonne = [this](TGrilleZoomAvecLabel* s, int colonne, const TRect& r, QPainter& c) {
      GrilleZoomSurAfficherPiedDeColonne(s, colonne, r, c);
    };
    p->hide();
    p->SetPermutationPossible(true);
    p->SetSurChangementModeAffichageCoursPermutables([this](bool v) { SetModeAffichageCoursPermutables(v); });
    p->SetSurChangementModeAffichageCoursEnEchec([this](bool v) { SetModeAffichageCoursEnEchec(v); });
    p->SetSurChangementModeAffichageSalleZOKOrOccupation([this](bool v) { SetModeAffichageSalleZOKOrOccupation(v); });
    p->SetSurChangementModeAffichageDiagnosticEchec([this](bool v) { SetModeAffichageDiagnosticEchec(v); });
    p->SetSurChangementModeAffichageOccupation([this](bool v) { SetModeAffichageOccupation(v); });
    p->SetSurChangementNumeroCoursSourcePermutation([this](std::uint32_t c) { SetNumeroCoursSourcePermutation(c); });
    p->SetSurChangementNumeroCoursCiblePermutation([this](std::uint32_t c) { SetNumeroCoursCiblePermutation(c); });
  }
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n)
    for (int m = 1; m <= grillezoom::NombreGrilles; ++m)
      if (m != n) Grille(n)->AjouterGrilleLiee(Grille(m));
  SetNumeroCoursSourcePermutation(0);
  SetNumeroCoursCiblePermutation(0);
  SetModeAffichageCoursPermutables(false);
  ActualiserDomaineFiltreDesGrilles();
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    TGrilleZoomAvecLabel* p = Panneau(n);
    p->SetGenre(Module.GenresGrillesZoom[static_cast<std::size_t>(n - 1)]);
    p->AfficherRessource(Module.RessourcesGrillesZoom[static_cast<std::size_t>(n - 1)]);
  }
  ActualiserDomaineFiltreDesGrilles();
  if (Application.SelectionElevesAffichee()) Application.RafraichirSelectionEleves(true);
  const std::uint8_t genreAffichage = GenreAffichageCourant();
  if (TContexteKit* kit = ContexteKit(); kit != nullptr && genreAffichage < NombreGenresAffichage)
    if (SelectionsParGenre()[genreAffichage].Selection.Nombre() == 0) {
      Etat.GenreRessourceDemandee = 0;
      Etat.RessourceDemandee = 0;
    }
  Actualiser(0);
  if (genreAffichage != 7)
    Application.RestreindreFicheCoursARessource(GenreGrilleVersGenreRessource(Panneau(1)->GetGenre()),
                                                Panneau(1)->GetRessource());
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    Panneau(n)->ActualiserTitre();
    Panneau(n)->Actualiser();
  }
}

void TFicheAffGrilleZoom::Actualiser(std::uint8_t) {
  if (Panneau(1) == nullptr) return;
  ActualiserDomaineFiltreDesGrilles();
  const std::uint8_t genreAffichage = GenreAffichageCourant();
  const bool avecRessource = Etat.RessourceDemandee != 0;
  if (avecRessource && (genreAffichage == 2 || genreAffichage == 3 || genreAffichage == 5 || genreAffichage == 6))
    Application.RestreindreFicheCoursARessource(Etat.GenreRessourceDemandee, Etat.RessourceDemandee);
  TypeFicheCours* fiche = zoomFicheGlobale();
  const bool eleves = Application.SelectionElevesAffichee();
  if (genreAffichage == 7 && fiche != nullptr && !fiche->EstVide()) Application.AccorderRessourceCouranteFicheCours();
  else if (genreAffichage == 4 || eleves) Application.RafraichirSelectionEleves(false);

  TGrilleZoomAvecLabel& p1 = *Panneau(1);
  if (genreAffichage == 4 ||
      ((genreAffichage == 3 || genreAffichage == 5) && eleves && Application.SelectionElevesAvecLignes())) {
    p1.SetGenre(GrilleEleve);
    p1.AfficherRessource(Application.EleveCourantSelection());
  } else {
    // The course table stands on the sheet's first course.
    if (fiche != nullptr && !fiche->EstVide())
      if (TNetGenre* table = TCours::Table(Base())) (void)table->AllerA(fiche->Cours.Element(1));
    SetModeAffichageCoursEnEchec(genreAffichage == 7 && fiche != nullptr && fiche->NonPlace);
    p1.SetGenre(GenreRessourceVersGenreGrille(Etat.GenreRessourceDemandee));
    p1.AfficherRessource(Etat.RessourceDemandee);
  }
  SetModeAffichageSalleZOKOrOccupation(genreAffichage == 6 && p1.RessourceSimultanee());
  for (int n = 2; n <= grillezoom::NombreGrilles; ++n) Panneau(n)->ActualiserChoixPeriodes();
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) Panneau(n)->Actualiser();

  ChoixZoom->setCurrentIndex(std::clamp(Etat.IndiceZoomGrilles, 0, grillezoom::NombreGrilles - 1));
  p1.show();
  ActualiserCinqBoutons();
  PanelGrilleZoomPreResize();
  PreparerSemaine(1);

  p1.Grille->ActiverSelection(false);
  p1.Grille->ActiverSelection(p1.Grille->BlocFlottant() != nullptr && p1.Grille->BlocFlottant()->EstVisible());
  Application.ActualiserFicheCours(true);
  const TGrilleSemaine g = GrilleDeBase(Base());
  TContexteGrilles* ctx = ContexteGrilles();
  const bool sequences = ctx != nullptr && ctx->GetPreferences().TravailEnSequences();
  p1.Grille->SetVertCadreAdjust(g.PasParHeure == 1 && sequences ? caCenter : caBarre);
  if (genreAffichage != 7) Application.RafraichirCoursNonPlacesAncres();
}

void TFicheAffGrilleZoom::Sortir() {
  if (Panneau(1) == nullptr) return;
  zoomTerminerPermutation(true, false);
  SetChoixDomaineDansGrille(false);
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    TGrilleZoomAvecLabel* p = Panneau(n);
    Module.GenresGrillesZoom[static_cast<std::size_t>(n - 1)] = p->GetGenre();
    Module.RessourcesGrillesZoom[static_cast<std::size_t>(n - 1)] = p->GetRessource();
    if (Interfaceur != nullptr) Interfaceur->RetirerControle(p, NomGrilleZoomAvecLabel(n));
    Panneaux[static_cast<std::size_t>(n - 1)] = nullptr;
    delete p;
  }
  if (TContexteGrilles* ctx = ContexteGrilles()) {
    ctx->GetFenetreFicheCours().Masquer();
    ctx->GetFenetreFicheCours().DefinirBlocFlottant(nullptr);
  }
  if (Enregistree()) InterfaceurPrincipal()->RetirerInterfaceur(NomFicheAffGrilleZoom);
  Interfaceur = nullptr;
}

void TFicheAffGrilleZoom::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  TContexteGrilles* ctx = ContexteGrilles();
  bool zok = false;
  if (ctx != nullptr) {
    IShellGrilles& shell = ctx->GetShell();
    zok = grillezoom::EstAffichageZOK(shell.GroupeDeTravailCourant(), shell.OngletCourant(), shell.AffichageCourant());
  }
  taille.setWidth(grillezoom::TailleNecessaire(disposition.NiveauLargeur, NombreGrillesAffichees(), zok));
}

// --- Display modes ----------------------------------------------------------------------------

std::uint32_t TFicheAffGrilleZoom::Mode(grillezoom::TModeGrille mode) {
  TGrilleZoomAvecLabel* p1 = Panneau(1);
  return p1 != nullptr ? zoomMode(mode).Lire(*p1) : 0;
}

void TFicheAffGrilleZoom::SetMode(grillezoom::TModeGrille mode, std::uint32_t valeur) {
  const TDescriptionModeZoom& d = zoomMode(mode);
  const auto ecrire = [&](TGrilleZoomAvecLabel& p) {
    // Only a change is written: the grid calls back, and the spreading ends there.
    if (d.Lire(p) != valeur) d.Ecrire(p, valeur);
  };
  switch (grillezoom::PorteeMode(mode)) {
    case grillezoom::TPorteeMode::QuatreGrilles:
      for (TGrilleZoomAvecLabel* p : Panneaux)
        if (p != nullptr) ecrire(*p);
      break;
    case grillezoom::TPorteeMode::Grille1:
      if (TGrilleZoomAvecLabel* p = Panneau(1)) ecrire(*p);
      break;
    case grillezoom::TPorteeMode::Panneau1ChoixDiagnostic:
      if (TGrilleZoomAvecLabel* p = Panneau(1)) {
        ecrire(*p);
        p->AfficherChoixDiagnostic(valeur != 0);
      }
      break;
    case grillezoom::TPorteeMode::Panneau1ChoixOccupation:
      if (TGrilleZoomAvecLabel* p = Panneau(1)) {
        ecrire(*p);
        p->AfficherChoixOccupation(valeur != 0);
      }
      break;
  }
}

bool TFicheAffGrilleZoom::GetModeAffichageCoursPermutables() { return Mode(grillezoom::TModeGrille::CoursPermutables) != 0; }
void TFicheAffGrilleZoom::SetModeAffichageCoursPermutables(bool v) { SetMode(grillezoom::TModeGrille::CoursPermutables, v); }
bool TFicheAffGrilleZoom::GetModeAffichageCoursEnEchec() { return Mode(grillezoom::TModeGrille::CoursEnEchec) != 0; }
void TFicheAffGrilleZoom::SetModeAffichageCoursEnEchec(bool v) { SetMode(grillezoom::TModeGrille::CoursEnEchec, v); }
bool TFicheAffGrilleZoom::GetModeAffichageSalleZOKOrOccupation() { return Mode(grillezoom::TModeGrille::SalleOuOccupation) != 0; }
void TFicheAffGrilleZoom::SetModeAffichageSalleZOKOrOccupation(bool v) { SetMode(grillezoom::TModeGrille::SalleOuOccupation, v); }
bool TFicheAffGrilleZoom::GetModeAffichageDiagnosticEchec() { return Mode(grillezoom::TModeGrille::DiagnosticEchec) != 0; }
void TFicheAffGrilleZoom::SetModeAffichageDiagnosticEchec(bool v) { SetMode(grillezoom::TModeGrille::DiagnosticEchec, v); }
bool TFicheAffGrilleZoom::GetModeAffichageOccupation() { return Mode(grillezoom::TModeGrille::Occupation) != 0; }
void TFicheAffGrilleZoom::SetModeAffichageOccupation(bool v) { SetMode(grillezoom::TModeGrille::Occupation, v); }
std::uint32_t TFicheAffGrilleZoom::GetNumeroCoursSourcePermutation() { return Mode(grillezoom::TModeGrille::CoursSource); }
void TFicheAffGrilleZoom::SetNumeroCoursSourcePermutation(std::uint32_t c) { SetMode(grillezoom::TModeGrille::CoursSource, c); }
std::uint32_t TFicheAffGrilleZoom::GetNumeroCoursCiblePermutation() { return Mode(grillezoom::TModeGrille::CoursCible); }
void TFicheAffGrilleZoom::SetNumeroCoursCiblePermutation(std::uint32_t c) { SetMode(grillezoom::TModeGrille::CoursCible, c); }

// --- Selection and drop -----------------------------------------------------------------------

bool TFicheAffGrilleZoom::SelectionnerGrille(TGrilleZoomAvecLabel* panneau) {
  if (!Enregistree() || panneau == nullptr) return false;
  if (panneau->GetModeAffichageCoursPermutables()) zoomTerminerPermutation(true, true);
  const int numero = panneau->property("Tag").toInt();
  if (numero >= 1 && numero <= grillezoom::NombreGrilles && numero != NumGrilleSelectionnee) {
    if (TGrilleZoomAvecLabel* ancien = Panneau(NumGrilleSelectionnee)) ancien->SetSelectionnee(false);
    panneau->SetSelectionnee(true);
    NumGrilleSelectionnee = numero;
  }
  return true;
}

bool TFicheAffGrilleZoom::ChangerDeRessourceSousCurseur(TZoKCustomList* listeGlissee) {
  int liste = 0, ligne = -1;
  if (!Application.PositionListeFicheCours(listeGlissee, liste, ligne)) return false;
  const QPoint souris = Application.PositionSourisEcran();
  bool trouve = false;
  for (int n = 1; n <= NombreGrillesAffichees(); ++n) {
    TGrilleZoomAvecLabel* p = Panneau(n);
    if (p == nullptr || !p->isVisible()) continue;
    if (!p->rect().contains(p->mapFromGlobal(souris))) continue;
    (void)SelectionnerGrille(p);
    trouve = true;
    ChangerDeRessourceAvecFantome(liste, ligne);
  }
  return trouve;
}

void TFicheAffGrilleZoom::ChangerDeRessourceAvecFantome(int liste, int premiereLigne) {
  const std::string groupe = grillezoom::GroupeDeTravailZoom(Application.ModeEmploiDuTempsAnnuel());
  if (liste <= grillezoom::ListeMatieresFenetre) return;
  TGrilleZoomAvecLabel* selectionne = Panneau(NumGrilleSelectionnee);
  TypeFicheCours* fiche = zoomFicheGlobale();
  if (selectionne == nullptr || fiche == nullptr) return;
  const std::uint8_t genrePanneau = selectionne->GetGenre();
  const std::uint32_t ressourcePanneau = selectionne->GetRessource();
  const std::uint32_t classe =
      genrePanneau == GrillePartie ? TAccesPartiesDeClasse::GetClasse(Base(), ressourcePanneau) : 0;
  const std::optional<grillezoom::TRessourceDeposee> r = grillezoom::RessourceDeposee(*fiche, Application.LignesListesFicheCours(), liste,
                                                              premiereLigne, genrePanneau, ressourcePanneau, classe);
  if (!r) return;

  // The floating card of the selected grid and the course sheet window, kept.
  TBloc* flottant = selectionne->Grille->BlocFlottant();
  const std::uint32_t placeFlottant = flottant != nullptr ? flottant->Place : 0;
  const std::uint8_t quinzaineFlottant = flottant != nullptr ? flottant->Quinzaine : 2;
  const bool flottantVisible = flottant != nullptr && flottant->EstVisible();
  TContexteGrilles* ctx = ContexteGrilles();
  const bool ficheVisible = ctx != nullptr && ctx->GetFenetreFicheCours().EstVisible();
  if (ctx != nullptr) ctx->GetFenetreFicheCours().Masquer();

  const int numero = NumGrilleSelectionnee;
  const int affichees = NombreGrillesAffichees();
  std::array<std::uint8_t, grillezoom::NombreGrilles> genres{};
  std::array<std::uint32_t, grillezoom::NombreGrilles> ressources{};
  for (int n = 1; n <= affichees; ++n) {
    genres[static_cast<std::size_t>(n - 1)] = Panneau(n)->GetGenre();
    ressources[static_cast<std::size_t>(n - 1)] = Panneau(n)->GetRessource();
  }
  if (numero == 1) ChangerRessourceCourante(r->Genre, r->Numero, Application.RendreRessourceVisible(r->Genre, r->Numero));
  genres[static_cast<std::size_t>(numero - 1)] = GenreRessourceVersGenreGrille(r->Genre);
  ressources[static_cast<std::size_t>(numero - 1)] = r->Numero;
  const auto rendre = [&](int premier) {
    for (int n = premier; n <= affichees; ++n)
      if (TGrilleZoomAvecLabel* p = Panneau(n)) {
        p->SetGenre(genres[static_cast<std::size_t>(n - 1)]);
        p->AfficherRessource(ressources[static_cast<std::size_t>(n - 1)]);
      }
  };

  const std::uint8_t genreAffichage = GenreAffichageCourant();
  if (genreAffichage >= 2 && genreAffichage <= 6 && numero == 1) {
    std::string cle = Application.NomAffichageGenre(groupe, Etat.GenreListeCourante);
    if (cle.empty()) cle = "PROF";
    const std::uint8_t genreListe = grillezoom::GenreAffichageListe(Etat.GenreListeCourante);
    bool garder = Application.RessourceCouranteExtraite(Etat.GenreListeCourante);
    if (r->Genre == 3) garder = garder && Application.OptionListeParGenre(Etat.GenreListeCourante);
    std::vector<std::uint32_t> copie;
    if (!garder) copie = Application.CopierSelectionFicheCours();
    if (genreAffichage == genreListe) Application.ActualiserListe(true);
    else Application.ActiverAffichage(groupe, cle, true, "ZOK");
    if (garder) {
      rendre(2);
    } else {
      Application.AfficherCoursDansFiches(copie);
      rendre(1);
    }
  } else if (TGrilleZoomAvecLabel* p = Panneau(numero)) {
    p->SetGenre(genres[static_cast<std::size_t>(numero - 1)]);
    p->AfficherRessource(ressources[static_cast<std::size_t>(numero - 1)]);
  }

  if (Enregistree()) {
    if (TGrilleZoomAvecLabel* p = Panneau(numero)) {
      p->SetModeAffichageDiagnosticEchec(false);
      p->SetModeAffichageOccupation(false);
    }
    if (!isVisible()) Application.RouvrirGrilleZoom();
    if (fiche->Cours.GetNombreElements() == 1) {
      const std::uint32_t cours = fiche->Cours.Element(1);
      PourGrillesAffichees([&](int, TGrilleZoomAvecLabel& p) {
        TGrilleZoom& g = *p.Grille;
        if (!g.PlacerBlocFlottant(g.BlocDuCours(cours))) return;
        TBloc* b = g.BlocFlottant();
        b->SetPlace(placeFlottant);
        b->SetQuinzaine(quinzaineFlottant);
        b->SetVisible(flottantVisible && placeFlottant != 0);
        b->Positionner();
      });
    }
  }
  if (ficheVisible) Application.ActualiserFicheCours(true);
}

void TFicheAffGrilleZoom::ChangerRessourceCourante(std::uint8_t genre, std::uint32_t numero, bool selectionner) {
  const std::uint8_t ancien = Etat.GenreListeCourante;
  Application.SelectionnerRessource(Etat, genre, numero);
  const std::uint8_t genreAffichage = GenreAffichageCourant();
  if (grillezoom::ChangementListeActiveAffichage(ancien, Etat.GenreListeCourante, genreAffichage)) {
    const std::string groupe = grillezoom::GroupeDeTravailZoom(Application.ModeEmploiDuTempsAnnuel());
    Application.ActiverAffichage(groupe, Application.NomAffichageGenre(groupe, Etat.GenreListeCourante), false, {});
    return;
  }
  if (selectionner) {
    Application.ViderSelectionListe();
    Application.ActualiserListe(true);
    Application.SelectionnerRessource(Etat, genre, numero);
  } else {
    Application.ActualiserAffichages(genreAffichage >= 2 && genreAffichage <= 6);
  }
}

void TFicheAffGrilleZoom::InstallerSaisieLignes(TGrilleZoom& g, bool consultation) {
  g.SurTitreLigneDblClickOnLibelle = nullptr;
  if (consultation) return;
  g.SurTitreLigneDblClickOnLibelle = [this, grille = &g](QWidget* sender, const TRect& rect,
                                                            grille::TInfosLibelle* infos, bool& invalider) {
    if (infos == nullptr) return;
    const QStringList avant = grille->TitreLignes();
    if (dynamic_cast<TInfosLibelleSequence*>(infos) != nullptr)
      TSaisieDirecteLibelleSequenceSurGrille::DoubleClicLibelle(sender, rect, infos, invalider);
    else
      TSaisieDirecteLibelleHoraireSurGrille::DoubleClicLibelle(sender, rect, infos, invalider);
    if (!invalider) return;
    const QStringList apres = grille->TitreLignes();
    for (int ligne = 0; ligne < apres.size(); ++ligne)
      if (ligne >= avant.size() || avant[ligne] != apres[ligne]) SaisirLibelleLigne(grille, ligne, apres[ligne]);
  };
}

void TFicheAffGrilleZoom::PreparerSemaine(int numero) {
  TGrilleZoom* g = Grille(numero);
  if (g == nullptr) return;
  const bool consultation = Consultation();
  PreparerGrilleSemaine(g, consultation ? 0 : 1);
  InstallerSaisieLignes(*g, consultation);
  g->ActualiserJournees();
}

// --- Zoom and layout --------------------------------------------------------------------------

void TFicheAffGrilleZoom::ChoixZoomChange() {
  zoomTerminerPermutation(true, false);
  const int demande = ChoixZoom->currentIndex();
  if (demande == 0) SetChoixDomaineDansGrille(false);
  PourGrillesAffichees([](int, TGrilleZoomAvecLabel& p) { p.Grille->MasquerBlocFlottant(); });
  Application.RedessinerFenetreFicheCours();
  const grillezoom::TChoixZoom choix = grillezoom::ChoisirZoom(Etat.IndiceZoomGrilles, demande, zoomLargeurEcran());
  if (choix.Refus) {
    (void)AfficherMessage(true,
                          TraduireOuCle("FicGZoomAffichageNEstAccessibleQuen") + " " +
                              TraduireOuCle("FicGZoomEcran1024768"),
                          {}, 3, MDBOk);
  }
  Etat.IndiceZoomGrilles = choix.Indice;
  ChoixZoom->setCurrentIndex(choix.Indice);
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n)
    if (TGrilleZoomAvecLabel* p = Panneau(n)) p->setVisible(n <= choix.Indice + 1);
  ActualiserCinqBoutons();
  PourGrillesAffichees([](int, TGrilleZoomAvecLabel& p) {
    p.ActualiserPiedsDeColonne();
    p.RedessinerPiedsDeColonne();
  });
  PanelGrilleZoomPreResize();
  Application.FermerEditionEtRecomposer();
}

void TFicheAffGrilleZoom::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  PanelGrilleZoom->setGeometry(0, 0, width(), height());
  PanelGrilleZoomPreResize();
}

void TFicheAffGrilleZoom::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  if (PanelGrilleZoom->parentWidget() != this) PanelGrilleZoomPreResize();
}

void TFicheAffGrilleZoom::PanelGrilleZoomPreResize() {
  grillezoom::TEntreeDisposition e;
  e.Largeur = PanelGrilleZoom->width();
  e.Hauteur = PanelGrilleZoom->height();
  e.NombreGrilles = NombreGrillesAffichees();
  e.HauteurBoutons = zoomHauteurBouton;
  e.LargeurCombo = ChoixZoom->width();
  e.HauteurCombo = ChoixZoom->height();
  e.LargeurDomaine = BtnChoisirDomaineDansZOK->width();
  e.LargeurCoursNonPlaces = BtnCoursNonPlaces->width();
  e.LargeurOptimiser = BtnOptimiser->width();
  e.LargeurCoursGenants = BtnCoursGenants->width();
  e.AvecPeriodes = Base() != nullptr && TPeriode::Nombre(Base()) > 0;
  e.CoursNonPlacesVisible = !BtnCoursNonPlaces->isHidden();
  e.OptimiserVisible = !BtnOptimiser->isHidden();
  e.CoursGenantsVisible = !BtnCoursGenants->isHidden();
  const grillezoom::TDispositionZoom d = grillezoom::Disposer(e);
  zoomPlacer(ChoixZoom, d.Combo);
  BtnChoisirDomaineDansZOK->setVisible(d.Domaine.Visible);
  zoomPlacer(BtnChoisirDomaineDansZOK, d.Domaine.Zone);
  zoomPlacer(BtnCoursNonPlaces, d.CoursNonPlaces.Zone);
  zoomPlacer(BtnOptimiser, d.Optimiser.Zone);
  zoomPlacer(BtnCoursGenants, d.CoursGenants.Zone);
  if (Panneau(1) != nullptr) DisposerGrilles(d);
}

void TFicheAffGrilleZoom::DisposerGrilles(const grillezoom::TDispositionZoom& d) {
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    TGrilleZoomAvecLabel* p = Panneau(n);
    const std::size_t i = static_cast<std::size_t>(n - 1);
    if (!d.Visibles[i]) {
      p->hide();
      p->SetSelectionnee(false);
      continue;
    }
    zoomPlacer(p, d.Panneaux[i]);
    p->SetSelectionnee(d.AspectSelectionne[i]);
    p->show();
    // A grid shown beside grid 1 without resource shows none.
    if (n > 1 && p->GetRessource() == 0) p->SetGenre(GrilleAucun);
  }
  if (d.Grille1Selectionnee) NumGrilleSelectionnee = 1;
  AjusterHauteursLignes();
  for (int n = 1; n <= NombreGrillesAffichees(); ++n) {
    if (n > 1) PreparerSemaine(n);
    Grille(n)->ActualiserJournees();
  }
}

void TFicheAffGrilleZoom::AjusterHauteursLignes() {
  const bool petit = Application.HauteurClientFenetrePrincipale() < grillezoom::HauteurFenetrePrincipalePetite;
  const auto hauteurs = grillezoom::HauteursLignes(NombreGrillesAffichees(), petit, GrilleDeBase(Base()).PasParHeure);
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n)
    if (const std::optional<int>& h = hauteurs[static_cast<std::size_t>(n - 1)]; h && Grille(n) != nullptr)
      Grille(n)->SetMinRowHeight(*h);
}

// --- Week domains -----------------------------------------------------------------------------

grillezoom::TPeriodeFiltre TFicheAffGrilleZoom::PeriodeFiltre() {
  grillezoom::TPeriodeFiltre p;
  TNetBase* base = Base();
  p.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  if (base == nullptr) return p;
  const TGrilleSemaine g = GrilleDeBase(base);
  p.Fermees = g.SemainesFeriees;
  p.Q1 = g.DomainesFrequences[1];
  p.Q2 = g.DomainesFrequences[2];
  if (TContexteApplication* contexte = base->Contexte()) {
    const TDomaineAffiche& domaine = DomaineAffiche(*contexte, base->GetNumero());
    p.Semaines = domaine.Domaine;
    if (TPeriode::Nombre(base) > 0) p.Calendriers = TPeriode::CalendriersDeLaPeriode(base, domaine.PeriodeCourante);
  }
  return p;
}

void TFicheAffGrilleZoom::SetChoixDomaineDansGrille(bool valeur) {
  if (valeur == ChoixDomaine) return;
  const grillezoom::TPeriodeFiltre periode = PeriodeFiltre();
  if (!valeur) Application.ReinitialiserFicheCours(Application.CopierSelectionFicheCours(), periode.Semaines);
  ChoixDomaine = valeur;
  PourGrillesAffichees([&](int n, TGrilleZoomAvecLabel& p) {
    p.Grille->SetSemainesAffichees(periode.Semaines);
    p.Grille->ActualiserJournees();
    p.SetChangementPeriodeActive(n == 1 && valeur);
  });
  ActualiserDomaineFiltreDesGrilles();
  ActualiserBoutonDomaine();
  Application.ActualiserGroupesDeTravail();
  PourGrillesAffichees([](int, TGrilleZoomAvecLabel& p) { p.ActualiserChoixPeriodes(); });
}

void TFicheAffGrilleZoom::ActualiserDomaineFiltreDesGrilles() {
  const grillezoom::TPeriodeFiltre periode = PeriodeFiltre();
  for (TGrilleZoomAvecLabel* p : Panneaux) {
    if (p == nullptr) continue;
    TGrilleZoom& g = *p->Grille;
    const grillezoom::TFiltreGrille f =
        grillezoom::FiltrerDomaineGrille({g.Calendrier(), g.SemainesAffichees(), 0}, ChoixDomaine, p->GetRessource() != 0, periode);
    g.SetCalendrier(f.Calendrier);
    g.SetSemainesAffichees(f.Semaines);
    g.SetQuinzaineJournees(f.Alternance);
  }
}

// --- Buttons ----------------------------------------------------------------------------------

grillezoom::TEntreeBoutons TFicheAffGrilleZoom::EntreeBoutons() {
  grillezoom::TEntreeBoutons e;
  e.GenreAffichage = GenreAffichageCourant();
  e.NombreGrilles = NombreGrillesAffichees();
  e.GenreListeCourante = Etat.GenreListeCourante;
  e.Consultation = Consultation();
  TNetBase* base = Base();
  e.AvecPeriodes = base != nullptr && TPeriode::Nombre(base) > 0;
  TGrilleZoomAvecLabel* p1 = Panneau(1);
  if (p1 != nullptr) {
    const std::uint8_t genre = GenreGrilleVersGenreRessource(p1->GetGenre());
    e.Grille1AvecRessource = p1->GetGenre() != GrilleAucun && p1->GetRessource() != 0;
    if (e.Grille1AvecRessource) {
      const grillezoom::TPeriodeFiltre periode = PeriodeFiltre();
      std::uint32_t numeroPeriode = 0;
      if (base != nullptr && base->Contexte() != nullptr)
        numeroPeriode = DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante;
      e.CoursNonPlaces = grillezoom::ARessourceCoursNonPlaces(base, genre, p1->GetRessource(), numeroPeriode);
      e.OptimisationPossible = Application.OptimisationPossible(genre, p1->GetRessource(), periode.Semaines);
    }
    e.AvecConfiguration = static_cast<bool>(p1->GetSurConfiguration());
  }
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    TGrilleZoomAvecLabel* p = Panneau(n);
    if (p == nullptr) continue;
    const bool ressource = p->GetGenre() != GrilleAucun && p->GetRessource() != 0;
    e.UneGrilleAvecRessource = e.UneGrilleAvecRessource || ressource;
    // A resource with a label (a student: a name and a class).
    if (ressource && n <= e.NombreGrilles && grillelabel::ChoixPeriodesOffert(base, true, p->GetGenre(), p->GetRessource()))
      e.RessourceLibellee = true;
    TBloc* b = p->Grille->BlocFlottant();
    if (b != nullptr && b->EstVisible() && !p->GetModeAffichageCoursPermutables()) e.BlocFlottantHorsPermutation = true;
  }
  TContexteGrilles* ctx = ContexteGrilles();
  e.CoursGenantsAffiches = ctx != nullptr && ctx->CoursMarques.has_value();
  return e;
}

namespace {
void zoomAppliquer(TBVbsSkinButton* b, const grillezoom::TEtatBouton& etat) {
  b->setVisible(etat.Visible);
  b->setEnabled(etat.Actif);
}
}  // namespace

void TFicheAffGrilleZoom::ActualiserBoutonCoursNonPlaces() { zoomAppliquer(BtnCoursNonPlaces, grillezoom::BoutonCoursNonPlaces(EntreeBoutons())); }
void TFicheAffGrilleZoom::ActualiserBoutonOptimiser() { zoomAppliquer(BtnOptimiser, grillezoom::BoutonOptimiser(EntreeBoutons())); }

void TFicheAffGrilleZoom::ActualiserBoutonConfiguration() {
  if (TGrilleZoomAvecLabel* p1 = Panneau(1))
    if (const std::optional<bool> actif = grillezoom::BoutonConfiguration(EntreeBoutons())) p1->SetConfigurationActive(*actif);
}

void TFicheAffGrilleZoom::ActualiserBoutonDomaine() {
  zoomAppliquer(BtnChoisirDomaineDansZOK, grillezoom::BoutonDomaine(EntreeBoutons()));
  BtnChoisirDomaineDansZOK->SetCaption(zoomTexte(grillezoom::CleBoutonDomaine(ChoixDomaine)));
  QString hint;
  if (ChoixDomaine)
    if (TNetBase* base = Base(); base != nullptr && base->Contexte() != nullptr)
      hint = zoomTexte("WingrLabLaperiodeActive") + " " +
             QString::fromStdString(
                 TPeriode::GetNom(base, DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante));
  BtnChoisirDomaineDansZOK->setToolTip(hint);
}

void TFicheAffGrilleZoom::ActualiserBoutonCoursGenants() {
  const grillezoom::TEntreeBoutons e = EntreeBoutons();
  zoomAppliquer(BtnCoursGenants, grillezoom::BoutonCoursGenants(e));
  BtnCoursGenants->SetCaption(zoomTexte(grillezoom::CleBoutonCoursGenants(e.CoursGenantsAffiches)));
  ItemCoursGenants->setVisible(!BtnCoursGenants->isHidden());
  ItemCoursGenants->setEnabled(BtnCoursGenants->isEnabled());
  ItemCoursGenants->setText(BtnCoursGenants->Caption());
}

void TFicheAffGrilleZoom::ActualiserCinqBoutons() {
  ActualiserBoutonCoursNonPlaces();
  ActualiserBoutonOptimiser();
  ActualiserBoutonConfiguration();
  ActualiserBoutonDomaine();
  ActualiserBoutonCoursGenants();
}

void TFicheAffGrilleZoom::BtnCoursGenantsClick() {
  TContexteGrilles* ctx = ContexteGrilles();
  for (int n = 1; n <= grillezoom::NombreGrilles; ++n) {
    TGrilleZoomAvecLabel* p = Panneau(n);
    if (p == nullptr) continue;
    TBloc* b = p->Grille->BlocFlottant();
    if (b == nullptr || !b->EstVisible() || p->GetModeAffichageCoursPermutables()) continue;
    if (ctx != nullptr && ctx->CoursMarques) p->Grille->MasquerCoursGenants();
    else p->Grille->AfficherCoursGenants();
    break;
  }
  ActualiserBoutonCoursGenants();
}

void TFicheAffGrilleZoom::BtnOptimiserClick() {
  zoomTerminerPermutation(true, true);
  TGrilleZoomAvecLabel* p1 = Panneau(1);
  if (p1 == nullptr) return;
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base());
  // The bracket closes whatever the dialog does.
  grillezoom::TCrochetAPI crochet(zok != nullptr ? zok->Publisher() : nullptr, Module.NiveauxAPI);
  Application.OuvrirOptimisation(*p1->Grille, GenreGrilleVersGenreRessource(p1->GetGenre()), p1->GetRessource());
}

void TFicheAffGrilleZoom::BtnCoursNonPlacesClick() {
  zoomTerminerPermutation(true, true);
  if (TGrilleZoomAvecLabel* p1 = Panneau(1))
    Application.AfficherCoursNonPlaces(GenreGrilleVersGenreRessource(p1->GetGenre()), p1->GetRessource());
}

void TFicheAffGrilleZoom::BtnConfigurerZOKClick() {
  const bool changementZoom = Application.AfficherChoixAffichagePlanning(true);
  if (Enregistree() && NombreGrillesAffichees() > 1 && changementZoom) {
    PanelGrilleZoomPreResize();
    ActualiserCinqBoutons();
  }
  PourGrillesAffichees([](int, TGrilleZoomAvecLabel& p) {
    p.Grille->RepeindreBlocs();
    p.update();
  });
}

void TFicheAffGrilleZoom::OuvrirGrille() {
  ChoixZoom->setCurrentIndex(std::clamp(Etat.IndiceZoomGrilles, 0, grillezoom::NombreGrilles - 1));
  PanelGrilleZoom->show();
  TGrilleZoomAvecLabel* p1 = Panneau(1);
  if (p1 == nullptr) return;
  p1->show();
  if (Application.AffichageGrilleActif() || GenreAffichageCourant() == 7) {
    p1->Actualiser();
    TContexteGrilles* ctx = ContexteGrilles();
    if (ctx != nullptr && !ctx->GetFenetreFicheCours().EstVisible()) Application.ActualiserFicheCours(true);
  }
  ActualiserCinqBoutons();
}

void TFicheAffGrilleZoom::MettreAJourTitresGrilles() {
  PourGrillesAffichees([](int, TGrilleZoomAvecLabel& p) { p.AfficherRessource(p.GetRessource()); });
}

void TFicheAffGrilleZoom::ActualiserPiedsDeColonne() {
  for (TGrilleZoomAvecLabel* p : Panneaux)
    if (p != nullptr) p->RedessinerPiedsDeColonne();
}

void TFicheAffGrilleZoom::SaisirLibelleLigne(TGrilleZoom* grille, int ligne, const QString& texte) {
  for (TGrilleZoomAvecLabel* p : Panneaux)
    if (p != nullptr && p->Grille != grille && ligne < p->Grille->TitreLignes().size()) {
      p->Grille->SetTitreLigne(ligne, texte);
      p->Grille->update();
    }
}

// --- Column footers ---------------------------------------------------------------------------

void TFicheAffGrilleZoom::GrilleZoomSurAfficherPiedDeColonne(TGrilleZoomAvecLabel* panneau, int colonne,
                                                             const TRect& rectangle, QPainter& canvas) {
  if (panneau == nullptr) return;
  const std::uint8_t genre = panneau->GetGenre();
  if (genre != GrilleClasse && genre != GrillePartie) return;
  TGrilleZoom& g = *panneau->Grille;
  TTableauIndices enPlus;
  std::uint8_t alternance = 2;
  std::uint32_t place = 0;
  if (TBloc* b = g.BlocFlottant(); b != nullptr && b->EstVisible()) {
    for (std::int32_t i = 1; i <= b->NombreCours(); ++i) (void)enPlus.Inserer(b->CoursA(i));
    alternance = b->Quinzaine;
    place = b->Place;
  }
  panneau->PanelPiedsDeColonne->setToolTip(zoomTexte("FicGZoomHintPoids"));
  if (!panneau->PanelPiedsDeColonne->isVisible()) return;
  const auto poids = Application.PoidsJourneeClasse(GenreGrilleVersGenreRessource(genre), panneau->GetRessource(),
                                                    colonne, g.SemainesAffichees(), alternance, place, enPlus);
  if (!poids) return;
  std::int32_t matin = 0, apresMidi = 0, journee = 0;
  grillelabel::LimitesPoidsBase(Base(), matin, apresMidi, journee);
  const grillezoom::TZone pied{rectangle.Left, rectangle.Top, rectangle.Right - rectangle.Left, rectangle.Bottom - rectangle.Top};
  const QColor texte = QColor::fromRgb(0, 0, 0);
  for (const grillezoom::TNombrePied& n : grillezoom::NombresPied(pied, *poids, {matin, apresMidi, journee})) {
    canvas.setPen(n.Depasse ? QColor(255, 0, 0) : texte);
    const int alignement = n.Alignement == 2 ? Qt::AlignRight : n.Alignement == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
    canvas.drawText(QRect(n.Zone.X, n.Zone.Y, n.Zone.Largeur, n.Zone.Hauteur), alignement | Qt::AlignVCenter,
                    QString::number(n.Valeur));
  }
}

}  // namespace brevanor
