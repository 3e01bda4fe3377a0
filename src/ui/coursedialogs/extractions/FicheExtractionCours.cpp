/*
 * Runs the dialog that gathers the criteria of a course extraction, and hands them to the grid
 * commands when one of its three action buttons is clicked. The criteria live in the model:
 * handlers write a widget's value there, and Actualiser copies ticks, enabled states and brush
 * back to the widgets while MiseAJour keeps handlers from taking that copy for user input. The
 * three columns are built from left to right, since the last one reads the geometry of the first
 * two. OuvrirFicheExtractionCours wraps the whole run: it connects the model to the grids of the
 * same base, runs the window, then shows the kept courses again.
 */
#include "ui/coursedialogs/extractions/FicheExtractionCours.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QIntValidator>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <algorithm>
#include <functional>
#include <utility>

#include "kernel/Traduire.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/ChoixListesFicheDialogue.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/ListesFicheCours.h"
#include "ui/grid/CommandesExtractionCours.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/grid/models/SemaineGrille.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/TitreListe.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// Sizes in pixels, shared by the builders so that the columns line up. From the left of the
// contents, the criteria column starts at 2 * 8 + 250 = 266 and the grid column at 3 * 8 + 250 +
// 230 = 504. Widening a column here moves those to its right.
constexpr int extLargeurListes = 250, extHauteurListes = 262, extLargeurCriteres = 230, extMarge = 8;
constexpr int extHauteurLigne = 17, extLargeurColonneGrille = 54, extHauteurPasGrille = 14;
constexpr int extLargeurBouton = 84, extHauteurBouton = 25;
// The low byte of a TColor is red and the high one blue, the reverse of the usual web notation:
// 0x0000FF is red.
constexpr TColor extRouge = 0x0000FF, extBleu = 0xFF0000, extGris = 0xC0C0C0;

QString extTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The sites list: one row per site, its name after the tick column, the green tick 4 pixels
// from the left when the site is in the filter; a click toggles the site.
class TListeSitesExtraction : public QWidget {
 public:
  // The model is borrowed, not owned, and is read again at each paint, so a change made elsewhere
  // only needs an update() to show. The callback may be empty.
  TListeSitesExtraction(QWidget* parent, TModeleExtractionCours& modele, std::function<void()> change)
      : QWidget(parent), Modele(modele), Change(std::move(change)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(PoliceKit("Arial", 8, false));
    p.setPen(Qt::black);
    const QImage coche = ImageParNom("CocheVerte");
    for (std::size_t i = 0; i < Modele.Sites.size(); ++i) {
      const int y = static_cast<int>(i) * extHauteurLigne;
      // The tick is centred in its row from its real height: a picture 11 pixels high starts (17 -
      // 11) / 2 = 3 pixels below the top of the row.
      if (Modele.SitesFiltre.count(Modele.Sites[i].first) != 0)
        p.drawImage(QPoint(4, y + (extHauteurLigne - coche.height()) / 2), coche);
      p.drawText(QRect(20, y, width() - 22, extHauteurLigne), Qt::AlignVCenter | Qt::AlignLeft,
                 QString::fromStdString(Modele.Sites[i].second));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton) return;
    // Rows have no widget of their own, so the site comes from the height of the click, with the
    // same row height as the painting: y = 40 gives 40 / 17 = 2, the third site. A click under the
    // last site gives a rank past the end and is ignored.
    const auto i = static_cast<std::size_t>(e->position().toPoint().y() / extHauteurLigne);
    if (i >= Modele.Sites.size()) return;
    ProtegerGestionnaire([&] {
      Modele.BasculerSite(Modele.Sites[i].first);
      update();
      if (Change) Change();
    });
  }

 private:
  TModeleExtractionCours& Modele;
  std::function<void()> Change;
};

TBVSkinGroupBox* extGroupe(QWidget* parent, const char* nom, const char* cle, const QRect& r) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setObjectName(nom);
  g->SetCaption(extTexte(cle));
  g->setGeometry(r);
  return g;
}

// Serves check boxes and radio buttons alike; T only needs a constructor taking the parent,
// SetCaption and the QWidget calls. The height is fixed, which lets callers stack boxes by steps
// of extHauteurLigne + 2.
template <class T>
T* extCase(QWidget* parent, const char* nom, const char* cle, int x, int y, int largeur) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  c->SetCaption(extTexte(cle));
  c->setGeometry(x, y, largeur, extHauteurLigne);
  return c;
}

}  // namespace

// Only the model and the source of the resource names are made here. The widgets come with
// FormCreate, so an instance has to be obtained through Creer.
TFicheExtractionCours::TFicheExtractionCours(TNetBase* base, TContexteDialoguesCours& contexte, QWidget* owner)
    : TBVSkinFormArrondie(owner),
      ModeleExtraction(std::make_unique<TModeleExtractionCours>(base, contexte)),
      Source(std::make_unique<TSourceListesFicheCoursBase>(base)) {}

// The grid is still alive at this point, because Qt deletes the child widgets later, in the base
// destructor. The test covers a window whose grid was never built.
TFicheExtractionCours::~TFicheExtractionCours() {
  if (GrilleExtractionCours != nullptr) ReleverCurseurs(GrilleExtractionCours);
}

// The step that calls FormCreate is registered before the window is created, so that it is in
// place when the window is made. The cast makes it do nothing for a window of another type.
TFicheExtractionCours* TFicheExtractionCours::Creer(TNetBase* base, TContexteDialoguesCours& contexte) {
  EnregistrerConstructeurFenetreArrondie("TFicheExtractionCours", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheExtractionCours*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheExtractionCours>(base, contexte);
}

// The order matters: CreerGrille places the buttons under the lowest of the panels made by the two
// calls before it, and ActualiserListes touches widgets from all three builders.
void TFicheExtractionCours::FormCreate() {
  setObjectName("FicheExtractionCours");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(extTexte("FicExtCoursTitreFiche"));
  CreerListes();
  CreerCriteres();
  CreerGrille();
  ActualiserListes();
  Actualiser();
}

void TFicheExtractionCours::CreerListes() {
  const QRect zone = contentsRect();
  // The height of 400 is provisional; the panel is resized at the end of this method, once the
  // position of its last row is known.
  PanelMatiereEtRessources = extGroupe(this, "PanelMatiereEtRessources", "FicExtCoursRessources",
                                       QRect(zone.left() + extMarge, zone.top() + extMarge, extLargeurListes, 400));
  MultiListesExtractionCours = new TBVMultiListes(PanelMatiereEtRessources);
  MultiListesExtractionCours->setObjectName("MultiListesExtractionCours");
  MultiListesExtractionCours->SetListCount(static_cast<int>(NombreListesFicheCours));
  MultiListesExtractionCours->SetDefaultRowHeight(15);
  MultiListesExtractionCours->SetZoKOptions(AvecCreation | AvecSuppression | AvecModification);
  const QRect interieur = PanelMatiereEtRessources->contentsRect();
  MultiListesExtractionCours->setGeometry(interieur.left() + 4, interieur.top() + 4, interieur.width() - 8,
                                          extHauteurListes);
  const auto indice = [this](TZoKCustomList* l) { return MultiListesExtractionCours->IndiceListe(l); };
  const TPeintreCellule cellule = [this, indice](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& rect) {
    QPainter* p = l->Canevas();
    const int liste = indice(l);
    const TypeElementFicheCours* e =
        Modele().Ligne(static_cast<std::uint8_t>(liste - 1), static_cast<std::uint32_t>(ligne + 1));
    // Without a canvas, or for a row that has no line in the model, nothing is painted.
    if (p == nullptr || e == nullptr) return;
    p->save();
    p->setFont(PoliceKit("Arial", 7, true));
    DessinerTexteCelluleSansFond(
        *p, rect, 2, 1, QString::fromStdString(TexteLigneExtractionCours(*Source, *e, Modele().SitesGeres)), 0);
    p->restore();
  };
  // The title row: the list's title after the creation picture, "none" when it is asked for.
  auto* filtre = new TFiltreTitreListe(this, [this, indice](QPainter& p, TZoKCustomList* l, const TRect& rect) {
    const int liste = indice(l);
    if (liste < 1) return;
    p.save();
    const QRect q = VersQRect(rect);
    p.setClipRect(q);
    p.fillRect(q, VersQColor(l->CreateColor()));
    p.setFont(PoliceKit("Arial", 7, false));
    p.setPen(VersQColor(l->CouleurTexteCreation()));
    const QImage ajout = ImageParNom("+AjoutItem");
    p.drawImage(QPoint(rect.Left + 1, rect.Top + (rect.Hauteur() - ajout.height()) / 2), ajout);
    TRect texte = rect;
    texte.Left += ajout.width() + 2;
    DessinerTexteCelluleSansFond(p, texte, 2, 1,
                                 extTexte(CleTitreListeExtractionCours(static_cast<std::uint8_t>(liste - 1))), 0);
    if (const TypeElementFicheCours* vide = Modele().Ligne(static_cast<std::uint8_t>(liste - 1), 1))
      DessinerTexteCelluleSansFond(
          p, texte, 2, 1, QString::fromStdString(TexteLigneExtractionCours(*Source, *vide, false)), DT_RIGHT);
    p.restore();
  });
  // Paints nothing on purpose: the event filter above draws the title row, and a painter here
  // would draw over it or under it.
  const TPeintreCellule titre = [](TZoKCustomList*, int, int, TListZoKDrawState, TRect&) {};
  const TRappelEdition rappel = [this, indice](TZoKCustomList* l, int, int ligne, bool& continuer,
                                               TypeToucheDeValidation&) {
    // Editing is declined whatever the row, since names are not typed in place. Only row 0 leads
    // to something, the choice of resources to add to that list.
    continuer = false;
    const int liste = indice(l);
    if (liste >= 1 && ligne == 0) GererListe(liste - 1);
  };
  const int largeurColonne = MultiListesExtractionCours->width() - 4;
  MultiListesExtractionCours->SupprimerColonnes();  // the one column of names only
  MultiListesExtractionCours->SetLargeurColonne(
      MultiListesExtractionCours->AjouterColonne("1", largeurColonne, rappel, cellule, titre, titre), largeurColonne);
  // The filter is put on the inner list of each of the lists, counted from 1 to ListCount()
  // inclusive; a list left out would show an empty title row, its column painter being blank.
  for (int i = 1; i <= MultiListesExtractionCours->ListCount(); ++i)
    MultiListesExtractionCours->Liste(i)->ListeInterne()->installEventFilter(filtre);
  MultiListesExtractionCours->SurSuppression = [this](QWidget* s) {
    const int liste = MultiListesExtractionCours->IndiceListe(s);
    TBVMListe* l = MultiListesExtractionCours->Liste(liste);
    if (l == nullptr || l->NombreLignesSelectionnees() == 0) return;
    SupprimerLigne(liste - 1, static_cast<int>(l->LigneSelectionnee(1)) + 1);
  };

  // The lists end 4 + 262 = 266 pixels below the top of the interior, and the radio buttons start
  // 4 pixels lower, at 270 and 289. The detail of the minimum numbers follows at 312.
  int y = interieur.top() + 8 + extHauteurListes;
  const int x = interieur.left() + 6;
  BtnRadioAuMoinsUneRessource = extCase<TBVSkinRadioButton>(PanelMatiereEtRessources, "BtnRadioAuMoinsUneRessource",
                                                            "FicExtCoursAuMoinsRessource", x, y, interieur.width() - 12);
  BtnRadioToutesLesRessources = extCase<TBVSkinRadioButton>(PanelMatiereEtRessources, "BtnRadioToutesLesRessources",
                                                            "FicExtCoursToutesLesRessources", x, y + extHauteurLigne + 2,
                                                            interieur.width() - 12);
  // Ticked before the handlers are attached, so this first state is not written to the model.
  BtnRadioToutesLesRessources->SetCoche(true);
  // The two radio buttons mirror a single boolean, read directly here and negated below, so the
  // model gets the same answer whichever button reports the click. The MiseAJour test drops the
  // clicks caused by Actualiser.
  BtnRadioAuMoinsUneRessource->OnClick = [this](QWidget*) {
    if (!MiseAJour) Modele().AuMoinsUneRessource = BtnRadioAuMoinsUneRessource->Checked();
  };
  BtnRadioToutesLesRessources->OnClick = [this](QWidget*) {
    if (!MiseAJour) Modele().AuMoinsUneRessource = !BtnRadioToutesLesRessources->Checked();
  };
  y += 2 * extHauteurLigne + 8;
  PanelNbRessourcesDetaille = new QWidget(PanelMatiereEtRessources);
  PanelNbRessourcesDetaille->setObjectName("PanelNbRessourcesDetaille");
  PanelNbRessourcesDetaille->setGeometry(x, y, interieur.width() - 12, 44);
  auto* auMoins = new TBVLabel(PanelNbRessourcesDetaille);
  auMoins->SetCaption(extTexte("FicExtCoursAuMoins"));
  auMoins->setGeometry(0, 2, 60, extHauteurLigne);
  const char* noms[3] = {"EditAuMoinsUnProf", "EditAuMoinsUneClasse", "EditAuMoinsUneSalle"};
  const char* cles[3] = {"FicExtCoursProfesseurs", "FicExtCoursClasses", "FicExtCoursSalles"};
  // The three tables go together by rank: name, caption and model field of one edit. A reordering
  // has to touch all of them, and a fourth entry would also need room in EditsAuMoins and in the
  // loop.
  std::int32_t TModeleExtractionCours::* champs[3] = {&TModeleExtractionCours::AuMoinsProfesseurs,
                                                      &TModeleExtractionCours::AuMoinsClasses,
                                                      &TModeleExtractionCours::AuMoinsSalles};
  for (int i = 0; i < 3; ++i) {
    auto* e = new TBVbsSkinEdit(PanelNbRessourcesDetaille);
    e->setObjectName(noms[i]);
    e->setValidator(new QIntValidator(0, 999, e));
    e->setText("0");
    e->setGeometry(62 + i * 62, 0, 30, extHauteurLigne);
    auto* l = new TBVLabel(PanelNbRessourcesDetaille);
    l->SetCaption(extTexte(cles[i]));
    l->SetAutoSize(true);
    l->move(62 + i * 62, 22);
    // Copied into the handler because the table is local and gone by the time the user types.
    const auto champ = champs[i];
    QObject::connect(e, &QLineEdit::textChanged, this, [this, champ](const QString& t) {
      // The model follows each keystroke. An emptied field gives 0, since toInt returns 0 for a
      // text that is not a number.
      Modele().*champ = t.toInt();
    });
    QObject::connect(e, &QLineEdit::returnPressed, this, [this, e] {
      // Enter moves the focus to the extraction button instead of launching it. That button is
      // built later, in CreerGrille, which is why the pointer is read at the moment of the key
      // press.
      if (!e->text().isEmpty() && BtnExtraire != nullptr) BtnExtraire->setFocus();
    });
    EditsAuMoins[static_cast<std::size_t>(i)] = e;
  }
  PanelMatiereEtRessources->resize(PanelMatiereEtRessources->width(), y + 44 + 6 - 0);
}

// The second column is filled downwards through y0: from the top of the contents, the duration
// group is at 8, the states at 8 + 96 + 8 = 112 and the placement panel at 112 + 70 + 8 = 190.
void TFicheExtractionCours::CreerCriteres() {
  const QRect zone = contentsRect();
  const int x0 = zone.left() + 2 * extMarge + extLargeurListes;
  int y0 = zone.top() + extMarge;
  TModeleExtractionCours& m = Modele();

  GroupDureeEtPeriode = extGroupe(this, "GroupDureeEtPeriode", "FicExtCoursCaracteriques",
                                  QRect(x0, y0, extLargeurCriteres, 96));
  const QRect ig = GroupDureeEtPeriode->contentsRect();
  // The rank of the chosen item is what the model receives, so the order of the items is part of
  // the contract with it. The first item is selected before any signal is connected, so building
  // the combo changes nothing in the model.
  const auto combo = [&](const char* nom, const char* cle, int rang, const std::vector<std::string>& items) {
    auto* l = new TBVLabel(GroupDureeEtPeriode);
    l->SetCaption(" " + extTexte(cle));
    l->setGeometry(ig.left() + 4, ig.top() + 6 + rang * 24, 84, extHauteurLigne);
    auto* c = new TBVbsSkinComboBox(GroupDureeEtPeriode);
    c->setObjectName(nom);
    for (const std::string& t : items) c->addItem(QString::fromStdString(t));
    c->setCurrentIndex(0);
    c->setGeometry(ig.left() + 90, ig.top() + 4 + rang * 24, ig.width() - 96, 20);
    return c;
  };
  ComboBoxDuree = combo("ComboBoxDuree", "FicExtCoursDuree", 0, m.Durees);
  ComboBoxPeriode = combo("ComboBoxPeriode", "FicExtCoursPeriodeDeuxPoint", 1,
                          {TraduireOuCle("FicExtCoursToutes"), TraduireOuCle("FicExtCoursSemaineA"),
                           TraduireOuCle("FicExtCoursSemaineB"), TraduireOuCle("FicExtCoursSemaineH"),
                           TraduireOuCle("FicExtCoursSemaineQ")});
  ComboBoxPonderation = combo("ComboBoxPonderation", "FicExtCoursPonderation", 2, m.Ponderations);
  // Qt reports -1 when a combo has no current item; the model then gets 0, the first entry.
  QObject::connect(ComboBoxDuree, qOverload<int>(&QComboBox::currentIndexChanged), this,
                   [this](int i) { Modele().Duree = std::max(i, 0); });
  QObject::connect(ComboBoxPonderation, qOverload<int>(&QComboBox::currentIndexChanged), this,
                   [this](int i) { Modele().Ponderation = std::max(i, 0); });
  // The period goes through a model method rather than a plain assignment, and the window is
  // refreshed afterwards so that whatever that method changed is shown.
  QObject::connect(ComboBoxPeriode, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
    if (MiseAJour || i < 0) return;
    ProtegerGestionnaire([&] {
      Modele().ChoisirPeriode(i);
      Actualiser();
    });
  });
  y0 += 96 + extMarge;

  PanelEtatCours = extGroupe(this, "PanelEtatCours", "FicExtCoursEtatDesCours", QRect(x0, y0, extLargeurCriteres, 70));
  const QRect ie = PanelEtatCours->contentsRect();
  // The pointer member is taken by reference in order to be filled, while the handler keeps its
  // own copies of the box and of the model method, as the parameters no longer exist at click
  // time. Each click applies the model's rule and then refreshes all the boxes, so they show the
  // state the rule settled on, even when it differs from the click.
  const auto etat = [&](TBVSkinCheckBox*& c, const char* nom, const char* cle, int col, int rang,
                        void (TModeleExtractionCours::*regle)(bool)) {
    c = extCase<TBVSkinCheckBox>(PanelEtatCours, nom, cle, ie.left() + 6 + col * 108, ie.top() + 6 + rang * 22, 104);
    TBVSkinCheckBox* boite = c;
    c->OnClick = [this, boite, regle](QWidget*) {
      if (MiseAJour) return;
      ProtegerGestionnaire([&] {
        (Modele().*regle)(boite->Checked());
        Actualiser();
      });
    };
  };
  etat(CheckBoxVerrouilles, "CheckBoxVerrouilles", "FicExtCoursVerrouilles", 0, 0, &TModeleExtractionCours::CocherVerrouilles);
  etat(CheckBoxPlaces, "CheckBoxPlaces", "FicExtCoursPlaces", 1, 0, &TModeleExtractionCours::CocherPlaces);
  etat(CheckBoxNonPlaces, "CheckBoxNonPlaces", "FicExtCoursNonPlaces", 0, 1, &TModeleExtractionCours::CocherNonPlaces);
  etat(CheckBoxEchec, "CheckBoxEchec", "FicExtCoursEnEchec", 1, 1, &TModeleExtractionCours::CocherEchec);
  y0 += 70 + extMarge;

  PanelProprietesPlacement = extGroupe(this, "panelproprietesplacement", "FicExtCoursPropriétésDePlacement",
                                       QRect(x0, y0, extLargeurCriteres, 48));
  const QRect ip = PanelProprietesPlacement->contentsRect();
  CbCoursFixes = extCase<TBVSkinCheckBox>(PanelProprietesPlacement, "CbCoursFixes", "FicExtCoursCoursfixes",
                                          ip.left() + 6, ip.top() + 6, 104);
  CbCoursVariables = extCase<TBVSkinCheckBox>(PanelProprietesPlacement, "CbCoursVariables",
                                              "FicExtCoursCoursvariables", ip.left() + 114, ip.top() + 6, 104);
  CbCoursFixes->OnClick = [this](QWidget*) {
    if (MiseAJour) return;
    Modele().CocherCoursFixes(CbCoursFixes->Checked());
    Actualiser();
  };
  CbCoursVariables->OnClick = [this](QWidget*) {
    if (MiseAJour) return;
    Modele().CocherCoursVariables(CbCoursVariables->Checked());
    Actualiser();
  };

  // Created at the same height as the placement panel. ActualiserListes gives it its real place,
  // under that panel or instead of it.
  PanelSites = extGroupe(this, "PanelSites", "FicExtCoursParametres", QRect(x0, y0, extLargeurCriteres, 120));
  const QRect is = PanelSites->contentsRect();
  auto* avec = new TBVLabel(PanelSites);
  avec->setObjectName("LabelAvecParametres");
  avec->SetCaption(extTexte("FicExtCoursAvecParametres"));
  avec->setGeometry(is.left() + 6, is.top() + 4, is.width() - 12, extHauteurLigne);
  // No callback is given: toggling a site changes the model and repaints this list, and nothing
  // else in the window has to follow.
  ListeParametres = new TListeSitesExtraction(PanelSites, m, {});
  ListeParametres->setObjectName("ListeParametres");
  ListeParametres->setGeometry(is.left() + 6, is.top() + 24, is.width() - 12, is.height() - 30);
}

void TFicheExtractionCours::CreerGrille() {
  const QRect zone = contentsRect();
  TModeleExtractionCours& m = Modele();
  const int x0 = zone.left() + 3 * extMarge + extLargeurListes + extLargeurCriteres;
  // The hour titles beside the rows: whole, each hour once at this row height (a title needs
  // its text's rectangle, the text line and 2 pixels above and below).
  GrilleExtractionCours = TBVCustomGrille::Creer<TBVCustomGrille>(this);
  GrilleExtractionCours->setObjectName("GrilleExtractionCours");
  // The rows and their hour titles must exist before the measures below, which read RowCount and
  // the titles.
  PreparerGrilleSemaine(GrilleExtractionCours, 0);
  const QFontMetrics mesure(GrilleExtractionCours->font());
  const std::vector<bool> lisibles =
      TitresHorairesLisibles(GrilleExtractionCours->RowCount(), GrilleExtractionCours->CellulesParLigne(),
                             extHauteurPasGrille, mesure.height() + 4);
  int largeurTitres = 0;
  for (int i = 0; i < GrilleExtractionCours->TitreLignes().size(); ++i) {
    // Titles judged unreadable are blanked, and one beyond the end of the answer is kept. The
    // width is taken after the blanking, so the band fits the titles that remain, with at least 40
    // pixels.
    if (static_cast<std::size_t>(i) < lisibles.size() && !lisibles[static_cast<std::size_t>(i)])
      GrilleExtractionCours->SetTitreLigne(i, QString());
    largeurTitres = std::max(largeurTitres, mesure.horizontalAdvance(GrilleExtractionCours->TitreLignes()[i]));
  }
  const int bandeTitres = std::max(40, largeurTitres + 10);
  GrilleExtractionCours->SetEpaisseurTitreLignes(bandeTitres);
  // The band of the row titles runs up beside the column titles: the first hour shows whole.
  GrilleExtractionCours->SetCadrePrioritaire(ssVertical);
  // With 5 days and a band of 40, the width is 40 + 54 * 5 + 4 = 314; with 20 steps a day, the
  // height below is 25 + 14 * 20 + 14 = 319. Counting at least one day and one step keeps a usable
  // grid when the model has none.
  const int largeurGrille =
      bandeTitres + extLargeurColonneGrille * static_cast<int>(std::max<std::uint32_t>(m.Jours, 1)) + 4;
  const int hauteurGrille = 25 + extHauteurPasGrille * static_cast<int>(std::max<std::uint32_t>(m.PasParJour, 1)) + 14;
  ZoKPanel1 = extGroupe(this, "ZoKPanel1", "FicExtCoursOccupation",
                        QRect(x0, zone.top() + extMarge, largeurGrille + 16, hauteurGrille + 116));
  const QRect io = ZoKPanel1->contentsRect();
  const auto pinceau = [&](TBVFlatBoutonImage*& b, TBVLabel*& l, const char* nomBouton, const char* nomLabel,
                           const char* image, const char* cle, int x, void (TModeleExtractionCours::*clic)()) {
    b = new TBVFlatBoutonImage(ZoKPanel1);
    b->setObjectName(nomBouton);
    b->ChargerImageBouton(image);
    b->SetGroupIndex(1);  // pressed one at a time, both may be up
    b->SetAllowAllUp(true);
    b->resize(std::max(b->width(), 22), std::max(b->height(), 22));
    b->move(x, io.top() + 4);
    // The click only tells the model; the pressed look is set again by Actualiser from the brush
    // the model holds, so the button and the brush cannot disagree after a click.
    b->OnClick = [this, clic] {
      ProtegerGestionnaire([&] {
        (Modele().*clic)();
        Actualiser();
      });
    };
    l = new TBVLabel(ZoKPanel1);
    l->setObjectName(nomLabel);
    l->SetCaption(extTexte(cle));
    l->SetAutoSize(true);
    l->adjustSize();
    l->move(x + std::max(b->width(), 18) + 4, io.top() + 4 + (std::max(b->height(), 18) - l->height()) / 2);
    TBVFlatBoutonImage* bouton = b;
    // The caption acts as part of the button, but has to check the button's state itself, since it
    // receives clicks of its own.
    RelierClicLibelle(l, [bouton] {
      if (bouton->isEnabled()) bouton->Click();
    });
  };
  pinceau(BtnPlaces, LabelPlaces, "BtnPlaces", "LabelPlaces", "PinceauBleu", "FicExtCoursCoursPlace", io.left() + 6,
          &TModeleExtractionCours::CliquerPlaces);
  pinceau(BtnIndisponibles, LabelIndisponibles, "BtnIndisponibles", "LabelIndisponibles", "PinceauRouge",
          "FicExtCoursCoursIndisponible", io.left() + 6, &TModeleExtractionCours::CliquerIndisponibles);
  // Both brushes are created on the same line; the second one and its caption then go down by the
  // same 24 pixels, from 4 to 28 for the button.
  BtnIndisponibles->move(BtnIndisponibles->x(), io.top() + 28);
  LabelIndisponibles->move(LabelIndisponibles->x(), LabelIndisponibles->y() + 24);

  // Qt hides a widget when its parent changes, so the show() that follows is needed for the grid
  // to appear in its panel.
  GrilleExtractionCours->setParent(ZoKPanel1);
  GrilleExtractionCours->show();
  GrilleExtractionCours->SetGrilleColor(extGris);
  GrilleExtractionCours->SetMinRowHeight(extHauteurPasGrille);
  GrilleExtractionCours->setGeometry(io.left() + 4, io.top() + 54, largeurGrille, hauteurGrille);
  GrilleExtractionCours->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) {
    DessinerCellule(p, col, row, r);
  };
  GrilleExtractionCours->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    return TypeTraitPas(GrilleExtractionCours, c);
  };
  // A brush stroke runs press, move, release. The model decides whether a press starts one and
  // whether a move changed something, and the grid is repainted only then. Moves and releases
  // outside a stroke are ignored, and the other widgets are refreshed just once, at the release.
  GrilleExtractionCours->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton bouton, TEtatSouris, int, int,
                                                     const TCoordonneeGrille& c) {
    if (bouton != Qt::LeftButton) return;
    ProtegerGestionnaire([&] {
      if (Modele().Appuyer(c)) GrilleExtractionCours->Surface()->update();
    });
  };
  GrilleExtractionCours->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    if (!Modele().TraitEnCours()) return;
    ProtegerGestionnaire([&] {
      if (Modele().Deplacer(c)) GrilleExtractionCours->Surface()->update();
    });
  };
  GrilleExtractionCours->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int,
                                                   const TCoordonneeGrille&) {
    if (!Modele().TraitEnCours()) return;
    ProtegerGestionnaire([&] {
      Modele().Relacher();
      Actualiser();
      GrilleExtractionCours->Surface()->update();
    });
  };

  int y = io.top() + 58 + hauteurGrille;
  RBChevauchantPlage = extCase<TBVSkinRadioButton>(ZoKPanel1, "RBChevauchantPlage", "FicExtCoursCoursChevauchant",
                                                   io.left() + 6, y, largeurGrille);
  RBDansPlage = extCase<TBVSkinRadioButton>(ZoKPanel1, "RBDansPlage", "FicExtCoursCoursEntierement", io.left() + 6,
                                            y + extHauteurLigne + 2, largeurGrille);
  RBDansPlage->OnClick = [this](QWidget*) {
    if (!MiseAJour) Modele().ChoisirDansPlage(RBDansPlage->Checked());
  };
  RBChevauchantPlage->OnClick = [this](QWidget*) {
    if (!MiseAJour) Modele().ChoisirDansPlage(!RBChevauchantPlage->Checked());
  };
  y += 2 * extHauteurLigne + 8;
  CheckBoxDepuisListeCours = extCase<TBVSkinCheckBox>(ZoKPanel1, "CheckBoxDepuisListeCours",
                                                      "FicExtCoursExtraireListeCourante", io.left() + 6, y, largeurGrille);
  CheckBoxDepuisListeCours->OnClick = [this](QWidget*) {
    if (!MiseAJour) Modele().DepuisListeCours = CheckBoxDepuisListeCours->Checked();
  };

  // The buttons under the grid's panel.
  const int hauteur = std::max({PanelMatiereEtRessources->geometry().bottom() + 1, ZoKPanel1->geometry().bottom() + 1,
                                PanelSites->geometry().bottom() + 1}) + extMarge;
  const auto bouton = [&](TBVbsSkinButton*& b, const char* nom, const char* cle, int rang, std::function<void()> clic) {
    b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(extTexte(cle));
    b->resize(extLargeurBouton, extHauteurBouton);
    // The four buttons are aligned on the right edge of the grid panel, rank 0 on the left. If
    // that edge is at 800, rank 0 starts at 800 - 4 * 90 + 6 = 446 and rank 3 at 716, which ends
    // exactly at 800.
    b->move(ZoKPanel1->geometry().right() + 1 - (4 - rang) * (extLargeurBouton + 6) + 6, hauteur);
    b->OnClick = [clic](QWidget*) { ProtegerGestionnaire(clic); };
  };
  // The three actions read the same criteria and differ only by the mode handed to the model.
  bouton(BtnExtraire, "BtnExtraire", "FicExtCoursExtraire", 0, [this] { BtnExtraireClick(ME_Nouvelle); });
  bouton(BtnAjouter, "BtnAjouter", "FicExtCoursAjouter", 1, [this] { BtnExtraireClick(ME_Ajout); });
  bouton(BtnEnlever, "BtnEnlever", "FicExtCoursEnlever", 2, [this] { BtnExtraireClick(ME_Retrait); });
  bouton(BtnAnnuler, "BtnAnnuler", "FicExtCoursAnnuler", 3, [this] { BtnAnnulerClick(); });
  BtnAnnuler->Cancel = true;
  const QMargins marges = contentsMargins();
  // The panel geometries count from the window's corner, margins included, so the left and top
  // margins are taken off to get the client size.
  SetClientWidth(ZoKPanel1->geometry().right() + 1 + extMarge - marges.left());
  SetClientHeight(hauteur + extHauteurBouton + extMarge - marges.top());
}

// The model is brought up to date first, as the row counts and the visibility of the panels come
// from it. To be called after each change of the resources; it ends with Actualiser, so callers
// need not add it.
void TFicheExtractionCours::ActualiserListes() {
  TModeleExtractionCours& m = Modele();
  m.ActualiserListes();
  for (int k = 1; k <= MultiListesExtractionCours->ListCount(); ++k)
    MultiListesExtractionCours->SetNombreLignes(k, static_cast<int>(m.NombreLignes(static_cast<std::uint8_t>(k - 1))));
  MultiListesExtractionCours->Disposer();
  MultiListesExtractionCours->show();  // the sharing hides a list not shown yet
  MultiListesExtractionCours->Invalider();
  // The sites panel 10 pixels under the placement panel, or at its top when that is hidden.
  PanelProprietesPlacement->setVisible(m.ProprietesVisibles());
  PanelSites->setVisible(m.SitesVisibles());
  // A hidden panel keeps its geometry, so it can serve as the anchor in both cases. With the
  // placement panel at 190 and 48 high, the sites go to 190 + 48 + 10 = 248, or to 190 when it is
  // hidden. The height runs down to the bottom of the resources panel, with at least 60 pixels.
  const QRect p = PanelProprietesPlacement->geometry();
  const int haut = m.ProprietesVisibles() ? p.bottom() + 1 + 10 : p.top();
  PanelSites->setGeometry(p.left(), haut, p.width(), std::max(PanelMatiereEtRessources->geometry().bottom() + 1 - haut, 60));
  Actualiser();
}

// Copies the model to the widgets, never the reverse. The combos and the numbers typed in the
// three edits are not written back: a model rule that changed one of them would need a line here
// to show it.
void TFicheExtractionCours::Actualiser() {
  TModeleExtractionCours& m = Modele();
  MiseAJour = true;
  DefinirActivation(PanelNbRessourcesDetaille, m.NombreRessourcesActif);
  for (TBVbsSkinEdit* e : EditsAuMoins) DefinirActivation(e, m.NombreRessourcesActif);
  DefinirActivation(BtnRadioAuMoinsUneRessource, m.NombreRessourcesActif);
  DefinirActivation(BtnRadioToutesLesRessources, m.NombreRessourcesActif);
  BtnRadioAuMoinsUneRessource->SetCoche(m.AuMoinsUneRessource);
  BtnRadioToutesLesRessources->SetCoche(!m.AuMoinsUneRessource);
  const std::pair<TBVSkinCheckBox*, const TCaseEtatExtraction*> etats[] = {
      {CheckBoxVerrouilles, &m.Verrouilles}, {CheckBoxPlaces, &m.Places}, {CheckBoxNonPlaces, &m.NonPlaces},
      {CheckBoxEchec, &m.Echec}};
  for (const auto& [c, e] : etats) {
    c->SetCoche(e->Coche);
    DefinirActivation(c, e->Actif);
  }
  CbCoursFixes->SetCoche(m.CoursFixes);
  CbCoursVariables->SetCoche(m.CoursVariables);
  // Both buttons stay up when the model's brush is neither of the two.
  BtnPlaces->SetEnfonce(m.Pinceau == TPinceauExtraction::Places);
  BtnIndisponibles->SetEnfonce(m.Pinceau == TPinceauExtraction::Indisponibles);
  GrilleExtractionCours->SetGrilleCursor(m.Curseur());
  DefinirActivation(RBChevauchantPlage, m.PlageActive);
  DefinirActivation(RBDansPlage, m.PlageActive);
  RBDansPlage->SetCoche(m.DansPlage);
  RBChevauchantPlage->SetCoche(!m.DansPlage);
  CheckBoxDepuisListeCours->SetCoche(m.DepuisListeCours);
  for (TBVbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) DefinirActivation(b, m.BoutonsActifs);
  MiseAJour = false;
  GrilleExtractionCours->Surface()->update();
  ListeParametres->update();
}

void TFicheExtractionCours::GererListe(int liste) {
  if (liste < 0 || liste >= static_cast<int>(NombreListesFicheCours)) return;
  const auto l = static_cast<std::uint8_t>(liste);
  // The choice is complete before the first addition, as the range is evaluated once. A line is
  // added as many times as its Nombre says, 3 giving three entries, except a subject, which is
  // added once whatever its number.
  for (const TLigneChoisieFiche& c :
       ChoisirLignesListeFiche(Modele().Base(), l, {&Modele().Fiche, MultiListesExtractionCours}))
    for (std::uint32_t i = 0; i < (l == ListeFicheMatieres ? 1 : c.Nombre); ++i) Modele().Ajouter(l, c.Numero, c.Valeur);
  ActualiserListes();
}

void TFicheExtractionCours::SupprimerLigne(int liste, int ligne) {
  // Model lines count from 1, so 0 means no line and is refused, as is a negative list, before the
  // conversions to unsigned.
  if (liste < 0 || ligne < 1) return;
  Modele().Supprimer(static_cast<std::uint8_t>(liste), static_cast<std::uint32_t>(ligne));
  ActualiserListes();
}

void TFicheExtractionCours::BtnExtraireClick(std::uint8_t action) {
  Modele().Extraire(action);
  Actualiser();
  // 1 means that the extraction was run. It is also what keeps closeEvent from cancelling if the
  // window is closed afterwards.
  ModalResult = 1;
  hide();
}

void TFicheExtractionCours::BtnAnnulerClick() {
  Modele().Annuler();
  ModalResult = 2;
  hide();
}

void TFicheExtractionCours::closeEvent(QCloseEvent* e) {
  // Closing the window by its frame counts as a cancellation, unless an extraction has already
  // been run.
  if (ModalResult != 1) {
    ModalResult = 2;
    Modele().Annuler();
  }
  TBVSkinFormArrondie::closeEvent(e);
}

void TFicheExtractionCours::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // The lists are counted and share their height once shown.
  ActualiserListes();
}

QRect TFicheExtractionCours::RectangleCellule(int colonne, int ligne) const {
  const TRect r = GrilleExtractionCours->RectangleCase({colonne, ligne});
  // The rectangle is given in the coordinates of the grid's drawing surface and moved into those
  // of the window. mapTo needs the window to be an ancestor of that surface, which holds because
  // the grid sits in ZoKPanel1.
  return VersQRect(r).translated(GrilleExtractionCours->Surface()->mapTo(this, QPoint(0, 0)));
}

void TFicheExtractionCours::DessinerCellule(QPainter& p, int colonne, int ligne, const TRect& r) {
  const QRect q = VersQRect(r);
  const int milieu = q.left() + q.width() / 2;
  // The corners of a QRect are inclusive, hence milieu - 1 for the left half. A cell starting at
  // 10 and 54 wide has its middle at 37: the halves cover 10 to 36 and 37 to 63. With an odd width
  // the right half gets the extra pixel.
  const QRect moities[2] = {QRect(QPoint(q.left(), q.top()), QPoint(milieu - 1, q.bottom())),
                            QRect(QPoint(milieu, q.top()), q.bottomRight())};
  for (int moitie = 0; moitie < 2; ++moitie) {
    const TCouleurMoitieExtraction c = CouleurMoitieExtraction(Modele().Cellule(moitie, {colonne, ligne}));
    // A half that is neither unavailable nor placed is filled with the grid's own colour, which
    // also wipes an earlier stroke.
    const TColor couleur = c == TCouleurMoitieExtraction::Indisponible ? extRouge
                           : c == TCouleurMoitieExtraction::Place      ? extBleu
                                                                       : GrilleExtractionCours->GrilleColor();
    p.fillRect(moities[moitie], VersQColor(couleur));
  }
}

int OuvrirFicheExtractionCours(TNetBase* base, TContexteDialoguesCours& contexte) {
  // Without a base the answer is 2, the same as for a cancelled window.
  if (base == nullptr) return 2;
  // The course sheet's courses kept aside, shown again at the end.
  TContexteFichesCours* fiches = ContexteFichesCours();
  TTableauIndices gardes;
  if (fiches != nullptr) CopierSelectionFicheCours(gardes);
  int resultat = 2;
  {
    // The block destroys the window and its model before the kept courses are shown again below.
    std::unique_ptr<TFicheExtractionCours> fiche(TFicheExtractionCours::Creer(base, contexte));
    // The model's Executeur is connected only when the open grids work on the same base, so an
    // extraction never reaches the grids of another one. The captured context has to outlive the
    // window.
    if (TContexteGrilles* grilles = ContexteGrilles(); grilles != nullptr && grilles->Base == base)
      fiche->Modele().Executeur = [grilles](const TDialogueExtractionCours& d, std::uint8_t mode) {
        TCommandesExtractionCours(*grilles).ExtraireCoursSelonCriteres(d, mode);
      };
    resultat = fiche->Executer();
  }
  // The selection is copied whenever a sheet context exists, but shown again only if that context
  // is on the base of this dialog.
  if (fiches != nullptr && fiches->Base == base) AfficherCoursDansFiches(gardes, fiches->FicheGlobale);
  return resultat;
}

}  // namespace brevanor
