/*
 * Builds the two pages of the parameters window that set how courses are placed, by hand or
 * automatically, and the preferences panel that the automatic page embeds. A click passes the
 * state of its box to a model, then the boxes are set again from that model, so the screen shows
 * what the model kept rather than what was clicked. In both classes a flag raised while boxes are
 * being set keeps the click handlers from writing to the model. The two makers create the services
 * and the session first, build the page on references to them, then give the page their ownership.
 * Sizes are worked out by hand, so a panel must be filled before Disposer measures or places it.
 */
#include "ui/parameters/FicheParametrePreferencesPlacement.h"

#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "engine/search/EtatCalcul.h"
#include "kernel/Traduire.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

// The layout: the title bar, the margins, the rows of the controls.
constexpr int fplTitre = 24, fplMarge = 8, fplLigne = 18, fplHauteurCase = 16, fplBouton = 25, fplImage = 16;
constexpr int fplLargeurBouton = 130;

QString fplTexte(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// A group box's caption: its key's text with a blank before and after.
QString fplLegende(const char* cle) { return " " + fplTexte(cle) + " "; }

// The new control belongs to its Qt parent, which deletes it; callers keep plain pointers and free
// nothing. The zone is in the parent's coordinates.
template <class T>
T* fplControle(QWidget* parent, const char* nom, const QRect& zone) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  c->setGeometry(zone);
  return c;
}

template <class T>
T* fplCase(QWidget* parent, const char* nom, const char* cle, const QRect& zone) {
  auto* c = fplControle<T>(parent, nom, zone);
  // Auto-size goes off before the caption is set, so that the zone given, not the length of the
  // translated text, decides the size.
  c->SetAutoSize(false);
  c->SetCaption(fplTexte(cle));
  c->SetTransparent(true);
  return c;
}

TBVLabel* fplLibelle(QWidget* parent, const char* nom, const char* cle, const QRect& zone, bool titre) {
  auto* l = fplControle<TBVLabel>(parent, nom, zone);
  l->SetAutoSize(false);
  l->SetCaption(fplTexte(cle));
  l->SetTransparent(true);
  if (titre) {
    QFont f = l->font();
    // SetTaillePolice later reads this bold flag back from the label, so a heading stays a heading
    // when the font size changes.
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

QLabel* fplImageVerrou(QWidget* parent, const char* nom, const char* image, int x, int y) {
  auto* l = fplControle<QLabel>(parent, nom, QRect(x, y, fplImage, fplImage));
  // QLabel does not scale its pixmap by default, so a picture larger than 16 x 16 would be cut by
  // the label's zone.
  l->setPixmap(QPixmap::fromImage(ImageParNom(image)));
  return l;
}

// The services of the program.
class fplServicesProgramme : public IServicesPagePlacement {
 public:
  explicit fplServicesProgramme(TContexteApplication& contexte) : Contexte(contexte) {}
  void SignalerModification() override {
    // The current base is asked for at each call rather than kept, so a change of base is
    // followed; with no base open the call does nothing.
    if (TNetBase* base = Contexte.BaseCourante()) base->OuvrirSession();
  }
  void ReinitialiserStatistiquesRessources() override {
    ReinitialiserStatistiques(Contexte, Contexte.NumeroBaseCourante());
  }

 private:
  TContexteApplication& Contexte;
};

}  // namespace

TPreferencesUtilisateur* PreferencesSessionCourante(TContexteApplication& contexte) {
  // A dynamic_cast of a null pointer gives null, so a missing application and one of another type
  // both end in the same null result below.
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  auto* parametres = application != nullptr
                         ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                         : nullptr;
  const std::int32_t numero = contexte.NumeroBaseCourante();
  // Numbers 0 to 3 are accepted; -1 or 4 gives null. CreerManuel then builds its page without a
  // session instead of failing.
  if (parametres == nullptr || numero < 0 || numero > 3) return nullptr;
  return &parametres->Preferences(numero);
}

// Stored integers become booleans here, any non-zero value counting as true. Ecrire puts back 0 or
// 1, so a stored 2 read and written again becomes 1. EtatCoursPosesALaMain is a state, not a flag,
// and passes unchanged both ways.
TValeursPlacementManuel TSessionPlacementUtilisateur::Lire() {
  TValeursPlacementManuel v;
  v.NePasDepositionnerCoursVerrouilles = Preferences.NePasDepositionnerCoursVerrouilles != 0;
  v.DeplacerCoursVerrouilles = Preferences.PermettreDeplacementCoursVerrouilles != 0;
  v.EtatCoursPosesALaMain = Preferences.EtatCoursPosesALaMain;
  v.NePasAnnulerCoursGenants = Preferences.NePasAnnulerCoursGenants != 0;
  return v;
}

// Writes all four values, not just the one that changed, so the caller must pass a complete set,
// such as one obtained from Lire and then modified.
void TSessionPlacementUtilisateur::Ecrire(const TValeursPlacementManuel& v) {
  Preferences.NePasDepositionnerCoursVerrouilles = v.NePasDepositionnerCoursVerrouilles ? 1 : 0;
  Preferences.PermettreDeplacementCoursVerrouilles = v.DeplacerCoursVerrouilles ? 1 : 0;
  Preferences.EtatCoursPosesALaMain = v.EtatCoursPosesALaMain;
  Preferences.NePasAnnulerCoursGenants = v.NePasAnnulerCoursGenants ? 1 : 0;
}

// --- The placement preferences form ----------------------------------------------------------

TFichePreferencesPlacement::TFichePreferencesPlacement(TContexteApplication& contexte, IServicesPagePlacement& services,
                                                       bool consultation)
    : ModelePreferences(std::make_unique<TPreferencesPlacement>(contexte, services, consultation)) {
  // Needs the model built just before, since FormCreate reads its Consultation flag and its
  // Lignes. The boxes do not show the settings until Actualiser is called.
  FormCreate();
}

// PanelPreferences is a QPointer: if a Qt parent has already destroyed the panel it reads null,
// and deleting null does nothing. The inner controls go with the panel as its children.
TFichePreferencesPlacement::~TFichePreferencesPlacement() {
  // The panels go with the form, wherever they were moved.
  delete PanelPreferences.data();
}

void TFichePreferencesPlacement::FormCreate() {
  // Created without a parent, so the form is its sole owner until a page embeds it.
  PanelPreferences = new QWidget();
  PanelPreferences->setObjectName("PanelPreferences");
  QWidget* p = PanelPreferences;
  // The right column starts at 708 - 368 = 340, which leaves 2 pixels after the left column of
  // 338.
  const int g = LargeurColonneGauche, x2 = LargeurPanneau - LargeurCriteres;
  // One handler serves all the boxes and ignores which one was clicked, because
  // ChangementPreferences reads them all back.
  const auto changement = [this](QWidget*) {
    if (!EnActualisation) ProtegerGestionnaire([this] { ChangementPreferences(); });
  };

  // The left column: the grouping, the fortnights and the gaps.
  LabelRegrouper = fplLibelle(p, "LabelRegrouper", "FicPreferencesPlacementRegrouper", {0, 0, g, fplLigne}, true);
  RadioButtonRegrouperMiJournee =
      fplCase<TBVSkinRadioButton>(p, "RadioButtonRegrouperMiJournee", "FicPreferencesPlacementRegrouperMiJournee",
                                  {12, 18, g - 12, fplHauteurCase});
  RadioButtonRegrouperDebutJournee =
      fplCase<TBVSkinRadioButton>(p, "RadioButtonRegrouperDebutJournee", "FicPreferencesPlacementRegrouperDebutJournee",
                                  {12, 36, g - 12, fplHauteurCase});
  LabelQuinzaine = fplLibelle(p, "LabelQuinzaine", "FicPreferencesPlacementCoursQuinzaine", {0, 60, g, fplLigne}, true);
  CheckBoxRegrouperCoursQuinzaine =
      fplCase<TBVSkinCheckBox>(p, "CheckBoxRegrouperCoursQuinzaine", "FicPreferencesPlacementRegrouperMemePlage",
                               {12, 78, g - 12, fplHauteurCase});
  CheckBoxRepartirCoursQuinzaineMemeMatiere =
      fplCase<TBVSkinCheckBox>(p, "CheckBoxRepartirCoursQuinzaineMemeMatiere",
                               "FicPreferencesPlacementRepartirMemeMatiere", {12, 96, g - 12, fplHauteurCase});
  LabelTrous = fplLibelle(p, "LabelTrous", "FicPreferencesPlacementTrous", {0, 120, g, fplLigne}, true);
  // The caption depends on the model's CleLaisserTrous, so Actualiser sets it.
  CheckBoxLaisserTrousDemiHeure =
      fplCase<TBVSkinCheckBox>(p, "CheckBoxLaisserTrousDemiHeure", "", {12, 138, g - 12, fplHauteurCase});
  LabelPlagesCommeTrous =
      fplLibelle(p, "LabelPlagesCommeTrous", "FicPreferencesPlacementPlageCommeTrou", {12, 158, g - 12, 30}, false);
  LabelPlagesCommeTrous->setWordWrap(true);
  // 2 pixels under the label, the second box right under the first.
  CheckBoxPourLesClasses = fplCase<TBVSkinCheckBox>(
      p, "CheckBoxPourLesClasses", "FicPreferencesPlacementPourLesClasses", {24, 158 + 30 + 2, g - 24, fplHauteurCase});
  CheckBoxPourLesProfs = fplCase<TBVSkinCheckBox>(p, "CheckBoxPourLesProfs", "FicPreferencesPlacementPourLesProfs",
                                                  {24, 158 + 30 + 2 + fplHauteurCase, g - 24, fplHauteurCase});

  // The right column: the criteria, then the hour maxima.
  PanelCriteres = fplControle<QWidget>(p, "PanelCriteres", {x2, 0, LargeurCriteres, 100});
  ConstruireGrille();
  // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first free one and 8 is
  // the gap. A panel 149 high at 0 has its bottom at 148, and h is 157. This must come after
  // ConstruireGrille, which settles that height.
  const int h = PanelCriteres->geometry().bottom() + 1 + 8;
  // Builds one block of a heading and two buttons, and fills the members passed by reference. The
  // buttons sit on a panel of their own, so their coordinates start from that panel, and the
  // consultation list below names the panel instead of the buttons.
  const auto maxima = [&](const char* nomLabel, const char* cleLabel, const char* nomPanel, int y, TBVLabel*& label,
                          QWidget*& panel, TBVSkinRadioButton*& q, const char* nomQ, TBVSkinRadioButton*& ab,
                          const char* nomAB) {
    label = fplLibelle(p, nomLabel, cleLabel, {x2, y, LargeurCriteres, fplLigne}, true);
    panel = fplControle<QWidget>(p, nomPanel, {x2, y + fplLigne, LargeurCriteres, 2 * fplLigne});
    q = fplCase<TBVSkinRadioButton>(panel, nomQ, "FicPreferencesPlacementMaxHoraire_Q",
                                    {6, 0, LargeurCriteres - 6, fplHauteurCase});
    // Actualiser gives this button its caption, from the model's CleMaxHoraireDeuxSemaines.
    ab = fplCase<TBVSkinRadioButton>(panel, nomAB, "", {6, fplLigne, LargeurCriteres - 6, fplHauteurCase});
  };
  maxima("LabelMaxHMat", "FicPreferencesPlacementMaxHoraireMat", "PanelMaxHMat", h, LabelMaxHMat, PanelMaxHMat,
         RadioButtonMaxHMat_Q, "RadioButtonMaxHMat_Q", RadioButtonMaxHMat_AB, "RadioButtonMaxHMat_AB");
  // The first block takes 18 for its heading and 36 for its panel, that is 3 * 18 = 54; with a gap
  // of 6 this one starts 60 pixels lower.
  maxima("LabelMaxHRess", "FicPreferencesPlacementMaxHoraireRess", "PanelMaxHRess", h + 3 * fplLigne + 6, LabelMaxHRess,
         PanelMaxHRess, RadioButtonMaxHRess_Q, "RadioButtonMaxHRess_Q", RadioButtonMaxHRess_AB,
         "RadioButtonMaxHRess_AB");
  // The button goes under the longer of the two columns. The left one ends at 206 + 16 = 222, so
  // the button starts at 230 or lower.
  const int bas = std::max(PanelMaxHRess->geometry().bottom() + 1, CheckBoxPourLesProfs->geometry().bottom() + 1);

  ButtonReinitPreferences =
      fplControle<TBVbsSkinButton>(p, "ButtonReinitPreferences", {0, bas + 8, fplLargeurBouton, fplBouton});
  ButtonReinitPreferences->SetCaption(fplTexte("FicPreferencesPlacementParDefaut"));
  ButtonReinitPreferences->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      (void)ModelePreferences->ReinitialiserPreferences();
      // Run whatever the reset returned, so the controls show the model's state in either case.
      Actualiser();
    });
  };
  PanelPreferences->resize(LargeurPanneau, bas + 8 + fplBouton);

  // Handlers are set once all the boxes exist, because a single click makes ChangementPreferences
  // read through nearly all these pointers.
  for (TBVCustomCBRB* c : std::initializer_list<TBVCustomCBRB*>{
           RadioButtonRegrouperMiJournee, RadioButtonRegrouperDebutJournee, CheckBoxRegrouperCoursQuinzaine,
           CheckBoxRepartirCoursQuinzaineMemeMatiere, CheckBoxLaisserTrousDemiHeure, CheckBoxPourLesClasses,
           CheckBoxPourLesProfs, RadioButtonMaxHMat_Q, RadioButtonMaxHMat_AB, RadioButtonMaxHRess_Q,
           RadioButtonMaxHRess_AB})
    c->OnClick = changement;

  // In consultation the preferences are read only; the criteria stay open.
  if (ModelePreferences->Consultation)
    for (QWidget* w : std::initializer_list<QWidget*>{
             LabelPlagesCommeTrous, CheckBoxLaisserTrousDemiHeure, CheckBoxRegrouperCoursQuinzaine,
             CheckBoxRepartirCoursQuinzaineMemeMatiere, CheckBoxPourLesClasses, CheckBoxPourLesProfs,
             RadioButtonRegrouperMiJournee, RadioButtonRegrouperDebutJournee, PanelMaxHMat, PanelMaxHRess, LabelMaxHMat,
             LabelMaxHRess, ButtonReinitPreferences})
      DefinirActivation(w, false);
}

// PanelCriteres must exist already. The columns get callbacks that capture this, so the grid must
// not call them after the form is gone; the grid lives inside the form's panel, which the form's
// destructor deletes.
void TFichePreferencesPlacement::ConstruireGrille() {
  GrilleCriteres = fplControle<TBVSkinListe>(PanelCriteres, "GrilleCriteres", {0, 0, LargeurCriteres, 100});
  GrilleCriteres->SupprimerColonnes();
  const int largeur = LargeurCriteres;
  // The label gets 368 - 54 = 314 pixels and the weight LargeurPoids = 50, so the two columns take
  // 4 less than the grid's width. Disposer uses the same 54: change them together.
  GrilleCriteres->AjouterColonne(
      "Libelle", largeur - 54, {}, {},
      [this](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& r) { PeindreLibelle(l, ligne, r); }, {},
      [this](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { PeindreTitre(l, r); });
  GrilleCriteres->AjouterColonne(
      "Poids", LargeurPoids, {},
      [this](TZoKCustomList* l, int c, int ligne, bool& continuer, TypeToucheDeValidation&) {
        EditerPoidsCritere(l, c, ligne, continuer);
      },
      [this](TZoKCustomList* l, int, int ligne, TListZoKDrawState, TRect& r) { PeindrePoids(l, ligne, r); }, {},
      [](TZoKCustomList* l, int, int, TListZoKDrawState, TRect& r) { TZoKCustomList::RemplirCelluleFixe(l, {}, r); });
  GrilleCriteres->SetColonneModifiable("Libelle", false);
  GrilleCriteres->SetColonneModifiable("Poids", true);
  // One title row and one label column are fixed. Row 0 is therefore the title and row r shows
  // Lignes[r - 1], a shift that the painting methods and TextePoids rely on.
  GrilleCriteres->SetFixedRows(1);
  GrilleCriteres->SetFixedCols(1);
  GrilleCriteres->SetZoKOptions(AvecModification);
  // No scroll bars are needed because Disposer gives the grid the full height it asks for.
  GrilleCriteres->SetScrollBars(ssNone);
  GrilleCriteres->ListeInterne()->SetDefaultRowHeight(fplLigne + 2);
  GrilleCriteres->OnDblClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      ModelePreferences->DoubleClicGrille();
      Actualiser();
    });
  };
  // The position is provisional; Disposer places the button under the grid.
  ButtonReinitCriteres =
      fplControle<TBVbsSkinButton>(PanelCriteres, "ButtonReinitCriteres", {0, 0, fplLargeurBouton, fplBouton});
  ButtonReinitCriteres->SetCaption(fplTexte("FicPreferencesPlacementParDefaut"));
  ButtonReinitCriteres->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      (void)ModelePreferences->ReinitialiserCriteres();
      Actualiser(true);
    });
  };
  // The count excludes the title row. The rows are set before Disposer, which asks the grid for
  // the height it needs.
  GrilleCriteres->InitialiserLignes(static_cast<int>(ModelePreferences->Lignes.size()), 0, 0);
  Disposer();
}

// Stacks the button 4 pixels under the grid and fits PanelCriteres around both. If the grid needs
// 120, the button goes to y = 124 and the panel is 124 + 25 = 149 high. To be called again after
// anything that changes the number of rows or the font.
void TFichePreferencesPlacement::Disposer() {
  const int h = GrilleCriteres->HauteurNecessaire();
  GrilleCriteres->setGeometry(0, 0, LargeurCriteres, h);
  GrilleCriteres->Disposer();
  // The label column takes the width the weight column leaves.
  GrilleCriteres->SetLargeurColonneNommee("Libelle", GrilleCriteres->width() - 54);
  ButtonReinitCriteres->setGeometry(LargeurCriteres - fplLargeurBouton, h + 4, fplLargeurBouton, fplBouton);
  PanelCriteres->resize(LargeurCriteres, h + 4 + fplBouton);
}

// The size is kept even if the panel is gone, and the cell painters use it directly, as they draw
// with their own fonts. findChildren goes down through all levels, so the controls inside
// PanelCriteres and the hour panels are reached too.
void TFichePreferencesPlacement::SetTaillePolice(int points) {
  TaillePolice = points;
  if (PanelPreferences == nullptr) return;
  for (QWidget* w : PanelPreferences->findChildren<QWidget*>()) {
    QFont f = PoliceKit("Arial", points, w->font().bold());
    w->setFont(f);
  }
  Disposer();
}

// The model is refreshed first, then copied to the controls with EnActualisation raised, so that a
// click raised by SetCoche cannot send a half-filled set of choices back through
// ChangementPreferences. The handlers that change a weight or restore the criteria pass true.
void TFichePreferencesPlacement::Actualiser(bool repeindreGrille) {
  TPreferencesPlacement& m = *ModelePreferences;
  m.Actualiser();
  EnActualisation = true;
  const TPreferencesPlacement::TChoix& c = m.Choix;
  CheckBoxRegrouperCoursQuinzaine->SetCoche(c.RegrouperCoursQuinzaine);
  CheckBoxLaisserTrousDemiHeure->SetCoche(c.LaisserTrousDemiHeure);
  CheckBoxLaisserTrousDemiHeure->SetCaption(fplTexte(m.CleLaisserTrous));
  RadioButtonRegrouperMiJournee->SetCoche(c.RegrouperMiJournee);
  // Each pair of radio buttons comes from one boolean, the second button taking its opposite, so
  // exactly one of the two is set.
  RadioButtonRegrouperDebutJournee->SetCoche(!c.RegrouperMiJournee);
  CheckBoxRepartirCoursQuinzaineMemeMatiere->SetCoche(c.RepartirMemeMatiere);
  CheckBoxPourLesClasses->SetCoche(c.PourLesClasses);
  CheckBoxPourLesProfs->SetCoche(c.PourLesProfs);
  RadioButtonMaxHMat_Q->SetCoche(c.MaxHoraireMatieresSemaine);
  RadioButtonMaxHMat_AB->SetCoche(!c.MaxHoraireMatieresSemaine);
  RadioButtonMaxHRess_Q->SetCoche(c.MaxHoraireRessourcesSemaine);
  RadioButtonMaxHRess_AB->SetCoche(!c.MaxHoraireRessourcesSemaine);
  for (TBVSkinRadioButton* ab : {RadioButtonMaxHMat_AB, RadioButtonMaxHRess_AB})
    ab->SetCaption(fplTexte(m.CleMaxHoraireDeuxSemaines));
  // Consultation is tested again here because this line would otherwise enable the button that
  // FormCreate disabled. The criteria's button below depends only on whether the criteria already
  // have their defaults.
  ButtonReinitPreferences->SetEnabled(!m.PreferencesParDefaut && !m.Consultation);
  ButtonReinitCriteres->SetEnabled(!m.CriteresParDefaut);
  EnActualisation = false;
  // RowCount includes the title row: 12 criteria make 13 rows. The grid is rebuilt and laid out
  // again only when the number of criteria has changed.
  if (GrilleCriteres->RowCount() != static_cast<int>(m.Lignes.size()) + 1) {
    GrilleCriteres->InitialiserLignes(static_cast<int>(m.Lignes.size()), 0, 0);
    Disposer();
  }
  if (repeindreGrille)
    GrilleCriteres->Invalidate();
  else
    GrilleCriteres->ListeInterne()->InvaliderListe();
}

// Gathers a complete TChoix from the boxes, reading one button of each radio pair since the other
// is its opposite. The result of Changer is not used: Actualiser then sets the boxes from the
// model, whether or not it took the change.
void TFichePreferencesPlacement::ChangementPreferences() {
  TPreferencesPlacement::TChoix c;
  c.RegrouperCoursQuinzaine = CheckBoxRegrouperCoursQuinzaine->Checked();
  c.LaisserTrousDemiHeure = CheckBoxLaisserTrousDemiHeure->Checked();
  c.RegrouperMiJournee = RadioButtonRegrouperMiJournee->Checked();
  c.RepartirMemeMatiere = CheckBoxRepartirCoursQuinzaineMemeMatiere->Checked();
  c.MaxHoraireMatieresSemaine = RadioButtonMaxHMat_Q->Checked();
  c.MaxHoraireRessourcesSemaine = RadioButtonMaxHRess_Q->Checked();
  c.PourLesClasses = CheckBoxPourLesClasses->Checked();
  c.PourLesProfs = CheckBoxPourLesProfs->Checked();
  (void)ModelePreferences->Changer(c);
  Actualiser();
}

QString TFichePreferencesPlacement::TextePoids(int ligne) const {
  // Row 1 gives index 0. For row 0 the conversion wraps to a huge unsigned number, but the test on
  // ligne comes first and returns an empty text, as does a row past the last criterion.
  const std::size_t i = static_cast<std::size_t>(ligne - 1);
  const auto& lignes = ModelePreferences->Lignes;
  return ligne >= 1 && i < lignes.size() ? QString::number(lignes[i].Poids) : QString();
}

void TFichePreferencesPlacement::EditerPoidsCritere(TZoKCustomList* liste, int colonne, int ligne, bool& continuer) {
  // Set before the early returns, so the grid gets false however the edit ends.
  continuer = false;
  QString texte = TextePoids(ligne);
  // An empty text means the row has no criterion, so no editor opens there.
  if (texte.isEmpty()) return;
  TypeToucheDeValidation touche = tvAucune;
  // The editor starts from the current weight in texte. When it returns false the method leaves,
  // and the model is not touched.
  if (!EditerCelluleTexte(liste, 0, colonne, ligne, 4, true, false, ToucheRetour, touche, texte)) return;
  (void)ModelePreferences->SaisirPoids(static_cast<std::size_t>(ligne), texte.toStdString());
  Actualiser(true);
}

void TFichePreferencesPlacement::PeindreTitre(TZoKCustomList* liste, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  // The background is filled first; the text is then drawn by the variant that leaves the
  // background alone. In the other order the fill would cover the title.
  TZoKCustomList::RemplirCelluleFixe(liste, {}, rect);
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  p->setFont(PoliceKit("Arial", TaillePolice, true));
  // DT_VCENTER takes effect only together with DT_SINGLELINE, so the two flags go in pairs in
  // these painters.
  DessinerTexteCelluleSansFond(*p, rect, 3, 0, fplTexte("FicCalcuCriteresDeCalcul"), DT_VCENTER | DT_SINGLELINE);
  p->restore();
}

// Draws two texts in one cell: the criterion's name in bold at the left and its bounds at the
// right. Neither draws a background, so the second does not wipe out the first; a long name can
// run into the bounds.
void TFichePreferencesPlacement::PeindreLibelle(TZoKCustomList* liste, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  const std::size_t i = static_cast<std::size_t>(ligne - 1);
  const auto& lignes = ModelePreferences->Lignes;
  if (p == nullptr || ligne < 1 || i >= lignes.size()) return;
  p->save();
  TZoKCustomList::RemplirCelluleFixe(liste, {}, rect);
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  p->setFont(PoliceKit("Arial", TaillePolice, true));
  DessinerTexteCelluleSansFond(*p, rect, 3, 0, QString::fromStdString(lignes[i].Libelle), DT_VCENTER | DT_SINGLELINE);
  QFont courrier(QStringLiteral("Courier New"));
  // If Courier New is not installed, the hint asks Qt for another typewriter font, so the
  // right-aligned bounds keep characters of equal width from row to row.
  courrier.setStyleHint(QFont::TypeWriter);
  courrier.setPixelSize(PointsEnPixels(TaillePolice));
  p->setFont(courrier);
  DessinerTexteCelluleSansFond(*p, rect, 3, 0, QString::fromStdString(lignes[i].Bornes),
                               DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  p->restore();
}

// No row check is needed: TextePoids gives an empty text for a row without a criterion.
void TFichePreferencesPlacement::PeindrePoids(TZoKCustomList* liste, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  p->save();
  p->setFont(PoliceKit("Arial", TaillePolice, true));
  DessinerTexteCellule(*p, rect, 3, 0, TextePoids(ligne), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  p->restore();
}

// --- The page --------------------------------------------------------------------------------

TFicheParametrePreferencesPlacement::TFicheParametrePreferencesPlacement(QWidget* parent,
                                                                         TContexteApplication& contexte,
                                                                         IServicesPagePlacement& services,
                                                                         ISessionPlacementManuel* session,
                                                                         bool automatique, bool consultation)
    : TBVSkinFrame(parent), Automatique(automatique) {
  setObjectName("FicheParametrePreferencesPlacement");
  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetBoutonAide(false);
  // Just one of FichePreferences and Manuel is created. On a manual page Preferences() is null,
  // and PageManuelle() may be called only there, since it dereferences Manuel. Each is created
  // before its page method, which uses it at once.
  if (Automatique) {
    FichePreferences = std::make_unique<TFichePreferencesPlacement>(contexte, services, consultation);
    CreerPageAutomatique();
  } else {
    Manuel = std::make_unique<TPagePlacementManuel>(session, consultation);
    CreerPageManuelle();
  }
  // Comes last because it dereferences the panel of the chosen page.
  Disposer();
}

// The form is released while the group box holding its panel still exists. Deleting the panel
// removes it from the group box's children, so Qt does not delete it a second time.
TFicheParametrePreferencesPlacement::~TFicheParametrePreferencesPlacement() { FichePreferences.reset(); }

// Gives null when the request has no application. Missing session preferences do not prevent the
// page: it is built with a null session. No open base is required, unlike in CreerAutomatique.
TBVSkinFrame* TFicheParametrePreferencesPlacement::CreerManuel(const TDemandePageParametres& demande) {
  TContexteApplication* application = demande.Groupes.Application;
  if (application == nullptr) return nullptr;
  // The constructor does not use the services for a manual page, so an object of the base class is
  // enough.
  auto services = std::make_unique<IServicesPagePlacement>();
  std::unique_ptr<ISessionPlacementManuel> session;
  if (TPreferencesUtilisateur* preferences = PreferencesSessionCourante(*application))
    session = std::make_unique<TSessionPlacementUtilisateur>(*preferences);
  auto* page = new TFicheParametrePreferencesPlacement(demande.Proprietaire, *application, *services, session.get(),
                                                       false, demande.Groupes.Conditions.SessionEnConsultation());
  // Moving a unique_ptr leaves the object at the same address, so what the page received at
  // construction stays valid. ServicesPropres and SessionPropre are declared before the models,
  // and members are destroyed in reverse order, so they outlive them.
  page->ServicesPropres = std::move(services);
  page->SessionPropre = std::move(session);
  return page;
}

TBVSkinFrame* TFicheParametrePreferencesPlacement::CreerAutomatique(const TDemandePageParametres& demande) {
  TContexteApplication* application = demande.Groupes.Application;
  // The automatic preferences belong to a base, so without an open one there is no page and the
  // caller must accept null.
  if (application == nullptr || application->BaseCourante() == nullptr) return nullptr;
  auto services = std::make_unique<fplServicesProgramme>(*application);
  auto* page = new TFicheParametrePreferencesPlacement(demande.Proprietaire, *application, *services, nullptr, true,
                                                       demande.Groupes.Conditions.SessionEnConsultation());
  page->ServicesPropres = std::move(services);
  return page;
}

void TFicheParametrePreferencesPlacement::CreerPageManuelle() {
  PanelPlacementCoursManuel = new QWidget(this);
  PanelPlacementCoursManuel->setObjectName("PanelPlacementCoursManuel");
  PanelTitre->setParent(PanelPlacementCoursManuel);
  PanelTitre->SetCaption(fplTexte("FicParametrePreferencesPlacementManuelTitre"));
  QWidget* p = PanelPlacementCoursManuel;
  // The first box runs from 36 to 156 and the second starts at 168, leaving 12 pixels between
  // them.
  GroupBox7 = fplControle<TBVSkinGroupBox>(p, "GroupBox7", {fplMarge, fplTitre + 12, 400, 120});
  GroupBox7->SetCaption(fplLegende("FicParametrePreferencesPlacementZok"));
  GroupBoxZokActualise = fplControle<TBVSkinGroupBox>(p, "GroupBoxZokActualise", {fplMarge, fplTitre + 144, 400, 50});
  GroupBoxZokActualise->SetCaption(fplLegende("FicParametrePreferencesPlacementZokActualise"));

  // Rows of the boxes, inside the group boxes' client areas.
  const QRect z = GroupBox7->contentsRect();
  // Rows are 22 pixels apart: row 0 is 2 under the top of the client area and row 3 is 2 + 66 = 68
  // under it.
  const auto y = [&](int rang) { return z.top() + 2 + rang * 22; };
  // Two pictures of 16 fit before the boxes, at 4 and 22; the second ends at 38, so 44 leaves a
  // gap of 6.
  const int xCase = z.left() + 44;
  ImageVerrouillageImpose = fplImageVerrou(GroupBox7, "ImageVerrouillageImpose", "VerrouRouge", z.left() + 4, y(0));
  ImageVerrouillageTjsPose = fplImageVerrou(GroupBox7, "ImageVerrouillageTjsPose", "VerrouVert", z.left() + 22, y(0));
  CheckVerrouillage = fplCase<TBVSkinCheckBox>(GroupBox7, "CheckVerrouillage", "WinEtatPasDeposerCrsVerrouilles",
                                               {xCase, y(0), 360, fplHauteurCase});
  ImageDeplacementAutorise = fplImageVerrou(GroupBox7, "ImageDeplacementAutorise", "VerrouRouge", xCase, y(1));
  CheckDeplacement = fplCase<TBVSkinCheckBox>(GroupBox7, "CheckDeplacement", "WinEtatDeplacerCoursVerrouilles",
                                              {xCase + 22, y(1), 340, fplHauteurCase});
  ImageEtatPositionImpose = fplImageVerrou(GroupBox7, "ImageEtatPositionImpose", "VerrouRouge", z.left() + 22, y(2));
  CheckEtatPositionImpose = fplCase<TBVSkinCheckBox>(GroupBox7, "CheckEtatPositionImpose", "WinEtatImposerCoursPlaces",
                                                     {xCase, y(2), 360, fplHauteurCase});
  ImageEtatPositionTjsPose = fplImageVerrou(GroupBox7, "ImageEtatPositionTjsPose", "VerrouVert", z.left() + 22, y(3));
  CheckEtatPositionTjsPose = fplCase<TBVSkinCheckBox>(GroupBox7, "CheckEtatPositionTjsPose",
                                                      "WinEtatTjsPoseCoursPlaces", {xCase, y(3), 360, fplHauteurCase});
  const QRect z2 = GroupBoxZokActualise->contentsRect();
  // xCase was measured in GroupBox7 and is used again so that this box lines up with those above;
  // both group boxes start at the same margin.
  CheckNePasAnnulerCoursGenant =
      fplCase<TBVSkinCheckBox>(GroupBoxZokActualise, "CheckNePasAnnulerCoursGenant",
                               "FicParametrePlacementAnuulerGenant", {xCase, z2.top() + 2, 360, fplHauteurCase});

  // ActualiserManuel runs after the model has taken the click, and returns at once if a refresh is
  // under way, so it needs no test here.
  CheckVerrouillage->OnClick = [this](QWidget*) {
    if (!EnActualisation) ProtegerGestionnaire([this] { Manuel->CocherVerrouillage(CheckVerrouillage->Checked()); });
    ActualiserManuel();
  };
  CheckDeplacement->OnClick = [this](QWidget*) {
    if (!EnActualisation) ProtegerGestionnaire([this] { Manuel->CocherDeplacement(CheckDeplacement->Checked()); });
    ActualiserManuel();
  };
  // One handler for the two states of the courses placed by hand, told apart by their tags.
  for (const auto& [b, t] : {std::pair{CheckEtatPositionImpose, 1}, std::pair{CheckEtatPositionTjsPose, 2}}) {
    // Plain copies for the handler to capture by value: the loop's variables end with each turn,
    // and before C++20 a lambda cannot capture a structured binding.
    TBVSkinCheckBox* boite = b;
    const int tag = t;
    boite->OnClick = [this, boite, tag](QWidget*) {
      // Ticking the second box calls CocherEtat(2, true). The refresh that follows sets both boxes
      // from EtatImpose and EtatToujoursPose, so the model alone decides whether they exclude each
      // other.
      if (!EnActualisation) ProtegerGestionnaire([&] { Manuel->CocherEtat(tag, boite->Checked()); });
      ActualiserManuel();
    };
  }
  CheckNePasAnnulerCoursGenant->OnClick = [this](QWidget*) {
    if (!EnActualisation)
      ProtegerGestionnaire([this] { Manuel->CocherNePasAnnulerGenants(CheckNePasAnnulerCoursGenant->Checked()); });
    ActualiserManuel();
  };
  ActualiserManuel();
}

void TFicheParametrePreferencesPlacement::ActualiserManuel() {
  // Stops a refresh from starting inside another when SetCoche raises a click.
  if (EnActualisation) return;
  const TPagePlacementManuel& m = *Manuel;
  EnActualisation = true;
  CheckVerrouillage->SetCoche(m.Valeurs.NePasDepositionnerCoursVerrouilles);
  CheckDeplacement->SetCoche(m.Valeurs.DeplacerCoursVerrouilles);
  CheckEtatPositionImpose->SetCoche(m.EtatImpose);
  CheckEtatPositionTjsPose->SetCoche(m.EtatToujoursPose);
  CheckNePasAnnulerCoursGenant->SetCoche(m.Valeurs.NePasAnnulerCoursGenants);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckVerrouillage, CheckEtatPositionImpose,
                                                    CheckEtatPositionTjsPose, CheckNePasAnnulerCoursGenant})
    DefinirActivation(w, m.CasesActives);
  // Moving locked courses has its own condition in the model, while the other four boxes share
  // CasesActives.
  DefinirActivation(CheckDeplacement, m.DeplacementActif);
  EnActualisation = false;
}

void TFicheParametrePreferencesPlacement::CreerPageAutomatique() {
  PanelPlacementCoursAuto = new QWidget(this);
  PanelPlacementCoursAuto->setObjectName("PanelPlacementCoursAuto");
  PanelTitre->setParent(PanelPlacementCoursAuto);
  PanelTitre->SetCaption(fplTexte("FicParametrePreferencesPlacementAutoTitre"));
  GroupBoxChoixMeilleurePlace = fplControle<TBVSkinGroupBox>(PanelPlacementCoursAuto, "GroupBoxChoixMeilleurePlace",
                                                             {fplMarge, fplTitre + 8, 400, 100});
  GroupBoxChoixMeilleurePlace->SetCaption(fplLegende("FicParametrePreferencesPlacementChoixMeilleurePlace"));
  TFichePreferencesPlacement& f = *FichePreferences;
  // Replaces the default size of 8, and comes before Disposer reads the panel's height.
  f.SetTaillePolice(9);
  // The group box becomes the panel's Qt parent and could delete it; the form's QPointer covers
  // that case.
  f.PanelPreferences->setParent(GroupBoxChoixMeilleurePlace);
  f.Actualiser();
  // QWidget::setParent leaves a widget hidden, so the panel has to be shown explicitly.
  f.PanelPreferences->show();
}

void TFicheParametrePreferencesPlacement::Disposer() {
  QWidget* panneau = Automatique ? PanelPlacementCoursAuto : PanelPlacementCoursManuel;
  panneau->setGeometry(rect());
  PanelTitre->setGeometry(0, 0, width(), fplTitre);
  if (Automatique) {
    QWidget* preferences = FichePreferences->PanelPreferences;
    TBVSkinGroupBox* boite = GroupBoxChoixMeilleurePlace;
    // The margins are added to the box's height so that its client area is the panel's height plus
    // 25: 12 above the panel and 13 below.
    const QMargins marges = boite->contentsMargins();
    // The box 25 pixels higher than the panel.
    boite->setGeometry(fplMarge, fplTitre + 8, std::max(width() - 2 * fplMarge, 0),
                       marges.top() + preferences->height() + 25 + marges.bottom());
    // Read after setGeometry, as it depends on the box's new size.
    const QRect z = boite->contentsRect();
    // Centres the panel: in a client area 908 wide, (908 - 708) / 2 = 100 pixels on each side.
    // When the area is narrower than the panel, the 0 keeps its left edge visible and the right
    // side is cut.
    preferences->move(z.left() + std::max(0, (z.width() - preferences->width()) / 2), z.top() + 12);
  } else {
    // Only the widths follow the page. Positions and heights stay as CreerPageManuelle set them,
    // and the maximum with 0 avoids a negative width on a very narrow page.
    for (TBVSkinGroupBox* b : {GroupBox7, GroupBoxZokActualise})
      b->resize(std::max(width() - 2 * fplMarge, 0), b->height());
  }
}

void TFicheParametrePreferencesPlacement::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  // The page uses no Qt layout, so its children follow its size through this call.
  Disposer();
}

}  // namespace brevanor
