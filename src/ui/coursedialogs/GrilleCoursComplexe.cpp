/*
 * Shows the sessions of one complex course as cards, on strips that each stand for a teacher, with
 * one row per step of the father course. Remplir loads the father and builds the strips;
 * SelectionnerCours records the chosen session in Seances and, on a second click, lays the
 * floating card over it. The three change methods meet in Changer, which takes the floating card's
 * position, asks for confirmation and gives the order to the timetable. Cell drawing and Changer
 * share the diagnostics of Evaluation, cached by session and week kind, so OublierEvaluations must
 * follow a change of selection or timetable.
 */
#include "ui/coursedialogs/GrilleCoursComplexe.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "containers/TableauDomaine.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "engine/verifier/PausesGrille.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/DureeCours.h"
#include "model/courses/Effectifs.h"
#include "model/establishment/OccupationRessources.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/kit/windows/Patience.h"

namespace brevanor {

namespace {

constexpr int HauteurPanneauEtiquettes = 20;

// Base and its context must not be null here. The context's Base is filled only when empty, so one
// already set is kept.
TContexteDialoguesCours& dialoguesDeBase(TNetBase* base) {
  TContexteDialoguesCours& d = ContexteDialoguesCours(*base->Contexte());
  if (d.Base == nullptr) d.Base = base;
  return d;
}

// Accepts a null base or a base without context and answers null, which lets Changer test the
// facade alone.
TEmploiDuTemps* facadeDe(TNetBase* base) {
  return base == nullptr || base->Contexte() == nullptr ? nullptr
                                                        : TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
}

// Red is in the low byte: 0x0000FF gives red and 0x00FFFF yellow.
QColor versQColor(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The week kind's weeks within the grid's.
TMotSemaines motQuinzaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint8_t quinzaine) {
  return MotDe(semaines & DomaineDePeriodeCours(base, quinzaine));
}

}  // namespace

// The diagnosis of one session over one week kind. Evaluation keeps plain pointers to the three
// objects above it, so it is declared last and destroyed first.
struct TGrilleCoursComplexe::TEvaluationSeance {
  std::uint32_t Seance = 0;
  TMotSemaines Semaines = 0;
  std::unique_ptr<TValeursPlaces> Valeurs;
  std::unique_ptr<TDiagnostics> Principaux, Complementaires;
  std::unique_ptr<TEvaluationCoursMoteur> Evaluation;
};

TGrilleCoursComplexe::TGrilleCoursComplexe(QWidget* parent) : TCustomGrilleComplexe(parent) {}
// Defined here, where TEvaluationSeance is a complete type, so that the entries of Evaluations can
// be deleted.
TGrilleCoursComplexe::~TGrilleCoursComplexe() = default;

// The cache compares only the session number and does not notice that the timetable or the weeks
// changed. Call this after such a change, or the cells keep their former colours.
void TGrilleCoursComplexe::OublierEvaluations() {
  for (auto& e : Evaluations) e.reset();
}

void TGrilleCoursComplexe::Construire() {
  TCustomGrilleComplexe::Construire();
  Pere = 0;
  CoursComplexe = 0;
  // The cell painting goes through this callback, which captures the grid itself.
  OnDrawCell = [this](QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) {
    DessinerCellule(sender, canvas, col, row, rect);
  };
  SetEpaisseurTitreColonnes(26);
  SetEpaisseurTitreLignes(45);
  SetMargeDroite(2);
  SetMargeBasse(18);
  // The teachers across, the steps down: the strips are the columns.
  SetCadrePrioritaire(ssVertical);
  PrioriteAffichage = paLignes;
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caBarre);
  SetCell3D(false);
  UneSeuleInfo = false;
  SetGrilleOption(go_ColSelection);
  SetLigneSelectionnee(0);
  SetColonneSelectionnee(0);
  Panneau = new TZoKPanel(this);
  Panneau->SetColor(Color);
  Panneau->SetBevelOuter(bvNone);
  Panneau->SetBevelInner(bvNone);
  Panneau->SetBorderWidth(0);
  // Even indexes carry the first week's caption and odd ones the second's; PlacerEtiquettes relies
  // on the same parity. The labels stay hidden until they are placed.
  for (std::size_t i = 0; i < Etiquettes.size(); ++i) {
    auto* l = new TBVLabel(Panneau);
    l->SetCaption(QString::fromStdString(TraduireOuCle(i % 2 == 0 ? "WinConstCoursPlaceFreqQz1" : "WinConstCoursPlaceFreqQz2")));
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    Etiquettes[i] = l;
  }
  PlacerEtiquettes();
}

// Acts on the children of Pere, not on Pere's own card. Zero means that no father has been loaded.
void TGrilleCoursComplexe::AfficherCartesDuPere(bool visible) {
  TNetBase* base = Base();
  if (base == nullptr || Pere == 0) return;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, Pere)) AfficherBlocsDuCours(fils, visible);
}

void TGrilleCoursComplexe::Remplir(const TPrecisionsCoursComplexe& precisions) {
  TNetBase* base = Base();
  // The cards are hidden while Pere still names the former course and its strips still exist;
  // after the reset below they could no longer be reached this way.
  AfficherCartesDuPere(false);
  if (Pere != 0) AfficherBlocsDuCours(Pere, false);
  MasquerBlocFlottant();
  OublierEvaluations();
  SetColCount(0);
  ColonnesGrille.clear();
  // From here on, a null base or an unreadable course leaves the grid without columns.
  if (base == nullptr) return;
  TypeCours pere;
  if (!TCours::Lire(base, precisions.Cours, pere)) return;
  Seances = std::make_unique<TypeFicheCours>();
  InitialiserTypeFicheCours(dialoguesDeBase(base), *Seances);
  // FicheCours points into the object Seances owns, so both are replaced together at each filling.
  FicheCours = Seances.get();
  Pere = precisions.Cours;
  CoursComplexe = Pere;
  const TGrilleSemaine grille = GrilleDeBase(base);
  const std::uint32_t place = TCours::GetPlaceDe(base, pere);
  // A place at or beyond the week's length means the father is not placed. The columns are then
  // built from place 0, and the row titles are told that there is no place.
  const bool place_ = place < grille.PlacesParSemaine();
  ColonnesGrille = ColonnesGrilleComplexe(base, precisions, place_ ? place : 0);
  SetSemainesAffichees(pere.DomaineCours);
  SetVisibleCol(ColonnesVisibles(ColonnesGrille.size()));
  SetVisibleRow(static_cast<int>(std::min<std::uint32_t>(pere.Duree, LignesVisiblesGrilleComplexe)));
  SetRowCount(static_cast<int>(pere.Duree));
  // The loop below addresses strips 0 to ColonnesGrille.size() - 1, so the column count is set
  // first.
  SetColCount(static_cast<int>(ColonnesGrille.size()));
  TTextesLignesBase textes(*base->Contexte(), base->GetNumero());
  QStringList lignes, colonnes;
  for (const std::string& t : TitresLignesGrilleComplexe(place_, place, pere.Duree, grille.PasParJour, textes))
    lignes << QString::fromStdString(t);
  SetTitreLignes(lignes);
  for (std::size_t i = 0; i < ColonnesGrille.size(); ++i) {
    const int j = static_cast<int>(i);
    colonnes << QString::fromStdString(ColonnesGrille[i].Titre);
    SetGenreJournee(j, GenreRessourceVersGenreGrille(GenreProfesseur));
    // The value 2 shows both week kinds: DessinerCellule then cuts each cell in two halves.
    SetQuinzaineJournee(j, 2);
    SetSemainesJournee(j, pere.DomaineCours);
    SetRessourceJournee(j, ColonnesGrille[i].Professeur);
    Journee(j)->SetPlacesParJour(0, grille.PasParJour);
    Journee(j)->SetNombrePlaces(0, pere.Duree);
    // The strip starts at its column's place in the week, so a card's Place is absolute. Changer
    // subtracts the father's start to get back to an offset.
    SetPremierePlaceJournee(j, static_cast<std::int32_t>(ColonnesGrille[i].Place));
    // Comes last for the strip, once its resource, weeks, length and first place are all set.
    ActualiserJourneeIndex(j);
  }
  SetTitreColonnes(colonnes);
  AfficherCartesDuPere(false);
  AfficherCartesDuPere(true);
  PlacerEtiquettes();
}

// A session can have a card on several strips, for instance with two teachers. The one from the
// lowest strip index is returned, or null when no strip has it.
TBloc* TGrilleCoursComplexe::CarteDuCours(std::uint32_t cours) const {
  for (int j = 0; j < NombreJournees(); ++j) {
    const std::vector<TBloc*> cartes = Journee(j)->BlocsDuCours(cours);
    if (!cartes.empty()) return cartes.front();
  }
  return nullptr;
}

void TGrilleCoursComplexe::PlacerEtiquettes() {
  // A resize can lead here before Construire has made the panel.
  if (Panneau == nullptr) return;
  // Under the drawing area: from the right of the row titles to the right margin.
  const int gauche = EpaisseurTitreLignes();
  // With a width of 400, titles of 45 and a right margin of 2, the panel is 353 wide. The maximum
  // keeps the width from going negative in a very narrow grid.
  Panneau->setGeometry(gauche, height() - HauteurPanneauEtiquettes, std::max(0, width() - gauche - MargeDroite()),
                       HauteurPanneauEtiquettes);
  // Without a strip there is no week kind to read, so both weeks are assumed; values above 2 are
  // brought back to 2 below.
  const std::uint8_t affichage = NombreJournees() > 0 ? QuinzaineGrille() : 2;
  const TEtiquettesQuinzaines e =
      DisposerEtiquettesQuinzaines(std::min(VisibleCol(), ColCount()), ColWidth(), affichage > 2 ? 2 : affichage);
  for (std::size_t i = 0; i < Etiquettes.size(); ++i) {
    TBVLabel* l = Etiquettes[i];
    l->SetCouleurPolice(e[i].Accentuee ? 0x0000FF : 0);
    QFont f = l->font();
    // Bold is decided before the text is measured, because bold letters are wider and change where
    // the text is cut.
    f.setBold(e[i].Accentuee);
    l->setFont(f);
    l->setGeometry(e[i].Gauche, 0, e[i].Largeur, HauteurPanneauEtiquettes);
    // A label narrower than its text shows it cut at its end, not clipped on both sides.
    const QString texte =
        QString::fromStdString(TraduireOuCle(i % 2 == 0 ? "WinConstCoursPlaceFreqQz1" : "WinConstCoursPlaceFreqQz2"));
    // Cut again from the full translation each time: the current caption may already be shortened
    // and would not grow back when the column widens.
    l->SetCaption(QFontMetrics(f).elidedText(texte, Qt::ElideRight, std::max(0, e[i].Largeur - 2)));
    l->setVisible(e[i].Visible);
  }
  Panneau->raise();
}

void TGrilleCoursComplexe::ApresRedimensionnement() {
  // The base class adapts first, since the labels are placed from the column width and count.
  TCustomGrilleComplexe::ApresRedimensionnement();
  PlacerEtiquettes();
}

void TGrilleCoursComplexe::SignalerRedessin() {
  if (Suivi != nullptr) Suivi->Redessiner();
}

void TGrilleCoursComplexe::AfficherMessage(const std::string& texte) {
  // The Message hook, when installed, replaces the message window. The qualified name below is
  // needed because this method hides the namespace function of the same name.
  if (Message)
    Message(texte);
  else
    (void)brevanor::AfficherMessage(true, texte, {}, 5, MDBOk);
}

// ---- Selection

void TGrilleCoursComplexe::CelluleCoursCourant(TBloc* bloc) {
  // The divisions below need a laid-out card and non-zero cell sizes.
  if (bloc == nullptr || bloc->Forme() == nullptr || ColWidth() <= 0 || RowHeight() <= 0) return;
  TNetBase* base = Base();
  TypeCours pere;
  const std::uint32_t duree = base != nullptr && TCours::Lire(base, Pere, pere) ? pere.Duree : 1;
  const QRect r = bloc->Forme()->geometry();
  // The cell is deduced from the card's pixels: with rows 30 high, a card whose top is at 60 is on
  // row 2.
  const int colonne = r.left() / ColWidth(), ligne = r.top() / RowHeight();
  SetColonneSelectionnee(colonne);
  SetLigneSelectionnee(ligne);
  // Repaints the column from the card's row over the father's duration, not the session's alone,
  // because the diagnosis colours other steps too. Row 2 and a duration of 4 give rows 2 to 5.
  InvaliderCases({colonne, ligne, colonne, ligne + static_cast<int>(duree) - 1});
}

// Four cases: no course empties the selection, Ctrl adds or removes the session, a click on the
// sole selected session brings up the floating card, and another click selects that session. A
// call before the first successful Remplir does nothing, as Seances is still null.
void TGrilleCoursComplexe::SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) {
  if (!Seances) return;
  // Done before the cases, so that the repaints they cause diagnose the new selection afresh.
  OublierEvaluations();
  MasquerBlocFlottant();
  TNetBase* base = Base();
  if (base == nullptr) return;
  TContexteDialoguesCours& dialogues = dialoguesDeBase(base);
  const TypeDomaineHebdomadaire semaines = SemainesAffichees();
  if (cours == 0) {
    Seances->Vider();
    InitialiserTypeFicheCours(dialogues, *Seances);
    RepeindreBlocs();
  } else if (options.Touches.testFlag(Qt::ControlModifier)) {
    if (Seances->Cours.Contient(cours)) {
      // Taking a session out tells the follower 0, the value that also stands for an empty
      // selection.
      RetirerCoursFicheCours(dialogues, cours, true, *Seances, semaines);
      if (Suivi != nullptr) Suivi->NotifierSelectionSeance(*this, 0);
    } else {
      // Unlike a plain click, this path neither repaints the cards nor moves the course table to
      // the session.
      InitialiserTypeFicheCours(dialogues, *Seances);
      AjouterCoursFicheCours(dialogues, cours, true, *Seances, semaines);
      CelluleCoursCourant(bloc);
      if (Suivi != nullptr) Suivi->NotifierSelectionSeance(*this, cours);
    }
    // Both Ctrl branches have already told the follower; returning here avoids a second
    // notification.
    return;
  } else if (Seances->Cours.GetNombreElements() == 1 && Seances->Cours.Contient(cours)) {
    (void)TCours::Table(base)->AllerA(cours);
    TypeCours s;
    if (TCours::Lire(base, cours, s)) {
      // Kept for Changer, which asks about a move when the session had a place and about a
      // placement when it had none.
      SeancePlaceeALaSelection = TCours::GetPlaceDe(base, s) < PlacesSemaine();
      // An imposed session gets no floating card unless DeplacementCoursImposes allows it. It is
      // still highlighted below.
      const bool calculer = !(s.Etat == EC_Impose && !DeplacementCoursImposes);
      TBloc* flottant = BlocFlottant();
      if (calculer && flottant != nullptr && bloc != nullptr) {
        flottant->Journee = bloc->Journee;
        // Emptied before the session is added, because Changer takes the card's first course as
        // the one to change.
        flottant->Vider();
        flottant->AjouterCours(cours);
        flottant->SetPlace(bloc->Place);
        flottant->SetDuree(bloc->Duree);
        // The week kind comes from the stored session, while place and duration come from the
        // clicked card.
        flottant->SetQuinzaine(s.Periode);
        // The floating card becomes visible only once it could be placed over the clicked one.
        if (PlacerBlocFlottant(bloc)) {
          flottant->Forme()->raise();
          flottant->SetVisible(true);
        }
      }
    }
    CelluleCoursCourant(bloc);
  } else {
    InitialiserTypeFicheCours(dialogues, *Seances);
    AjouterCoursFicheCours(dialogues, cours, true, *Seances, semaines);
    RepeindreBlocs();
    (void)TCours::Table(base)->AllerA(cours);
    CelluleCoursCourant(bloc);
  }
  // Also reached with 0 when the selection was emptied, so the follower hears of that too.
  if (Suivi != nullptr) Suivi->NotifierSelectionSeance(*this, cours);
}

// ---- Diagnostics of the session

TGrilleCoursComplexe::TEvaluationSeance* TGrilleCoursComplexe::Evaluation(std::uint32_t seance, std::uint8_t quinzaine) {
  TNetBase* base = Base();
  TContexteEvaluation* moteur =
      base == nullptr || base->Contexte() == nullptr ? nullptr : ContexteEvaluation(*base->Contexte(), base->GetNumero());
  if (moteur == nullptr || !TCours::Existe(base, seance)) return nullptr;
  // Slots 0 and 1 are for the single week kinds; 2 and above share slot 2, so a value of 3 is read
  // from slot 2.
  auto& e = Evaluations[quinzaine > 2 ? 2 : quinzaine];
  // A repaint asks for the same session cell after cell; the full calculation runs only for a new
  // session or an emptied slot.
  if (!e || e->Seance != seance) {
    e = std::make_unique<TEvaluationSeance>();
    e->Seance = seance;
    e->Semaines = motQuinzaine(base, SemainesAffichees(), quinzaine);
    const TDimensionsGrille& dimensions = moteur->Parametres().Dimensions;
    e->Valeurs = std::make_unique<TValeursPlaces>(moteur->Etat(), dimensions);
    // The place values are filled before the engine's current and secondary diagnostics are taken,
    // so that these are read after this session's calculation.
    moteur->JeuAnnuel().RemplirValeursPlaces(seance, e->Semaines, 1, true, TypeDiagnostics{}, *e->Valeurs);
    e->Principaux = std::make_unique<TDiagnostics>(dimensions.NombrePlaces, e->Semaines, &moteur->Source());
    e->Principaux->Assigner(moteur->DiagnosticsCourants());
    e->Complementaires = std::make_unique<TDiagnostics>(dimensions.NombrePlaces, e->Semaines, &moteur->Source());
    e->Complementaires->Assigner(moteur->DiagnosticsSecondaires());
    e->Evaluation =
        std::make_unique<TEvaluationCoursMoteur>(e->Valeurs.get(), e->Principaux.get(), e->Complementaires.get());
  }
  return e.get();
}

TypeDiagnostics TGrilleCoursComplexe::Causes(std::uint32_t seance, std::uint32_t place, std::uint8_t quinzaine,
                                             TypeDiagnostics* complementaires) {
  // Emptied first, so the caller gets no old causes when the hook answers or no evaluation is
  // available.
  if (complementaires != nullptr) *complementaires = {};
  // An installed hook replaces the engine completely, and the complementary causes then stay
  // empty.
  if (CausesPlace) return CausesPlace(seance, place, quinzaine);
  TEvaluationSeance* e = Evaluation(seance, quinzaine);
  if (e == nullptr) return {};
  if (complementaires != nullptr) *complementaires = e->Evaluation->CausesComplementaires(place, e->Semaines);
  return e->Evaluation->Causes(place, e->Semaines);
}

TypeDiagnostics TGrilleCoursComplexe::CausesLigne(std::uint32_t seance, std::uint32_t place, std::uint8_t quinzaine,
                                                  std::uint8_t liste, std::uint32_t ressource) {
  if (CausesLignePlace) return CausesLignePlace(seance, place, quinzaine, liste, ressource);
  // Indexed by the dialog's list number. The first entry is a placeholder: the subjects are no
  // engine resource and are handled apart below.
  static constexpr std::uint8_t genres[NombreListesFicheCours] = {
      0, GenreMoteurProfesseur, GenreMoteurGroupe, GenreMoteurClasse, GenreMoteurPartie, GenreMoteurSalle};
  // Tested before genres is indexed; an unknown list has no causes.
  if (liste >= NombreListesFicheCours) return {};
  TEvaluationSeance* e = Evaluation(seance, quinzaine);
  if (e == nullptr) return {};
  // The subject list shows the causes of the course alone, whatever resource number was passed.
  if (liste == ListeFicheMatieres) return e->Evaluation->CausesCoursSeul(place, e->Semaines);
  return e->Evaluation->CausesRessource(genres[liste], ressource, place, e->Semaines);
}

// ---- Card changes

void TGrilleCoursComplexe::ChangerFrequenceCours() { Changer(TChangement::Frequence); }
void TGrilleCoursComplexe::ChangerDureeCours() { Changer(TChangement::Duree); }
void TGrilleCoursComplexe::DeposerCours() { Changer(TChangement::Depot); }

// Applies what the floating card shows to its first session: checks, confirmation, order to the
// timetable, then rebuilding of the cards. Leaving early hides the floating card and writes
// nothing.
void TGrilleCoursComplexe::Changer(TChangement genre) {
  TNetBase* base = Base();
  TBloc* carte = BlocFlottant();
  TEmploiDuTemps* facade = facadeDe(base);
  // In the test below, a null facade also covers a null base, and the card's first course,
  // numbered 1, is read only after the card is known to hold one.
  TypeCours pere, seance;
  if (facade == nullptr || carte == nullptr || carte->NombreCours() == 0 || !TCours::Lire(base, Pere, pere) ||
      !TCours::Lire(base, carte->CoursA(1), seance)) {
    MasquerBlocFlottant();
    return;
  }
  const std::uint32_t cours = carte->CoursA(1);
  const std::uint32_t placePere = TCours::GetPlaceDe(base, pere);
  // An unplaced father counts from 0, as in Remplir, so offsets agree with the strips.
  const std::uint32_t debutPere = placePere < PlacesSemaine() ? placePere : 0;
  // The card's place is absolute (its strip starts at the father's place).
  if (genre == TChangement::Depot && CarteHorsSemaine(carte->Place, carte->Duree, PlacesSemaine())) {
    // A card dropped outside the week cancels the move without a message.
    MasquerBlocFlottant();
    return;
  }
  // Checked before the question, so the user is not asked to confirm a change that an occupied
  // resource rules out.
  if (PlaceOccupeeCarte(Causes(cours, carte->Place, carte->Quinzaine, nullptr))) {
    AfficherMessage(TraduireOuCle("WinGCompImpossiblePlacerCrs") + "\r\n" + TraduireOuCle("WinGCompUneRessourceOccupee"));
    MasquerBlocFlottant();
    return;
  }
  const char* question = genre == TChangement::Frequence ? "WinGCompCVNouvPeriodeCours"
                         : genre == TChangement::Duree   ? "WinGCompCVNouvDureeCours"
                         : SeancePlaceeALaSelection      ? "WinGCompCVDeplacementCours"
                                                         : "WinGCompCVPlacementCours";
  bool reinitialiser = false;
  // With confirmations off, the change goes on as if accepted and the flags are not reset.
  int reponse = mrYes;
  if (AfficherConfirmations) {
    if (ConfirmerAvecCase)
      reponse = ConfirmerAvecCase(TraduireOuCle(question), TraduireOuCle("WinGCompReInitialiser"), reinitialiser);
    else
      reponse = ConfirmationAvecCheckBox(QString::fromStdString(TraduireOuCle(question)),
                                         QString::fromStdString(TraduireOuCle("WinGCompReInitialiser")), true,
                                         reinitialiser);
  }
  if (reponse != mrYes) {
    MasquerBlocFlottant();
    return;
  }
  // Done only after a yes: a box ticked along with a refusal has no effect.
  if (reinitialiser) EffacerDrapeauxDeplacementCours(base);
  // A child's place is given from the father's start: card at 50, father at 48, offset 2. A card
  // above the father is brought to 0, since the unsigned subtraction would wrap.
  const std::uint32_t debut = carte->Place >= debutPere ? carte->Place - debutPere : 0;
  // A change of frequency keeps the stored duration and place and takes only the week kind from
  // the card. The other two changes take the card's duration and its offset.
  const std::uint32_t duree = genre == TChangement::Frequence ? seance.Duree : carte->Duree;
  const std::uint8_t option = genre == TChangement::Duree ? 1 : 0;
  const std::uint32_t placeSeance = genre == TChangement::Frequence ? seance.Place : debut;
  bool fait = false;
  ExecuterAvecPatience(QString::fromStdString(TraduireOuCle("WinGCompTraitementEnCours")), [&] {
    // The floating card's week kind is still read after this call, when the order is given; its
    // place and duration were taken before.
    MasquerBlocFlottant();
    AfficherBlocsDuCours(cours, false);
    // The facade may refuse the order. The refresh marks depend on this result, but the cards are
    // rebuilt in both cases.
    fait = !TEmploiDuTemps::EstRefuse(
        PoserCoursFils(*facade, cours, placeSeance, carte->Quinzaine, duree, option, SemainesAffichees()));
    // A new frequency skips these marks; a new duration also has the durations recalculated, and a
    // move only refreshes the course's resources.
    if (fait && genre != TChangement::Frequence) {
      if (genre == TChangement::Duree) MarquerDureesCoursARecalculer(base);
      if (base->Contexte() != nullptr)
        if (TRessourcesARafraichir* r = RessourcesAMettreAJour(*base->Contexte(), base->GetNumero()))
          r->AjouterRessourcesDuCours(cours);
      if (TContexteGrilles* g = ContexteGrilles()) g->GetShell().SignalerModification();
    }
    (void)TCours::Table(base)->AllerA(cours);
    TContexteDialoguesCours& dialogues = dialoguesDeBase(base);
    InitialiserTypeFicheCours(dialogues, *Seances);
    // Adds the table's current course, hence the move to the session just before. Read back from
    // the base, the session shows its stored state even after a refusal.
    AjouterCoursCourantFicheCours(dialogues, false, true, *Seances, SemainesAffichees());
    // Taken off the strips and put back, so that its cards are made from its new place, duration
    // and weeks.
    RetirerCoursDesJournees(cours);
    AjouterCoursAuxJournees(cours);
    AfficherBlocsDuCours(cours, true);
  });
  MasquerBlocFlottant();
  // The occupation check above may have filled the cache with the state before the change.
  OublierEvaluations();
  if (Suivi != nullptr) Suivi->NotifierModification(*this, true);
}

// ---- Cells

void TGrilleCoursComplexe::DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) {
  (void)sender;
  TNetBase* base = Base();
  TypeCours pere;
  if (base == nullptr || col < 0 || col >= NombreJournees() || !TCours::Lire(base, Pere, pere)) return;
  const std::uint32_t placePere = TCours::GetPlaceDe(base, pere);
  // Without a placed father, the rows match no step of the week and nothing is drawn.
  if (placePere >= PlacesSemaine()) return;
  TContexteApplication& contexte = *base->Contexte();
  TZoKJourneeRessource& journee = *Journee(col);
  const bool deux = QuinzaineGrille() == 2;
  const bool enColonnes = JourneesEnColonnes();
  // The halves of weeks A and B: left and right when the strips are columns.
  TRect demi[2] = {rect, rect};
  if (deux) {
    if (enColonnes) {
      // Both halves share the middle edge, so no gap is left. From 0 to 81 the middle is 40,
      // giving widths of 40 and 41.
      demi[0].Right = demi[1].Left = (rect.Left + rect.Right) / 2;
    } else {
      demi[0].Bottom = demi[1].Top = (rect.Top + rect.Bottom) / 2;
    }
  }
  const int nombre = deux ? 2 : 1;
  // When one week kind is shown, its occupation is read from index 1 for the second and 0 for the
  // first.
  const std::uint8_t seule = QuinzaineGrille() == 1 ? 1 : 0;
  const std::uint32_t couleurGrille = GrilleColor();
  for (int h = 0; h < nombre; ++h) {
    const std::uint8_t q = deux ? static_cast<std::uint8_t>(h) : seule;
    std::uint32_t cellule = 0;
    const auto& occupation = journee.Occupation()[q];
    // A row beyond the known occupation keeps the value 0 and is coloured as such.
    if (row >= 0 && static_cast<std::size_t>(row) < occupation.size()) cellule = occupation[static_cast<std::size_t>(row)];
    std::uint32_t valeur = 0, indicateurs = 0;
    DecomposerCaseSemaineSimple(cellule, valeur, indicateurs);
    const std::uint32_t couleur = CouleurDispoDemi(contexte, indicateurs, couleurGrille);
    canvas.fillRect(VersQRect(demi[h]), versQColor(couleur));
  }
  // Under the selected session, where its column's teacher takes part in it.
  if (Seances && Seances->Cours.GetNombreElements() >= 1) {
    // Elements count from 1: with several sessions selected, the first one is diagnosed.
    const std::uint32_t seance = Seances->Cours.Element(1);
    TBloc* carte = CarteDuCours(seance);
    // A hidden card, or a column whose teacher does not take part, keeps the availability colours
    // alone.
    if (carte != nullptr && carte->EstVisible() && journee.RessourceParticipeAuCours(seance)) {
      const TGrilleSemaine grille = GrilleDeBase(base);
      // At one or two steps an hour the diagnosis is inset by 5 pixels, leaving the availability
      // colour as a border: a half of 40 by 30 is filled over 30 by 20. With finer steps it fills
      // the whole half.
      const int retrait = grille.PasParHeure <= 2 ? 5 : 0;
      bool carres[2] = {false, false};
      for (int h = 0; h < nombre; ++h) {
        const std::uint8_t q = deux ? static_cast<std::uint8_t>(h) : seule;
        TRect r = demi[h];
        r.Left += retrait;
        r.Right -= retrait;
        r.Top += retrait;
        r.Bottom -= retrait;
        TypeDiagnostics complementaires;
        const TypeDiagnostics causes =
            Causes(seance, placePere + static_cast<std::uint32_t>(row), q, &complementaires);
        const TEtatDemiCase etat = EtatDemiCase(causes, complementaires);
        // Nothing to report for this half: the background stays and no square is asked for.
        if (etat == TEtatDemiCase::Grille) continue;
        canvas.fillRect(VersQRect(r), versQColor(etat == TEtatDemiCase::Pale ? CouleurPaleGrilleComplexe
                                                                              : CouleurCyanGrilleComplexe));
        carres[h] = etat == TEtatDemiCase::CyanAvecCarre;
      }
      // The cream inner squares: one over both halves when both have one on a course of
      // every week.
      const TDemisCellule demis = DemisCellule(rect, QuinzaineGrille(), enColonnes);
      // With a single half the second flag is forced to false. The father's week kind decides
      // whether two squares may become one.
      for (const TRect& m : MarquesCellule(demis, carres[0], nombre == 2 ? carres[1] : false, pere.Periode))
        canvas.fillRect(VersQRect(m), versQColor(CouleurPaleGrilleComplexe));
      // The session's inter-class break: a yellow line at the break's step.
      if (Seances->AvecInterClasse && grille.PasParJour != 0) {
        const TPausesGrille pauses = PausesGrille(contexte, base->GetNumero());
        // -1 stands for no break, so that a missing one is not taken for a break at step 0.
        int inter[2] = {-1, -1};
        for (std::size_t d = 0; d < 2; ++d)
          if (pauses.AvecInterClasse[d] && pauses.PlaceInterClasse[d] != PlaceSansInterClasse)
            inter[d] = static_cast<int>(pauses.PlaceInterClasse[d]);
        // The step within the day: father at 50, row 3 and 24 steps a day give 53 % 24 = 5.
        const std::uint32_t pas = (placePere + static_cast<std::uint32_t>(row)) % grille.PasParJour;
        for (const TTrait& t : TraitsInterClasses(rect, pas, inter, enColonnes)) {
          QPen stylo(versQColor(CouleurJaune));
          stylo.setWidth(4);
          // Qt's default square cap would lengthen the line by half its width, 2 pixels at each
          // end, into the neighbouring cells.
          stylo.setCapStyle(Qt::FlatCap);
          canvas.setPen(stylo);
          canvas.drawLine(t.X1, t.Y1, t.X2, t.Y2);
        }
      }
    }
  }
  // The start of a day inside the column.
  const std::uint32_t pasParJour = journee.PlacesParJour();
  const std::uint32_t place = placePere + static_cast<std::uint32_t>(row);
  // Row 0 is left out, as the column's top needs no separator. With 24 steps a day and a father at
  // 46, the line falls on row 2, place 48.
  if (row > 0 && pasParJour != 0 && place % pasParJour == 0) {
    canvas.fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, 3), QColor(255, 255, 0));
  }
  // The base's half-board period: lime lines at its first and its last step.
  TContexteEvaluation* moteur = ContexteEvaluation(contexte, base->GetNumero());
  // Without an engine there are no half-board settings to read, and a zero day length would make
  // the modulo below invalid.
  if (moteur != nullptr && pasParJour != 0) {
    const TParametresGrilleMoteur& parametres = moteur->Parametres();
    // The lines are drawn only for a period whose morning end comes before its afternoon start.
    if (parametres.AvecDemiPension && parametres.FinMatin < parametres.DebutApresMidi)
      for (const TTrait& t : TraitsMiJournee(rect, place % pasParJour, parametres.FinMatin, parametres.DebutApresMidi,
                                             CouleurLimeGrilleComplexe, enColonnes, true)) {
        QPen stylo(versQColor(t.Couleur));
        stylo.setWidth(t.Epaisseur);
        stylo.setCapStyle(Qt::FlatCap);
        canvas.setPen(stylo);
        canvas.drawLine(t.X1, t.Y1, t.X2, t.Y2);
      }
  }
}

}  // namespace brevanor
