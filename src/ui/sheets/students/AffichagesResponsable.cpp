/*
 * Builds two displays that follow the guardians' selection and list the students attached to it. A
 * refresh through Actualiser reads the base and the selection from the context interface, stores
 * the resulting student numbers in Eleves, sets the list's row count from them and lays the panels
 * out again. The list's column callbacks paint and open a row by looking its line up in Eleves, so
 * the vector and the row count have to change together. A click goes back through the context,
 * which rewrites the students' selection before it activates the student sheet. The registered
 * builders hold a reference to the context, which therefore has to outlive them.
 */
#include "ui/sheets/students/AffichagesResponsable.h"

#include <QEvent>
#include <QPainter>
#include <memory>

#include "app/application/ApplicationClientServeur.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/resources/models/CarteResponsable.h"
#include "ui/resources/models/ListeResponsables.h"
#include "ui/sheets/students/VisualisationResponsable.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_afrEleves{"FicAffInfosResponsable_RS_Eleves", "Elèves"};
constexpr int afrEcart = 3, afrHautListe = 41;
constexpr TColor afrGrisSansSkin = 8421504;

QString afrQ(const std::string& s) { return QString::fromStdString(s); }

TBVSkinListe* afrListe(QWidget* parent) {
  auto* l = new TBVSkinListe(parent);
  l->setObjectName("ListeEleves");
  l->SetZoKOptions(static_cast<TZoKOptions>(AvecModification | SansSelection));
  l->SetFixedRows(0);
  l->SetScrollBars(ssVertical);
  return l;
}

TBVSkinPanelTitre* afrTitre(QWidget* parent, const char* nom) {
  auto* t = new TBVSkinPanelTitre(parent);
  t->setObjectName(nom);
  t->SetTypeTitre(TT_Principal);
  return t;
}

TZoKPanel* afrPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  return p;
}

// The row of the list's grid line (-1 above the rows).
int afrLigne(const TZoKCustomList* liste, int ligne) { return ligne - (liste != nullptr ? liste->FixedRows() : 0); }

// The pointing cursor over a cell, the default one elsewhere.
void afrCurseur(TBVSkinListe* liste, int x, int y) {
  // The hit test works on drawing infos computed at the moment of the move, so it follows the
  // current scroll and sizes. A negative coordinate or a row past RowCount, such as the blank
  // space under the last student, gives the arrow.
  TZoKStringList* l = liste->ListeInterne();
  const TListCoord c = l->PositionCelluleAvecInfos(x, y, l->CalculerInfosDessin());
  l->setCursor(c.X >= 0 && c.Y >= 0 && c.Y < l->RowCount() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The cell filled with the list's background, then the lines from the top, interligne apart.
void afrDessinerLignes(TZoKCustomList* liste, const TRect& rect, const std::vector<std::string>& lignes, int interligne,
                       bool fond) {
  QPainter* p = liste != nullptr ? liste->Canevas() : nullptr;
  if (p == nullptr) return;
  // The pen set below belongs to the list's shared painter, so the state is saved here and
  // restored at the end to keep it out of the next cell.
  p->save();
  if (fond) {
    // The skin's colour is asked for only when the list sits in a skinned TBVSkinListe. Otherwise
    // the fill is 8421504, that is 0x808080, a mid grey.
    const bool skin = TBVSkinListe::SkinListeDeListe(liste) != nullptr &&
                      TBVSkinListe::SkinListeDeListe(liste)->EstSkinnee();
    p->fillRect(VersQRect(rect), VersQColor(skin ? TBVSkinListe::CouleurFondSkinListe(liste) : afrGrisSansSkin));
  }
  p->setPen(VersQColor(TColor{0}));
  int y = rect.Top + MargeLigneEleveDeResponsable;
  for (const std::string& ligne : lignes) {
    // The box of a line stops at the cell's bottom. With a margin of 2, a cell from 100 to 130 and
    // an interligne of 20, the first box runs from 102 to 122 and the second from 122 to 130
    // instead of 142.
    const TRect boite{rect.Left + MargeLigneEleveDeResponsable, y, rect.Right, std::min(rect.Bottom, y + interligne)};
    DessinerTexteCelluleSansFond(*p, boite, 0, 0, afrQ(ligne), DT_SINGLELINE);
    y += interligne;
  }
  p->restore();
}

}  // namespace

// ---- The program's answers

TNetBase* BaseCouranteKit() {
  // The display state is read only once a kit context exists. A dynamic_cast of a null pointer
  // gives null, so no kit, no application and an application of another class all end in the same
  // nullptr, which callers have to expect.
  IApplicationKit* a = ContexteKit() != nullptr ? EtatAffichages().Application : nullptr;
  auto* application = dynamic_cast<TApplicationClientServeur*>(a);
  return application != nullptr ? application->Contexte().BaseParNumero(a->NumeroBaseCourante()) : nullptr;
}

std::vector<std::uint32_t> SelectionDuGenreKit(std::uint8_t genre) {
  // The genre indexes the record table directly, so the range test has to come before the access.
  if (ContexteKit() == nullptr || genre >= NombreGenresAffichage) return {};
  const TypeTableauIndices& s = SelectionsParGenre()[genre].Selection;
  // The vector is built from the pointer range, so the caller holds its own copy and can go on
  // using it after the selection has changed.
  return {s.Elements(), s.Elements() + s.Nombre()};
}

TNetBase* TContexteAffichagesResponsableKit::Base() { return BaseCouranteKit(); }

std::vector<std::uint32_t> TContexteAffichagesResponsableKit::ResponsablesSelectionnes() {
  return SelectionDuGenreKit(GenreSelectionResponsables);
}

// Student number 0 stands for no student and leaves the current selection alone.
void TContexteAffichagesResponsableKit::OuvrirEleve(std::uint32_t eleve) {
  if (ContexteKit() == nullptr || eleve == 0) return;
  // Emptying before adding leaves this student as the sole selected one. Both steps come before
  // the activation below, so the selection is already in place when the sheet is shown.
  ViderSelectionGenre(GenreAffichageEleves);
  (void)SelectionsParGenre()[GenreAffichageEleves].Selection.Ajouter(eleve);
  // The selection has changed by this point even if the application is of another class and no
  // sheet can be activated.
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(EtatAffichages().Application);
  if (zok == nullptr) return;
  // The annual work group, or the plain one when it is turned off.
  if (!zok->ActiverAffichage("ZOKANNUEL", "ELEVE", false, "FICHE")) (void)zok->ActiverAffichage("ZOK", "ELEVE", false, "FICHE");
}

// ---- The information display

TFicheAffichageInfosResponsable::TFicheAffichageInfosResponsable(IContexteAffichagesResponsable& contexte,
                                                                 QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte) {
  // Chargement is still true during this call and holds the layout back until the widgets exist.
  FormCreate();
}

TFicheAffichageInfosResponsable::~TFicheAffichageInfosResponsable() {
  // Members are released before the QWidget base deletes its children. Left to Qt, the card would
  // still be alive after Infos, whose raw pointer it was given, had been freed.
  delete Visualisation;  // before the copy it shows
  Visualisation = nullptr;
}

void TFicheAffichageInfosResponsable::FormCreate() {
  TNetBase* base = Contexte.Base();
  // Infos is created before the card, which receives its raw pointer, and stays owned by this
  // form.
  Infos = std::make_unique<TInfosAffResp>(base);
  PanelAffichage = afrPanneau(this, "PanelAffichage");
  PanelInfosResponsable = afrPanneau(PanelAffichage, "PanelInfosResponsable");
  PanelTitre = afrTitre(PanelInfosResponsable, "PanelTitre");
  // PanelMessage and PanelMultiSel cover the same area. The first carries the message, the card
  // and the students, the second the frame for several guardians, and Actualiser shows one or the
  // other.
  PanelMessage = afrPanneau(PanelInfosResponsable, "PanelMessage");
  PanelMultiSel = afrPanneau(PanelInfosResponsable, "PanelMultiSel");
  LabelMessage = new TBVLabel(PanelMessage);
  LabelMessage->setObjectName("LabelMessage");
  LabelMessage->setAlignment(Qt::AlignCenter);
  Visualisation = new TBVSkinVisualisationResponsable(PanelMessage, base, true, Infos.get());
  // Hidden is more than a starting look: Disposer tests it to decide how far down the students'
  // panel begins.
  Visualisation->hide();
  MultiSelection = new TFrameIdentiteMultiResponsables(PanelMultiSel, base);
  MultiSelection->hide();
  PanelEleves = afrPanneau(PanelMessage, "PanelEleves");
  PanelTitreEleves = afrTitre(PanelEleves, "PanelTitreEleves");
  PanelTitreEleves->SetCaption(afrQ(TexteRessource(RS_afrEleves)));
  ListeEleves = afrListe(PanelEleves);
  ListeEleves->ListeInterne()->SetDefaultRowHeight(HauteurLigneEleveDeResponsable);
  // Both callbacks turn the grid row into an index of Eleves before handing it on, so the two
  // methods behind them work without knowledge of fixed rows.
  ListeEleves->AjouterColonne(
      "1", LargeurColonneEleveDeResponsable, {},
      [this](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
        OuvrirEleveDeResponsable(afrLigne(l, r), continuer);
      },
      [this](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) {
        DessinerEleveDeResponsable(l, afrLigne(l, r), rect);
      });
  // Opening a student hangs on the column's modification callback, hence a modifiable column in a
  // list whose text is not edited.
  ListeEleves->SetColonneModifiable("1", true);
  ListeEleves->OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers, int x, int y) { afrCurseur(ListeEleves, x, y); };
  for (QWidget* w : std::initializer_list<QWidget*>{PanelAffichage, PanelInfosResponsable, PanelMessage, PanelEleves})
    w->installEventFilter(this);
  ControlePrincipalCache = PanelAffichage;
  // The flag is lowered last. Disposer dereferences the panels, the card, the frame and the list,
  // so a resize handled before they all exist would go through null pointers.
  Chargement = false;
}

QWidget* TFicheAffichageInfosResponsable::ControlePrincipal() { return PanelAffichage; }

void TFicheAffichageInfosResponsable::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // The base class places the form first, because Disposer starts from the resulting size of
  // PanelAffichage.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheAffichageInfosResponsable::Entrer() { Actualiser(1); }
void TFicheAffichageInfosResponsable::Sortir() {}

// The option is ignored, so a call is a full refresh whatever its value. The decisions come from
// AffichageInfosResponsable in a single value, and the rest of the method only carries them over
// to the widgets.
void TFicheAffichageInfosResponsable::Actualiser(std::uint8_t) {
  TNetBase* base = Contexte.Base();
  const std::vector<std::uint32_t> selection = Contexte.ResponsablesSelectionnes();
  const TAffichageInfosResponsable a = AffichageInfosResponsable(base, selection);
  Responsable = a.Responsable;
  // The vector is replaced before the row count is set, so a repaint caused by the new count
  // already finds the new students.
  Eleves = a.Eleves;
  LabelMessage->setText(afrQ(a.Message));
  LabelMessage->setVisible(!a.Message.empty());
  switch (a.Etat) {
    case TEtatAffichageResponsable::Aucun:
      Visualisation->hide();
      MultiSelection->hide();
      break;
    case TEtatAffichageResponsable::Un:
      // The card is loaded before it is shown, and its height after loading is what Disposer uses
      // further on.
      Visualisation->Charger(a.Responsable, 0);
      Visualisation->show();
      MultiSelection->hide();
      break;
    case TEtatAffichageResponsable::Plusieurs:
      Visualisation->hide();
      MultiSelection->Actualiser(selection);
      MultiSelection->show();
      break;
  }
  ListeEleves->InitialiserLignes(static_cast<int>(Eleves.size()), 2, 0);
  PanelEleves->setVisible(a.PanneauEleves);
  PanelMessage->setVisible(a.PanneauMessage);
  // This is the exact opposite of the line above, so one of the two overlapping panels is visible
  // and the other is not.
  PanelMultiSel->setVisible(!a.PanneauMessage);
  QString titre;
  // Titre hands its result back through the last argument, composed from the text, the number of
  // guardians and the word that goes with it.
  Titre(afrQ(a.Titre), a.Nombre, afrQ(a.Mot), titre);
  PanelTitre->SetCaption(titre);
  ListeEleves->Invalidate();
  // The layout comes last because it depends on whether the card is hidden and on how high it is,
  // both settled above.
  PanelInfosResponsablePreResize();
}

void TFicheAffichageInfosResponsable::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  // Only the width is imposed; the height stays as the caller passed it.
  taille.setWidth(LargeurAffichageInfosResponsable);
}

void TFicheAffichageInfosResponsable::PanelInfosResponsablePreResize() {
  if (Chargement) return;
  Disposer();
}

// Works from the outside in, since each geometry is computed from the one set before it. The max
// calls keep heights at zero or more when the window is too small for the titles.
void TFicheAffichageInfosResponsable::Disposer() {
  PanelInfosResponsable->setGeometry(PanelAffichage->rect());
  const int largeur = PanelInfosResponsable->width();
  PanelTitre->setGeometry(0, 0, largeur, PanelTitre->height());
  PanelTitre->Disposer();
  // The title's height is read after its own Disposer, so a height changed there is taken into
  // account. A title of 30 gives haut 33, and a panel of 400 then leaves a zone of 367.
  const int haut = PanelTitre->height() + afrEcart;
  const QRect zone(0, haut, largeur, std::max(0, PanelInfosResponsable->height() - haut));
  PanelMessage->setGeometry(zone);
  PanelMultiSel->setGeometry(zone);
  MultiSelection->setGeometry(0, 0, largeur, MultiSelection->height());
  Visualisation->setGeometry(0, 0, largeur, Visualisation->height());
  // The label is 38 high, 41 less the gap of 3, so it ends just above the students' panel when no
  // card is shown.
  LabelMessage->setGeometry(0, 0, largeur, afrHautListe - afrEcart);
  // The students below the card, or at the list's own top without a card.
  const int hautEleves = Visualisation->isHidden() ? afrHautListe : Visualisation->height() + afrEcart;
  // In a zone of 367, a card of 200 puts the students at 203 with 164 left for them. Without a
  // card they start at 41 and get 326.
  PanelEleves->setGeometry(0, hautEleves, largeur, std::max(0, zone.height() - hautEleves));
  PanelTitreEleves->setGeometry(0, 0, largeur, PanelTitreEleves->height());
  PanelTitreEleves->Disposer();
  const int hautListe = PanelTitreEleves->height();
  ListeEleves->setGeometry(0, hautListe, largeur, std::max(0, PanelEleves->height() - hautListe));
}

bool TFicheAffichageInfosResponsable::eventFilter(QObject* o, QEvent* e) {
  // Disposer resizes PanelInfosResponsable and so brings the filter back here once. The second
  // pass sets the same geometry, for which Qt sends no further resize, and the exchange stops. The
  // event is still passed on to the base class.
  if (!Chargement && e->type() == QEvent::Resize && (o == PanelAffichage || o == PanelInfosResponsable)) Disposer();
  return TFormAffichageZOK::eventFilter(o, e);
}

// The lines are read from the base at each paint and not cached, so an invalidated list shows the
// student's current data.
void TFicheAffichageInfosResponsable::DessinerEleveDeResponsable(TZoKCustomList* liste, int ligne, TRect& rect) {
  // A row beyond the guardian's students stays empty.
  if (const std::uint32_t eleve = EleveDeLigne(Eleves, ligne); eleve != 0)
    afrDessinerLignes(liste, rect, LignesEleveDeResponsable(Contexte.Base(), eleve), InterligneEleveDeResponsable, true);
}

void TFicheAffichageInfosResponsable::OuvrirEleveDeResponsable(int ligne, bool& continuer) {
  // Cleared before the lookup, so a click on an empty row does not start a cell edit either.
  continuer = false;
  if (const std::uint32_t eleve = EleveDeLigne(Eleves, ligne); eleve != 0) Contexte.OuvrirEleve(eleve);
}

// ---- The students display

TFicheAffElevesDeResponsable::TFicheAffElevesDeResponsable(IContexteAffichagesResponsable& contexte, QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte) {
  // The column is not created here but in Entrer. Until then the list has no column "1", which
  // ListeElevesResize allows for.
  PanelInfosEleve = afrPanneau(this, "PanelInfosEleve");
  PanelTitre = afrTitre(PanelInfosEleve, "PanelTitre");
  ListeEleves = afrListe(PanelInfosEleve);
  ListeEleves->ListeInterne()->SetDefaultRowHeight(HauteurLigneElevesDeResponsables);
  ListeEleves->OnMouseMove = [this](QWidget*, Qt::KeyboardModifiers, int x, int y) { afrCurseur(ListeEleves, x, y); };
  // The list's walks keep the student table's position.
  ListeEleves->SurSauverPointeurs = [this](QWidget*) {
    if (TNetGenre* t = TEleve::Table(Contexte.Base()); t != nullptr && t->Curseur() != nullptr)
      TypeQo::EmpilerPosition(t->Curseur());
  };
  ListeEleves->SurRestaurerPointeurs = [this](QWidget*) {
    if (TNetGenre* t = TEleve::Table(Contexte.Base()); t != nullptr && t->Curseur() != nullptr)
      (void)TypeQo::DepilerPosition(t->Curseur());
  };
  PanelInfosEleve->installEventFilter(this);
  ControlePrincipalCache = PanelInfosEleve;
}

TFicheAffElevesDeResponsable::~TFicheAffElevesDeResponsable() = default;

QWidget* TFicheAffElevesDeResponsable::ControlePrincipal() { return PanelInfosEleve; }

void TFicheAffElevesDeResponsable::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFicheAffElevesDeResponsable::Entrer() {
  // Entering again would otherwise add a second column "1" beside the first.
  ListeEleves->SupprimerColonnes();
  ListeEleves->AjouterColonne(
      "1", LargeurColonneElevesDeResponsables, {},
      [this](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        if (const std::uint32_t eleve = EleveDeLigne(Eleves, afrLigne(l, r)); eleve != 0) Contexte.OuvrirEleve(eleve);
      },
      [this](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) { DessinerEleve(l, afrLigne(l, r), rect); });
  ListeEleves->SetColonneModifiable("1", true);
  PanelTitre->SetCaption(afrQ(TraduireOuCle("WinConstEleves")));
  // Comes after the column is created, because the layout at the end of the refresh also stretches
  // that column.
  Actualiser(1);
}

void TFicheAffElevesDeResponsable::Sortir() {}

void TFicheAffElevesDeResponsable::Actualiser(std::uint8_t) {
  Eleves = ElevesDesResponsables(Contexte.Base(), Contexte.ResponsablesSelectionnes());
  ListeEleves->InitialiserLignes(static_cast<int>(Eleves.size()), 2, 0);
  ListeEleves->Invalidate();
  Disposer();
}

void TFicheAffElevesDeResponsable::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) {
  taille.setWidth(LargeurAffichageElevesDeResponsable);
}

void TFicheAffElevesDeResponsable::DessinerEleve(TZoKCustomList* liste, int ligne, TRect& rect) {
  const std::uint32_t eleve = EleveDeLigne(Eleves, ligne);
  if (eleve == 0) return;
  // Painting works on a copy, and no background is filled here, unlike in the other display.
  TRect zone = rect;  // the cell's rectangle is given back unchanged
  afrDessinerLignes(liste, zone, LignesElevesDesResponsables(Contexte.Base(), eleve), InterligneElevesDeResponsables,
                    false);
}

void TFicheAffElevesDeResponsable::ListeElevesResize() {
  // A placement or a resize can arrive before Entrer has created the column, in which case there
  // is nothing to stretch.
  if (ListeEleves->NumeroColonne("1") >= 0)
    ListeEleves->SetLargeurColonneNommee("1", ListeEleves->LargeurLibrePourColonneNommee("1"));
}

void TFicheAffElevesDeResponsable::Disposer() {
  const int largeur = PanelInfosEleve->width();
  PanelTitre->setGeometry(0, 0, largeur, PanelTitre->height());
  PanelTitre->Disposer();
  const int haut = PanelTitre->height() + afrEcart;
  // The list gets its new width before the column is adjusted, since the free width offered to the
  // column depends on it.
  ListeEleves->setGeometry(0, haut, largeur, std::max(0, PanelInfosEleve->height() - haut));
  ListeElevesResize();
}

bool TFicheAffElevesDeResponsable::eventFilter(QObject* o, QEvent* e) {
  // No loading flag is needed: the filter is installed at the end of the constructor, when the
  // title and the list exist.
  if (o == PanelInfosEleve && e->type() == QEvent::Resize) Disposer();
  return TFormAffichageZOK::eventFilter(o, e);
}

// ---- Registration

void EnregistrerAffichagesResponsable(IContexteAffichagesResponsable& contexte) {
  // Both builders capture the context by reference and create a new display without a parent at
  // each call. The names are the keys that RetirerAffichagesResponsable has to repeat exactly.
  EnregistrerClasseFiche("TFicheAffichageInfosResponsable",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffichageInfosResponsable(contexte)); });
  EnregistrerClasseFiche("TFicheAffElevesDeResponsable",
                         [&contexte] { return static_cast<QWidget*>(new TFicheAffElevesDeResponsable(contexte)); });
}

void RetirerAffichagesResponsable() {
  RetirerClasseFiche("TFicheAffichageInfosResponsable");
  RetirerClasseFiche("TFicheAffElevesDeResponsable");
}

namespace {
std::unique_ptr<TContexteAffichagesResponsableKit>& afrContexte() {
  // Empty until DemarrerAffichagesResponsable fills it, which is also how the stop knows whether
  // there is anything to undo.
  static std::unique_ptr<TContexteAffichagesResponsableKit> contexte;
  return contexte;
}
}  // namespace

void DemarrerAffichagesResponsable() {
  afrContexte() = std::make_unique<TContexteAffichagesResponsableKit>();
  EnregistrerAffichagesResponsable(*afrContexte());
}

void ArreterAffichagesResponsable() {
  if (!afrContexte()) return;
  // The builders are taken out before the context they refer to is destroyed. Displays already
  // built hold the same reference, so they have to be gone by then as well.
  RetirerAffichagesResponsable();
  afrContexte().reset();
}

}  // namespace brevanor
