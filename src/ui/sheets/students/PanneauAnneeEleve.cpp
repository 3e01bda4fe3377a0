/*
 * Builds and drives the panel of a pupil's school year, which has two faces stacked under one
 * title bar: a read-only view of one pupil and a set of input controls for a selection of several.
 * Afficher fills the first from a view read from the base, AfficherSelection fills the second from
 * the model Multi, and each hides the other face. Input on the multiple face goes to Multi, the
 * pencil and double clicks open the edit dialog, and both paths end in Actualiser, which hands the
 * redraw to the host's callback. EnAffichage is raised while code fills the controls, so that
 * their change handlers do not store what is merely being shown. Layout runs in a fixed order: row
 * visibility and heights, then Empiler, then ActualiserTitre, then AjusterHauteur.
 */
#include "ui/sheets/students/PanneauAnneeEleve.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <utility>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/administration/ListesLibellees.h"
#include "model/administration/Regimes.h"
#include "model/courses/Mef.h"
#include "model/establishment/RelationsMatiereEleve.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/students/CadreAnneeEleve.h"
#include "ui/sheets/students/CommunCadresEleve.h"
#include "ui/sheets/students/models/CopieEleve.h"
#include "ui/sheets/students/models/ServicesFichesEleves.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_paefTransport{"FicheZOK_FrameAnneeIdentEleve_RS_AdhereTransport",
                                              "Adhère au transport en commun"};
constexpr TChaineDeRessource RS_paefFormation{"FicheZOK_FrameAnneeIdentEleve_RS_Formation", "Formation"};
constexpr TChaineDeRessource RS_paefRegime{"FicheZOK_FrameAnneeIdentEleve_RS_Regime", "Régime"};
constexpr TChaineDeRessource RS_paefRegimeSortie{"FicheZOK_FrameAnneeIdentEleve_RS_RegimeSortie", "Régime de sortie"};
constexpr TChaineDeRessource RS_paefStatut{"FicheZOK_FrameAnneeIdentEleve_RS_Statut", "Statut"};
constexpr TChaineDeRessource RS_paefRedoublant{"FicheZOK_FrameAnneeIdentEleve_RS_RedoublantCase", "Redoublant"};
constexpr TChaineDeRessource RS_paefClasse{"FicheZOK_FrameAnneeIdentEleve_RS_Classe", "Classe"};
constexpr TChaineDeRessource RS_paefDebut{"FicheZOK_FrameAnneeIdentEleve_RS_DebutScolarite", "Date début scolarité"};
constexpr TChaineDeRessource RS_paefFin{"FicheZOK_FrameAnneeIdentEleve_RS_FinScolarite", "Date fin scolarité"};
constexpr TChaineDeRessource RS_paefOptions{"FicheZOK_FrameAnneeIdentEleve_RS_Options", "Options"};
constexpr TChaineDeRessource RS_paefCode{"FicheZOK_FrameAnneeIdentEleve_RS_Code", "Code"};
constexpr TChaineDeRessource RS_paefIntitule{"FicheZOK_FrameAnneeIdentEleve_RS_Intitule", "Intitulé"};
constexpr TChaineDeRessource RS_paefAucune{"FicheZOK_FrameAnneeIdentEleve_RS_Aucune", "Aucune"};
constexpr TChaineDeRessource RS_paefStatutEleve{"FicheZOK_FrameAnneeIdentEleve_RS_StatutEleve", "Statut de l'élève"};
constexpr TChaineDeRessource RS_paefChoix{"FicheZOK_FrameAnneeIdentEleve_RS_ChoisissezOption", "Choisissez une option"};

// Pixel measures shared by both faces. A row is 22 high and a field 19, so stacked fields keep 3
// pixels between them.
constexpr int paefMarge = 6, paefLibelle = 110, paefLigne = 22, paefHauteur = 19, paefTitre = 22;
constexpr int paefHauteurRangee = 18, paefHauteurTitreGrille = 34;

// The text is looked up at each call, not when the constants are built, so nothing here depends on
// static initialisation order.
QString paefTexte(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }

// Runs its routine on a double click of the watched widget.
class TFiltreDoubleClicPanneau : public QObject {
 public:
  // The parent owns the filter through Qt, so no caller has to delete it.
  TFiltreDoubleClicPanneau(QObject* parent, std::function<void()> routine) : QObject(parent), Routine(std::move(routine)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    // Other events, and an empty routine, take the default path and still reach the widget.
    if (e->type() != QEvent::MouseButtonDblClick || !Routine) return QObject::eventFilter(o, e);
    Routine();
    // True ends the event here. memoOptions lies inside PanelOptions and both carry a filter with
    // the same routine, so a double click on the label must not travel on to the panel.
    return true;
  }

 private:
  std::function<void()> Routine;
};

void paefDoubleClic(QWidget* w, std::function<void()> routine) {
  // The watched widget is also the filter's parent, so the two disappear together.
  w->installEventFilter(new TFiltreDoubleClicPanneau(w, std::move(routine)));
  w->setCursor(CurseurNomme(1));
}

// The kit's choice window over every subject in label order, the empty subject as "Aucune".
bool paefChoisirOption(TNetBase* base, const TRect& ancre, std::uint32_t& matiere) {
  // Index i of this vector is row i of the choice window. The painter callback and the final
  // lookup both rely on that match.
  std::vector<std::uint32_t> matieres;
  (void)TMatiere::PourChaque(base, 3, [&](std::uint32_t m, const TypeMatiere&) {
    matieres.push_back(m);
    return false;
  });
  // With no subject at all no window opens, and the caller's variable keeps its value.
  if (matieres.empty()) return false;
  const std::uint32_t vide = TMatiere::NumeroVide(base);
  const TSaisie saisie;
  const int choix = saisie.ChoisirAvecTexte(
      paefTexte(RS_paefChoix), static_cast<int>(matieres.size()), -1, -1, ancre,
      [&](TBVSelec*, int, int item, int&, QFont&) {
        // The window asks for text by row number, and a row outside the vector gets an empty
        // string instead of a read past its end.
        if (item < 0 || static_cast<std::size_t>(item) >= matieres.size()) return QString();
        const std::uint32_t m = matieres[static_cast<std::size_t>(item)];
        return m == vide ? paefTexte(RS_paefAucune) : QString::fromStdString(TMatiere::LibelleDe(base, m));
      });
  // A negative result means nothing was chosen. The output is written only after this test, so on
  // false the caller still holds what it passed in.
  if (choix < 0 || static_cast<std::size_t>(choix) >= matieres.size()) return false;
  matiere = matieres[static_cast<std::size_t>(choix)];
  return true;
}

}  // namespace

// Builds both faces once with all their rows; later displays only change texts, visibility and
// positions. A year kind above 1 is shown as 0: 0 gives 0, 1 gives 1, 5 gives 0.
TFrameAnnee::TFrameAnnee(QWidget* parent, TNetBase* base, std::uint8_t genreAnnee)
    : TBVSkinFrame(parent),
      AnneeEdition(genreAnnee <= 1 ? genreAnnee : 0),
      Base(base),
      Multi(std::make_unique<TModelePanneauAnnee>(base, genreAnnee)) {
  setObjectName("TFrameAnnee");
  IServicesFichesEleves& s = ServicesFichesEleves();
  // Decides from the settings and the year kind which optional rows this frame may show. Afficher
  // tests these flags again before it shows such a row.
  Lignes = LignesAnneeEleve({s.GestionAnneePrecedente(), s.GestionTransportScolaire(), s.GestionPermanence(),
                             s.GestionScolarite(), s.GestionStatutEleve()},
                            AnneeEdition);
  // The height of 200 is provisional; AjusterHauteur replaces it at each display.
  resize(Largeur, 200);
  // Width left for a field once both margins and the caption column are taken off, that is Largeur
  // - 122.
  const int champ = Largeur - 2 * paefMarge - paefLibelle;

  // The title bar.
  PanelTitreAnnee = new QWidget(this);
  PanelTitreAnnee->setObjectName("PanelTitreAnnee");
  PanelTitreAnnee->setGeometry(0, 0, Largeur, paefTitre);
  PuceTitreAnnee = new TBVLabel(PanelTitreAnnee);
  PuceTitreAnnee->setObjectName("PuceTitreAnnee");
  QFont gras = PuceTitreAnnee->font();
  gras.setBold(true);
  PuceTitreAnnee->setFont(gras);
  BtnCrayonAnnee = new TBVbsSkinButton(PanelTitreAnnee);
  BtnCrayonAnnee->setObjectName("BtnCrayonAnnee");
  // The skin's pencil, as in the other identity windows.
  BtnCrayonAnnee->SetNumGlyphs(1);
  BtnCrayonAnnee->SetGlyph(ImageParNom("crayon1Etat"));
  BtnCrayonAnnee->resize(20, 18);
  // Same routine as the double clicks on the single face, so both ways in behave alike.
  BtnCrayonAnnee->OnClick = [this](QWidget*) { SurEditionAnneeEnCours(); };

  // Makes a full-width row without a vertical position; Empiler sets that, since it depends on
  // which rows are visible.
  const auto rangee = [](QWidget* face, const char* nom, int hauteur = paefLigne) {
    auto* p = new QWidget(face);
    p->setObjectName(nom);
    p->resize(Largeur, hauteur);
    return p;
  };
  // The label starts 2 pixels down and is 17 high, so it ends at 19, level with the bottom of a
  // field on the same row.
  const auto libelle = [this](QWidget* p, const char* nom, const QString& texte, int x, int largeur, int y = 0) {
    auto* l = new TBVLabel(p);
    l->setObjectName(nom);
    l->setText(texte);
    l->setGeometry(x, y + 2, largeur, paefHauteur - 2);
    // Only labels whose row sits directly on the single face open the dialog. Captions of the
    // multiple face pass through here too and must stay inert.
    if (GroupBoxAnneeEnCours != nullptr && p->parentWidget() == GroupBoxAnneeEnCours)
      paefDoubleClic(l, [this] { SurEditionAnneeEnCours(); });
    return l;
  };

  // The single face.
  GroupBoxAnneeEnCours = new QWidget(this);
  GroupBoxAnneeEnCours->setObjectName("GroupBoxAnneeEnCours");
  auto* panelClasse = rangee(GroupBoxAnneeEnCours, "PanelClasseAC");
  LabelClasseAC = libelle(panelClasse, "LabelClasseAC", {}, paefMarge, Largeur - 2 * paefMarge);
  LabelClasseAC->setFont(gras);
  auto* panelParties = rangee(GroupBoxAnneeEnCours, "PanelParties");
  MemoParties = libelle(panelParties, "MemoParties", {}, paefMarge, Largeur - 2 * paefMarge);
  MemoParties->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PanelRegimes = rangee(GroupBoxAnneeEnCours, "PanelRegimes");
  // The two regimes share one row, one in each half, so PanelRegimes stays visible as long as
  // either has a text.
  LabelRegime = libelle(PanelRegimes, "LabelRegime", {}, paefMarge, (Largeur - 2 * paefMarge) / 2);
  LabelRegimeSortie = libelle(PanelRegimes, "LabelRegimeSortie", {}, Largeur / 2, (Largeur - 2 * paefMarge) / 2);
  PanelStatut = rangee(GroupBoxAnneeEnCours, "PanelStatut");
  LabelStatut = libelle(PanelStatut, "LabelStatut", {}, paefMarge, Largeur - 2 * paefMarge);
  PanelInfosTransport = rangee(GroupBoxAnneeEnCours, "PanelInfosTransport");
  LabelAdhereTransport =
      libelle(PanelInfosTransport, "LabelAdhereTransport", paefTexte(RS_paefTransport), paefMarge, Largeur - 2 * paefMarge);
  PanelFormation = rangee(GroupBoxAnneeEnCours, "PanelFormation");
  // This caption column is 30 pixels narrower than the usual one: it is 80 wide, the value starts
  // at 86 and gains those 30 pixels.
  LabelFormationAC = libelle(PanelFormation, "LabelFormationAC", {}, paefMarge, paefLibelle - 30);
  LabelFormation = libelle(PanelFormation, "LabelFormation", {}, paefMarge + paefLibelle - 30, champ + 30);
  PanelOptions = rangee(GroupBoxAnneeEnCours, "PanelOptions");
  LabelOptions = libelle(PanelOptions, "LabelOptions", {}, paefMarge, paefLibelle - 30);
  memoOptions = libelle(PanelOptions, "memoOptions", {}, paefMarge + paefLibelle - 30, champ + 30);
  memoOptions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The panel listens as well as its labels, so a double click in the margins around them also
  // opens the dialog.
  paefDoubleClic(PanelOptions, [this] { SurEditionAnneeEnCours(); });
  PanelInfosScolarite = rangee(GroupBoxAnneeEnCours, "PanelInfosScolarite");
  LabelInfosScolarite = libelle(PanelInfosScolarite, "LabelInfosScolarite", {}, paefMarge, Largeur - 2 * paefMarge);

  // The multiple face.
  GroupBoxAnneeEnCoursMultiSel = new QWidget(this);
  GroupBoxAnneeEnCoursMultiSel->setObjectName("GroupBoxAnneeEnCoursMultiSel");
  QWidget* multi = GroupBoxAnneeEnCoursMultiSel;
  // Builds one list row: caption, combo and reference button. The panel and the button come back
  // through the reference parameters because the frame keeps them as members, the panel to hide
  // the row and stack it.
  const auto liste = [&](const char* panel, const char* nom, const char* bouton, const TChaineDeRessource& texte,
                         ListeAnneeMulti genre, QWidget*& p, TBVbsSkinButton*& b) {
    p = rangee(multi, panel);
    (void)libelle(p, (std::string(nom) + "Libelle").c_str(), paefTexte(texte), paefMarge, paefLibelle);
    auto* c = new TBVbsSkinComboBox(p);
    c->setObjectName(nom);
    c->setProperty("Tag", static_cast<int>(genre));
    c->setGeometry(paefMarge + paefLibelle, 0, champ - 22, paefHauteur);
    // Qt emits activated for a choice made by the user, not for an index set by code. The
    // EnAffichage test keeps the rule shared by the other inputs.
    QObject::connect(c, &QComboBox::activated, c, [this, genre](int item) {
      if (!EnAffichage) ChoisirItem(genre, item);
    });
    b = BoutonReferenceEleve(p, bouton);
    // The combo is champ - 22 wide and the button starts at champ - 20, which leaves a gap of 2
    // pixels before its 20.
    b->setGeometry(paefMarge + paefLibelle + champ - 20, 0, 20, paefHauteur);
    b->OnClick = [this, genre](QWidget*) { EditerReference(genre); };
    return c;
  };
  CBMultiFormationAC = liste("PanelMultiFormation", "CBMultiFormationAC", "BtnMultiFormationAC", RS_paefFormation,
                             ListeAnneeMulti::Formation, PanelMultiFormation, BtnMultiFormationAC);
  CBMultiRegime = liste("PanelMultiRegime", "CBMultiRegime", "BtnMultiRegime", RS_paefRegime, ListeAnneeMulti::Regime,
                        PanelMultiRegime, BtnMultiRegime);
  CBMultiRegimeSortie = liste("PanelMultiRegimeSortie", "CBMultiRegimeSortie", "BtnMultiRegimeSortie", RS_paefRegimeSortie,
                              ListeAnneeMulti::RegimeSortie, PanelMultiRegimeSortie, BtnMultiRegimeSortie);
  CBMultiStatutEleve = liste("PanelMultiStatutEleve", "CBMultiStatutEleve", "BtnMultiStatut", RS_paefStatut,
                             ListeAnneeMulti::Statut, PanelMultiStatutEleve, BtnMultiStatut);
  // The boxes are direct children of the face, with no row panel around them; Empiler recognises
  // them by type and indents them to the field column.
  const auto caseACocher = [&](const char* nom, const TChaineDeRessource& texte, bool redoublant) {
    auto* c = new TBVSkinCheckBox(multi);
    c->setObjectName(nom);
    c->SetCaption(paefTexte(texte));
    c->resize(Largeur - 2 * paefMarge - paefLibelle, paefLigne - 4);
    c->OnClick = [this, redoublant](QWidget*) {
      if (!EnAffichage) AppliquerCase(redoublant);
    };
    return c;
  };
  CheckBoxMultiRedoublant = caseACocher("CheckBoxMultiRedoublant", RS_paefRedoublant, true);
  CheckBoxMultiTransport = caseACocher("CheckBoxMultiTransport", RS_paefTransport, false);
  PanelInfosAnneeClasse = rangee(multi, "PanelInfosAnneeClasse");
  (void)libelle(PanelInfosAnneeClasse, "LabelInfoAnneeClasse", paefTexte(RS_paefClasse), paefMarge, paefLibelle);
  ZokPanelClasse = new TChampCadre(PanelInfosAnneeClasse);
  ZokPanelClasse->setObjectName("ZokPanelClasse");
  ZokPanelClasse->setGeometry(paefMarge + paefLibelle, 0, 120, paefHauteur);
  ZokPanelClasse->setCursor(CurseurNomme(1));
  // The class is not typed straight into the field: releasing the mouse on it starts EditerClasse.
  ZokPanelClasse->SurRelache = [this] { EditerClasse(); };
  // Both dates live in one panel of double height, 44 pixels, so they are shown, hidden and
  // stacked together.
  PanelDatesScolarite = rangee(multi, "PanelDatesScolarite", 2 * paefLigne);
  (void)libelle(PanelDatesScolarite, "LabelDebutScolarite", paefTexte(RS_paefDebut), paefMarge, paefLibelle);
  (void)libelle(PanelDatesScolarite, "LabelFinScolarite", paefTexte(RS_paefFin), paefMarge, paefLibelle, paefLigne);
  // Makes one date field; debut tells its handlers which of the model's two dates they act on.
  const auto date = [&](const char* nom, int y, bool debut) {
    auto* d = new TBVbsSkinDateEdit(PanelDatesScolarite);
    d->setObjectName(nom);
    d->setGeometry(paefMarge + paefLibelle, y, 90, paefHauteur);
    d->OnChange = [this, debut](QWidget*) {
      if (!EnAffichage) SaisirDate(debut);
    };
    // Clears the date, 0 standing for no date. The model is written first, then the field is
    // emptied under EnAffichage so that its OnChange does not store a second time, and the host is
    // told last. A date that was already empty is neither stored nor announced.
    SurSupprDateEleve(d, [this, d, debut] {
      const bool dejaVide = (debut ? Multi->DateDebut : Multi->DateFin) == 0;
      if (!dejaVide) (void)(debut ? Multi->AppliquerDateDebut(0) : Multi->AppliquerDateFin(0));
      // The former value is kept and put back, rather than false, so this also works inside a
      // display already under way.
      const bool garde = std::exchange(EnAffichage, true);
      AfficherDateEleve(d, 0, AujourdhuiFichesEleves(Base));
      EnAffichage = garde;
      if (!dejaVide) Actualiser();
    });
    return d;
  };
  PanelDebutScolarite = date("PanelDebutScolarite", 0, true);
  PanelFinScolarite = date("PanelFinScolarite", paefLigne, false);

  // The options grid: a title row and the ranks 1 to 12, three named columns, the first fixed.
  ListeMultiOptions = new TBVSkinListe(multi);
  ListeMultiOptions->setObjectName("ListeMultiOptions");
  ListeMultiOptions->SupprimerColonnes();
  ListeMultiOptions->SetFixedRows(1);
  ListeMultiOptions->SetScrollBars(ssNone);
  // One painter serves the three columns and the title row; PeindreOption tells them apart by
  // column name and row number.
  const auto peintre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) { PeindreOption(c, r, rect); };
  const auto modifier = [this](TZoKCustomList* l, int, int r, bool& continuer, TypeToucheDeValidation&) {
    // The list must not go on with an edit of its own, since the choice window replaces it.
    continuer = false;
    // Turns a grid row into a rank: with one fixed row, row 1 gives 1 - 1 + 1 = 1 and row 12 gives
    // 12.
    ModifierOption(r - l->FixedRows() + 1);
  };
  // The names "1", "2" and "3" are keys that PeindreOption compares to choose the rank, the code
  // or the title, so a renamed column would be painted wrongly.
  ListeMultiOptions->AjouterColonne("1", 50, {}, modifier, peintre, {}, peintre);
  ListeMultiOptions->AjouterColonne("2", 70, {}, modifier, peintre, {}, peintre);
  ListeMultiOptions->AjouterColonne("3", 100, {}, modifier, peintre, {}, peintre);
  ListeMultiOptions->SetRangColonne("1", 1);
  ListeMultiOptions->SetFixedCols(1);
  ListeMultiOptions->SetZoKOptions(AvecModification);
  ListeMultiOptions->ListeInterne()->Editable = true;
  ListeMultiOptions->SetRowCount(1 + TModelePanneauAnnee::NombreRangs);
  ListeMultiOptions->SetHauteurLigne(0, paefHauteurTitreGrille);
  // With 12 ranks the rows add up to 34 + 12 * 18 = 250 pixels. There are no scroll bars, so the
  // grid has to be given its full height, which AfficherSelection does.
  for (int r = 1; r <= TModelePanneauAnnee::NombreRangs; ++r) ListeMultiOptions->SetHauteurLigne(r, paefHauteurRangee);

  // The rows fixed by the year kind and the settings.
  MemoParties->parentWidget()->setVisible(AnneeEdition == 0);
  CheckBoxMultiRedoublant->setVisible(Lignes.Redoublant);
  CheckBoxMultiTransport->setVisible(Lignes.Transport);
  PanelInfosTransport->setVisible(Lignes.Transport);
  PanelMultiRegime->setVisible(Lignes.Regime);
  PanelMultiRegimeSortie->setVisible(Lignes.RegimeSortie);
  PanelRegimes->setVisible(Lignes.Regime);
  PanelInfosAnneeClasse->setVisible(Lignes.Classe);
  PanelDatesScolarite->setVisible(Lignes.Dates);
  PanelInfosScolarite->setVisible(Lignes.Dates);
  PanelStatut->setVisible(Lignes.Statut);
  PanelMultiStatutEleve->setVisible(Lignes.Statut);
  GroupBoxAnneeEnCoursMultiSel->hide();
}

TFrameAnnee::~TFrameAnnee() = default;

// Places the visible rows from top to bottom in the order given, then sizes the face to fit.
// Visibility and heights must be final before the call. Two visible rows of 22 go to y = 2 and y =
// 24, and the face is 46 + 4 = 50 high.
void TFrameAnnee::Empiler(QWidget* face, const std::vector<QWidget*>& rangees) {
  int y = 2;
  for (QWidget* r : rangees) {
    // isVisibleTo asks whether the row would show if the face did. isVisible would answer false
    // for every row while the window is still hidden, and the face would collapse.
    if (!r->isVisibleTo(face)) continue;
    const bool boite = dynamic_cast<TBVSkinCheckBox*>(r) != nullptr;
    r->move(boite ? paefMarge + paefLibelle : 0, y);
    // A box is 18 high but advances by a full row of 22, so it keeps the same rhythm as the other
    // rows.
    y += boite ? paefLigne : r->height();
  }
  face->setGeometry(0, paefTitre, Largeur, y + 4);
}

void TFrameAnnee::Vider() {
  for (TBVLabel* l : {LabelClasseAC, LabelRegime, LabelRegimeSortie, LabelFormationAC, LabelFormation, LabelOptions,
                      memoOptions, MemoParties})
    l->setText({});
}

// Call it after a face has been shown, because it hides both faces when the panel is not managed
// for this base, and before AjusterHauteur, which measures what is left.
void TFrameAnnee::ActualiserTitre(bool uneSeule, bool redoublant) {
  const bool gerer = GestionElevesPanneauAnnee(Base);
  PanelTitreAnnee->setVisible(gerer);
  if (!gerer) {
    GroupBoxAnneeEnCours->hide();
    GroupBoxAnneeEnCoursMultiSel->hide();
  }
  const TAnneesTitreEleve annees = AnneesTitreEleve(Base, AnneeEdition);
  // The pencil edits a single pupil, so it is absent for a selection, and also in consultation
  // mode.
  const bool crayon = uneSeule && !ConsultationCadres();
  BtnCrayonAnnee->setVisible(crayon);
  if (crayon) {
    // The pencil sits 7 pixels from the right edge and is centred: (22 - 18) / 2 = 2 from the top.
    // The title ends 2 pixels before it, so a long text does not run under the button.
    BtnCrayonAnnee->move(PanelTitreAnnee->width() - 7 - BtnCrayonAnnee->width(), (paefTitre - BtnCrayonAnnee->height()) / 2);
    PuceTitreAnnee->setGeometry(paefMarge, 0, BtnCrayonAnnee->x() - 2 - paefMarge, paefTitre);
  } else {
    PuceTitreAnnee->setGeometry(paefMarge, 0, PanelTitreAnnee->width() - paefMarge, paefTitre);
  }
  PuceTitreAnnee->setText(QString::fromStdString(uneSeule ? TitreAnneeUnEleve(annees, redoublant) : Multi->Titre(annees)));
}

// Fits the frame to its visible content. QRect::bottom is the last pixel inside, hence the + 1: a
// face at y = 22 with height 50 has bottom 71 and gives 72. With the title and both faces hidden
// the height is 0.
void TFrameAnnee::AjusterHauteur() {
  int h = PanelTitreAnnee->isVisibleTo(this) ? paefTitre : 0;
  if (GroupBoxAnneeEnCours->isVisibleTo(this)) h = std::max(h, GroupBoxAnneeEnCours->geometry().bottom() + 1);
  if (GroupBoxAnneeEnCoursMultiSel->isVisibleTo(this))
    h = std::max(h, GroupBoxAnneeEnCoursMultiSel->geometry().bottom() + 1);
  resize(Largeur, h);
}

// Shows one pupil. The number is kept in Eleve because the edit dialog, opened later by a click,
// needs it.
void TFrameAnnee::Afficher(std::uint32_t eleve) {
  Eleve = eleve;
  const TVueAnneeEleve v = LireVueAnneeEleve(Base, eleve, AnneeEdition);
  GroupBoxAnneeEnCours->setEnabled(!ConsultationCadres());
  GroupBoxAnneeEnCours->show();
  GroupBoxAnneeEnCoursMultiSel->hide();
  Vider();
  LabelClasseAC->setText(QString::fromStdString(v.Classe));
  LabelRegime->setText(QString::fromStdString(v.Regime));
  LabelRegimeSortie->setText(QString::fromStdString(v.RegimeSortie));
  // Rows with nothing to tell take no room.
  LabelClasseAC->parentWidget()->setVisible(!v.Classe.empty());
  // The Lignes test comes first so that a row switched off by the settings does not come back just
  // because the pupil has a value for it.
  if (Lignes.Regime) PanelRegimes->setVisible(!v.Regime.empty() || !v.RegimeSortie.empty());
  if (Lignes.Transport) PanelInfosTransport->setVisible(v.Transport);
  LabelInfosScolarite->setText(QString::fromStdString(v.Scolarite));
  if (Lignes.Dates) PanelInfosScolarite->setVisible(!v.Scolarite.empty());
  if (Lignes.Statut) PanelStatut->setVisible(!v.Statut.empty());
  LabelStatut->setText(QString::fromStdString(v.Statut));
  PanelFormation->setVisible(!v.Formation.empty());
  LabelFormationAC->setText(QString::fromStdString(v.LibelleFormation));
  LabelFormation->setText(QString::fromStdString(v.Formation));
  LabelOptions->setText(QString::fromStdString(v.LibelleOptions));
  QStringList options, parties;
  for (const std::string& o : v.Options) options << QString::fromStdString(o);
  for (const std::string& p : v.Parties) parties << QString::fromStdString(p);
  memoOptions->setText(options.join('\n'));
  MemoParties->setText(parties.join('\n'));
  // One line height serves both multi-line labels. With lines of 15 pixels, three options need
  // max(19, 3 * 15 + 2) = 47, and their row is 51 high.
  const int ligne = QFontMetrics(memoOptions->font()).height();
  memoOptions->resize(memoOptions->width(), std::max(paefHauteur, ligne * static_cast<int>(options.size()) + 2));
  PanelOptions->resize(Largeur, memoOptions->height() + 4);
  PanelOptions->setVisible(!options.isEmpty());
  MemoParties->resize(MemoParties->width(), std::max(paefHauteur, ligne * static_cast<int>(parties.size()) + 2));
  MemoParties->parentWidget()->resize(Largeur, MemoParties->height() + 4);
  if (AnneeEdition == 0) MemoParties->parentWidget()->setVisible(!parties.isEmpty());
  Empiler(GroupBoxAnneeEnCours, {LabelClasseAC->parentWidget(), MemoParties->parentWidget(), PanelFormation, PanelRegimes,
                                 PanelStatut, PanelInfosTransport, PanelOptions, PanelInfosScolarite});
  ActualiserTitre(true, v.Redoublant);
  AjusterHauteur();
}

// Links each list of the model to its combo, so that filling and selecting can be written once for
// all four.
TBVbsSkinComboBox* TFrameAnnee::Combo(ListeAnneeMulti liste) const {
  switch (liste) {
    case ListeAnneeMulti::Formation: return CBMultiFormationAC;
    case ListeAnneeMulti::Regime: return CBMultiRegime;
    case ListeAnneeMulti::RegimeSortie: return CBMultiRegimeSortie;
    case ListeAnneeMulti::Statut: return CBMultiStatutEleve;
  }
  return nullptr;
}

// Shows a selection of several pupils. EnAffichage covers the whole filling; without it the date
// handlers could write the displayed value back to the selected pupils.
void TFrameAnnee::AfficherSelection(const std::vector<std::uint32_t>& selection) {
  const bool garde = std::exchange(EnAffichage, true);
  GroupBoxAnneeEnCoursMultiSel->setEnabled(!ConsultationCadres());
  GroupBoxAnneeEnCoursMultiSel->show();
  GroupBoxAnneeEnCours->hide();
  // Has to come before the reads below: the items, class, dates and box states are taken from the
  // model as this analysis leaves them.
  Multi->AnalyserSelection(selection);
  for (const ListeAnneeMulti l : ListesAnneeMulti) RemplirComboEleve(Combo(l), Multi->Liste(l), Multi->Item(l));
  ZokPanelClasse->SetTexte(Multi->Classe);
  const double aujourdhui = AujourdhuiFichesEleves(Base);
  AfficherDateEleve(PanelDebutScolarite, Multi->DateDebut, aujourdhui);
  AfficherDateEleve(PanelFinScolarite, Multi->DateFin, aujourdhui);
  const auto cocher = [](TBVSkinCheckBox* c, const TEtatCaseMultiSelection& e) {
    // The grey state is allowed or forbidden before the state itself is set, as a box may only
    // turn grey when its pupils differ and the model permits it.
    c->AllowGrayed = e.GrisAutorise;
    c->SetEtat(e.Etat == CaseGrisee ? cbGrayed : e.Etat == CaseCochee ? cbChecked : cbUnchecked);
  };
  cocher(CheckBoxMultiRedoublant, Multi->MultiSelection.EtatRedoublant());
  cocher(CheckBoxMultiTransport, Multi->MultiSelection.EtatTransport());
  ListeMultiOptions->setGeometry(paefMarge, 0, ListeMultiOptions->LargeurNecessaire(), ListeMultiOptions->HauteurNecessaire());
  Empiler(GroupBoxAnneeEnCoursMultiSel, {PanelMultiFormation, CheckBoxMultiRedoublant, PanelMultiRegime,
                                         PanelMultiRegimeSortie, PanelMultiStatutEleve, CheckBoxMultiTransport,
                                         PanelInfosAnneeClasse, PanelDatesScolarite, ListeMultiOptions});
  EnAffichage = garde;
  // Comes after the face is shown and stacked, since it may hide that face again.
  ActualiserTitre(false, false);
  ListeMultiOptions->update();
  AjusterHauteur();
}

void TFrameAnnee::ChargerOptionsSelection() { Multi->ChargerOptionsSelection(); }

void TFrameAnnee::AffecterOptionSelection(std::uint32_t matiere, std::int32_t rang) {
  (void)Multi->AffecterOptionSelection(matiere, rang);
  // Repainting is enough for the grid, because its cells read the model when they are painted and
  // hold no text of their own.
  ListeMultiOptions->update();
  Actualiser();
}

void TFrameAnnee::ModifierOption(std::int32_t rang) {
  // Stops the title row, which arrives as rank 0, and anything beyond the last rank.
  if (rang < 1 || rang > TModelePanneauAnnee::NombreRangs) return;
  std::uint32_t matiere = 0;
  const QRect ecran = QGuiApplication::primaryScreen() != nullptr ? QGuiApplication::primaryScreen()->geometry() : QRect();
  // The window opens a third of the way across and down the screen: on 1920 x 1080, at 640, 360,
  // reaching to 750, 660. Without a screen the empty rectangle gives 0, 0.
  const int gauche = ecran.width() / 3, haut = ecran.height() / 3;
  // The installed service chooses the subject when there is one; otherwise the local window does,
  // over the same rectangle.
  const bool choisie = ServicesFichesElevesInstalles()
                           ? ServicesFichesEleves().ChoisirMatiere(gauche, haut, gauche + 110, haut + 300, matiere)
                           : paefChoisirOption(Base, TRect{gauche, haut, gauche + 110, haut + 300}, matiere);
  if (choisie && matiere != 0) AffecterOptionSelection(matiere, rang);
}

void TFrameAnnee::ChoisirItem(ListeAnneeMulti liste, int item) {
  // The host is told to redraw only when the model reports that the choice was applied.
  if (Multi->ChoisirItem(liste, item)) Actualiser();
}

// Opens the reference table behind a list, then applies the entry picked there to the selection,
// as if it had been chosen in the combo.
void TFrameAnnee::EditerReference(ListeAnneeMulti liste) {
  TNetGenre* table = nullptr;
  std::string cle;
  switch (liste) {
    case ListeAnneeMulti::Formation: table = TMEF::Table(Base); cle = "FicLstEditionFormation"; break;
    case ListeAnneeMulti::Regime: table = TListeLibellee::Table(GenreRegime, Base); cle = "FicLstEditionRegimes"; break;
    case ListeAnneeMulti::RegimeSortie: table = TRegimeSortie::Table(Base); cle = "FicLstEditionRegimesSortie"; break;
    case ListeAnneeMulti::Statut: table = TListeLibellee::Table(GenreStatutEleve, Base); cle = TexteRessource(RS_paefStatutEleve); break;
  }
  std::uint32_t numero = 0;
  const bool choisi = EditerReferenceEleve(table, cle, numero) && numero != 0;
  // A copy is needed: AfficherSelection takes a reference and passes it to Multi, which would
  // otherwise be analysing its own member.
  const std::vector<std::uint32_t> selection = Multi->Selection;
  // Runs even when nothing was picked, since the table may have been edited meanwhile. It must
  // also precede ItemDeTexte, which searches the list refilled here.
  AfficherSelection(selection);
  if (!choisi) return;
  std::string texte;
  switch (liste) {
    case ListeAnneeMulti::Formation: texte = TMEF::GetLibelleLong(Base, numero); break;
    case ListeAnneeMulti::Regime: texte = TListeLibellee::GetLibelle(GenreRegime, Base, numero); break;
    case ListeAnneeMulti::RegimeSortie: texte = TRegimeSortie::GetLibelle(Base, numero); break;
    case ListeAnneeMulti::Statut: texte = TListeLibellee::GetLibelle(GenreStatutEleve, Base, numero); break;
  }
  // The entry is found again by its text, because the table gives a record number while the combo
  // works with item positions.
  const int item = Multi->ItemDeTexte(liste, texte);
  SelectionnerComboEleve(Combo(liste), item);
  ChoisirItem(liste, item);
}

void TFrameAnnee::EditerClasse() {
  std::string texte = Multi->Classe;
  bool suite = false;
  // An abandoned edit leaves here, before anything is stored or redrawn.
  if (!EditerChampCadre(ZokPanelClasse, static_cast<int>(TModelePanneauAnnee::LongueurClasse), texte, suite)) return;
  // The field takes the class as the model holds it, not the text as typed.
  if (Multi->AppliquerClasse(texte)) ZokPanelClasse->SetTexte(Multi->Classe);
  ActualiserTitre(false, false);
  Actualiser();
}

void TFrameAnnee::SaisirDate(bool debut) {
  const double date = (debut ? PanelDebutScolarite : PanelFinScolarite)->Date();
  (void)(debut ? Multi->AppliquerDateDebut(date) : Multi->AppliquerDateFin(date));
  ActualiserTitre(false, false);
  Actualiser();
}

void TFrameAnnee::AppliquerCase(bool redoublant) {
  TBVSkinCheckBox* c = redoublant ? CheckBoxMultiRedoublant : CheckBoxMultiTransport;
  // Translates the box to the model's numbers: 2 for grey, 1 for checked, 0 for unchecked.
  const std::int32_t choix = c->State() == cbGrayed ? 2 : c->State() == cbChecked ? 1 : 0;
  if (redoublant) Multi->AppliquerRedoublant(choix);
  else Multi->AppliquerTransport(choix);
  ActualiserTitre(false, false);
  Actualiser();
}

void TFrameAnnee::SurEditionAnneeEnCours() {
  // Eleve may be 0 before any display, or name a pupil deleted since. No dialog opens then, but
  // the refresh below still runs and lets the host catch up.
  if (Eleve != 0 && TEleve::Existe(Base, Eleve)) {
    const TOptionsEleve options = TRelationMatiereEleve::MatieresParOrdre(Base, Eleve, AnneeEdition);
    TypeEleve copie;
    bool modifie = false;
    TChangementsOptions changements;
    // The dialog stores the options' difference and the record in its own transaction.
    (void)EditerAnneeEleve(Base, Eleve, options, AnneeEdition, TModelePanneauAnnee::NombreRangs, copie, modifie,
                           changements);
  }
  Actualiser();
}

void TFrameAnnee::Actualiser() {
  // The frame does not reread anything itself. Without a callback the stored change stays, but the
  // display is not renewed.
  if (SurActualisation) SurActualisation();
}

// Paints one cell of the options grid, title row included, from the model's current state.
void TFrameAnnee::PeindreOption(int colonne, int ligne, TRect& rect) {
  TZoKCustomList* l = ListeMultiOptions->ListeInterne();
  QPainter* p = l->Canevas();
  // There is nothing to draw on without a canvas, so the cell is skipped.
  if (p == nullptr) return;
  // Columns are counted from 0 here and from 1 in the name lookup, so column 0 asks for 1. Working
  // by name keeps each cell right if the columns are shown in another order.
  const std::string nom = ListeMultiOptions->GetNomColonneAffichee(colonne + 1);
  const QRect zone = VersQRect(rect);
  // The canvas is shared with the list, so the pen and the bold font set below are undone by the
  // restore at the end.
  p->save();
  QFont police = p->font();
  p->setPen(VersQColor(clWindowText));
  if (ligne == 0) {
    police.setBold(true);
    p->setFont(police);
    const QString titre = nom == "1" ? paefTexte(RS_paefOptions) : nom == "2" ? paefTexte(RS_paefCode) : paefTexte(RS_paefIntitule);
    p->drawText(zone, Qt::AlignCenter | Qt::TextWordWrap, titre);
  } else {
    // Same conversion as in the edit handler, so the rank painted is the rank a click on that row
    // changes.
    const std::int32_t rang = ligne - l->FixedRows() + 1;
    QString texte;
    if (nom == "1") {
      police.setBold(true);
      p->setFont(police);
      texte = QString::number(rang);
    } else {
      texte = QString::fromStdString(nom == "2" ? Multi->CodeOption(rang) : Multi->IntituleOption(rang));
    }
    p->drawText(zone, Qt::AlignCenter, texte);
  }
  p->restore();
}

}  // namespace brevanor
