/*
 * Shows the lesson starts of one chosen day as a list limited by two hour bounds and sorted by
 * room or by teacher. ModeleFiche holds the state: the handlers pass the user's input to it, then
 * MontrerModele copies the result back into the controls. While that copy runs, Remplissage is
 * true and silences the change handlers, which would otherwise call the model again. Entrer must
 * run after construction to create the columns, and PlacerColonnes then gives them their width,
 * rank and visibility. The list paints from the model's current line, so each row access moves
 * that line first.
 */
#include "ui/displays/FicheEtatDebutCours.h"

#include <QPainter>
#include <QMouseEvent>
#include <QResizeEvent>
#include <tuple>
#include <algorithm>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "ui/kit/Activation.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

// Heights in pixels of the title strip and of the date strip. PanelFenetrePreResize stacks the
// window from them.
constexpr int fedcTitre = 22, fedcDate = 27;

QString fedcTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The control is created as a child of parent, so Qt destroys it with that parent and no
// destructor here has to.
template <class T>
T* fedcControle(QWidget* parent, const char* nom) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  return c;
}

TZoKPanel* fedcPanneau(QWidget* parent, const char* nom) {
  auto* p = fedcControle<TZoKPanel>(parent, nom);
  p->SetBevelOuter(bvNone);
  return p;
}

// The width a button needs for its caption in its font.
int fedcLargeurTexteBouton(const QWidget* w, const QString& texte) {
  // The 20 pixels are room around the text: a caption 80 pixels wide gives 100. The radio buttons
  // are measured with it too.
  return w->fontMetrics().horizontalAdvance(texte) + 20;
}

}  // namespace

// The context is kept by reference and used again in the destructor, so it must outlive the
// window.
TFicheEtatDebutCours::TFicheEtatDebutCours(IContexteEtatDebutCours& contexte, QWidget* parent)
    : TFormAffichageZOK(parent),
      Contexte(contexte),
      ModeleFiche(contexte.Base(), contexte.Module(), contexte.VieQuotidienne()) {
  FormCreate();
}

TFicheEtatDebutCours::~TFicheEtatDebutCours() {
  // The module's pointer is cleared only if it still designates this window; one registered since
  // then by another window stays in place.
  if (Contexte.Module().Fenetre == this) Contexte.Module().Fenetre = nullptr;
}

void TFicheEtatDebutCours::FormCreate() {
  setObjectName("FicheEtatDebutCours");
  Contexte.Module().Fenetre = this;
  PanelFenetre = fedcPanneau(this, "PanelFenetre");
  TitreListeEtatDebutCours = fedcControle<TBVSkinPanelTitre>(PanelFenetre, "TitreListeEtatDebutCours");
  TitreListeEtatDebutCours->SetTypeTitre(TT_Principal);
  TitreListeEtatDebutCours->SetCaption(fedcTexte("FicAffEtatDebutCoursEtatDeDebutDesCours"));
  PanelTri = fedcControle<QWidget>(TitreListeEtatDebutCours, "PanelTri");
  // The sort follows the button's mouse release, also on the button already chosen.
  const auto radio = [this](const char* nom) {
    auto* r = fedcControle<TBVSkinRadioButton>(PanelTri, nom);
    r->installEventFilter(this);
    return r;
  };
  RBTriParSalle = radio("RBTriParSalle");
  RBTriParProf = radio("RBTriParProf");
  RBTriParSalle->SetCaption(fedcTexte("FicAffEtatDebutCoursTrierParSalle"));
  RBTriParProf->SetCaption(fedcTexte("FicAffEtatDebutCoursTrierParProfesseur"));

  PanelDate = fedcPanneau(PanelFenetre, "PanelDate");
  const auto bouton = [this](const char* nom, const char* cle, void (TFicheEtatDebutCours::*clic)()) {
    auto* b = fedcControle<TBVbsSkinButton>(PanelDate, nom);
    b->UseSkinSize = false;
    b->SetCaption(fedcTexte(cle));
    b->OnClick = [this, clic](QWidget*) { ProtegerGestionnaire([&] { (this->*clic)(); }); };
    // The width is measured on the caption, so the caption has to be set before this line.
    b->resize(fedcLargeurTexteBouton(b, b->Caption()), 21);
    return b;
  };
  BtnPrecedent = bouton("BtnPrecedent", "FicAffEtatDebutCoursJourPrecedent", &TFicheEtatDebutCours::BtnPrecedentClick);
  ChoixDateEtatDebutCours = fedcControle<TBVbsSkinDateEdit>(PanelDate, "ChoixDateEtatDebutCours");
  ChoixDateEtatDebutCours->resize(90, 17);
  ChoixDateEtatDebutCours->OnChange = [this](QWidget*) {
    // Dates set by the program under Remplissage stop here; others reach the model.
    if (!Remplissage) ProtegerGestionnaire([this] { ChoixDateEtatDebutCoursChange(); });
  };
  BtnSuivant = bouton("BtnSuivant", "FicAffEtatDebutCoursJourSuivant", &TFicheEtatDebutCours::BtnSuivantClick);
  const auto libelle = [this](const char* nom, const char* cle) {
    auto* l = fedcControle<TBVLabel>(PanelDate, nom);
    l->SetCaption(fedcTexte(cle));
    l->adjustSize();
    return l;
  };
  LabelEntre = libelle("LabelEntre", "FicAffEtatDebutCoursEntre");
  ComboDebut = fedcControle<TBVbsSkinComboBox>(PanelDate, "ComboDebut");
  LabelEt = libelle("LabelEt", "FicAffEtatDebutCoursEt");
  ComboFin = fedcControle<TBVbsSkinComboBox>(PanelDate, "ComboFin");
  for (TBVbsSkinComboBox* c : {ComboDebut, ComboFin}) c->resize(70, 17);
  // QComboBox also emits this signal when it is cleared and when its first item is added, so
  // filling the list without the Remplissage test would pass passing indexes to the model as
  // choices.
  QObject::connect(ComboDebut, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!Remplissage) ProtegerGestionnaire([this] { ComboDebutChange(); });
  });
  QObject::connect(ComboFin, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!Remplissage) ProtegerGestionnaire([this] { ComboFinChange(); });
  });

  PanelListeEtatDebutCours = fedcPanneau(PanelFenetre, "PanelListeEtatDebutCours");
  PanelAucunCours = fedcPanneau(PanelListeEtatDebutCours, "PanelAucunCours");
  PanelAucunCours->SetAlignment(taLeftJustify);
  PanelAucunCours->Caption = fedcTexte("FicAffEtatDebutCoursAucunCours");
  ListeEtatDebutCours = new TBVSkinListe(PanelListeEtatDebutCours);
  ListeEtatDebutCours->setObjectName("ListeEtatDebutCours");
  ListeEtatDebutCours->SetZoKOptions(SansSelection);
  ListeEtatDebutCours->SetFixedRows(1);
  ListeEtatDebutCours->SetFixedCols(0);
  // The list reads its rows through the state: the row made current before it is painted.
  const auto acceder = [this](QWidget*, TListCoord c) {
    (void)AllerALigne(ModeleFiche.Etat(), static_cast<std::uint32_t>(c.Y - ListeEtatDebutCours->FixedRows() + 1));
    return false;
  };
  ListeEtatDebutCours->SurAccederAuPremier = acceder;
  ListeEtatDebutCours->SurAvancer = acceder;
  // The date limits are read from the model just after this call, so it comes first.
  ModeleFiche.Creer();
  ChoixDateEtatDebutCours->SetMinDate(ModeleFiche.DateMin);
  ChoixDateEtatDebutCours->SetMaxDate(ModeleFiche.DateMax);
  RBTriParSalle->SetCoche(true);
  RBTriParProf->SetCoche(false);
}

// Returning true consumes the release, so the radio button does not handle the click itself. Its
// checked state comes from the model, through RBTriMouseUp and MontrerModele.
bool TFicheEtatDebutCours::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
      (objet == RBTriParSalle || objet == RBTriParProf)) {
    const int tag = objet == RBTriParSalle ? 1 : 2;
    ProtegerGestionnaire([&] { RBTriMouseUp(tag); });
    return true;
  }
  return TFormAffichageZOK::eventFilter(objet, e);
}

void TFicheEtatDebutCours::Entrer() {
  ModeleFiche.NiveauLargeur = Disposition.NiveauLargeur;
  ModeleFiche.AffichageSequences = Contexte.AffichageSequences();
  // Without a current group the model is still entered, with an empty group and an empty tab, and
  // the steps below run in the same way.
  if (!Contexte.GroupeCourant().empty()) {
    ModeleFiche.Entrer(Contexte.GroupeCourant(), Contexte.OngletCourant());
  } else {
    ModeleFiche.Entrer({}, {});
  }
  // This caption lasts only when the model's Sorte is SorteProfesseursEdc; otherwise
  // PanelTriPreResize replaces it with the long or short text.
  RBTriParProf->SetCaption(QString::fromStdString(ModeleFiche.CaptionTriParProf));
  // The columns must exist before PlacerColonnes addresses them by name. This call leaves the list
  // hidden; MontrerModele decides whether it shows, and PlacerColonnes keeps that choice.
  ConstruireColonnes();
  MontrerModele();
  PlacerColonnes();
}

void TFicheEtatDebutCours::Sortir() { ModeleFiche.Sortir(); }

// The option is ignored: a refresh requested from outside is always a forced one.
void TFicheEtatDebutCours::Actualiser(std::uint8_t) { ActualiserEx(true); }

void TFicheEtatDebutCours::GetTailleNecessaire(const TInfosDisposition&, QSize&) {}

// Only the date controls are brought up to date here. MontrerModele is not called, so the rows,
// the hour combos and the sort buttons keep what they show.
void TFicheEtatDebutCours::DatesAnneeModifiees() {
  ModeleFiche.DatesAnneeModifiees();
  ChoixDateEtatDebutCours->SetMinDate(ModeleFiche.DateMin);
  ChoixDateEtatDebutCours->SetMaxDate(ModeleFiche.DateMax);
  ChoixDateEtatDebutCours->SetDateSansEvenement(ModeleFiche.DateChoisie);
  DefinirActivation(BtnSuivant, ModeleFiche.SuivantActif);
  DefinirActivation(BtnPrecedent, ModeleFiche.PrecedentActif);
}

void TFicheEtatDebutCours::ConstruireColonnes() {
  TBVSkinListe* l = ListeEtatDebutCours;
  l->hide();
  l->SupprimerColonnes();
  for (const TColonneFenetreEtatDebutCours& c : ColonnesFenetreEtatDebutCours) {
    // The painter outlives this loop, so it captures its own copies of the text index and the
    // name. The same painter serves both callbacks and tells a title from a cell by comparing the
    // row with the number of fixed rows.
    const std::uint32_t texte = c.Texte;
    const std::string nom = c.Nom;
    const auto peindre = [this, texte, nom](TZoKCustomList* liste, int, int ligne, TListZoKDrawState, TRect& r) {
      if (ligne < liste->FixedRows())
        PeindreTitre(liste, nom, r);
      else
        PeindreCellule(liste, texte, r);
    };
    l->AjouterColonne(c.Nom, c.LargeurConception, TraduireOuCle(c.CleAide), {}, peindre, {}, peindre);
  }
}

void TFicheEtatDebutCours::PlacerColonnes() {
  TBVSkinListe* l = ListeEtatDebutCours;
  // isHidden reads the list's own flag. isVisible would also be false while a parent is not shown
  // yet, and the list would then stay hidden after the setVisible below.
  const bool visible = !l->isHidden();
  l->hide();
  ModeleFiche.NiveauLargeur = Disposition.NiveauLargeur;
  ModeleFiche.PlacerColonnes();
  for (const TPlacementColonneEtatDebutCours& c : ModeleFiche.Colonnes) {
    l->SetLargeurColonneNommee(c.Nom, c.Largeur);
    l->SetRangColonne(c.Nom, c.Rang);
    l->SetColonneAffichable(c.Nom, c.Affichable);
    l->AfficherColonne(c.Nom, c.Affichable);
  }
  l->setVisible(visible);
  PanelFenetrePreResize();
}

// Remplissage is a plain flag, set to false at the end whatever it was on entry. A caller
// therefore cannot keep it raised across this call, which is why MontrerModele raises and lowers
// it separately for the date.
void TFicheEtatDebutCours::RemplirCombos() {
  Remplissage = true;
  for (auto [combo, items, index] : {std::tuple{ComboDebut, &ModeleFiche.HeuresDebut, ModeleFiche.IndexDebut},
                                     std::tuple{ComboFin, &ModeleFiche.HeuresFin, ModeleFiche.IndexFin}}) {
    combo->clear();
    for (const std::string& t : *items) combo->addItem(QString::fromStdString(t));
    // The model's index is applied last, because adding the first item to an empty combo selects
    // that item. An index of -1 leaves nothing selected.
    combo->setCurrentIndex(index);
  }
  Remplissage = false;
}

void TFicheEtatDebutCours::MontrerModele() {
  Remplissage = true;
  ChoixDateEtatDebutCours->SetDateSansEvenement(ModeleFiche.DateChoisie);
  Remplissage = false;
  RemplirCombos();
  DefinirActivation(BtnSuivant, ModeleFiche.SuivantActif);
  DefinirActivation(BtnPrecedent, ModeleFiche.PrecedentActif);
  // Each button is tested against its own value, so a TriParSalle other than 0 or 1 leaves both
  // unchecked.
  RBTriParSalle->SetCoche(ModeleFiche.TriParSalle == 1);
  RBTriParProf->SetCoche(ModeleFiche.TriParSalle == 0);
  // The list and the message panel exclude each other: exactly one of them is shown after this
  // choice.
  if (ModeleFiche.ListeVisible) {
    ListeEtatDebutCours->InitialiserLignes(static_cast<int>(ModeleFiche.NombreLignes), 2, 0);
    ListeEtatDebutCours->show();
    PanelAucunCours->hide();
  } else {
    ListeEtatDebutCours->hide();
    PanelAucunCours->Caption = QString::fromStdString(ModeleFiche.TexteAucunCours);
    PanelAucunCours->show();
    PanelAucunCours->update();
  }
  PanelTri->setVisible(ModeleFiche.PanelTriVisible);
  // The texts can change while the number of rows stays the same, so a repaint is requested in
  // every case.
  ListeEtatDebutCours->Invalidate();
}

void TFicheEtatDebutCours::ActualiserEx(bool force) {
  ModeleFiche.ActualiserEx(force);
  MontrerModele();
}

void TFicheEtatDebutCours::ChoixDateEtatDebutCoursChange() {
  ModeleFiche.ChangerDate(ChoixDateEtatDebutCours->Date());
  MontrerModele();
}

// The model is not changed here. The new date goes through the date control, whose OnChange leads
// to ChoixDateEtatDebutCoursChange, the same path as a date typed by the user.
void TFicheEtatDebutCours::BtnPrecedentClick() {
  ChoixDateEtatDebutCours->SetDate(ModeleFiche.DateChoisie - 1);
}

void TFicheEtatDebutCours::BtnSuivantClick() {
  ChoixDateEtatDebutCours->SetDate(ModeleFiche.DateChoisie + 1);
}

// MontrerModele refills both combos, including the one whose signal is being handled; Remplissage
// keeps that from coming back here.
void TFicheEtatDebutCours::ComboDebutChange() {
  ModeleFiche.ChoisirDebut(ComboDebut->currentIndex());
  MontrerModele();
}

void TFicheEtatDebutCours::ComboFinChange() {
  ModeleFiche.ChoisirFin(ComboFin->currentIndex());
  MontrerModele();
}

// The columns are placed again before the display, since the model's placement is recomputed after
// the sort click. The tag is 1 for the room and 2 for the teacher.
void TFicheEtatDebutCours::RBTriMouseUp(int tag) {
  ModeleFiche.ClicTri(tag);
  PlacerColonnes();
  MontrerModele();
}

// ---- Painting

void TFicheEtatDebutCours::PeindreTitre(TZoKCustomList* liste, const std::string& nom, const TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  QFont police = p->font();
  police.setBold(true);
  p->setFont(police);
  // The title depends on the model's Sorte as well as on the column, so it is looked up at each
  // painting.
  DessinerTexteCellule(*p, rect, 2, 2,
                       QString::fromStdString(TitreColonneEtatDebutCours(nom, ModeleFiche.Etat().Sorte)),
                       DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

void TFicheEtatDebutCours::PeindreCellule(TZoKCustomList* liste, std::uint32_t colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // This is the line made current by the list's access callbacks, not one found from the
  // rectangle.
  TypeEtatDebutCours& e = ModeleFiche.Etat();
  p->save();
  QFont police = p->font();
  police.setBold(false);
  // The hour test comes first and ignores the column, so an hour line is bold and filled in every
  // cell. The site test takes the column, so it can mark one cell and not its neighbour.
  if (EstLigneHeure(e)) {
    police.setBold(true);
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondLigneSkin(liste, 1, 2)));
  } else if (EstLigneSiteColonne(e, colonne)) {
    police.setBold(true);
    p->fillRect(VersQRect(rect), VersQColor(TBVSkinListe::CouleurFondLigneSkin(liste, 2, 2)));
  }
  p->setFont(police);
  // The column number indexes the table directly, so it must be a valid rank in
  // ColonnesEtatDebutCours.
  const int format = ColonnesEtatDebutCours[colonne].Alignement | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  DessinerTexteCelluleSansFond(*p, rect, 3, 2, QString::fromStdString(TexteCelluleEtatDebutCours(e, colonne, false)),
                               format);
  p->restore();
}

// ---- Layout

void TFicheEtatDebutCours::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // PanelFenetre is sized first because PanelFenetrePreResize takes the available width and height
  // from it.
  PanelFenetre->setGeometry(0, 0, width(), height());
  PanelFenetrePreResize();
}

void TFicheEtatDebutCours::PanelFenetrePreResize() {
  TBVSkinListe* l = ListeEtatDebutCours;
  // The list's font by the width level, its rows by the height level, its columns by the table.
  for (QWidget* w : {static_cast<QWidget*>(l), static_cast<QWidget*>(l->ListeInterne())}) {
    QFont f = w->font();
    // Qt refuses a point size of zero or less, hence the minimum of 1.
    f.setPointSize(std::max(1, Disposition.TaillePolice));
    w->setFont(f);
  }
  l->ListeInterne()->SetDefaultRowHeight(Disposition.HauteurLigne);
  for (const TPlacementColonneEtatDebutCours& c : ModeleFiche.Colonnes) l->SetLargeurColonneNommee(c.Nom, c.Largeur);
  const int necessaire = l->LargeurNecessaire();
  // In a panel 800 wide, columns needing 600 give 600, columns needing 900 are held to 800, and a
  // need of 0 takes the full 800.
  const int largeur = necessaire > 0 ? std::min(necessaire, PanelFenetre->width()) : PanelFenetre->width();
  TitreListeEtatDebutCours->setGeometry(0, 0, largeur, fedcTitre);
  // The sort panel starts 5 pixels after the title's text. With a width of 600 and a title of 200
  // it starts at 205 and is 395 wide; with a width of 150 it starts at 150 and is 0 wide, never
  // negative.
  const int debutTri = std::min(largeur, TitreListeEtatDebutCours->LargeurTitre() + 5);
  PanelTri->setGeometry(debutTri, 0, std::max(0, largeur - debutTri), fedcTitre);
  PanelTriPreResize();
  PanelDate->setGeometry(0, fedcTitre + 5, largeur, fedcDate);
  PanelDatePreResize();
  // QRect's bottom is the last row inside the rectangle, hence the + 1. The date strip covers 27
  // to 53, so the list begins at 64 after a gap of 10.
  const int haut = PanelDate->geometry().bottom() + 1 + 10;
  PanelListeEtatDebutCours->setGeometry(0, haut, PanelFenetre->width(), std::max(0, PanelFenetre->height() - haut));
  // The width is set here because PanelListeEtatDebutCoursPreResize keeps the list's current width
  // and computes only its position and height.
  l->resize(largeur, l->height());
  PanelListeEtatDebutCoursPreResize();
}

// Lays the controls from left to right using their present widths, 5 pixels apart, each centred in
// height: one 17 high in the 27 of the strip sits at 5.
void TFicheEtatDebutCours::PanelDatePreResize() {
  int x = 10;
  for (QWidget* w : std::initializer_list<QWidget*>{BtnPrecedent, ChoixDateEtatDebutCours, BtnSuivant, LabelEntre,
                                                     ComboDebut, LabelEt, ComboFin}) {
    w->move(x, (PanelDate->height() - w->height()) / 2);
    x += w->width() + 5;
  }
}

void TFicheEtatDebutCours::PanelListeEtatDebutCoursPreResize() {
  const int b = PanelListeEtatDebutCours->BorderWidth;
  TBVSkinListe* l = ListeEtatDebutCours;
  l->setGeometry(b, b, l->width(), std::max(0, PanelListeEtatDebutCours->height() - 2 * b - 2));
  // The message takes the list's size, so it is placed after the list.
  PanelAucunCours->setGeometry(10 * b, 10 * b, l->width(), l->height());
}

void TFicheEtatDebutCours::PanelTriPreResize() {
  // The 30 pixels are the left margin, the gap and the right margin, 10 each: a panel 400 wide
  // gives 185 to each button.
  const int moitie = (PanelTri->width() - 30) / 2;
  // The long caption is kept if it fits in the half, otherwise the short one is used. The button
  // is never narrower than its caption, even if that exceeds the half.
  const auto placer = [&](TBVSkinRadioButton* r, int gauche, const char* court, const char* longue, bool fixe) {
    if (!fixe)
      r->SetCaption(fedcTexte(moitie < fedcLargeurTexteBouton(r, fedcTexte(longue)) ? court : longue));
    r->setGeometry(gauche, (PanelTri->height() - 17) / 2, std::max(moitie, fedcLargeurTexteBouton(r, r->Caption())), 17);
  };
  placer(RBTriParSalle, 10, "FicAffEtatDebutCoursParSalle", "FicAffEtatDebutCoursTrierParSalle", false);
  // The second button starts from the first one's real right edge, which can lie beyond the half,
  // so the two do not overlap.
  placer(RBTriParProf, RBTriParSalle->geometry().right() + 1 + 10, "FicAffEtatDebutCoursParProfesseur",
         "FicAffEtatDebutCoursTrierParProfesseur", ModeleFiche.Sorte != SorteProfesseursEdc);
}

}  // namespace brevanor
