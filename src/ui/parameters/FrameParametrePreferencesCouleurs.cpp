/*
 * Builds the settings page where a colour set is chosen for each row, with a demonstration of the
 * set beside the rows. The decisions belong to TPageCouleurs: a handler passes the user's action
 * to it, then Actualiser copies the model's state back to the controls. While it does so
 * EnActualisation is raised, so that the handlers ignore changes the page makes itself. Small
 * adapters let the model reach the program's work groups and the settings window through
 * interfaces. The demonstration has its own skin and mock data, and is deleted and rebuilt, not
 * recoloured, when another set is to be shown.
 */
#include "ui/parameters/FrameParametrePreferencesCouleurs.h"

#include <QFocusEvent>
#include <QIcon>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "kernel/Traduire.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/displays/Parametres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

QString fpcTexte(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The role under which a combo item keeps its set's darkest colour.
constexpr int fpcRoleCouleur = Qt::UserRole + 1;

// The combos' items: a square of the set's colour 6 from 3 to 18 pixels, one pixel inside the
// item's height, then the set's name 3 pixels after it.
class fpcDelegueCouleurs : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QRect r = option.rect;
    // A selected item changes its background and text colours, but the square keeps the set's own
    // colour.
    const bool choisi = (option.state & QStyle::State_Selected) != 0;
    p->fillRect(r, VersQColor(choisi ? clHighlight : clWindow));
    p->fillRect(QRect(r.left() + 3, r.top() + 1, 15, r.height() - 2), index.data(fpcRoleCouleur).value<QColor>());
    p->setPen(VersQColor(choisi ? clHighlightText : clWindowText));
    p->drawText(QRect(r.left() + 21, r.top(), r.width() - 21, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                index.data(Qt::DisplayRole).toString());
  }
};

// The same width as the square painted in the list, and the size given to the combos' icons.
QPixmap fpcCarre(TColor couleur) {
  QPixmap carre(15, 13);
  carre.fill(VersQColor(couleur));
  return carre;
}

// The displays of the mock work group's "COURS" tab: key, title key and picture.
struct fpcAffichageDemo {
  const char* Cle;
  const char* Titre;
  const char* Image;
};
constexpr fpcAffichageDemo fpcAffichagesCours[] = {
    {"LISTE", "WinArborescenceListe", "AffichageListe"},
    {"INDISPO", "WinArborescenceContraintesRessources", "AffichageContrainteRessource"},
    {"ZOK", "WinArborescenceZOK", "AffichageEmploiDuTemps"},
    {"PLANNING", "WinArborescencePlanning", "AffichagePlanning"},
    {"SALLE", "WinArborescenceZOKCoursSalleLibre", "AffichageRechercheSalle"},
};

constexpr int fpcMargeCellule = 10;
constexpr int fpcHauteurLigne = 20;
// The array takes its length from the model's column count; a column added there without a width
// here would be 0 pixels wide.
constexpr int fpcLargeursDemo[ColonnesDemoCouleurs] = {120, 110, 60, 64};

}  // namespace

// --- The demonstration -----------------------------------------------------------------------

TFrameDemoCouleurs::TFrameDemoCouleurs(QWidget* parent, const TJeuxCouleurs& jeu) : TBVSkinFrame(parent), Jeu(jeu) {
  setObjectName("FrameDemoCouleurs");
  // A private copy of the kit's skin carrying the set, for the demonstration only.
  Skin = new TBVbsSkinData(this);
  // The skin is loaded, then given the set, then handed to the frame, so that the controls created
  // below find a skin already in the demonstrated colours.
  Skin->ChargerSkin();
  Skin->SetSkinJeuxCouleurs(jeu);
  SetBVSkinData(Skin);

  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fpcTexte("FrameDemoCouleurPanelTitre"));

  PanelContainer = new TBVSkinPanel(this);
  PanelContainer->setObjectName("PanelContainer");
  PanelContainer->SetBevelOuter(bvNone);
  // The handler puts the set's colour back whenever the panel initialises its skin data; the call
  // below it sets the colour straight away.
  PanelContainer->OnPostInitSkinData = [this](TBVbsSkinData*) { PanelContainer->SetColor(Jeu.Moyen1); };
  PanelContainer->SetColor(jeu.Moyen1);

  SkinButton = new TBVbsSkinButton(PanelContainer);
  SkinButton->setObjectName("SkinButton");
  SkinButton->UseSkinSize = false;
  SkinButton->SetCaption(fpcTexte("FrameDemoCouleurButton"));

  // The mock work group: "CLASSE" with 11 displays, "COURS" with five, the latter current.
  Groupe = std::make_unique<TGroupesDeTravail>();
  auto g = std::make_unique<TGroupeDeTravail>("GR");
  g->SetJeuxCouleurs(jeu);
  // The collection owns the group only if it accepted it, that is when the index is not negative.
  // Otherwise the unique pointer frees it, and the demonstration goes on without tabs. Tabs and
  // displays below follow the same rule.
  TGroupeDeTravail* groupe = Groupe->Ajouter(g.get()) >= 0 ? g.release() : nullptr;
  if (groupe != nullptr) {
    const auto onglet = [groupe](const char* cle, const char* titre) -> TOnglet* {
      auto o = std::make_unique<TOnglet>(cle);
      o->Libelle = fpcTexte(titre);
      o->LibelleCourt = o->Libelle;
      return groupe->Onglets()->Ajouter(o.get()) >= 0 ? o.release() : nullptr;
    };
    const auto affichage = [](TOnglet* o, const std::string& cle, const QString& titre,
                              const char* image) -> TAffichage* {
      auto a = std::make_unique<TAffichage>(cle);
      a->Libelle = titre;
      // The picture is optional: the numbered displays of the first tab pass null and have only
      // their title.
      if (image != nullptr) a->RemplacerImage(new QImage(ChargerImageRessource(TClasseGraphique::Png, image)));
      return o->Affichages()->Ajouter(a.get()) >= 0 ? a.release() : nullptr;
    };
    if (TOnglet* classe = onglet("CLASSE", "FicDonneeClasses"))
      for (int i = 0; i <= 10; ++i) (void)affichage(classe, std::to_string(i), QString::number(i), nullptr);
    if (TOnglet* cours = onglet("COURS", "FicDonneeCours")) {
      for (const fpcAffichageDemo& d : fpcAffichagesCours) {
        TAffichage* a = affichage(cours, d.Cle, fpcTexte(d.Titre), d.Image);
        // The comparison is on the text, not on the pointers. The display is made current only
        // once it belongs to the tab.
        if (a != nullptr && std::string_view(d.Cle) == "ZOK") cours->Affichages()->SetCourant(a);
      }
      groupe->Onglets()->SetCourant(cours);
    }
  }
  Onglets = new TBVControleOngletsEtAffichages(PanelContainer);
  Onglets->setObjectName("Onglets");
  Onglets->SetHauteurOnglet(22);
  if (groupe != nullptr) Onglets->AffecterOnglets(groupe->Onglets());

  SkinListe = new TBVSkinListe(PanelContainer);
  SkinListe->setObjectName("SkinListe");
  // Both painters capture the column number by value, because they run long after this loop, and
  // use it instead of the column passed by the list.
  for (int c = 0; c < ColonnesDemoCouleurs; ++c)
    SkinListe->AjouterColonne(std::to_string(c), fpcLargeursDemo[c], TraduireOuCle(TitresDemoCouleurs[c]), {},
                              [this, c](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& r) {
                                PeindreCellule(l, c, ligne, r);
                              },
                              {}, [c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) {
                                // The column's title, bold and centred.
                                QPainter* p = l->Canevas();
                                // The list may have no canvas to draw on at this moment; there is
                                // then nothing to paint.
                                if (p == nullptr) return;
                                p->save();
                                QFont gras = p->font();
                                gras.setBold(true);
                                p->setFont(gras);
                                p->setPen(Qt::black);
                                DessinerTexteCelluleSansFond(*p, r, 3, 0, fpcTexte(TitresDemoCouleurs[c]),
                                                             DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
                                p->restore();
                              });
  SkinListe->SetScrollBars(ssNone);
  SkinListe->ListeInterne()->SetDefaultRowHeight(fpcHauteurLigne);
  SkinListe->SetRowCount(LignesDemoCouleurs);
  SkinListe->SetFixedRows(1);
  // The row count includes the fixed title row, so one fewer is given as data rows.
  SkinListe->InitialiserLignes(LignesDemoCouleurs - 1, 0, SkinListe->GetLigneHaut());
  // A demonstration: it takes neither the mouse nor the focus.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Done after all the controls exist, since the search finds only children already created; one
  // added later would keep its own focus policy.
  for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
  Disposer();
}

// This body runs while Groupe is still alive. The child controls are destroyed afterwards by the
// base class, when the group is already gone, so the link has to be cut here.
TFrameDemoCouleurs::~TFrameDemoCouleurs() {
  // The tab control lets the mock group go before it is freed.
  if (Onglets != nullptr) Onglets->AffecterOnglets(nullptr);
}

void TFrameDemoCouleurs::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameDemoCouleurs::Disposer() {
  // A resize can arrive during construction; the list is the last control created, so once it
  // exists the others do too.
  if (SkinListe == nullptr) return;
  PanelTitre->setGeometry(0, 0, width(), 24);
  PanelContainer->setGeometry(0, 24, width(), std::max(0, height() - 24));
  const int w = PanelContainer->width();
  Onglets->setGeometry(5, 5, std::max(0, w - 10), 50);
  const int largeurListe = std::max(0, std::min(w - 10, SkinListe->LargeurNecessaire()));
  // Each row takes its height plus one pixel for the grid line, and 4 pixels are added for the
  // edges: six rows would need 6 * 21 + 4 = 130.
  const int hauteurListe = LignesDemoCouleurs * (fpcHauteurLigne + 1) + 4;
  // The list starts below the tabs, at 60, and keeps 35 pixels free under it for the button. In a
  // small frame it shrinks, never below 0.
  SkinListe->setGeometry(5, 60, largeurListe, std::max(0, std::min(hauteurListe, PanelContainer->height() - 60 - 35)));
  SkinButton->setGeometry(std::max(0, w - 5 - 90), std::max(0, PanelContainer->height() - 30), 90, 25);
}

void TFrameDemoCouleurs::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  // Row 0 is the title row, drawn by the column's title painter; rows outside the data are left
  // alone.
  if (p == nullptr || ligne < 1 || ligne >= LignesDemoCouleurs) return;
  const TCelluleDemoCouleurs c = CelluleDemoCouleurs(colonne, ligne);
  p->save();
  // The background is filled for this cell alone, even when its text spreads over several.
  p->fillRect(VersQRect(rect), VersQColor(CouleurFondDemo(c.Fond, Jeu, liste->CouleurFond())));
  QFont police = p->font();
  police.setBold(c.Gras);
  p->setFont(police);
  p->setPen(c.TexteBlanc ? Qt::white : Qt::black);
  TRect zone = rect;
  if (c.Etendue > 0) {
    // The text laid from column 0's left over the columns it spreads on, each cell showing its part.
    int avant = 0;
    // The list's width lookup counts columns from 1 here, and each column is followed by one pixel
    // of grid line. For column 2, with widths of 120 and 110, the text starts 121 + 111 = 232
    // pixels to the left of the cell.
    for (int k = 0; k < colonne; ++k) avant += SkinListe->GetLargeurColonne(k + 1) + 1;
    int largeur = 0;
    // The width of the whole spread, with a grid line for each column: over the first three
    // columns, 121 + 111 + 61 = 293.
    for (int k = 0; k < c.Etendue; ++k) largeur += SkinListe->GetLargeurColonne(k + 1) + 1;
    zone = TRect{rect.Left - avant, rect.Top, rect.Left - avant + largeur, rect.Bottom};
    // Each cell of the spread draws the full text; the clip keeps only its own part, so that the
    // parts join without overwriting the neighbours.
    p->setClipRect(VersQRect(rect));
  }
  DessinerTexteCelluleSansFond(*p, zone, fpcMargeCellule, 0, QString::fromStdString(c.Texte),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | (c.Droite ? DT_RIGHT : 0));
  p->restore();
}

// --- The program's work groups and window ----------------------------------------------------

namespace {

// Null when the element is not one of the application's groups. The adapter's readers then answer
// an empty or false value, and its writers do nothing.
TGroupeDeTravailApp* fpcGroupe(TGroupesDeTravailApp& groupes, int i) {
  return dynamic_cast<TGroupeDeTravailApp*>(groupes.TCollectionAffichage::Element(i));
}

}  // namespace

TGroupesCouleursApplication::TGroupesCouleursApplication(TGroupesDeTravailApp& groupes) : Groupes(groupes) {}
int TGroupesCouleursApplication::NombreGroupes() const { return Groupes.Nombre(); }
std::string TGroupesCouleursApplication::Cle(int groupe) const {
  const TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe);
  return g != nullptr ? g->Nom : std::string();
}
std::string TGroupesCouleursApplication::Titre(int groupe) const {
  const TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe);
  return g != nullptr ? g->Libelle.toStdString() : std::string();
}
bool TGroupesCouleursApplication::Affiche(int groupe) const {
  const TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe);
  return g != nullptr && g->Visible;
}
bool TGroupesCouleursApplication::EstCourant(int groupe) const {
  const TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe);
  return g != nullptr && g->EstCourant();
}
TJeuxCouleurs TGroupesCouleursApplication::JeuCouleurs(int groupe) const {
  const TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe);
  return g != nullptr ? g->JeuxCouleursPropres() : TJeuxCouleurs{};
}
void TGroupesCouleursApplication::SetJeuCouleurs(int groupe, const TJeuxCouleurs& jeu) {
  if (TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe)) g->AppliquerJeuxCouleurs(jeu);
}
// Restoring the default goes through the same call as choosing a set, so both take effect in the
// same way.
void TGroupesCouleursApplication::ReinitialiserJeuCouleurs(int groupe) {
  if (TGroupeDeTravailApp* g = fpcGroupe(Groupes, groupe)) g->AppliquerJeuxCouleurs(g->JeuxCouleursParDefaut);
}
bool TGroupesCouleursApplication::Gris() const { return Groupes.AffichageEnGris; }
// The flag is held in two places, the work groups and the kit's context, and both must be written
// together. Without a context only the groups' flag is set.
void TGroupesCouleursApplication::SetGris(bool gris) {
  Groupes.AffichageEnGris = gris;
  if (TContexteKit* k = ContexteKit()) k->AffichageEnGrisGlobal = gris;
}
TJeuxCouleurs TGroupesCouleursApplication::JeuSkin() const { return Groupes.JeuxCouleursFenetre; }

// Turns the window's output parameter into a returned value.
TJeuxCouleurs TFenetreCouleursParametres::JeuFenetres() const {
  TJeuxCouleurs jeu;
  Fenetre.JeuxCouleurs(jeu);
  return jeu;
}
void TFenetreCouleursParametres::SetJeuFenetres(const TJeuxCouleurs& jeu) { Fenetre.SetJeuxCouleurs(jeu); }
std::uint8_t TFenetreCouleursParametres::Modifications() const { return Fenetre.Modifications(); }
void TFenetreCouleursParametres::SetModifications(std::uint8_t modifications) {
  Fenetre.SetModifications(modifications);
}

// --- The page --------------------------------------------------------------------------------

TFrameParametrePreferencesCouleurs::TFrameParametrePreferencesCouleurs(QWidget* parent, IGroupesCouleurs& groupes,
                                                                       IFenetreCouleurs* fenetre)
    : TBVSkinFrame(parent), Modele(std::make_unique<TPageCouleurs>(groupes, fenetre)) {
  FormCreate();
}

TFrameParametrePreferencesCouleurs::~TFrameParametrePreferencesCouleurs() {
  // The combos outlive this body, since the base class deletes them; without their filter, a late
  // focus event cannot reach a page that is half destroyed.
  for (TBVbsSkinComboBox* c : Combos) c->removeEventFilter(this);
  // The model is told while it and the adapters still exist.
  ProtegerGestionnaire([this] { Modele->Destruction(); });
}

TBVSkinFrame* TFrameParametrePreferencesCouleurs::Creer(const TDemandePageParametres& demande) {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  // No page can be made without the kit's context and the program's work groups; the caller gets
  // null.
  if (groupes == nullptr) return nullptr;
  auto propres = std::make_unique<TGroupesCouleursApplication>(*groupes);
  std::unique_ptr<IFenetreCouleurs> fenetre;
  // An owner that is not a settings window leaves the adapter empty, and the model is then built
  // with a null window.
  if (auto* f = dynamic_cast<IFenetreParametres*>(demande.Proprietaire))
    fenetre = std::make_unique<TFenetreCouleursParametres>(*f);
  auto* page = new TFrameParametrePreferencesCouleurs(demande.Proprietaire, *propres, fenetre.get());
  // The adapters are handed over after construction. Moving a unique pointer does not move the
  // object it holds, so the references the model already has stay valid.
  page->GroupesPropres = std::move(propres);
  page->FenetrePropre = std::move(fenetre);
  return page;
}

// The order matters at the end: the rows are created from the model, then filled with its state,
// then placed.
void TFrameParametrePreferencesCouleurs::FormCreate() {
  setObjectName("FrameParametrePreferencesCouleurs");
  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fpcTexte("FrameParametrePreferencesCouleursTitre"));
  LabelChoixCouleurs = new TBVLabel(this);
  LabelChoixCouleurs->setObjectName("LabelChoixCouleurs");
  LabelChoixCouleurs->SetCaption(fpcTexte("FrameParametrePreferencesCouleursLabelChoix"));
  PanelContainer = new TBVSkinPanel(this);
  PanelContainer->setObjectName("PanelContainer");
  PanelContainer->SetBevelOuter(bvNone);
  PanelContainer->GestionActivation = true;
  ButtonCouleursParDefaut = new TBVbsSkinButton(this);
  ButtonCouleursParDefaut->setObjectName("ButtonCouleursParDefaut");
  ButtonCouleursParDefaut->UseSkinSize = false;
  ButtonCouleursParDefaut->SetCaption(fpcTexte("FrameParametrePreferencesCouleursBoutonDefaut"));
  ButtonCouleursParDefaut->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      Modele->CouleursParDefaut();
      Actualiser();
    });
  };
  CheckBoxGris = new TBVSkinCheckBox(this);
  CheckBoxGris->setObjectName("CheckBoxGris");
  CheckBoxGris->SetCaption(fpcTexte("FrameParametrePreferencesCouleursCheckGris"));
  CheckBoxGris->OnClick = [this](QWidget*) {
    // Actualiser sets this box too; without the test, its own write could come back as a click.
    if (EnActualisation) return;
    ProtegerGestionnaire([this] {
      Modele->CocherGris(CheckBoxGris->Checked());
      Actualiser();
    });
  };
  LabelNomCouleur = new TBVLabel(this);
  LabelNomCouleur->setObjectName("LabelNomCouleur");
  LabelNomCouleur->SetCaption(fpcTexte("FrameParametrePreferencesCouleursNomCouleur"));
  PanelDemo = new TBVSkinPanel(this);
  PanelDemo->setObjectName("PanelDemo");
  PanelDemo->SetBevelOuter(bvNone);
  // The demonstration takes no input (its frame lets the mouse and the focus pass).
  PanelDemo->setAttribute(Qt::WA_TransparentForMouseEvents);
  PanelDemo->setFocusPolicy(Qt::NoFocus);
  CreerLignes();
  Actualiser();
  Disposer();
}

void TFrameParametrePreferencesCouleurs::CreerLignes() {
  // The radios, the combos and the model's rows share one index, captured by the handlers, so the
  // three lists must keep the same order and length.
  for (std::size_t i = 0; i < Modele->Lignes.size(); ++i) {
    const TLigneCouleurs& l = Modele->Lignes[i];
    const int ligne = static_cast<int>(i);
    auto* radio = new TBVSkinRadioButton(PanelContainer);
    radio->setObjectName(QString("Radio%1").arg(QString::fromStdString(l.Nom)));
    // Doubling the ampersand shows it as a character instead of making the next letter a shortcut:
    // "A & B" becomes "A && B".
    radio->SetCaption(QString::fromStdString(l.Titre).replace('&', "&&"));
    radio->OnClick = [this, ligne](QWidget*) {
      if (EnActualisation) return;
      ProtegerGestionnaire([&] {
        Modele->CliquerRadio(ligne);
        // If the combo gains the focus by this, the event filter also enters the row in the model,
        // after the click has been passed on.
        Combos[ligne]->setFocus();
        Actualiser();
      });
    };
    auto* combo = new TBVbsSkinComboBox(PanelContainer);
    combo->setObjectName(QString::fromStdString(l.Nom));
    combo->setMaxVisibleItems(LignesCombo);
    // The combo is the delegate's parent and frees it.
    combo->setItemDelegate(new fpcDelegueCouleurs(combo));
    combo->setIconSize(QSize(15, 13));
    // Items follow the order of the model's sets, so an item's index is the number that Choisir
    // expects.
    for (const TJeuxCouleurs& jeu : Modele->Jeux) {
      combo->addItem(QIcon(fpcCarre(jeu.Sombre)), QString::fromStdString(jeu.Nom));
      // The same colour as the icon's, stored apart because the delegate paints from this role and
      // does not use the icon.
      combo->setItemData(combo->count() - 1, VersQColor(jeu.Sombre), fpcRoleCouleur);
    }
    // This signal comes only from a user's choice, not from setCurrentIndex, and also when the
    // item already selected is chosen again.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), this, [this, ligne](int jeu) {
      if (EnActualisation || jeu < 0) return;
      ProtegerGestionnaire([&] {
        Modele->Choisir(ligne, jeu);
        Actualiser();
      });
    });
    combo->installEventFilter(this);
    Radios.push_back(radio);
    Combos.push_back(combo);
  }
  // A starting choice, which Actualiser moves to the model's ticked row if that is another one.
  if (!Radios.empty()) Radios.front()->SetCoche(true);
}

bool TFrameParametrePreferencesCouleurs::eventFilter(QObject* objet, QEvent* e) {
  // Reaching a combo, by mouse or keyboard, makes its row the one being worked on. The event is
  // only observed: it still goes on to the base class and to the combo.
  if (e->type() == QEvent::FocusIn && !EnActualisation)
    for (std::size_t i = 0; i < Combos.size(); ++i)
      if (Combos[i] == objet) {
        ProtegerGestionnaire([&] {
          Modele->Entrer(static_cast<int>(i));
          Actualiser();
        });
        break;
      }
  return TBVSkinFrame::eventFilter(objet, e);
}

void TFrameParametrePreferencesCouleurs::showEvent(QShowEvent* e) {
  TBVSkinFrame::showEvent(e);
  // The first display alone tells the model and places the focus; showing the page again later
  // keeps what the user was doing.
  if (Affichee) return;
  Affichee = true;
  ProtegerGestionnaire([this] {
    Modele->Affichage();
    // No focus is given to the rows while grey display is on.
    if (!Modele->Gris && !Combos.empty()) Combos.front()->setFocus();
    Actualiser();
  });
}

// Copies the model's whole state to the controls. Handlers call it after each action instead of
// updating single controls, because one action can change several rows.
void TFrameParametrePreferencesCouleurs::Actualiser() {
  const TPageCouleurs& m = *Modele;
  EnActualisation = true;
  for (std::size_t i = 0; i < Combos.size(); ++i) {
    Combos[i]->setCurrentIndex(m.Lignes[i].Selection);
    if (static_cast<int>(i) == m.LigneCochee && !Radios[i]->Checked()) {
      // The radios are all cleared before the right one is ticked, so that no earlier tick
      // remains. Nothing is touched when the right one is already ticked.
      for (TBVSkinRadioButton* r : Radios) r->SetCoche(false);
      Radios[i]->SetCoche(true);
    }
  }
  CheckBoxGris->SetCoche(m.Gris);
  PanelContainer->SetEnabled(m.LignesActives());
  // Lowered once the last control with a guarded handler has been written; from here on events
  // count as the user's again.
  EnActualisation = false;
  LabelNomCouleur->SetCaption(QString::fromStdString(m.TexteNomCouleur).replace('&', "&&"));
  // The demonstration rebuilt when its set changed.
  const bool meme = DemoMontree.has_value() == m.Demo.has_value() && (!m.Demo || DemoMontree->Nom == m.Demo->Nom);
  // Skips the costly rebuild when the set is unchanged and the frame is there, or rightly absent.
  if (meme && (Demo != nullptr) == m.Demo.has_value()) return;
  // The old frame goes before the new one is created, so the panel never holds two; deleting null
  // does nothing.
  delete Demo;
  Demo = nullptr;
  DemoMontree = m.Demo;
  if (m.Demo) {
    Demo = new TFrameDemoCouleurs(PanelDemo, *m.Demo);
    Demo->setGeometry(0, 0, PanelDemo->width(), PanelDemo->height());
    // A child added to a parent already on screen stays hidden until it is shown explicitly.
    Demo->show();
  }
}

void TFrameParametrePreferencesCouleurs::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameParametrePreferencesCouleurs::Disposer() {
  // Resizes that arrive before FormCreate has made its last named control are ignored; FormCreate
  // places everything itself at the end.
  if (PanelDemo == nullptr) return;
  PanelTitre->setGeometry(0, 0, width(), 24);
  LabelChoixCouleurs->setGeometry(10, 34, 300, 16);
  // The last row's top plus one row step, so the panel ends just under the rows; without rows it
  // has no height.
  const int hauteur = Modele->Lignes.empty() ? 0 : Modele->Lignes.back().Haut + PasLignesCouleurs;
  PanelContainer->setGeometry(10, 54, 300, hauteur);
  for (std::size_t i = 0; i < Radios.size(); ++i) {
    const int haut = Modele->Lignes[i].Haut;
    // The combo ends 5 pixels from the panel's right edge. It starts one pixel above its radio and
    // is two pixels taller, which centres them on each other.
    Combos[i]->setGeometry(PanelContainer->width() - 5 - LargeurCombo, haut - 1, LargeurCombo, 17);
    // The radio starts at 5 and stops 5 pixels before the combo, whatever the combo's width.
    Radios[i]->setGeometry(5, haut, PanelContainer->width() - 15 - LargeurCombo, 15);
  }
  // The button and the grey box are placed from the panel's bottom, so they move down with the
  // number of rows.
  const int bas = PanelContainer->y() + PanelContainer->height();
  ButtonCouleursParDefaut->setGeometry(10, bas + 10, 300, 25);
  CheckBoxGris->setGeometry(10, bas + 45, 300, 17);
  LabelNomCouleur->setGeometry(330, 34, std::max(0, width() - 340), 16);
  // The right-hand column starts at 330 and keeps 10 pixels free on the right and at the bottom: a
  // page 800 wide gives a panel of 460.
  PanelDemo->setGeometry(330, 54, std::max(0, width() - 340), std::max(0, height() - 64));
  if (Demo != nullptr) Demo->setGeometry(0, 0, PanelDemo->width(), PanelDemo->height());
}

}  // namespace brevanor
