/*
 * Shows the weekly unavailabilities of the selected resources in a form meant to sit inside
 * another window, and lets the user paint them. A gesture goes to Pinceau, which is given the Q1
 * and Q2 arrays of Donnees; at the release the resulting rectangle is written through Donnees and
 * the displays are refreshed. The paint type and the fortnight live in Contexte, not in the
 * widgets: a click writes them there and MontrerOptions shows them again. The selector chooses
 * which resources are displayed, and a change in it goes through Actualiser, which reloads the
 * data before the grid is repainted.
 */
#include "ui/coursedialogs/FicheIndisponibilitesCoherence.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <functional>
#include <utility>

#include "core/objects/Traduction.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/TypesDispo.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBase.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/grid/GrilleSkin.h"

namespace brevanor {

namespace {

// Each caption pairs a translation key with its French text; TexteRessource turns the pair into
// what is displayed.
constexpr TChaineDeRessource RS_Indisponibilites{"FicIndisponibilites_RS_Indisponibilites", "Indisponibilités"};
constexpr TChaineDeRessource RS_Optionnelles{"FicIndisponibilites_RS_Optionnelles", "Optionnelles"};
constexpr TChaineDeRessource RS_H{"FicIndisponibilites_RS_H", "H"};
constexpr TChaineDeRessource RS_Q1{"FicIndisponibilites_RS_Q1", "Q1"};
constexpr TChaineDeRessource RS_Q2{"FicIndisponibilites_RS_Q2", "Q2"};
constexpr TChaineDeRessource RS_Cours{"FicIndisponibilites_RS_Cours", "Cours"};
constexpr TChaineDeRessource RS_Combinees{"FicIndisponibilites_RS_Combinees", "Indisponibilités combinées"};

// The options strip holds two rows: the buttons from 4 to 21 and the fortnight radios from 24 to
// 42, which fit in its 45. Enlarging either row means changing this height and the positions in
// Disposer.
constexpr int indHauteurOptions = 45, indHauteurSelection = 24, indBouton = 17;
constexpr int indGroupeLargeur = 220, indGroupeHauteur = 290;

QString indTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

}  // namespace

// Pinceau receives the steps per day so that it can cut the arrays by day, the same layout as in
// DessinerCellule. The form is built at once here, so donnees must be ready, including its
// read-only flag.
TFormIndisponibilites::TFormIndisponibilites(TDonneesIndisponibilites& donnees, IContexteIndisponibilites& contexte,
                                             QWidget* parent)
    : TFormAffichageZOK(parent), Donnees(donnees), Contexte(contexte), Pinceau(donnees.PasParJour(), donnees.Q1, donnees.Q2) {
  FormCreate();
}

TFormIndisponibilites::~TFormIndisponibilites() {
  // The grid is tested because it is created partway through FormCreate.
  if (GrilleRessource != nullptr) ReleverCurseurs(GrilleRessource);
}

void TFormIndisponibilites::FormCreate() {
  setObjectName("FormIndisponibilites");
  resize(Largeur, Hauteur);
  // Without a base or its context the palette keeps the type colours it already has. Its grid
  // colour is filled in later, once the grid exists to give it.
  if (TNetBase* base = Donnees.Base(); base != nullptr && base->Contexte() != nullptr) {
    TContexteApplication& app = *base->Contexte();
    Palette.Rouge = CouleurTypeDispoRouge(app);
    Palette.Orange = CouleurTypeDispoOrange(app);
    Palette.Vert = CouleurTypeDispoVert(app);
    Palette.Brun = CouleurTypeDispoBrun(app);
    Palette.Jaune = CouleurTypeDispoJaune(app);
  }
  SkinGroupBoxIndispos = new TBVSkinGroupBox(this);
  SkinGroupBoxIndispos->setObjectName("SkinGroupBoxIndispos");
  SkinGroupBoxIndispos->SetCaption(indTexte(RS_Indisponibilites));

  PanelOptionEdition = new TZoKPanel(SkinGroupBoxIndispos);
  PanelOptionEdition->setObjectName("PanelOptionEdition");
  PanelOptionEdition->SetBevelOuter(bvNone);
  // Makes a paint button; the shared group index ties the two together, and the member pointer is
  // captured by value because it is used after this function has ended.
  const auto bouton = [this](const char* nom, const char* image, void (TFormIndisponibilites::*clic)()) {
    auto* b = new TBVFlatBoutonImage(PanelOptionEdition);
    b->setObjectName(nom);
    b->ChargerImageBouton(image);
    b->SetGroupIndex(1);
    b->resize(indBouton, indBouton);
    b->OnClick = [this, clic] { ProtegerGestionnaire([&] { (this->*clic)(); }); };
    return b;
  };
  const auto libelle = [this](const char* nom, const TChaineDeRessource& texte, TBVFlatBoutonImage* b) {
    auto* l = new TBVLabel(PanelOptionEdition);
    l->setObjectName(nom);
    l->SetCaption(indTexte(texte));
    l->SetAutoSize(true);
    // The text acts as its button, and the enabled test stops it from choosing a type while the
    // button is greyed. The button must be created first, since its pointer is captured here.
    RelierClicLibelle(l, [b] {
      if (b->isEnabled()) b->Click();
    });
    return l;
  };
  BtnIndisponibilites = bouton("BtnIndisponibilites", "PinceauRouge", &TFormIndisponibilites::BtnIndisponibilitesClick);
  LabelIndispoDure = libelle("LabelIndispoDure", RS_Indisponibilites, BtnIndisponibilites);
  BtnOptionnelles = bouton("BtnOptionnelles", "PinceauOrange", &TFormIndisponibilites::BtnOptionnellesClick);
  LabelIndispoSouple = libelle("LabelIndispoSouple", RS_Optionnelles, BtnOptionnelles);
  const bool quinzaines = Donnees.AvecQuinzaines();
  // The tuples hold the addresses of the member pointers, so that the loop can fill the three
  // fields itself. The radios are created even without fortnights and merely hidden, which lets
  // the other methods use them without a null test.
  for (auto [radio, texte, nom] : {std::tuple{&SkinRadioButtonH, &RS_H, "SkinRadioButtonH"},
                                   std::tuple{&SkinRadioButtonQ1, &RS_Q1, "SkinRadioButtonQ1"},
                                   std::tuple{&SkinRadioButtonQ2, &RS_Q2, "SkinRadioButtonQ2"}}) {
    auto* r = new TBVSkinRadioButton(PanelOptionEdition);
    r->setObjectName(nom);
    r->SetCaption(indTexte(*texte));
    r->GroupeIndex = 1;
    r->resize(40, 18);
    r->setVisible(quinzaines);
    r->OnClick = [this, r](QWidget*) {
      // Two filters: a tick set by the code while EnActualisation is on must not be written back
      // to the context, and a radio that is losing its tick has nothing to say.
      if (!EnActualisation && r->Checked()) ProtegerGestionnaire([&] { SkinRadioGroupQuinzaineClick(r); });
    };
    *radio = r;
  }

  PanelRessources = new TZoKPanel(SkinGroupBoxIndispos);
  PanelRessources->setObjectName("PanelRessources");
  PanelRessources->SetBevelOuter(bvNone);

  GrilleRessource = TBVCustomGrille::Creer<TBVCustomGrille>(SkinGroupBoxIndispos);
  GrilleRessource->setObjectName("GrilleRessource");
  PreparerGrilleSemaine(GrilleRessource, 0);
  GrilleRessource->SetColWidth(LargeurColonne);
  GrilleRessource->SetRowHeight(HauteurLigne);
  // The minimum equals the chosen height, so rows are not squeezed below it when the form is
  // small.
  GrilleRessource->SetMinRowHeight(HauteurLigne);
  GrilleRessource->SetEpaisseurTitreColonnes(TitreColonnes);
  GrilleRessource->SetEpaisseurTitreLignes(TitreLignes);
  // Taken after the preparation of the grid, so that cells painted from the palette use the colour
  // the grid really has.
  Palette.Grille = GrilleRessource->GrilleColor();
  GrilleRessource->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) {
    DessinerCellule(p, col, row, r);
  };
  GrilleRessource->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(GrilleRessource, c);
  };
  GrilleRessource->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton b, TEtatSouris, int, int,
                                               const TCoordonneeGrille& c) {
    // A press is refused on the titles, whose coordinates are negative, when the data does not
    // allow painting, and while a gesture is already running, which would otherwise lose its
    // starting cell.
    if (b != Qt::LeftButton || c.X < 0 || c.Y < 0 || !Donnees.Peinture() || Pinceau.EnCours()) return;
    ProtegerGestionnaire([&] {
      // In course mode the fortnight kept in the context is ignored and the stroke covers H.
      const std::uint8_t quinzaine = Donnees.ModeCours() ? QuinzaineH : Contexte.GetQuinzaine();
      Pinceau.Appuyer(static_cast<std::uint32_t>(c.X), static_cast<std::uint32_t>(c.Y),
                      BitPeint(Donnees.ModeCours(), Contexte.GetTypeIndisponibilite()), quinzaine);
      GrilleRessource->Surface()->update();
    });
  };
  GrilleRessource->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    // Leaving the cells does not cancel the gesture: it keeps its last position until the mouse
    // returns or is released.
    if (!Pinceau.EnCours() || c.X < 0 || c.Y < 0) return;
    ProtegerGestionnaire([&] {
      Pinceau.Deplacer(static_cast<std::uint32_t>(c.X), static_cast<std::uint32_t>(c.Y));
      GrilleRessource->Surface()->update();
    });
  };
  GrilleRessource->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    // The release position is not tested, so letting go off the cells still finishes the gesture
    // with the last cell reached.
    if (!Pinceau.EnCours()) return;
    ProtegerGestionnaire([&] {
      // Written unless the mouse came back to its start; the arrays are then read back and
      // the displays refreshed.
      if (const auto rectangle = Pinceau.Relacher()) {
        (void)Donnees.Ecrire(*rectangle);
        ActualiserAffichages();
      }
      GrilleRessource->Surface()->update();
    });
  };

  // The selector must be created before Disposer, which places its controls, and Actualiser comes
  // last because it loads the data and ticks boxes that must already exist.
  MontrerOptions();
  CreerSelectionneur();
  Disposer();
  Actualiser();
}

// Creates just one kind of control, chosen by the selector: a title, two check boxes or a list.
// The fields of the other kinds stay null, which Disposer and Actualiser test for.
void TFormIndisponibilites::CreerSelectionneur() {
  TSelectionneurIndisponibilites& s = Donnees.Selectionneur();
  TNetBase* base = Donnees.Base();
  const auto libelle = [base](const TPaireSelectionneur& p) {
    return QString::fromStdString(TLibellesRessources(base).LibelleRessource(p.Genre, p.Ressource, 2, 2));
  };
  switch (s.Controles()) {
    case TSelectionneurIndisponibilites::TControles::Titre: {
      TitreSelection = new TBVLabel(PanelRessources);
      TitreSelection->setObjectName("TitreSelection");
      // The test for an empty list comes before the access to the first pair, so with no pair the
      // title falls back on the courses caption.
      TitreSelection->SetCaption(s.AvecCours() || s.Paires().empty() ? indTexte(RS_Cours) : libelle(s.Paires()[0]));
      // A hidden panel takes no room: Disposer then gives its 24 rows to the grid.
      PanelRessources->setVisible(s.TitreVisible());
      break;
    }
    case TSelectionneurIndisponibilites::TControles::DeuxCases: {
      for (int i = 0; i < 2; ++i) {
        auto* c = new TBVSkinCheckBox(PanelRessources);
        c->setObjectName(QString("CaseSelection%1").arg(i + 1));
        const bool cours = s.AvecCours() && i == 0;
        // With courses, box 0 is the courses and box 1 the first pair; without them, box i is pair
        // i. The selector must therefore hold at least one pair in the first case and two in the
        // second.
        c->SetCaption(cours ? indTexte(RS_Cours) : libelle(s.Paires()[s.AvecCours() ? 0 : static_cast<std::size_t>(i)]));
        c->SetCoche(s.Case(i));
        c->OnClick = [this, i](QWidget*) {
          if (EnActualisation) return;
          ProtegerGestionnaire([&] {
            // The selector decides what the click means, and Actualiser then copies the state of
            // both boxes back from it, since a click on one may change the other.
            Donnees.Selectionneur().CliquerCase(i);
            Actualiser();
          });
        };
        CasesSelection[static_cast<std::size_t>(i)] = c;
      }
      break;
    }
    case TSelectionneurIndisponibilites::TControles::Combo: {
      ComboSelection = new TBVbsSkinComboBox(PanelRessources);
      ComboSelection->setObjectName("ComboSelection");
      // The first item is the courses or the combined view, and the pairs follow from item 1. The
      // index goes unchanged to ChoisirItem, so the order here must match the selector's: item 2
      // is Paires()[1].
      ComboSelection->addItem(s.AvecCours() ? indTexte(RS_Cours) : indTexte(RS_Combinees));
      for (const TPaireSelectionneur& p : s.Paires()) ComboSelection->addItem(libelle(p));
      ComboSelection->setCurrentIndex(0);
      // Connected after the list is filled, because adding the first item to an empty QComboBox
      // already changes its index and would start a refresh during construction.
      QObject::connect(ComboSelection, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        // Qt reports -1 when no item is current, and the cast would turn that into a huge index.
        if (EnActualisation || i < 0) return;
        ProtegerGestionnaire([&] {
          Donnees.Selectionneur().ChoisirItem(static_cast<std::size_t>(i));
          Actualiser();
        });
      });
      break;
    }
  }
}

// Copies the context's choices to the buttons and radios, with EnActualisation raised so that the
// ticks do not come back as clicks. It lowers the flag on leaving, whatever its value on entry, so
// a caller that needs it raised afterwards must set it again.
void TFormIndisponibilites::MontrerOptions() {
  EnActualisation = true;
  const std::uint8_t type = Contexte.GetTypeIndisponibilite(), quinzaine = Contexte.GetQuinzaine();
  // Both buttons are set explicitly, so a type that is neither of the two leaves both up. A
  // fortnight other than Q1 or Q2 is shown as H.
  BtnIndisponibilites->SetEnfonce(type == IndispoDure);
  BtnOptionnelles->SetEnfonce(type == IndispoOptionnelle);
  (quinzaine == QuinzaineQ1 ? SkinRadioButtonQ1 : quinzaine == QuinzaineQ2 ? SkinRadioButtonQ2 : SkinRadioButtonH)
      ->SetCoche(true);
  EnActualisation = false;
}

// The data is reloaded first, because the display mode tested just below and the cells painted at
// the end both come from it.
void TFormIndisponibilites::Actualiser() {
  Donnees.Actualiser();
  EnActualisation = true;
  // Fortnights and paint buttons only for one resource (and never read-only).
  const bool ressource = Donnees.Affichage() == TAffichageIndispo::Ressource && !Donnees.LectureSeule;
  for (QWidget* w : std::initializer_list<QWidget*>{SkinRadioButtonH, SkinRadioButtonQ1, SkinRadioButtonQ2,
                                                    BtnIndisponibilites, BtnOptionnelles, LabelIndispoDure,
                                                    LabelIndispoSouple})
    w->setEnabled(ressource);
  // Course mode shows H without touching the context, so the user's own fortnight reappears when a
  // resource is selected again.
  if (Donnees.ModeCours()) {
    SkinRadioButtonH->SetCoche(true);
    SkinRadioButtonQ1->SetCoche(false);
    SkinRadioButtonQ2->SetCoche(false);
  } else {
    EnActualisation = false;
    MontrerOptions();
  }
  TSelectionneurIndisponibilites& s = Donnees.Selectionneur();
  for (int i = 0; i < 2; ++i)
    if (CasesSelection[static_cast<std::size_t>(i)] != nullptr) CasesSelection[static_cast<std::size_t>(i)]->SetCoche(s.Case(i));
  EnActualisation = false;
  GrilleRessource->Surface()->update();
}

void TFormIndisponibilites::BtnIndisponibilitesClick() {
  Contexte.SetTypeIndisponibilite(IndispoDure);
  MontrerOptions();
}

void TFormIndisponibilites::BtnOptionnellesClick() {
  Contexte.SetTypeIndisponibilite(IndispoOptionnelle);
  MontrerOptions();
}

// The fortnight is deduced from which radio was clicked, H being the fallback.
void TFormIndisponibilites::SkinRadioGroupQuinzaineClick(TBVSkinRadioButton* bouton) {
  Contexte.SetQuinzaine(bouton == SkinRadioButtonQ1 ? QuinzaineQ1 : bouton == SkinRadioButtonQ2 ? QuinzaineQ2 : QuinzaineH);
  MontrerOptions();
}

void TFormIndisponibilites::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  Disposer();
}

void TFormIndisponibilites::Disposer() {
  // The resize at the start of FormCreate can lead here before anything exists. The grid is the
  // last of the fixed widgets to be created, so once it is there the others are too.
  if (GrilleRessource == nullptr) return;
  // The group keeps a margin of 4 on each side but does not go below 220 by 290; in a smaller form
  // it overruns and is cut off.
  SkinGroupBoxIndispos->setGeometry(4, 4, std::max(indGroupeLargeur, width() - 8), std::max(indGroupeHauteur, height() - 8));
  const QRect zone = SkinGroupBoxIndispos->contentsRect();
  PanelOptionEdition->setGeometry(zone.left(), zone.top(), zone.width(), indHauteurOptions);
  int x = 4;
  // With a label 80 wide, the first button is at 4, its text at 25 and the second button at 4 + 17
  // + 4 + 80 + 12 = 117. Longer translations push the second pair to the right.
  for (auto [b, l] : {std::pair{BtnIndisponibilites, LabelIndispoDure}, std::pair{BtnOptionnelles, LabelIndispoSouple}}) {
    b->move(x, 4);
    l->adjustSize();
    l->move(x + indBouton + 4, 4 + (indBouton - l->height()) / 2);
    x += indBouton + 4 + l->width() + 12;
  }
  x = 4;
  for (TBVSkinRadioButton* r : {SkinRadioButtonH, SkinRadioButtonQ1, SkinRadioButtonQ2}) {
    r->move(x, 24);
    x += r->width() + 8;
  }
  int haut = zone.top() + indHauteurOptions;
  // The first layout runs in the constructor, when nothing is on screen yet and isVisible would be
  // false. What counts is whether the panel was hidden explicitly, as CreerSelectionneur may have
  // done for a title.
  if (PanelRessources->isVisibleTo(this) || !PanelRessources->isHidden()) {
    PanelRessources->setGeometry(zone.left(), haut, zone.width(), indHauteurSelection);
    const int moitie = zone.width() / 2;
    // In a zone 200 wide the boxes start at 4 and 104, both 92 wide.
    for (std::size_t i = 0; i < CasesSelection.size(); ++i)
      if (CasesSelection[i] != nullptr) CasesSelection[i]->setGeometry(static_cast<int>(i) * moitie + 4, 3, moitie - 8, 18);
    if (ComboSelection != nullptr) ComboSelection->setGeometry(4, 1, zone.width() - 8, 22);
    if (TitreSelection != nullptr) TitreSelection->setGeometry(4, 3, zone.width() - 8, 18);
    haut += indHauteurSelection;
  }
  // The grid takes what remains down to the last row of the zone, hence the + 1 on QRect's
  // inclusive bottom, and the height is held at zero when nothing remains.
  GrilleRessource->setGeometry(zone.left(), haut, zone.width(), std::max(zone.bottom() + 1 - haut, 0));
}

// Gives half a cell in the form's coordinates, 0 for the left one. An odd pixel goes to the right:
// 41 splits into 20 and 21, the same split as in DessinerCellule.
QRect TFormIndisponibilites::DemiCellule(std::uint32_t jour, std::uint32_t pas, int moitie) const {
  const QRect r = VersQRect(GrilleRessource->RectangleCase({static_cast<int>(jour), static_cast<int>(pas)}))
                      .translated(GrilleRessource->Surface()->mapTo(this, QPoint(0, 0)));
  const int demi = r.width() / 2;
  return moitie == 0 ? QRect(r.left(), r.top(), demi, r.height()) : QRect(r.left() + demi, r.top(), r.width() - demi, r.height());
}

QPoint TFormIndisponibilites::PointCellule(std::uint32_t jour, std::uint32_t pas) const {
  const TRect r = GrilleRessource->RectangleCase({static_cast<int>(jour), static_cast<int>(pas)});
  // A quarter of the width places the point inside the left half. It stays in the coordinates of
  // the grid's surface, unlike the rectangle from DemiCellule.
  return QPoint(r.Left + r.Largeur() / 4, (r.Top + r.Bottom) / 2);
}

void TFormIndisponibilites::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r) {
  const std::uint32_t jour = static_cast<std::uint32_t>(colonne), pas = static_cast<std::uint32_t>(ligne);
  // The arrays run day after day: with 20 steps a day, column 2 and row 5 give place 45.
  const std::uint32_t place = jour * Donnees.PasParJour() + pas;
  const QRect q = VersQRect(r);
  const TColor grille = GrilleRessource->GrilleColor();
  TNetBase* base = Donnees.Base();
  const TGrilleSemaine g = GrilleDeBase(base);
  // The size test must come before any reading of the arrays. Only Q1 is measured, so Q2 must be
  // at least as long. Free half-days take the grid's colour and return early, without halves,
  // hatching or midday lines.
  if (place >= Donnees.Q1.size() || EstDansDemiJourneeLibre(g, place)) {
    p.fillRect(q, VersQColor(grille));
    return;
  }
  // A fortnight without week shows the other in both halves.
  const bool sansQ1 = DomaineFrequence(g, 1).EstVide(), sansQ2 = DomaineFrequence(g, 2).EstVide();
  const int demi = q.width() / 2;
  for (int moitie = 0; moitie < 2; ++moitie) {
    // If only Q1 has no week, the two flags differ and sansQ2 is false, so both halves read Q2; if
    // only Q2 has none, both read Q1. When the flags are equal, the left half shows Q1 and the
    // right half Q2.
    const bool premiere = sansQ1 != sansQ2 ? sansQ2 : moitie == 0;
    const std::uint32_t cellule = (premiere ? Donnees.Q1 : Donnees.Q2)[place];
    const TPeintureDemiCellule c = PeintureDemiCellule(cellule, Donnees.ModeCours(), Palette);
    const QRect h = moitie == 0 ? QRect(q.left(), q.top(), demi, q.height())
                                : QRect(q.left() + demi, q.top(), q.width() - demi, q.height());
    p.fillRect(h, VersQColor(static_cast<TColor>(c.Fond)));
    if (c.Hachures.empty()) continue;
    // QRect's right and bottom are the last pixels inside, while this rectangle takes the bounds
    // just past them: a half from 0 with width 20 has right 19 and is passed as 20.
    const TRect zone{h.left(), h.top(), h.right() + 1, h.bottom() + 1};
    const TContexteGrilles* cg = ContexteGrilles();
    // Answers clNone past the end of the list, so a single hatch colour can be passed on without
    // reading a second one that does not exist.
    const auto couleur = [&](std::size_t i) { return i < c.Hachures.size() ? static_cast<TColor>(c.Hachures[i]) : clNone; };
    p.save();
    // The clip keeps the bands of one half from spilling over the other, which may have different
    // colours.
    p.setClipRect(h);
    HachurerBandes3(p, zone, 12, cg != nullptr ? cg->DecalageLigneHachures : 0,
                    cg != nullptr ? cg->DecalageColonneHachures : 0, 0, ligne, colonne, couleur(0), couleur(1), clNone);
    p.restore();
  }
  // The midday bounds of the day.
  if (TContexteGrilles* cg = ContexteGrilles())
    for (const TTrait& t : TraitsMiJournee(r, pas, g.FinMatin, g.DebutApresMidi, cg->GetPreferences().CouleurMiJournee(),
                                           true, false)) {
      // These lines come after both halves so that the fills do not cover them.
      if (t.Couleur == clNone) continue;
      QPen stylo(VersQColor(static_cast<TColor>(t.Couleur)));
      stylo.setWidth(t.Epaisseur);
      p.setPen(stylo);
      p.drawLine(t.X1, t.Y1, t.X2, t.Y2);
    }
}

TFormIndisponibilites* CreerFormIndisponibilites(TDonneesIndisponibilites& donnees, IContexteIndisponibilites& contexte,
                                                 QWidget* parent) {
  // The flag must be set before the form is built, because the constructor already uses it to
  // enable or grey the options. It is only ever raised here: a caller that asked for read-only
  // keeps it on an editable base, and donnees stays marked after the form is gone.
  if (DialogueEnConsultation(donnees.Base())) donnees.LectureSeule = true;
  return new TFormIndisponibilites(donnees, contexte, parent);
}

}  // namespace brevanor
