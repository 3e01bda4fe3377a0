/*
 * Shows the week of the selected resources, or of the course sheet on the course tab, and lets the
 * user paint unavailabilities and wishes on it with a brush. Entrer prepares the displayed week
 * and the brush; Actualiser then recomputes the week, the title and the right to edit, and
 * BasculerEdition connects or disconnects the mouse accordingly. A stroke runs from SourisBas
 * through SourisDeplacee to SourisHaut, which sends it to the base and has the display rebuilt.
 * Painting reads the week held in Etat or the course sheet's places. Etat and Contexte are
 * references supplied at construction and must outlive the form.
 */
#include "ui/displays/FormAffGrilleZoK.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <functional>
#include <utility>

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/BlocsGrille.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "ui/displays/CadreLimitesHoraires.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {

namespace {

// Heights in pixels of the title, the brush row and the period row, which Disposer stacks in that
// order, then the side of a brush button.
constexpr int zokTitre = 22, zokBoutons = 24, zokPeriode = 22, zokBouton = 17;
constexpr int zokTitreColonnes = 20, zokTitreLignes = 46;
// Below the time-limit panels, within their slot.
constexpr int zokBasContraintes = 25;
// The resource genres of the time-limit panels: the teachers', the classes'.
constexpr std::uint8_t zokGenreProfesseur = 0, zokGenreClasse = 2;

QString zokTexte(const char* cle) { return QString::fromStdString(TexteTraduit(cle)); }

// The grid's minimum row height: 11 on a screen narrower than 800 pixels, else 15.
int zokHauteurMinimale() {
  // The first monitor alone decides. Without a kit context or a monitor the answer is 15; a width
  // of 640 gives 11 and a width of 800 gives 15.
  const TContexteKit* kit = ContexteKit();
  const std::vector<TMoniteur> moniteurs = kit != nullptr ? kit->MoniteursEcran() : std::vector<TMoniteur>{};
  return !moniteurs.empty() && moniteurs.front().Zone.Largeur() < 800 ? 11 : 15;
}

// The message of the panel shown without a selection, by display genre.
const char* zokMessage(std::uint8_t genre) {
  // Other genres give null, and the message panel then keeps an empty caption.
  switch (genre) {
    case 2: return "FicAffDonneeGrilleZoKMessaSelecProf";
    case 3: return "FicAffDonneeGrilleZoKMessaSelecClasse";
    case 5: return "FicAffDonneeGrilleZoKMessaSelecGroupe";
    case 6: return "FicAffDonneeGrilleZoKMessaSelecSalle";
    case 7: return "FicAffDonneeGrilleZoKMessaSelecCours";
    default: return nullptr;
  }
}

// Genre 5 has a selection message but no help page; Entrer hides the help button for it.
const char* zokAide(std::uint8_t genre) {
  switch (genre) {
    case 2: return "MFicheContraintesProfesseurs";
    case 3: return "MFicheContraintesClasses";
    case 6: return "MFicheContraintesSalles";
    case 7: return "MFicheContraintesCours";
    default: return "";
  }
}

void zokCentrerImage(QPainter& p, const QImage& image, const QRect& zone) {
  if (image.isNull() || image.width() <= 2) return;  // a missing picture draws nothing
  // A picture 20 wide in a zone 50 wide starts 15 pixels in; one 24 wide in a zone of 20 starts 2
  // pixels before the zone.
  p.drawImage(QPoint(zone.left() + (zone.width() - image.width()) / 2, zone.top() + (zone.height() - image.height()) / 2),
              image);
}

}  // namespace

TFormAffGrilleZoK::TFormAffGrilleZoK(TEtatContraintesRessources& etat, IContexteGrilleZoK& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Etat(etat), Contexte(contexte) {
  FormCreate();
}

TFormAffGrilleZoK::~TFormAffGrilleZoK() {
  // Both steps need the grid, which Qt deletes only later, in the base class's destructor. The
  // floating block goes first because it was made on the grid and the course sheet window may
  // still know it.
  GrilleZoKRessourceOnLeave();
  if (GrilleZoKRessource != nullptr) ReleverCurseurs(GrilleZoKRessource);
}

// Read from the base at each call. It converts between a cell and its place in the week: place =
// column x steps per day + row.
std::uint32_t TFormAffGrilleZoK::PasParJour() const { return GrilleDeBase(Contexte.Base()).PasParJour; }

// The tab's name decides where the week comes from: the course sheet record on this tab, the
// selected resources on the others.
bool TFormAffGrilleZoK::OngletCours() { return Contexte.NomOnglet() == "COURS"; }

// Builds the controls once; Qt's parent links own them, so the form keeps plain pointers and
// deletes none. The layout comes last, when all the controls it places exist.
void TFormAffGrilleZoK::FormCreate() {
  setObjectName("FormAffGrilleZoK");
  resize(500, 520);
  ImageCours = ChargerImageRessource(TClasseGraphique::Png, "FicheCours");
  const auto panneau = [](QWidget* parent, const char* nom) {
    auto* p = new TZoKPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    return p;
  };
  PanelGrilleZoK = panneau(this, "PanelGrilleZoK");
  PanelMessageGrilleZok = panneau(PanelGrilleZoK, "PanelMessageGrilleZok");
  // The message depends on the display genre at construction and is not changed afterwards.
  if (const char* message = zokMessage(Contexte.GenreAffichage())) PanelMessageGrilleZok->Caption = zokTexte(message);
  PanelMessageGrilleZok->hide();
  PanelGrille = panneau(PanelGrilleZoK, "PanelGrille");
  TitreGrilleZoK = new TBVSkinPanelTitre(PanelGrille);
  TitreGrilleZoK->setObjectName("TitreGrilleZoK");
  TitreGrilleZoK->SetTypeTitre(TT_Principal);
  PanelDisposEtPeriode = panneau(PanelGrille, "PanelDisposEtPeriode");
  const auto bouton = [this](const char* nom, const char* image, void (TFormAffGrilleZoK::*clic)()) {
    auto* b = new TBVFlatBoutonImage(PanelDisposEtPeriode);
    b->setObjectName(nom);
    b->ChargerImageBouton(image);
    b->SetGroupIndex(1);
    b->resize(zokBouton, zokBouton);
    // The method pointer lets one routine serve the three brushes; the button keeps its own copy
    // of it.
    b->OnClick = [this, clic] { ProtegerGestionnaire([&] { (this->*clic)(); }); };
    return b;
  };
  const auto libelle = [this](const char* nom, const char* cle, TBVFlatBoutonImage* b,
                              void (TFormAffGrilleZoK::*clic)()) {
    auto* l = new TBVLabel(PanelDisposEtPeriode);
    l->setObjectName(nom);
    l->SetCaption(zokTexte(cle));
    l->SetAutoSize(true);
    // A click on the label does what a click on its button does: ignored when the button is
    // disabled, otherwise the button is pressed and its handler run.
    RelierClicLibelle(l, [this, b, clic] {
      if (!b->isEnabled()) return;
      b->SetEnfonce(true);
      (this->*clic)();
    });
    return l;
  };
  BtnIndisponibilites = bouton("BtnIndisponibilites", "PinceauRouge", &TFormAffGrilleZoK::BtnIndisponibilitesClick);
  LabelDisponibilites = libelle("LabelDisponibilites", "FicAffDonneeGrilleZoKIndisponibilites", BtnIndisponibilites,
                                &TFormAffGrilleZoK::BtnIndisponibilitesClick);
  BtnOptionnelles = bouton("BtnOptionnelles", "PinceauOrange", &TFormAffGrilleZoK::BtnOptionnellesClick);
  LabelOptionnelles = libelle("LabelOptionnelles", "FicgrzokIndisponibilitesOptionnelles", BtnOptionnelles,
                              &TFormAffGrilleZoK::BtnOptionnellesClick);
  BtnVoeux = bouton("BtnVoeux", "PinceauVert", &TFormAffGrilleZoK::BtnVoeuxClick);
  LabelVoeux = libelle("LabelVoeux", "FicAffDonneeGrilleZoKVoeux", BtnVoeux, &TFormAffGrilleZoK::BtnVoeuxClick);
  PanelPeriode = panneau(PanelDisposEtPeriode, "PanelPeriode");
  for (auto [radio, cle, nom] :
       {std::tuple{&BoutonSAB, "FicAffDonneeGrilleZoKHebdomadaire", "BoutonSAB"},
        std::tuple{&BoutonSA, "FicAffDonneeGrilleZoKQuinzaine1", "BoutonSA"},
        std::tuple{&BoutonSB, "FicAffDonneeGrilleZoKQuinzaine2", "BoutonSB"}}) {
    auto* r = new TBVSkinRadioButton(PanelPeriode);
    r->setObjectName(nom);
    r->SetCaption(zokTexte(cle));
    r->GroupeIndex = 1;
    r->resize(100, 18);
    r->OnClick = [this, r](QWidget*) {
      // A button that has just been released by another one must not set the period, so the state
      // is checked first.
      if (r->Checked()) ProtegerGestionnaire([&] { BtnPeriodeMouseUp(r); });
    };
    *radio = r;
  }
  BoutonSAB->SetCoche(true);

  GrilleZoKRessource = TBVCustomGrille::Creer<TBVCustomGrille>(PanelGrille);
  GrilleZoKRessource->setObjectName("GrilleZoKRessource");
  GrilleZoKRessource->SetLinesColor(0x000000);
  GrilleZoKRessource->SetCadrePrioritaire(ssVertical);
  GrilleZoKRessource->SetHorzCadreAdjust(caCenter);
  GrilleZoKRessource->SetVertCadreAdjust(caBarre);
  // Centred frames for a grid of one step per hour counted in sequences.
  PreparerGrilleSemaine(GrilleZoKRessource, 1);
  GrilleZoKRessource->SetEpaisseurTitreColonnes(zokTitreColonnes);
  GrilleZoKRessource->SetEpaisseurTitreLignes(zokTitreLignes);
  GrilleZoKRessource->SetSeparateurTitreLigne(sp_Aucun);
  GrilleZoKRessource->SetSeparateurTitreColonne(sp_Aucun);
  GrilleZoKRessource->SetMargeDroite(4);
  GrilleZoKRessource->SetMargeBasse(6);
  GrilleZoKRessource->SetMinRowHeight(zokHauteurMinimale());
  GrilleZoKRessource->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) {
    DessinerCellule(p, col, row, r);
  };
  GrilleZoKRessource->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(GrilleZoKRessource, c);
  };
  // The time-limit panels, under the grid.
  PanelContraintes = panneau(PanelGrille, "PanelContraintes");
  CadreLimites = CreerCadreSkin<TCadreLimitesHoraires>(PanelContraintes);
  CadreLimites->setObjectName("CadreLimitesHoraires");
  CadreLimites->Brancher(Contexte.ContexteApplication(), Contexte.RessourcesTempsTravail());

  // The period choice: with the weeks shown in one alternation only, both change.
  Semaines = SemainesAffichees(GrilleDeBase(Contexte.Base()), Contexte.SemainesPeriodeCourante());
  // With a single alternation shown there is nothing to choose, and the entry period is forced to
  // the weekly one. Otherwise the period kept in Etat is shown again, replacing the default
  // checked above.
  if (Semaines.UneSeuleQuinzaine()) {
    Etat.PeriodeSaisie = PeriodeSaisieHebdomadaire;
    PanelPeriode->hide();
  } else {
    (Etat.PeriodeSaisie == PeriodeSaisieQuinzaine1   ? BoutonSA
     : Etat.PeriodeSaisie == PeriodeSaisieQuinzaine2 ? BoutonSB
                                                     : BoutonSAB)
        ->SetCoche(true);
  }
  // The stroke works directly on Etat, with the steps per day read at this point.
  Trait = std::make_unique<TTraitPinceau>(Etat, PasParJour());
  Disposer();
}

void TFormAffGrilleZoK::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Width alone is requested, 400 at level 0 and 500 deeper; the height in the argument is left as
  // received.
  taille.setWidth(disposition.IndexNiveau == 0 ? 400 : 500);
}

// The week is sized and the brush chosen before Actualiser, which fills the former and uses the
// latter for the cursor.
void TFormAffGrilleZoK::Entrer() {
  Etat.Actif = true;
  PanelMessageGrilleZok->hide();
  const std::uint8_t genre = Contexte.GenreAffichage();
  TitreGrilleZoK->SetBoutonAide(genre != 5);
  TitreGrilleZoK->SetIdentifiantAide(zokAide(genre));
  InitialiserSemaineSimple(Etat.SemaineAffichee, GrilleDeBase(Contexte.Base()).PlacesParSemaine());
  // The tool is kept by the context, so the form comes back with the brush last used there.
  ChoisirPinceau(GenreDisponibiliteDeOutil(Contexte.OutilDisponibilites()));
  Actualiser(0);
}

// Undoes Entrer. The floating block is withdrawn and the mouse disconnected before the state is
// marked inactive.
void TFormAffGrilleZoK::Sortir() {
  LibererSemaineSimple(Etat.SemaineAffichee);
  if (TContexteGrilles* cg = ContexteGrilles()) cg->GetFenetreFicheCours().Masquer();
  GrilleZoKRessourceOnLeave();
  BasculerEdition(false);
  Etat.Actif = false;
}

// Rebuilds the whole display from the current selection; the argument is not used. Editing is
// refused by default and granted by one of the two branches below, so an empty selection can never
// be painted on.
void TFormAffGrilleZoK::Actualiser(std::uint8_t) {
  TNetBase* base = Contexte.Base();
  const TGrilleSemaine g = GrilleDeBase(base);
  // Becomes true for a single resource only; with several resources the cells are drawn as numbers
  // or pictures without it.
  Plusieurs = false;
  const bool consultation = Contexte.ModeConsultation();
  PanelContraintes->setEnabled(!consultation);
  GrilleZoKRessource->SetMinRowHeight(zokHauteurMinimale());
  Semaines = SemainesAffichees(g, Contexte.SemainesPeriodeCourante());
  const std::uint8_t genreAffichage = Contexte.GenreAffichage();
  const std::uint32_t elements = Contexte.NombreElementsSelectionnes(genreAffichage);
  bool permise = false;
  QString titre;
  if (OngletCours()) {
    const TypeFicheCours& fiche = Contexte.FicheCoursGlobale();
    const int nombre = fiche.Cours.GetNombreElements();
    // One course that is not a child is enough to allow editing, even among children.
    for (int i = 1; i <= nombre; ++i)
      if (!TCours::EstFils(base, fiche.Cours.Element(i))) permise = true;
    Titre(QString(), nombre, zokTexte("WinConstCours"), titre);
    Contexte.ActualiserFicheCours();
    // The stroke receives the places of the record itself, taken after the sheet has been
    // refreshed.
    Trait->DefinirPlacesCours(&Contexte.FicheCoursGlobale().Places);
  } else {
    // Outside the course tab the stroke must let go of the record's places, which an earlier visit
    // to that tab may have given it.
    Trait->DefinirPlacesCours(nullptr);
    // Cleared before the resources are read, so nothing of the previous selection remains if none
    // is found.
    ViderSemaineSimple(Etat.SemaineAffichee, g.PlacesParSemaine());
    Ressources.clear();
    for (std::uint32_t i = 0; i < elements; ++i) {
      // Elements without a resource are left out, so this list can be shorter than the selection.
      TRessourceAffichee r;
      if (Contexte.RessourceElementAffichage(genreAffichage, i, r.Genre, r.Numero)) Ressources.push_back(r);
    }
    if (!Ressources.empty()) {
      // The same source is also offered for availabilities if it implements that interface;
      // otherwise null is passed.
      ISourceCours& lecture = Contexte.Source();
      TSemaineAfficheeCalculee s =
          CalculerSemaineAffichee(lecture, dynamic_cast<ISourceDisponibilites*>(&lecture), g,
                                  Contexte.SemainesPeriodeCourante(), Ressources, Contexte.ClassesFigees());
      Etat.SemaineAffichee = std::move(s.Semaine);
      Plusieurs = s.Total == 1 && s.PlusieursAUneFois;
      permise = s.EditionPermise;
      // A single resource is named in the title; several are summed up by their counts of classes,
      // parts and groups.
      if (s.Total == 1) {
        const TRessourceAffichee& r = Ressources.front();
        Titre(QString::fromStdString(TLibellesRessources(base).LibelleRessource(r.Genre, r.Numero, 2, 2)), 1, QString(),
              titre);
      } else {
        TitreSelection(genreAffichage, s.DernierGenre, static_cast<int>(s.Total), static_cast<int>(s.Classes),
                       static_cast<int>(s.Parties), static_cast<int>(s.Groupes), titre);
      }
    }
  }
  TitreGrilleZoK->SetCaption(elements == 0 ? QString() : titre);
  // Both conditions are needed: the selection must allow editing and the program must not be in
  // consultation mode.
  BasculerEdition(permise && !consultation);
  // The number of elements decides, not the resources found: a selection whose elements have no
  // resource shows an empty grid, not the message.
  PanelGrille->setVisible(elements != 0);
  PanelMessageGrilleZok->setVisible(elements == 0);
  RafraichirGrille(GrilleZoKRessource);
  PreparerGrilleSemaine(GrilleZoKRessource, 1);
  if (LimitesHorairesVisibles()) RemplirLimitesHoraires();
  // Laid out again although BasculerEdition has just done it, because filling the limits can
  // change the height they need.
  Disposer();
}

bool TFormAffGrilleZoK::LimitesHorairesVisibles() {
  const std::string onglet = Contexte.NomOnglet();
  return onglet == "PROF" || onglet == "CLA";
}

void TFormAffGrilleZoK::RemplirLimitesHoraires() {
  // The limits follow the display genre: 3 gives classes and everything else teachers, which
  // matches the two tabs that show them.
  const std::uint8_t genreAffichage = Contexte.GenreAffichage();
  const std::uint8_t genre = genreAffichage == 3 ? zokGenreClasse : zokGenreProfesseur;
  const std::uint32_t elements = Contexte.NombreElementsSelectionnes(genreAffichage);
  // Every element counts; one without a resource stands for none (number 0).
  std::vector<TRessourceSelectionnee> selection;
  selection.reserve(elements);
  for (std::uint32_t i = 0; i < elements; ++i) {
    // The default keeps the genre with number 0, so the list has as many entries as the selection:
    // three classes of which one is unknown give three entries.
    TRessourceSelectionnee r{genre, 0};
    std::uint8_t g = 0;
    std::uint32_t n = 0;
    if (Contexte.RessourceElementAffichage(genreAffichage, i, g, n)) r = {g, n};
    selection.push_back(r);
  }
  CadreLimites->Actualiser(genre, std::move(selection));
}

void TFormAffGrilleZoK::showEvent(QShowEvent* e) {
  TFormAffichageZOK::showEvent(e);
  if (LimitesHorairesVisibles()) ProtegerGestionnaire([this] { RemplirLimitesHoraires(); });
}

// Stores the tool in the context, presses the matching button, then applies what was stored. A
// genre other than the two unavailabilities presses the wishes' button.
void TFormAffGrilleZoK::ChoisirPinceau(std::uint8_t genre) {
  Contexte.OutilDisponibilites() = OutilDeGenreDisponibilite(genre);
  (genre == GD_IndisponibiliteDure     ? BtnIndisponibilites
   : genre == GD_IndisponibiliteSouple ? BtnOptionnelles
                                       : BtnVoeux)
      ->SetEnfonce(true);
  AppliquerPinceauCourant();
}

void TFormAffGrilleZoK::AppliquerPinceauCourant() {
  const std::uint8_t genre = GenreDisponibiliteDeOutil(Contexte.OutilDisponibilites());
  AppliquerPinceau(Etat, genre);
  GrilleZoKRessource->SetGrilleCursor(MasquesPinceau(genre).Curseur);
  // The brush's cursor is set first and then replaced when painting is impossible. Consultation
  // mode also disables the two panels, while a selection that cannot be edited changes the cursor
  // alone.
  if (Contexte.ModeConsultation()) {
    GrilleZoKRessource->SetGrilleCursor(CurseurSensInterdit);
    PanelDisposEtPeriode->setEnabled(false);
    PanelPeriode->setEnabled(false);
  } else if (!Edition) {
    GrilleZoKRessource->SetGrilleCursor(CurseurSensInterdit);
  }
}

void TFormAffGrilleZoK::BtnIndisponibilitesClick() { ChoisirPinceau(GD_IndisponibiliteDure); }
void TFormAffGrilleZoK::BtnOptionnellesClick() { ChoisirPinceau(GD_IndisponibiliteSouple); }
void TFormAffGrilleZoK::BtnVoeuxClick() { ChoisirPinceau(GD_Voeu); }

void TFormAffGrilleZoK::BtnPeriodeMouseUp(TBVSkinRadioButton* bouton) {
  // Any button other than the two fortnights' counts as the weekly one.
  Etat.PeriodeSaisie = bouton == BoutonSA   ? PeriodeSaisieQuinzaine1
                       : bouton == BoutonSB ? PeriodeSaisieQuinzaine2
                                            : PeriodeSaisieHebdomadaire;
}

void TFormAffGrilleZoK::BasculerEdition(bool active) {
  // The events are attached or detached only on a change: a refresh asked from a handler of the
  // grid (a stroke's release) leaves the running handler in place.
  const bool change = active != Edition;
  // Set before the brush is applied, since AppliquerPinceauCourant reads it to choose the cursor.
  Edition = active;
  TBVCustomGrille* g = GrilleZoKRessource;
  // Already in edit mode: the handlers stay and the brush and cursor are simply set again.
  if (active && !change) {
    AppliquerPinceauCourant();
  } else if (active) {
    g->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton, TEtatSouris s, int, int, const TCoordonneeGrille& c) {
      ProtegerGestionnaire([&] { SourisBas(s, c); });
    };
    g->SurGrilleMouseMove = [this](QWidget*, TEtatSouris s, int x, int, const TCoordonneeGrille& c) {
      ProtegerGestionnaire([&] {
        // The preview block follows the mouse first, then the same movement extends the stroke if
        // there is one.
        if (Flottant) PlacerBlocFlottant(x, c);
        SourisDeplacee(s, c);
      });
    };
    g->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
      ProtegerGestionnaire([&] { SourisHaut(); });
    };
    g->SurGrilleEnter = [this](QWidget*) { GrilleZoKRessourceOnEnter(); };
    g->SurGrilleLeave = [this](QWidget*) { GrilleZoKRessourceOnLeave(); };
    AppliquerPinceauCourant();
  } else {
    g->SetGrilleCursor(CurseurSensInterdit);
  }
  // Disconnecting clears the five handlers connected above; drawing and line styles stay
  // connected, since the grid is still shown.
  if (!active && change) {
    g->SurGrilleMouseDown = nullptr;
    g->SurGrilleMouseMove = nullptr;
    g->SurGrilleMouseUp = nullptr;
    g->SurGrilleEnter = nullptr;
    g->SurGrilleLeave = nullptr;
  }
  const std::string onglet = Contexte.NomOnglet();
  // From here on the work is done at each call, changed or not, because the tab and the weeks
  // shown can differ from one refresh to the next.
  PanelPeriode->setVisible(PanneauPeriodeVisible(Semaines, OngletCours()));
  // The weeks just read may no longer offer the period kept in Etat, so it is brought back to one
  // that can be shown.
  Etat.PeriodeSaisie = PeriodeSaisieAffichee(Semaines, Etat.PeriodeSaisie);
  PanelDisposEtPeriode->setVisible(onglet != "GROUPE");
  PanelContraintes->setVisible(LimitesHorairesVisibles());
  // The free slots for the teachers; for the classes without free days, when their worked
  // half-days are limited.
  const bool professeurs = onglet == "PROF";
  CadreLimites->MontrerPlagesLibres(professeurs || (onglet == "CLA" && Contexte.DJTPourClasse()), professeurs);
  Disposer();
}

// Translates a mouse event for the stroke and keeps the cell inside the grid: with 6 columns,
// column -1 becomes 0 and column 9 becomes 5, so a drag beyond the edge stays on the last cell.
// The inner maximum keeps the upper bound at 0 for an empty grid, as std::clamp requires bounds in
// order.
TEvenementSouris TFormAffGrilleZoK::Evenement(TEtatSouris etat, const TCoordonneeGrille& c) const {
  TEvenementSouris e;
  e.Case = {std::clamp(c.X, 0, std::max(GrilleZoKRessource->ColCount() - 1, 0)),
            std::clamp(c.Y, 0, std::max(GrilleZoKRessource->RowCount() - 1, 0))};
  e.Gauche = etat.Boutons.testFlag(Qt::LeftButton);
  e.Droit = etat.Boutons.testFlag(Qt::RightButton);
  e.Milieu = etat.Boutons.testFlag(Qt::MiddleButton);
  e.Maj = etat.Touches.testFlag(Qt::ShiftModifier);
  e.Ctrl = etat.Touches.testFlag(Qt::ControlModifier);
  e.Alt = etat.Touches.testFlag(Qt::AltModifier);
  e.Double = etat.Double;
  return e;
}

void TFormAffGrilleZoK::SourisBas(TEtatSouris etat, const TCoordonneeGrille& c) {
  TBlocGrille zone;
  // A refused press starts no stroke and redraws nothing.
  if (!Trait->Appuyer(Evenement(etat, c), &zone)) return;
  RafraichirGrille(GrilleZoKRessource);
  GrilleZoKRessource->InvaliderCases(zone);
}

void TFormAffGrilleZoK::SourisDeplacee(TEtatSouris etat, const TCoordonneeGrille& c) {
  // The stroke returns an area only when cells have to be redrawn.
  if (const auto zone = Trait->Deplacer(Evenement(etat, c))) GrilleZoKRessource->InvaliderCases(*zone);
}

// Ends the stroke and sends it: to the sheet's courses on the course tab, to the displayed
// resources otherwise. An ended stroke can carry no result, and nothing is then sent.
void TFormAffGrilleZoK::SourisHaut() {
  // A release also arrives after a refused press, when there is nothing to end.
  if (!Trait->EnCours()) return;
  // The stroke is closed before anything is sent, so the refreshes that follow find none in
  // progress.
  const std::optional<TTraitTermine> fin = Trait->Relacher();
  if (OngletCours()) {
    const TypeFicheCours& fiche = Contexte.FicheCoursGlobale();
    std::vector<std::uint32_t> liste;
    // The numbers are copied first, so the sending works on a list that does not depend on the
    // record.
    for (int i = 1; i <= fiche.Cours.GetNombreElements(); ++i) liste.push_back(fiche.Cours.Element(i));
    std::uint32_t faits = 0;
    if (fin && !liste.empty())
      (void)EnvoyerTraitCours(Contexte.Base(), liste, *fin, GenreDisponibiliteDeOutil(Contexte.OutilDisponibilites()),
                              Contexte, faits);
  } else {
    if (fin)
      (void)EnvoyerTraitRessources(Contexte.Base(), Contexte.Source(), Ressources, *fin, PasParJour(), Semaines,
                                   Etat.PeriodeSaisie, Contexte.ClassesFigees(), Contexte);
    // The displayed week rebuilt from the base, also when nothing was sent.
    Contexte.ActualiserAffichages();
  }
  RafraichirGrille(GrilleZoKRessource);
}

void TFormAffGrilleZoK::PlacerBlocFlottant(int x, const TCoordonneeGrille& c) {
  // The whole cell for a course of every week, else the half under the mouse.
  const int largeur = GrilleZoKRessource->ColWidth();
  const std::uint8_t quinzaine = Contexte.FicheCoursGlobale().Type == 2 ? 2
                                 : largeur > 0 && (2 * x / largeur) % 2 == 1 ? 1
                                                                            : 0;
  Flottant->SetQuinzaine(quinzaine);
  // Coordinates before the first cell count as 0. With 10 steps per day, column 2 and row 5 give
  // place 25.
  Flottant->SetPlace(static_cast<std::uint32_t>(std::max(c.X, 0)) * PasParJour() +
                     static_cast<std::uint32_t>(std::max(c.Y, 0)));
  if (TContexteGrilles* cg = ContexteGrilles()) cg->GetFenetreFicheCours().Rafraichir();
}

// Starts the placement preview when the mouse enters the grid. It needs the course tab, exactly
// one course in the sheet, no stroke under way and no block already floating; a second entry thus
// does not make a second block.
void TFormAffGrilleZoK::GrilleZoKRessourceOnEnter() {
  const TypeFicheCours& fiche = Contexte.FicheCoursGlobale();
  if (!OngletCours() || Trait->EnCours() || Flottant || fiche.Cours.GetNombreElements() != 1) return;
  TNetBase* base = Contexte.Base();
  TypeCours c;
  const std::uint32_t cours = fiche.Cours.Element(1);
  // The placement preview: one course of an ordinary kind.
  if (!TCours::Lire(base, cours, c) || c.Parente != PC_CoursSimple) return;
  // The enter event carries no position, so the mouse is asked for it and converted to the grid
  // surface's coordinates.
  const QPoint point = GrilleZoKRessource->Surface()->mapFromGlobal(QCursor::pos());
  Flottant = std::make_unique<TBloc>(GrilleZoKRessource, nullptr, 1);
  Flottant->AjouterCours(cours);
  // The course's duration and place are given before the block is made visible, so it appears at
  // its size under the mouse.
  Flottant->SetDuree(c.Duree);
  PlacerBlocFlottant(point.x(), GrilleZoKRessource->CaseAuPixel(point.x(), point.y()));
  Flottant->SetVisible(true);
  // The course sheet window receives a plain pointer; this form keeps the block and must withdraw
  // the pointer before destroying it.
  if (TContexteGrilles* cg = ContexteGrilles()) cg->GetFenetreFicheCours().DefinirBlocFlottant(Flottant.get());
  // The possible places are evaluated before the last refresh, so the window is refreshed on their
  // result.
  Contexte.EvaluerPlacesCours(cours, Contexte.SemainesPeriodeCourante());
  if (TContexteGrilles* cg = ContexteGrilles()) cg->GetFenetreFicheCours().Rafraichir();
}

void TFormAffGrilleZoK::GrilleZoKRessourceOnLeave() {
  // Called on the mouse's leaving, from Sortir and from the destructor, so having no block is an
  // ordinary case.
  if (!Flottant) return;
  TContexteGrilles* cg = ContexteGrilles();
  // The pointer is withdrawn first, the block destroyed next and the window refreshed last, so the
  // window never refreshes on a destroyed block.
  if (cg != nullptr) cg->GetFenetreFicheCours().DefinirBlocFlottant(nullptr);
  Flottant.reset();
  if (cg != nullptr) cg->GetFenetreFicheCours().Rafraichir();
}

void TFormAffGrilleZoK::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  Disposer();
}

// Title and brushes are stacked from the top, the time limits from the bottom, and the grid takes
// what is left. In a form 520 high with both brush rows and a limits frame of 100, the top is at
// 22 + 24 + 22 = 68, the bottom at 520 - 125 = 395, and the grid is 327 high.
void TFormAffGrilleZoK::Disposer() {
  // A layout asked before the last of these controls exists has nothing to place yet.
  if (GrilleZoKRessource == nullptr || CadreLimites == nullptr) return;
  PanelGrilleZoK->setGeometry(0, 0, width(), height());
  PanelMessageGrilleZok->setGeometry(0, 0, width(), height());
  PanelMessageGrilleZok->setFont(PoliceKit("Arial", Disposition.TaillePolice + 1));
  PanelGrille->setGeometry(0, 0, width(), height());
  const int w = width();
  TitreGrilleZoK->setGeometry(0, 0, w, zokTitre);
  int haut = zokTitre;
  // The panel's own hidden flag is tested because isVisible is also false while the form itself is
  // not shown, and the layout would then leave the panel out.
  if (!PanelDisposEtPeriode->isHidden()) {
    const int hauteur = zokBoutons + (PanelPeriode->isHidden() ? 0 : zokPeriode);
    PanelDisposEtPeriode->setGeometry(0, haut, w, hauteur);
    int x = 4;
    for (auto [b, l] : {std::pair{BtnIndisponibilites, LabelDisponibilites}, std::pair{BtnOptionnelles, LabelOptionnelles},
                        std::pair{BtnVoeux, LabelVoeux}}) {
      b->move(x, 3);
      // The label takes its size from its text first; its height centres it on the button and its
      // width sets the next position. A label 60 wide moves the next button by 17 + 4 + 60 + 12 =
      // 93.
      l->adjustSize();
      l->move(x + zokBouton + 4, 3 + (zokBouton - l->height()) / 2);
      x += zokBouton + 4 + l->width() + 12;
    }
    PanelPeriode->setGeometry(0, zokBoutons, w, zokPeriode);
    x = 4;
    for (TBVSkinRadioButton* r : {BoutonSAB, BoutonSA, BoutonSB}) {
      r->move(x, 2);
      x += r->width() + 8;
    }
    haut += hauteur;
  }
  // The time-limit panels stacked from the top of their slot, at the bottom; hidden, the slot
  // takes no room.
  int bas = height();
  if (!PanelContraintes->isHidden()) {
    const int cadre = CadreLimites->HauteurNecessaire();
    const int hauteur = cadre + zokBasContraintes;
    PanelContraintes->setGeometry(0, bas - hauteur, w, hauteur);
    CadreLimites->setGeometry(0, 0, w, cadre);
    bas -= hauteur;
  }
  // In a form too low for its panels the grid gets height 0, not a negative one.
  GrilleZoKRessource->setGeometry(0, haut, w, std::max(bas - haut, 0));
}

QRect TFormAffGrilleZoK::DemiCellule(std::uint32_t jour, std::uint32_t pas, int moitie) const {
  // The grid gives the cell in its surface's coordinates; the result is moved into the form's.
  const QRect r = VersQRect(GrilleZoKRessource->RectangleCase({static_cast<int>(jour), static_cast<int>(pas)}))
                      .translated(GrilleZoKRessource->Surface()->mapTo(this, QPoint(0, 0)));
  // The odd pixel goes to the right half, as in DessinerCellule: a cell 81 wide gives 40 and 41.
  const int demi = r.width() / 2;
  return moitie == 0 ? QRect(r.left(), r.top(), demi, r.height())
                     : QRect(r.left() + demi, r.top(), r.width() - demi, r.height());
}

QPoint TFormAffGrilleZoK::PointCellule(std::uint32_t jour, std::uint32_t pas) const {
  const TRect r = GrilleZoKRessource->RectangleCase({static_cast<int>(jour), static_cast<int>(pas)});
  // A quarter of the way across and halfway down, thus inside the left half. The point stays in
  // the grid surface's coordinates, unlike the rectangle of DemiCellule.
  return QPoint(r.Left + r.Largeur() / 4, (r.Top + r.Bottom) / 2);
}

// Paints a cell in layers: background and hatching of each half, midday marks, then the picture or
// the numbers. The halves stand for the fortnights shown, and their values are kept from the first
// pass for the contents drawn last.
void TFormAffGrilleZoK::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r) {
  TNetBase* base = Contexte.Base();
  const TGrilleSemaine g = GrilleDeBase(base);
  const std::uint32_t pasParJour = g.PasParJour;
  const std::uint32_t place = static_cast<std::uint32_t>(colonne) * pasParJour + static_cast<std::uint32_t>(ligne);
  // The hatching phases from the cell size; the 12-pixel ones are shared with the other grids.
  const TPhasesHachures phases = PhasesHachuresContraintes(GrilleZoKRessource->ColWidth(), GrilleZoKRessource->RowHeight());
  TContexteGrilles* cg = ContexteGrilles();
  if (cg != nullptr) {
    // The shared phases are left alone while the grid has no cell size, so the other grids keep
    // usable ones.
    if (GrilleZoKRessource->ColWidth() > 0) cg->DecalageColonneHachures = phases.Colonne12;
    if (GrilleZoKRessource->RowHeight() > 0) cg->DecalageLigneHachures = phases.Ligne12;
  }
  const bool cours = OngletCours();
  // A reference to the week in use, not a copy: a stroke in progress shows as soon as its cells
  // are redrawn.
  const TSemaineFicheCours& source = cours ? Contexte.FicheCoursGlobale().Places : Etat.SemaineAffichee;
  const TColor defaut = GrilleZoKRessource->GrilleColor();
  const TCouleursContraintes couleurs = CouleursContraintes(*base->Contexte());
  const bool libre = EstDansDemiJourneeLibre(g, place);
  const QRect q = VersQRect(r);
  const int demi = q.width() / 2;
  const std::array<QRect, 2> moities{QRect(q.left(), q.top(), demi, q.height()),
                                     QRect(q.left() + demi, q.top(), q.width() - demi, q.height())};
  std::array<std::uint32_t, 2> valeurs{};
  std::array<TColor, 2> fonds{};
  for (int m = 0; m < 2; ++m) {
    // A negative fortnight means the half shows none; its cell then counts as 0. The size test
    // does the same for a week shorter than the grid.
    const int quinzaine = QuinzaineDeMoitie(Semaines, m);
    std::uint32_t cellule = 0;
    if (quinzaine >= 0 && place < source[static_cast<std::size_t>(quinzaine)].size())
      cellule = source[static_cast<std::size_t>(quinzaine)][place];
    std::uint32_t valeur = 0, drapeaux = 0;
    DecomposerCaseSemaineSimple(cellule, valeur, drapeaux);
    // The value is a matter for resources; on the course tab the cell is used for its flags alone.
    valeurs[static_cast<std::size_t>(m)] = cours ? 0 : valeur;
    const TTraceDemiCase t =
        TraceDemiCase(drapeaux, cours ? TEncodageCase::Cours : TEncodageCase::Ressource, libre, couleurs, defaut);
    fonds[static_cast<std::size_t>(m)] = t.Fond;
    const QRect& h = moities[static_cast<std::size_t>(m)];
    p.fillRect(h, VersQColor(t.Fond));
    // The background is complete at this point, and a half without width has nothing to hatch.
    if (t.Hachure == THachureCase::Aucune || h.width() <= 0) continue;
    // QRect's right and bottom are the last pixels inside, while this rectangle excludes its
    // edges: a half from 0 with width 40 has right() = 39 and gives 40.
    const TRect zone{h.left(), h.top(), h.right() + 1, h.bottom() + 1};
    // Numbers the half columns across the grid: the right half of column 3 is 7.
    const int moitieGrille = 2 * colonne + m;
    p.save();
    // The bands are cut at the half's edge; the clip is lifted by the restore below, before the
    // next half and the marks are drawn.
    p.setClipRect(h);
    if (t.Hachure == THachureCase::QuatreCouleurs)
      HachurerBandes4(p, zone, 16, phases.Ligne16, phases.Colonne16, 0, ligne, moitieGrille, t.Hachures[0],
                      t.Hachures[1], t.Hachures[2], t.Hachures[3]);
    else
      HachurerBandes3(p, zone, 12, phases.Ligne12, phases.Colonne12, 0, ligne, moitieGrille, t.Hachures[0],
                      t.Hachures[1], t.Hachures[2]);
    p.restore();
  }
  // The midday marks.
  const TMarquesMiJournee mi = MarquesMiJournee(place % std::max(pasParJour, 1u), g.FinMatin, g.DebutApresMidi);
  // Without a grid context there is no colour preference, and the marks are left out.
  const TColor couleurMiJournee = cg != nullptr ? cg->GetPreferences().CouleurMiJournee() : clNone;
  if ((mi.Haut || mi.Bas) && couleurMiJournee != clNone) {
    QPen stylo(VersQColor(couleurMiJournee));
    stylo.setWidth(1);
    p.setPen(stylo);
    // The marks lie just inside the cell, one pixel under its top and two above its last line.
    if (mi.Haut) p.drawLine(q.left(), q.top() + 1, q.right(), q.top() + 1);
    if (mi.Bas) p.drawLine(q.left(), q.bottom() - 2, q.right(), q.bottom() - 2);
  }
  if (cours) {
    const TypeFicheCours& fiche = Contexte.FicheCoursGlobale();
    TypeCours c;
    // The picture marks where the course stands, which has a meaning for one readable course only;
    // the cell otherwise keeps just its colours.
    if (fiche.Cours.GetNombreElements() != 1 || !TCours::Lire(base, fiche.Cours.Element(1), c)) return;
    const std::int32_t premiere = PlaceAbsolueDuCours(base, c);
    // A negative place means the course has none in the week. It must be excluded before the
    // conversion to unsigned below, which would turn it into a huge place.
    if (premiere < 0) return;
    switch (ContenuCaseCours(place, static_cast<std::uint32_t>(premiere), c.Duree, c.Periode)) {
      case TContenuCase::ImageGauche: zokCentrerImage(p, ImageCours, moities[0]); break;
      case TContenuCase::ImageDroite: zokCentrerImage(p, ImageCours, moities[1]); break;
      case TContenuCase::ImageCase: zokCentrerImage(p, ImageCours, q); break;
      default: break;
    }
    // The course tab ends here, so the resource contents below never cover it.
    return;
  }
  // The contents depend on the two halves together: numbers, one picture for the cell, or a
  // picture in one half or in both.
  switch (ContenuCaseRessource(valeurs[0], valeurs[1], Plusieurs)) {
    case TContenuCase::Nombres: {
      // The number's colour is worked out from the background its half has just received and from
      // the entry period.
      const TNombreCase gauche = NombreDemiCase(0, valeurs[0], Etat.PeriodeSaisie, fonds[0], couleurs, defaut);
      const TNombreCase droite = NombreDemiCase(1, valeurs[1], Etat.PeriodeSaisie, fonds[1], couleurs, defaut);
      TGroupeSalleInfo::Dessiner(p, DepuisQRect(moities[0]), droite.Couleur, gauche.Couleur, valeurs[1], valeurs[0],
                                 Etat.PeriodeSaisie, DepuisQRect(moities[1]));
      break;
    }
    case TContenuCase::ImageCase: zokCentrerImage(p, ImageCours, q); break;
    case TContenuCase::ImageDeuxMoities:
      zokCentrerImage(p, ImageCours, moities[0]);
      zokCentrerImage(p, ImageCours, moities[1]);
      break;
    case TContenuCase::ImageGauche: zokCentrerImage(p, ImageCours, moities[0]); break;
    case TContenuCase::ImageDroite: zokCentrerImage(p, ImageCours, moities[1]); break;
    case TContenuCase::Rien: break;
  }
}

}  // namespace brevanor
