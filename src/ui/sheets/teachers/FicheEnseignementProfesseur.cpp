/*
 * Builds and runs the sheet that shows and edits one teacher's post, hours, complementary
 * activities and complementary service. FormCreate lays out the controls, then
 * RemplirInfosEnseignementProfesseurCourant has Enseignement computed for the first selected
 * teacher and copies its texts and choices into them; the lists paint their cells from
 * Enseignement on demand. Combos and double-clicked panels end in Modifier, which makes the
 * teacher current, runs one order in a transaction and fills the sheet again, while the three-dots
 * buttons go through the context's ChoisirReference. The free functions at the end share one
 * static hosting state and lend the sheet's outer panel to a host widget. Hosting comes first:
 * placing and refreshing do nothing without a hosted sheet.
 */
#include "ui/sheets/teachers/FicheEnseignementProfesseur.h"

#include <QComboBox>
#include <QPainter>
#include <algorithm>
#include <array>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/people/InfosProfesseurs.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/EditionProfesseurs.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/sheets/PretPanneau.h"

namespace brevanor {

namespace {

// Shown as the outer panel's caption whenever the selection is not exactly one teacher.
constexpr TChaineDeRessource RS_SelectionnezUnProfesseur{"FicAffInfosProfesseurEnseignement_RS_SelectionnezUnProfesseur",
                                                         "Sélectionnez un professeur"};

QString fepTexte(const std::string& t) { return QString::fromStdString(t); }
QString fepCle(const char* cle) { return fepTexte(TraduireOuCle(cle)); }

// Widths by list size 1 to 7, row heights by row size.
constexpr std::array<std::array<int, 7>, 5> fepLargeurs{{{40, 40, 70, 80, 80, 80, 80},
                                                         {70, 70, 150, 180, 180, 180, 180},
                                                         {100, 100, 120, 150, 150, 150, 150},
                                                         {20, 20, 30, 30, 30, 30, 30},
                                                         {30, 40, 50, 50, 50, 50, 50}}};
constexpr std::array<int, 7> fepHauteurs{16, 17, 18, 19, 19, 19, 20};
// Each width is the sum of detail columns 1 to 4 plus their 3 separators, so the hours of the
// activities line up under detail column 5. Size 3: 70 + 150 + 120 + 30 + 3 = 373. A change in
// fepLargeurs has to be carried over here by hand.
constexpr std::array<int, 7> fepLargeursAHE{233, 233, 373, 443, 443, 443, 443};
constexpr const char* fepTitres[] = {"FicAffInfosProfesseurEnseignementCode", "FicAffInfosProfesseurEnseignementMatiere",
                                     "FicAffInfosProfesseurEnseignementClasseGGR", "FicAffInfosProfesseurEnseignementEff",
                                     "FicAffInfosProfesseurEnseignementHEns", "FicAffInfosProfesseurEnseignementTaux",
                                     "FicAffInfosProfesseurEnseignementHPond"};
// Left offset of the list panels in their groups, then the horizontal and vertical text margins
// inside a cell.
constexpr int fepGauche = 10, fepMarge = 3, fepHaut = 2;

// Turns a size level into a table index and tolerates levels out of range: 0 gives index 0, 9
// gives index 6.
int fepIndice(int taille) { return std::clamp(taille, 1, 7) - 1; }
// Columns 5, 6 and 7 share the fifth row of the table: column 6 at size 3 reads row 4, index 2, so
// 50. The column must be at least 1, as a 0 would wrap to a huge index.
int fepLargeur(int colonne, int taille) {  // columns 1 to 7
  return fepLargeurs[static_cast<std::size_t>(std::min(colonne, 5) - 1)][static_cast<std::size_t>(fepIndice(taille))];
}

// A value panel that answers double clicks.
class TPanneauValeurEnseignement : public TZoKPanel {
 public:
  using TZoKPanel::TZoKPanel;
  // Set by FormCreate once the panel exists; while it is empty, double clicks do nothing.
  std::function<void()> SurDoubleClic;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (SurDoubleClic && isEnabled()) ProtegerGestionnaire(SurDoubleClic);
  }
};

// The most hours of the contribution and of the complementary service.
constexpr double fepMaximumHeures = 99.0 / 24.0;
// The comment field's width.
constexpr int fepLongueurCommentaire = 255;

// The cells' background: the skin's list background, white without a skin.
TColor fepFond(const TZoKCustomList* liste) {
  // Both tests are needed: a list may have no skin list around it, or one that is not skinned.
  const TBVSkinListe* l = TBVSkinListe::SkinListeDeListe(liste);
  return l != nullptr && l->EstSkinnee() ? TBVSkinListe::CouleurFondSkinListe(liste) : TColor{0xFFFFFF};
}

TZoKPanel* fepPanneau(QWidget* parent, const char* nom) {
  auto* p = new TZoKPanel(parent);
  p->setObjectName(nom);
  p->SetBevelOuter(bvNone);
  return p;
}

// The title is taken as UTF-8 source text and not looked up as a translation key, unlike the
// column titles and the button hints.
TBVSkinGroupBox* fepGroupe(QWidget* parent, const char* nom, const char* titre) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setObjectName(nom);
  g->SetCaption(QString::fromUtf8(titre));
  return g;
}

TBVLabel* fepLibelle(QWidget* parent, const char* texte, int x, int y) {
  auto* l = new TBVLabel(parent);
  l->SetCaption(QString::fromUtf8(texte));
  l->setGeometry(x, y, 110, 17);
  return l;
}

// The window and its hosting state.
using TEtatFicheEnseignement = TPretPanneau<IContexteEnseignementProfesseur>;
// One state for the whole program, created at the first call. The hosting functions below all work
// on it, so they handle a single hosted sheet at a time.
TEtatFicheEnseignement& fepEtat() {
  static TEtatFicheEnseignement etat;
  return etat;
}

}  // namespace

// The context is kept by reference and must outlive the sheet. FormCreate already queries it for
// the base, the selection, the options and the layout, so it has to be ready before the sheet is
// constructed.
TFicheAffichageInfosProfesseurEnseignement::TFicheAffichageInfosProfesseurEnseignement(
    IContexteEnseignementProfesseur& contexte, QWidget* parent)
    : QWidget(parent), Contexte(contexte) {
  FormCreate();
}

TFicheAffichageInfosProfesseurEnseignement::~TFicheAffichageInfosProfesseurEnseignement() = default;

// Creates the controls, then connects their handlers, then creates the lists and fills everything.
// The filling comes last because it writes to nearly every control made here.
void TFicheAffichageInfosProfesseurEnseignement::FormCreate() {
  setObjectName("FicheAffichageInfosProfesseurEnseignement");
  resize(720, 620);
  // While this is true, filling only recomputes Enseignement and leaves the controls alone. It
  // must be false before the first filling at the end of this method.
  CalculSeul = false;
  PanelInfosProfesseurEnseignement = fepPanneau(this, "PanelInfosProfesseurEnseignement");
  PanelInfosProfesseurEnseignement->setGeometry(0, 0, width(), height());
  // Connected after the first setGeometry: the handler reads the heights of groups that are
  // created further down.
  PanelInfosProfesseurEnseignement->OnPostResize = [this] {
    ProtegerGestionnaire([this] { PanelInfosProfesseurEnseignementPostResize(); });
  };
  PanelProfesseurEnseignement = fepPanneau(PanelInfosProfesseurEnseignement, "PanelProfesseurEnseignement");
  SetAlign(PanelProfesseurEnseignement, alClient);

  ZoKPanelPresentationPoste = fepGroupe(PanelProfesseurEnseignement, "ZoKPanelPresentationPoste", "Présentation du poste");
  ZoKPanelPresentationPoste->setGeometry(0, 0, 700, 130);
  SetAlign(ZoKPanelPresentationPoste, alTop);
  QWidget* poste = ZoKPanelPresentationPoste;
  const auto combo = [&](const char* nom, int x, int y, int largeur) {
    auto* c = new TBVbsSkinComboBox(poste);
    c->setObjectName(nom);
    c->setGeometry(x, y, largeur, 17);
    return c;
  };
  // Makes a TPanneauValeurEnseignement, which the casts near the end of this method rely on when
  // they attach the double-click handlers.
  const auto valeur = [&](const char* nom, int x, int y, int largeur) {
    auto* p = new TPanneauValeurEnseignement(poste);
    p->setObjectName(nom);
    p->SetBevelOuter(bvLowered);
    p->SetAlignment(taLeftJustify);
    p->setGeometry(x, y, largeur, 17);
    return p;
  };
  // The genre is the number handed to BoutonReferenceClick and on to the context: 0 discipline, 1
  // nature of support, 2 function, 3 status. The establishment button, built separately below in
  // another group, uses 4.
  const auto bouton = [&](const char* nom, const char* aide, int x, int y, std::int32_t genre) {
    auto* b = new TBVbsSkinButton(poste);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetGlyph(ImageParNom("Btn3Points"));
    b->setGeometry(x, y, 20, 17);
    if (aide != nullptr) b->setToolTip(fepCle(aide));
    b->OnClick = [this, genre](QWidget*) { ProtegerGestionnaire([this, genre] { BoutonReferenceClick(genre); }); };
    return b;
  };
  fepLibelle(poste, "Discipline du poste", 10, 24);
  CBDiscipline = combo("CBDiscipline", 120, 24, 198);
  BtnDiscipline = bouton("BtnDiscipline", "FicAffInfosProfesseurEnseignementHintBtnDiscipline", 320, 24, 0);
  fepLibelle(poste, "Fonction", 360, 24);
  CBFonction = combo("CBFonction", 450, 24, 198);
  BtnFonction = bouton("BtnFonction", "FicAffInfosProfesseurEnseignementHintBtnFonction", 650, 24, 2);
  fepLibelle(poste, "Statut", 10, 48);
  CBStatut = combo("CBStatut", 120, 48, 198);
  BtnStatut = bouton("BtnStatut", "FicAffInfosProfesseurEnseignementHintBtnStatut", 320, 48, 3);
  fepLibelle(poste, "Nature du support", 360, 48);
  CBNatureSupport = combo("CBNatureSupport", 450, 48, 198);
  BtnNatureSupport = bouton("BtnNatureSupport", "FicAffInfosProfesseurEnseignementHintBtnNatureSupport", 650, 48, 1);
  fepLibelle(poste, "Support", 10, 72);
  CBSupport = combo("CBSupport", 120, 72, 120);
  fepLibelle(poste, "Apport (ORS)", 360, 72);
  ZoKPanelApprt = valeur("ZoKPanelApprt", 450, 72, 80);
  fepLibelle(poste, "Commentaire", 10, 96);
  PanelCommentaire = valeur("PanelCommentaire", 120, 96, 550);

  ZoKPanelDetailHeures =
      fepGroupe(PanelProfesseurEnseignement, "ZoKPanelDetailHeures", "Détail des heures d' enseignement");
  ZoKPanelDetailHeures->setGeometry(0, 140, 700, 200);
  SetAlign(ZoKPanelDetailHeures, alTop);
  PanelListeHeures = fepPanneau(ZoKPanelDetailHeures, "PanelListeHeures");
  ZoKPanelAHE = fepGroupe(PanelProfesseurEnseignement, "ZoKPanelAHE", "Activités complémentaires personnelles (ACP)");
  ZoKPanelAHE->setGeometry(0, 350, 700, 90);
  SetAlign(ZoKPanelAHE, alTop);
  PanelAHEProfesseur = fepPanneau(ZoKPanelAHE, "PanelAHEProfesseur");

  ZoKPanelComplementService = fepGroupe(PanelProfesseurEnseignement, "ZoKPanelComplementService",
                                        "Complément de service dans un autre établissement");
  ZoKPanelComplementService->setGeometry(0, 450, 700, 50);
  SetAlign(ZoKPanelComplementService, alTop);
  ComboBoxEtablissementVS = new TBVbsSkinComboBox(ZoKPanelComplementService);
  ComboBoxEtablissementVS->setObjectName("ComboBoxEtablissementVS");
  ComboBoxEtablissementVS->setGeometry(10, 22, 308, 17);
  BtnEtablissementVS = new TBVbsSkinButton(ZoKPanelComplementService);
  BtnEtablissementVS->setObjectName("BtnEtablissementVS");
  BtnEtablissementVS->UseSkinSize = false;
  BtnEtablissementVS->SetGlyph(ImageParNom("Btn3Points"));
  BtnEtablissementVS->setGeometry(320, 22, 20, 17);
  // Number 4 also tells BoutonReferenceClick not to have the teachers list repainted.
  BtnEtablissementVS->OnClick = [this](QWidget*) { ProtegerGestionnaire([this] { BoutonReferenceClick(4); }); };
  PanelDureeServiceComplementaire = new TPanneauValeurEnseignement(ZoKPanelComplementService);
  PanelDureeServiceComplementaire->setObjectName("PanelDureeServiceComplementaire");
  PanelDureeServiceComplementaire->SetBevelOuter(bvLowered);
  PanelDureeServiceComplementaire->setGeometry(360, 22, 80, 17);

  PanelHSA = fepPanneau(PanelProfesseurEnseignement, "PanelHSA");
  PanelHSA->resize(700, 60);
  SetAlign(PanelHSA, alBottom);
  LabelHSA = new TBVLabel(PanelHSA);
  LabelHSA->setObjectName("LabelHSA");
  LabelHSA->setGeometry(10, 4, 680, 17);
  QFont gras = LabelHSA->font();
  gras.setBold(true);
  LabelHSA->setFont(gras);
  LabelDefinitionHSA = new TBVLabel(PanelHSA);
  LabelDefinitionHSA->setObjectName("LabelDefinitionHSA");
  LabelDefinitionHSA->setGeometry(10, 22, 680, 17);
  LabelDefinitionHSASuite = new TBVLabel(PanelHSA);
  LabelDefinitionHSASuite->setObjectName("LabelDefinitionHSASuite");
  LabelDefinitionHSASuite->setGeometry(10, 40, 680, 17);

  // In consultation nothing of the post can be changed.
  const bool modifiable = !Contexte.ModeConsultation();
  // Set once, at creation. The panel of the complementary duration is the exception: each filling
  // decides its state again from the chosen establishment.
  for (QWidget* w : std::initializer_list<QWidget*>{CBDiscipline, CBNatureSupport, BtnDiscipline, BtnNatureSupport,
                                                    ZoKPanelApprt, CBStatut, BtnStatut, CBFonction, BtnFonction,
                                                    CBSupport, ComboBoxEtablissementVS, BtnEtablissementVS,
                                                    PanelDureeServiceComplementaire, PanelCommentaire})
    w->setEnabled(modifiable);
  // These casts hold because the three panels were created as TPanneauValeurEnseignement above; a
  // panel of another type here would be undefined behaviour.
  static_cast<TPanneauValeurEnseignement*>(ZoKPanelApprt)->SurDoubleClic = [this] { ZoKPanelApprtDblClick(); };
  static_cast<TPanneauValeurEnseignement*>(PanelCommentaire)->SurDoubleClic = [this] { PanelCommentaireDblClick(); };
  static_cast<TPanneauValeurEnseignement*>(PanelDureeServiceComplementaire)->SurDoubleClic = [this] {
    PanelDureeServiceComplementaireDblClick();
  };

  // Qt emits activated for a choice made by the user and not for setCurrentIndex, so filling a
  // combo does not start an order. It is also emitted when the user picks the entry already shown,
  // in which case the order runs with the same value.
  const auto brancher = [this](TBVbsSkinComboBox* c, void (TFicheAffichageInfosProfesseurEnseignement::*h)()) {
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), this, [this, h](int) {
      ProtegerGestionnaire([this, h] { (this->*h)(); });
    });
  };
  brancher(CBDiscipline, &TFicheAffichageInfosProfesseurEnseignement::CBDisciplineChange);
  brancher(CBFonction, &TFicheAffichageInfosProfesseurEnseignement::CBFonctionChange);
  brancher(CBNatureSupport, &TFicheAffichageInfosProfesseurEnseignement::CBNatureSupportChange);
  brancher(CBSupport, &TFicheAffichageInfosProfesseurEnseignement::CBSupportChange);
  brancher(CBStatut, &TFicheAffichageInfosProfesseurEnseignement::CBStatutChange);
  brancher(ComboBoxEtablissementVS, &TFicheAffichageInfosProfesseurEnseignement::ComboBoxEtablissementVSChange);

  // The lists must exist before the filling, which ends by sizing them and setting their row
  // counts.
  CreerListes();
  RemplirInfosEnseignementProfesseurCourant();
}

// Creates the four lists: details with their totals, activities with their totals. The column
// names given here ("1" to "12", "1a" to "4a") are the keys by which DimensionnerListes sets the
// widths, so both places must agree.
void TFicheAffichageInfosProfesseurEnseignement::CreerListes() {
  const auto liste = [](QWidget* parent, const char* nom, int fixes) {
    auto* l = new TBVSkinListe(parent);
    l->setObjectName(nom);
    l->SetZoKOptions(static_cast<TZoKOptions>(0));
    // Only the detail list has a fixed row, for its titles. The painters and the hint subtract it
    // to get from a list row to an index in Enseignement.
    l->SetFixedRows(fixes);
    l->ListeInterne()->ShowZoKHint = true;
    l->SetScrollBars(ssNone);
    return l;
  };
  ListeDetailHeures = liste(PanelListeHeures, "ListeDetailHeures", 1);
  ListeTotaliteHeures = liste(PanelListeHeures, "ListeTotaliteHeures", 0);
  ListeAHEProfesseur = liste(PanelAHEProfesseur, "ListeAHEProfesseur", 0);
  ListeTotaliteAHEProfesseur = liste(PanelAHEProfesseur, "ListeTotaliteAHEProfesseur", 0);
  // The column passed by the list is ignored and the captured c is used, so a cell is painted by
  // its column's identity and not by its displayed position. The two callbacks differ only in the
  // last argument: cells, then titles. The width for size 4 is provisional until
  // DimensionnerListes runs.
  for (int c = 1; c <= 7; ++c)
    ListeDetailHeures->AjouterColonne(
        std::to_string(c), fepLargeur(c, 4), TraduireOuCle(fepTitres[c - 1]), {},
        [this, c](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) { PeindreDetail(l, c, r, rect, false); },
        {}, [this, c](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) { PeindreDetail(l, c, r, rect, true); });
  // Five totals columns for seven detail columns: column 8 spans the first three, and 9 to 12
  // stand under 4 to 7.
  for (int c = 8; c <= 12; ++c)
    ListeTotaliteHeures->AjouterColonne(
        std::to_string(c), 40, {}, {},
        [this, c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& rect) { PeindreTotal(l, c, rect, false); });
  for (int c = 1; c <= 2; ++c)
    ListeAHEProfesseur->AjouterColonne(
        std::to_string(c) + "a", c == 1 ? 410 : 50, {}, {},
        [this, c](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) { PeindreAHE(l, c, r, rect); });
  for (int c = 3; c <= 4; ++c)
    ListeTotaliteAHEProfesseur->AjouterColonne(
        std::to_string(c) + "a", c == 3 ? 410 : 50, {}, {},
        [this, c](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& rect) { PeindreTotal(l, c, rect, true); });
  // Gives the full names for the class column, "3", only. The column received counts from 0 and
  // the name lookup from 1, hence the + 1.
  ListeDetailHeures->SurAccederHint = [this](QWidget*, int colonne, int ligne, std::string&, int&) {
    const std::size_t i = static_cast<std::size_t>(std::max(0, ligne - ListeDetailHeures->FixedRows()));
    if (ListeDetailHeures->GetNomColonneAffichee(colonne + 1) != "3" || ligne < ListeDetailHeures->FixedRows() ||
        i >= Enseignement.Lignes.size())
      return QString();
    return fepTexte(Enseignement.Lignes[i].NomsComplets);
  };
  // Entry is granted outside consultation only.
  for (TBVSkinListe* l : {ListeDetailHeures, ListeAHEProfesseur})
    l->SurRequeteModification = [this](QWidget*, TListCoord) { return !Contexte.ModeConsultation(); };
}

// Entries are added in the order of choix.Items, so a combo index is also an index into the
// choice. The change handlers depend on this when they turn currentIndex into a record number. Qt
// shows no entry for a Selection of -1.
void TFicheAffichageInfosProfesseurEnseignement::RemplirCombo(TBVbsSkinComboBox* combo, const TChoixPoste& choix) {
  if (CalculSeul) return;
  // Modifier returns at once while this flag is set, so a handler that ran during the filling
  // could not write to the base.
  Remplissage = true;
  combo->Vider();
  for (const auto& [texte, numero] : choix.Items) combo->addItem(fepTexte(texte));
  combo->setCurrentIndex(choix.Selection);
  Remplissage = false;
}

// Recomputes the whole sheet from the base. Modifier and BoutonReferenceClick call it after every
// attempt, accepted or refused, so the controls go back to the stored values.
void TFicheAffichageInfosProfesseurEnseignement::RemplirInfosEnseignementProfesseurCourant() {
  TNetBase* base = Contexte.Base();
  const std::vector<std::uint32_t> selection = Contexte.ProfesseursSelectionnes();
  // With several teachers selected only the first counts; 0 means none. BoutonReferenceClick later
  // compares this number with the selection of that moment.
  Professeur = selection.empty() ? 0 : selection.front();
  Enseignement.Calculer(base, Professeur, Contexte.Options(), !CalculSeul);
  if (CalculSeul) return;
  ZoKPanelApprt->Caption = fepTexte(Enseignement.TexteApport());
  ZoKPanelApprt->update();
  RemplirCombo(CBDiscipline, Enseignement.Disciplines);
  RemplirCombo(CBFonction, Enseignement.Fonctions);
  RemplirCombo(CBNatureSupport, Enseignement.NaturesSupport);
  RemplirCombo(CBStatut, Enseignement.Statuts);
  RemplirCombo(CBSupport, Enseignement.Supports);
  PanelCommentaire->Caption = fepTexte(Enseignement.Commentaire);
  PanelCommentaire->update();
  RemplirCombo(ComboBoxEtablissementVS, Enseignement.EtablissementsVS);
  // Index 0 stands for no establishment, and a duration has no meaning there; -1, no selection,
  // disables the panel too.
  PanelDureeServiceComplementaire->setEnabled(!Contexte.ModeConsultation() &&
                                              Enseignement.EtablissementsVS.Selection > 0);
  PanelDureeServiceComplementaire->Caption = fepTexte(Enseignement.TexteDureeComplementaire());
  PanelDureeServiceComplementaire->update();
  // Has to follow Calculer, because the row counts and the panel heights come from Enseignement.
  DimensionnerListes();
  LabelHSA->SetCaption(fepTexte(Enseignement.TexteHSA()));
  LabelDefinitionHSA->SetCaption(fepTexte(Enseignement.TexteDefinitionHSA()));
  LabelDefinitionHSASuite->SetCaption(fepTexte(Enseignement.TexteDefinitionHSASuite()));
}

// Sets fonts, row heights, column widths, row counts and positions of the four lists for the
// current panel size. It reads the heights of the two groups, so these must already have their
// final size.
void TFicheAffichageInfosProfesseurEnseignement::DimensionnerListes() {
  if (CalculSeul) return;
  // Width and height have separate levels: the columns follow NiveauLargeur and the rows
  // NiveauHauteur, so a wide but low panel gets wide columns with short rows.
  const TInfosDisposition d =
      Contexte.Disposition(PanelInfosProfesseurEnseignement->width(), PanelInfosProfesseurEnseignement->height());
  const int taille = d.NiveauLargeur;
  const int t = fepIndice(taille);
  const int hauteur = fepHauteurs[static_cast<std::size_t>(fepIndice(d.NiveauHauteur))];
  // The size is kept at 1 or more, as a font size of 0 or less is not valid in Qt.
  const QFont police = PoliceKit(QStringLiteral("Arial"), std::max(1, d.TaillePolice));
  for (TBVSkinListe* l : {ListeDetailHeures, ListeTotaliteHeures, ListeAHEProfesseur, ListeTotaliteAHEProfesseur}) {
    l->setFont(police);
    l->ListeInterne()->setFont(police);
    l->ListeInterne()->SetDefaultRowHeight(hauteur);
  }
  int largeur = 0;
  for (int c = 1; c <= 7; ++c) {
    ListeDetailHeures->SetLargeurColonneNommee(std::to_string(c), fepLargeur(c, taille));
    // One more pixel per column for its separator.
    largeur += fepLargeur(c, taille) + 1;
  }
  // Column 8 covers detail columns 1 to 3 and the 2 separators between them, which puts the totals
  // exactly under their columns. Size 3: 70 + 150 + 120 + 2 = 342.
  ListeTotaliteHeures->SetLargeurColonneNommee("8", fepLargeur(1, taille) + fepLargeur(2, taille) +
                                                       fepLargeur(3, taille) + 2);
  ListeTotaliteHeures->SetLargeurColonneNommee("9", fepLargeur(4, taille));
  for (const char* c : {"10", "11", "12"}) ListeTotaliteHeures->SetLargeurColonneNommee(c, fepLargeur(5, taille));
  const int bord = 2 * TBVSkinListe::EpaisseurBordureListe();
  const int lignes = static_cast<int>(Enseignement.Lignes.size());
  ListeDetailHeures->InitialiserLignes(lignes, 0, 0);
  ListeDetailHeures->SetScrollBars(lignes > 0 ? ssVertical : ssNone);
  ListeTotaliteHeures->InitialiserLignes(1, 0, 0);
  // One row, its line and the list's borders. This height is reserved at the bottom of both panels
  // for the totals list.
  const int hauteurTotaux = hauteur + 1 + bord;
  // Room for the scroll bar is added under the same condition that turns it on above; the list's
  // own required width wins when it is larger.
  const int largeurListe = std::max(largeur + bord + (lignes > 0 ? TBVSkinListe::LargeurAscenseurListe() : 0),
                                    ListeDetailHeures->LargeurNecessaire());
  // The + 1 on lignes is the title row. With 4 lines and rows of 18 pixels the rows take 5 * 19 =
  // 95, to which the borders, the totals and one pixel are added.
  const int voulue = (lignes + 1) * (hauteur + 1) + bord + hauteurTotaux + 1;
  // Capped by the group's height less 3, but never under the totals plus one row: in a very low
  // group the panel overflows rather than losing the title row. Lines beyond the cap are reached
  // by scrolling.
  const int hauteurPanneau = std::max(hauteurTotaux + hauteur, std::min(voulue, ZoKPanelDetailHeures->contentsRect().height() - 3));
  const QRect zone = ZoKPanelDetailHeures->contentsRect();
  PanelListeHeures->setGeometry(zone.left() + fepGauche, zone.top(), largeurListe, hauteurPanneau);
  ListeDetailHeures->setGeometry(0, 0, largeurListe, hauteurPanneau - hauteurTotaux);
  ListeTotaliteHeures->setGeometry(0, hauteurPanneau - hauteurTotaux, largeurListe, hauteurTotaux);

  const int relations = static_cast<int>(Enseignement.RelationsAHE.size());
  for (TBVSkinListe* l : {ListeAHEProfesseur, ListeTotaliteAHEProfesseur}) {
    const std::string premiere = l == ListeAHEProfesseur ? "1a" : "3a";
    const std::string seconde = l == ListeAHEProfesseur ? "2a" : "4a";
    l->SetLargeurColonneNommee(premiere, fepLargeursAHE[static_cast<std::size_t>(t)]);
    l->SetLargeurColonneNommee(seconde, fepLargeur(5, taille));
  }
  ListeAHEProfesseur->InitialiserLignes(relations, 0, 0);
  ListeAHEProfesseur->SetScrollBars(relations > 1 ? ssVertical : ssNone);
  ListeTotaliteAHEProfesseur->InitialiserLignes(1, 0, 0);
  // The 2 stands for the separators of the two columns. Size 3: 373 + 50 + 2 = 425, plus the
  // borders.
  int largeurAHE = fepLargeursAHE[static_cast<std::size_t>(t)] + fepLargeur(5, taille) + 2 + bord;
  int hauteurAHE = relations * (hauteur + 1) + bord + hauteurTotaux + 1;
  const QRect zoneAHE = ZoKPanelAHE->contentsRect();
  // When the rows do not fit, the height is cut to the group's and the panel becomes 18 pixels
  // wider.
  if (hauteurAHE > zoneAHE.height() - 3) {
    hauteurAHE = zoneAHE.height() - 3;
    largeurAHE += 18;
  }
  // A group less than 3 pixels high makes hauteurAHE negative, hence the floor at 0 here and in
  // the two geometries below.
  PanelAHEProfesseur->setGeometry(zoneAHE.left() + fepGauche, zoneAHE.top(), largeurAHE, std::max(hauteurAHE, 0));
  ListeAHEProfesseur->setGeometry(0, 0, largeurAHE, std::max(0, hauteurAHE - hauteurTotaux));
  ListeTotaliteAHEProfesseur->setGeometry(0, std::max(0, hauteurAHE - hauteurTotaux), largeurAHE, hauteurTotaux);
  // Without any relation the totals are hidden along with the list, since both sit in this panel.
  PanelAHEProfesseur->setVisible(relations > 0);
  for (TBVSkinListe* l : {ListeDetailHeures, ListeTotaliteHeures, ListeAHEProfesseur, ListeTotaliteAHEProfesseur})
    l->Invalidate();
}

// Shares the height left by the three fixed blocks between details and activities, about two
// thirds and one third. The order matters: resize the groups, realign them, then size the lists,
// which read the groups' new contents.
void TFicheAffichageInfosProfesseurEnseignement::PanelInfosProfesseurEnseignementPostResize() {
  // At a height of 620 this leaves 620 - 130 - 50 - 60 = 380. The details get 253 - 5 = 248 and
  // the activities 126 + 5 = 131, 379 together. A small window makes it negative, and both groups
  // then drop to 0.
  const int reste = PanelInfosProfesseurEnseignement->height() - ZoKPanelPresentationPoste->height() -
                    ZoKPanelComplementService->height() - PanelHSA->height();
  ZoKPanelDetailHeures->resize(ZoKPanelDetailHeures->width(), std::max(0, reste * 2 / 3 - 5));
  ZoKPanelAHE->resize(ZoKPanelAHE->width(), std::max(0, reste / 3 + 5));
  PanelProfesseurEnseignement->Realigner();
  DimensionnerListes();
}

// Paints one cell or title of the detail list. The text is asked from Enseignement at each
// painting, so after a recomputation it is enough to invalidate the list. The painter's state is
// saved and restored, because the list goes on using the same painter.
void TFicheAffichageInfosProfesseurEnseignement::PeindreDetail(TZoKCustomList* liste, int colonne, int ligne,
                                                               TRect& rect, bool titre) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  QFont f = p->font();
  // Set in both cases, so that a cell does not keep a bold font left on the painter.
  f.setBold(titre);
  p->setFont(f);
  p->setPen(Qt::black);
  p->setBrush(VersQColor(fepFond(liste)));
  // From the fourth column on the cells hold numbers and are aligned right.
  const bool droite = colonne >= 4;
  if (titre) {
    DessinerTexteCellule(*p, rect, fepMarge, fepHaut, fepCle(fepTitres[colonne - 1]), DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    const std::size_t i = static_cast<std::size_t>(std::max(0, ligne - ListeDetailHeures->FixedRows()));
    DessinerTexteCellule(*p, rect, fepMarge, fepHaut, fepTexte(Enseignement.TexteDetail(Contexte.Base(), i, colonne)),
                         DT_SINGLELINE | DT_NOPREFIX | (droite ? DT_RIGHT : 0));
  }
  p->restore();
}

// Serves both totals lists; ahe chooses the text source and the alignment rule. There is no row
// argument because each of these lists has a single row.
void TFicheAffichageInfosProfesseurEnseignement::PeindreTotal(TZoKCustomList* liste, int colonne, TRect& rect, bool ahe) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  TJeuxCouleurs jeu;
  TBVSkinListe::JeuxCouleursListe(liste, jeu);
  // A list without a colour set of its own takes predefined set 3, so the white text still gets a
  // dark set colour behind it.
  if (jeu.EstVide()) jeu = JeuCouleursPredefini(3);
  p->save();
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  p->setPen(Qt::white);
  p->setBrush(VersQColor(jeu.Foncee));
  const std::string texte = ahe ? Enseignement.TexteTotalAHE(colonne) : Enseignement.TexteTotal(colonne);
  // The label column stays left: 8 in the hours totals, 3 in the activities totals.
  const bool droite = ahe ? colonne == 4 : colonne >= 9;
  DessinerTexteCellule(*p, rect, fepMarge, fepHaut, fepTexte(texte), DT_SINGLELINE | DT_NOPREFIX | (droite ? DT_RIGHT : 0));
  p->restore();
}

// This list has no fixed row, so the row is used directly as the index of the relation.
void TFicheAffichageInfosProfesseurEnseignement::PeindreAHE(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  p->setPen(Qt::black);
  p->setBrush(VersQColor(fepFond(liste)));
  DessinerTexteCellule(*p, rect, fepMarge, fepHaut,
                       fepTexte(Enseignement.TexteAHE(Contexte.Base(), static_cast<std::size_t>(std::max(0, ligne)), colonne)),
                       DT_SINGLELINE | DT_NOPREFIX | (colonne == 2 ? DT_RIGHT : 0));
  p->restore();
}

// --- Changes of the post ----------------------------------------------------------------------

std::uint32_t TFicheAffichageInfosProfesseurEnseignement::ReactualiserSelectionProfesseur() {
  // Returns the first selected teacher after making it the current record of its table, or 0 when
  // there is no base, no selection or the teacher no longer exists. The orders act on the current
  // record, so this has to run before them.
  TNetBase* base = Contexte.Base();
  const std::vector<std::uint32_t> selection = Contexte.ProfesseursSelectionnes();
  const std::uint32_t professeur = selection.empty() ? 0 : selection.front();
  if (base == nullptr || !TAccesProfesseurs::Existe(base, professeur)) return 0;
  TAccesProfesseurs::Table(base)->AllerA(professeur);
  return professeur;
}

// Common path of the changes made with combos and panels: check, make the teacher current, run the
// order, refill. repeindreListe is true for the values whose change should also repaint the
// teachers list.
void TFicheAffichageInfosProfesseurEnseignement::Modifier(const std::function<bool(TNetBase*)>& ordre,
                                                         bool repeindreListe) {
  if (Remplissage || Contexte.ModeConsultation()) return;
  TNetBase* base = Contexte.Base();
  // Also covers a null base, for which 0 is returned, so the order always receives a valid base.
  if (ReactualiserSelectionProfesseur() == 0) return;
  // One undo for the action: the administrative record an edit makes goes with its order, and a
  // refusal takes both back.
  (void)EssayerDansTransaction(base, [&] { return ordre(base); });
  // Done even after a refusal, as the combo already shows the user's choice and must return to the
  // stored value.
  RemplirInfosEnseignementProfesseurCourant();
  if (repeindreListe) Contexte.RepeindreListeProfesseurs();
}

namespace {
// The teacher's administrative record made current (made when missing), then the field order.
bool fepOrdreInfos(TNetBase* base, const char* classe, std::uint32_t valeur) {
  // Depends on Modifier having just made the selected teacher current; it must not be called
  // outside that path.
  const std::uint32_t professeur = TAccesProfesseurs::NumeroCourant(base);
  const std::uint32_t infos = TInfosProfesseur::NumeroPourProfesseur(base, professeur);
  // Without a record there is nothing to change; returning false refuses the order and the
  // transaction is taken back.
  if (infos == 0) return false;
  TInfosProfesseur::Table(base)->AllerA(infos);
  return ModifierChampInfosProfesseur(base, classe, valeur);
}
}  // namespace

// The number is read before Modifier is called, because Modifier refills both the combo and
// Enseignement. The other combo handlers do the same.
void TFicheAffichageInfosProfesseurEnseignement::CBDisciplineChange() {
  const std::uint32_t d = Enseignement.Disciplines.Numero(CBDiscipline->currentIndex());
  Modifier([d](TNetBase* b) { return ModifierDisciplineProfesseur(b, d); }, true);
}
void TFicheAffichageInfosProfesseurEnseignement::CBFonctionChange() {
  const std::uint32_t f = Enseignement.Fonctions.Numero(CBFonction->currentIndex());
  Modifier([f](TNetBase* b) { return fepOrdreInfos(b, "TOrdreModifierFonctionProfInfosProfesseur", f); }, true);
}
void TFicheAffichageInfosProfesseurEnseignement::CBNatureSupportChange() {
  const std::uint32_t n = Enseignement.NaturesSupport.Numero(CBNatureSupport->currentIndex());
  Modifier([n](TNetBase* b) { return fepOrdreInfos(b, "TOrdreModifierNatureSupportInfosProfesseur", n); }, true);
}
// Unlike the other combos, the index itself is stored and no record number is looked up: choosing
// the third entry stores 2. The order of the support entries is therefore part of the data.
void TFicheAffichageInfosProfesseurEnseignement::CBSupportChange() {
  const int i = CBSupport->currentIndex();
  if (i < 0) return;
  Modifier([i](TNetBase* b) {
    return fepOrdreInfos(b, "TOrdreModifierSupportInfosProfesseur", static_cast<std::uint32_t>(i));
  }, true);
}
// The status is changed on the teacher itself, so this does not go through fepOrdreInfos and its
// administrative record.
void TFicheAffichageInfosProfesseurEnseignement::CBStatutChange() {
  const int i = CBStatut->currentIndex();
  if (i < 0) return;
  const std::uint32_t s = Enseignement.Statuts.Numero(i);
  Modifier([s](TNetBase* b) { return ModifierStatutProfesseur(b, s); }, true);
}
void TFicheAffichageInfosProfesseurEnseignement::ComboBoxEtablissementVSChange() {
  const int i = ComboBoxEtablissementVS->currentIndex();
  const std::uint32_t e = Enseignement.EtablissementsVS.Numero(i);
  // The duration then the establishment, as one step.
  Modifier([i, e](TNetBase* b) {
    // Choosing no establishment, index 0, first brings the duration to 0, so no hours remain
    // without an establishment. If that is refused, the establishment is not touched. For any
    // other entry the duration is kept.
    if (i == 0 && !ModifierDureeComplementaireServiceProfesseur(b, 0.0)) return false;
    return ModifierEtablissementVSProfesseur(b, e);
  }, false);
}

namespace {
// An open in-place editor is only closed; true when there was one.
bool fepFermerSaisie() {
  if (!SaisieOuverte() && !SaisieDureeOuverte()) return false;
  (void)TerminerSaisieEnCours(false);
  return true;
}
}  // namespace

// Shared entry of a duration in place, over the panel. A double click while an editor is open only
// closes that editor. valeur is a copy, so an abandoned entry leaves Enseignement unchanged.
void TFicheAffichageInfosProfesseurEnseignement::SaisirDuree(QWidget* panneau, TDuree valeur,
                                                            bool (*ordre)(TNetBase*, double, TResultatParCode**,
                                                                          std::uint8_t),
                                                            bool repeindreListe) {
  if (fepFermerSaisie() || Contexte.ModeConsultation()) return;
  // Durations are fractions of a day: the range goes from 0 to 99 / 24 = 4.125, and 18 hours is
  // 0.75. A false return means the entry was not validated, and no order is run.
  if (!SaisirDureeTDuree(panneau, DepuisQRect(panneau->rect()), true, !OptionSaisieGlobale(), 0, TDuree(0),
                         TDuree(fepMaximumHeures), valeur))
    return;
  const double v = valeur.Valeur();
  Modifier([ordre, v](TNetBase* b) { return ordre(b, v, nullptr, 0); }, repeindreListe);
}

// The panel displays TexteApport, but what is edited is the service quota behind it.
void TFicheAffichageInfosProfesseurEnseignement::ZoKPanelApprtDblClick() {
  SaisirDuree(ZoKPanelApprt, Enseignement.QuotiteService, &ModifierQuotiteServiceProfesseur, true);
}

void TFicheAffichageInfosProfesseurEnseignement::PanelDureeServiceComplementaireDblClick() {
  SaisirDuree(PanelDureeServiceComplementaire, Enseignement.DureeComplementaireService,
              &ModifierDureeComplementaireServiceProfesseur, false);
}

// Edits the comment in place, at most 255 characters, under the same opening rules as a duration.
void TFicheAffichageInfosProfesseurEnseignement::PanelCommentaireDblClick() {
  if (fepFermerSaisie() || Contexte.ModeConsultation()) return;
  QString texte = fepTexte(Enseignement.Commentaire);
  TypeToucheDeValidation finale = tvAucune;
  if (!EditerTexteDansRectangle(PanelCommentaire, 0, DepuisQRect(PanelCommentaire->rect()), fepLongueurCommentaire,
                                false, false, false, ToucheRetourOuTabulation, finale, texte))
    return;
  const std::string nouveau = texte.toStdString();
  // An unchanged text stops here, so validating without typing makes no order and no undo step.
  if (nouveau == Enseignement.Commentaire) return;
  // Capturing by reference is sound because Modifier runs the order before it returns, while
  // nouveau still exists.
  Modifier([&nouveau](TNetBase* b) { return ModifierCommentaireProfesseur(b, nouveau); }, true);
}

// Lets the context offer a choice for the field with this number, then refills the sheet whether
// or not something was chosen.
void TFicheAffichageInfosProfesseurEnseignement::BoutonReferenceClick(std::int32_t bouton) {
  // The selection may have moved since the sheet was filled. If its first teacher is not the one
  // shown, nothing happens, so a choice cannot be applied to another teacher.
  if (Contexte.ModeConsultation() || ReactualiserSelectionProfesseur() != Professeur || Professeur == 0) return;
  const bool choisi = Contexte.ChoisirReference(bouton, Professeur);
  // The lists are filled again with the value as stored.
  RemplirInfosEnseignementProfesseurCourant();
  // The establishment, 4, leaves the teachers list alone, just as its combo does.
  if (choisi && bouton != 4) Contexte.RepeindreListeProfesseurs();
}

// Handles only the status, 3, and answers false for the other buttons. True means the choice was
// offered; the result of the edit itself is dropped, which the caller makes up for by refilling
// the sheet.
bool IContexteEnseignementProfesseur::ChoisirReference(std::int32_t bouton, std::uint32_t professeur) {
  if (bouton != 3) return false;
  (void)EditerChoixProfesseur(ColonneProfesseurStatut, professeur, false);
  return true;
}

// --- Hosting ----------------------------------------------------------------------------------

TFicheAffichageInfosProfesseurEnseignement* FicheAffichageInfosProfesseurEnseignement() {
  // The cast relies on HebergerFicheEnseignementProfesseur lending only this type of sheet. The
  // result is null when no sheet exists, so callers have to check it or the state first.
  return static_cast<TFicheAffichageInfosProfesseurEnseignement*>(fepEtat().Fiche.data());
}
bool FicheEnseignementProfesseurHebergee() { return fepEtat().Hebergee; }

// Creates the sheet and lends its outer panel to the host. Nothing happens when the state refuses
// to begin. The context is kept by the sheet and has to live as long as it does.
void HebergerFicheEnseignementProfesseur(QWidget* hote, IContexteEnseignementProfesseur& contexte) {
  TEtatFicheEnseignement& etat = fepEtat();
  if (!etat.Commencer(hote, contexte)) return;
  auto* fiche = new TFicheAffichageInfosProfesseurEnseignement(contexte);
  TZoKPanel* panneau = fiche->PanelInfosProfesseurEnseignement;
  etat.Preter(fiche, panneau);
  // Refreshing and placing both return early unless the state holds a hosted sheet, so they must
  // come after Preter.
  ActualiserFicheEnseignementProfesseur();
  PlacerFicheEnseignementProfesseur();
  panneau->show();
}

// Gives the panel back from the host; a null panel is passed when the sheet is already gone.
void LibererFicheEnseignementProfesseur() {
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  fepEtat().Rendre(f != nullptr ? f->PanelInfosProfesseurEnseignement : nullptr, false);
}

// Fits the panel into the host with a 5 pixel margin on each side: contents of 710 by 510 give a
// panel of 700 by 500.
void PlacerFicheEnseignementProfesseur() {
  TEtatFicheEnseignement& etat = fepEtat();
  if (!etat.Hebergee || !etat.Fiche || !etat.Hote) return;
  const QRect zone = etat.Hote->contentsRect();
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  f->PanelInfosProfesseurEnseignement->setGeometry(zone.adjusted(5, 5, -5, -5));
  // Called directly because Qt sends no resize event when the size is unchanged, and the groups
  // and lists would then not be laid out again.
  f->PanelInfosProfesseurEnseignementPostResize();
}

// To be called when the selection changes: it either refills the sheet or replaces its contents
// with the request to select a teacher.
void ActualiserFicheEnseignementProfesseur() {
  TEtatFicheEnseignement& etat = fepEtat();
  if (!etat.Hebergee || !etat.Fiche || etat.Contexte == nullptr) return;
  TFicheAffichageInfosProfesseurEnseignement* f = FicheAffichageInfosProfesseurEnseignement();
  // Only one selected teacher shows a sheet; otherwise the panel asks for one.
  const bool unSeul = etat.Contexte->ProfesseursSelectionnes().size() == 1;
  f->PanelProfesseurEnseignement->setVisible(unSeul);
  if (unSeul) {
    // Only a host that is itself such a panel has a caption to clear; any other widget is left as
    // it is.
    if (auto* hote = dynamic_cast<TZoKCustomPanel*>(etat.Hote.data())) {
      hote->Caption.clear();
      hote->update();
    }
    f->PanelInfosProfesseurEnseignement->Caption.clear();
    f->RemplirInfosEnseignementProfesseurCourant();
    f->ListeDetailHeures->Invalidate();
  } else {
    // The caption belongs to the outer panel, which stays visible while the inner one, holding all
    // the controls, is hidden.
    f->PanelInfosProfesseurEnseignement->Caption = fepTexte(TexteRessource(RS_SelectionnezUnProfesseur));
  }
  f->PanelInfosProfesseurEnseignement->update();
}

}  // namespace brevanor
