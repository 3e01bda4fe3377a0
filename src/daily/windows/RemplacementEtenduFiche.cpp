/*
 * Finds a substitute for a course by start, teacher and room within a chosen week, then places
 * that substitute in the timetable. Preparer reads the course and the grid, ChoisirSemaine
 * evaluates the week, and the grid asks the window for the candidates of each start. A click on a
 * start fills the teacher and room lists, and choosing a teacher there enables the validation.
 * Each step clears the choices that depend on it, so the order is week, start, then teacher and
 * room. The grid keeps no choice of its own: its two blocks are drawn from the window's state and
 * made again when it changes.
 */
#include "daily/windows/RemplacementEtenduFiche.h"

#include "daily/windows/PseudoBloc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QFont>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/objects/Traduction.h"
#include "core/services/Resultat.h"
#include "daily/replacement/EvaluationRemplacement.h"
#include "daily/windows/models/SelectionRemplacantEtenduModele.h"
#include "model/courses/Cours.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "platform/Dates.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/displays/models/PeintureContraintes.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

constexpr int freMarge = 6, freHaut = 30, freBas = 88;
// The three buttons' row: cancel, the place button and the validation, 5 pixels apart.
constexpr int freBoutons = 110 + 5 + 200 + 5 + 110 + 5;
// The diagnostics that do not rule a teacher out when the candidates of a start are listed.
const TypeDiagnostics freTolerance = DiagnosticsSouples | DiagnosticsCriteresRemplacement;

QString freTr(std::string_view cle) { return QString::fromStdString(TexteTraduit(cle)); }

}  // namespace

// --- The grid of the starts -------------------------------------------------------------------

TGrillePlagesRemplacants::TGrillePlagesRemplacants(TFicheSelectionRemplacantEtendu& fiche, QWidget* parent)
    : QWidget(parent), Fiche(fiche) {
  setObjectName("GrillePlagesRemplacants");
}

// Shares the room left beside the titles between the open days and the steps of a day. The lower
// bounds of 1 keep the divisions valid before Preparer has read a grid, and a row is never lower
// than 15 pixels. Integer division may leave a few pixels unused at the right and bottom.
QRect TGrillePlagesRemplacants::RectangleCellule(int jour, int pas) const {
  const int colonnes = std::max(1, Fiche.JoursOuverts());
  const int lignes = static_cast<int>(std::max<std::uint32_t>(1, Fiche.PasParJour()));
  const int l = std::max(1, (width() - TitreLignes) / colonnes);
  const int h = std::max(15, (height() - TitreColonnes) / lignes);
  return {TitreLignes + jour * l, TitreColonnes + pas * h, l, h};
}

void TGrillePlagesRemplacants::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setFont(PoliceKit("Arial", 8));
  const std::uint32_t pas = Fiche.PasParJour();
  // The grids' colours of the availability types.
  TCouleursTypesDispo types;
  // Without a base or its context the colours keep their default values.
  if (TNetBase* base = Fiche.BaseFiche(); base != nullptr && base->Contexte() != nullptr) {
    const TCouleursContraintes c = CouleursContraintes(*base->Contexte());
    types = {c.Rouge, c.Orange, c.Vert};
  }
  p.setPen(Qt::black);
  // The titles are empty when the week was chosen without a base context, hence the second bound.
  for (int j = 0; j < Fiche.JoursOuverts() && j < static_cast<int>(Fiche.TitresJours.size()); ++j) {
    const QRect c = RectangleCellule(j, 0);
    p.drawText(QRect(c.left(), 0, c.width(), TitreColonnes), Qt::AlignCenter, Fiche.TitresJours[static_cast<std::size_t>(j)]);
  }
  for (int j = 0; j < Fiche.JoursOuverts(); ++j)
    for (std::uint32_t r = 0; r < pas; ++r) {
      const QRect c = RectangleCellule(j, static_cast<int>(r));
      // Places run down one column, then on to the next: with 10 steps a day, column 2 and step 3
      // give place 23. RectangleBloc and mousePressEvent count the same way, so the three must
      // change together.
      const std::uint32_t place = r + static_cast<std::uint32_t>(j) * pas;
      const std::vector<std::uint32_t> candidats = Fiche.Candidats(place);
      const std::size_t n = candidats.size();
      // With a teacher chosen, the ground tells his causes there.
      const std::uint32_t choisi = Fiche.RessourceChoisie;
      // With no teacher chosen the availability passed is 0, and the ground then depends on
      // whether the start has candidates.
      const TCouleursCelluleEtendue couleurs =
          CouleursCelluleEtendue(choisi != 0 ? Fiche.DisponibiliteDuChoisi(place) : 0, types, CouleurGrille);
      p.fillRect(c, VersQColor(CouleurCelluleEtendue(Fiche.CausesDuChoisi(place), couleurs, choisi != 0, n > 0)));
      p.setPen(Qt::black);
      p.drawRect(c.adjusted(0, 0, -1, -1));
      // A cell shows the chosen teacher's name where he is a candidate, otherwise the number of
      // candidates, and nothing when there are none.
      const bool disponible = choisi != 0 && std::find(candidats.begin(), candidats.end(), choisi) != candidats.end();
      if (disponible) p.drawText(c, Qt::AlignCenter, Fiche.NomChoisi());
      else if (n > 0) p.drawText(c, Qt::AlignCenter, QString::number(n));
    }
}

namespace {

// A block let go after the event that may be its own (a click it passed on to the grid).
void freLacher(QPointer<TPseudoBloc>& bloc) {
  // Hiding acts at once, while deletion waits for the event loop. Emptying the pointer lets
  // PlacerBlocs make a new block straight away, with the old one still waiting.
  if (bloc == nullptr) return;
  bloc->hide();
  bloc->deleteLater();
  bloc = nullptr;
}

}  // namespace

// Turns a place back into a column and a step, then stretches the cell over the course's length:
// with 10 steps a day, place 23 and length 2 cover steps 3 and 4 of column 2.
QRect TGrillePlagesRemplacants::RectangleBloc(std::uint32_t place) const {
  const std::uint32_t pas = std::max<std::uint32_t>(1, Fiche.PasParJour());
  const QRect haut = RectangleCellule(static_cast<int>(place / pas), static_cast<int>(place % pas));
  return {haut.left(), haut.top(), haut.width(),
          haut.height() * static_cast<int>(std::max<std::uint32_t>(1, Fiche.DureeCours()))};
}

// Makes the blocks that are missing and lets go those no longer wanted. A block already there is
// neither moved nor rewritten, so a change of place, text or size must release it first, as
// LibererBlocChoix and LibererBlocs do.
void TGrillePlagesRemplacants::PlacerBlocs() {
  // The course's own place in the chosen week, framed in the highlight colour.
  if (!Fiche.SemaineDuCours()) {
    freLacher(BlocInitial);
  } else if (BlocInitial == nullptr) {
    BlocInitial = new TPseudoBloc(this);
    BlocInitial->setObjectName("BlocCoursInitial");
    // The block covers cells of the grid; passing its mouse events on keeps those cells clickable.
    BlocInitial->RelayerSouris(true, true, true);
    BlocInitial->AfficherTexte(RectangleBloc(Fiche.PlaceCours()), freTr("FicSelectionRemplacantEtenduCoursInitial"), 2,
                               palette().color(QPalette::Highlight), VersQColor(CouleurBloc));
    BlocInitial->show();
  }
  // The start chosen with the chosen teacher's and room's names; an empty framed block else.
  if (Fiche.PlaceChoisie < 0) {
    freLacher(Choix);
  } else if (Choix == nullptr) {
    Choix = new TPseudoBloc(this);
    Choix->setObjectName("BlocChoix");
    Choix->RelayerSouris(true, true, true);
    Choix->AfficherTexte(RectangleBloc(static_cast<std::uint32_t>(Fiche.PlaceChoisie)), Fiche.TexteBlocChoix(), 2,
                         QColor(0, 0xBF, 0), VersQColor(CouleurBloc));
    Choix->show();
  }
}

// Null while no such block is shown.
TPseudoBloc* TGrillePlagesRemplacants::BlocCoursInitial() const { return BlocInitial.data(); }
TPseudoBloc* TGrillePlagesRemplacants::BlocChoix() const { return Choix.data(); }

// Makes the chosen block again with the current start and names, since PlacerBlocs leaves an
// existing block as it is.
void TGrillePlagesRemplacants::LibererBlocChoix() {
  freLacher(Choix);
  PlacerBlocs();
}

// The course's block is let go first; the call that follows ends in PlacerBlocs, which then makes
// both again.
void TGrillePlagesRemplacants::LibererBlocs() {
  freLacher(BlocInitial);
  LibererBlocChoix();
}

// The blocks have fixed rectangles worked out from the cells, so a new size means making them
// again.
void TGrillePlagesRemplacants::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  LibererBlocs();
}

// Looks for the cell under the pointer and chooses its start; a press on the titles finds none and
// does nothing. The press may come from a block that this very choice replaces, which is why
// freLacher delays the deletion.
void TGrillePlagesRemplacants::mousePressEvent(QMouseEvent* e) {
  const std::uint32_t pas = Fiche.PasParJour();
  for (int j = 0; j < Fiche.JoursOuverts(); ++j)
    for (std::uint32_t r = 0; r < pas; ++r)
      if (RectangleCellule(j, static_cast<int>(r)).contains(e->position().toPoint())) {
        Fiche.ChoisirPlace(r + static_cast<std::uint32_t>(j) * pas);
        return;
      }
}

// --- The window -------------------------------------------------------------------------------

TFicheSelectionRemplacantEtendu::TFicheSelectionRemplacantEtendu(QWidget* owner) : TBVSkinFormArrondie(owner) {}
TFicheSelectionRemplacantEtendu::~TFicheSelectionRemplacantEtendu() = default;

// Concevoir is registered under the class name before the window is created, so that the creation
// can find it to build the controls.
TFicheSelectionRemplacantEtendu* TFicheSelectionRemplacantEtendu::Creer() {
  EnregistrerConstructeurFenetreArrondie("TFicheSelectionRemplacantEtendu", &TFicheSelectionRemplacantEtendu::Concevoir);
  return CreerFenetreArrondie<TFicheSelectionRemplacantEtendu>();
}

void TFicheSelectionRemplacantEtendu::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TFicheSelectionRemplacantEtendu*>(fenetre);
  f->setObjectName("FicheSelectionRemplacantEtendu");
  f->SetCaption(freTr("FrameSelectionRemplacantProfesseursDisponibles"));
  f->SetClientWidth(640);
  f->SetClientHeight(560);
  f->ComboSemaine = new TBVbsSkinComboBox(f);
  const QString modele = freTr("FicGrilleZokSemaineSemaine");
  // Item i stands for week i + 1, the shift that both the handler below and ChoisirSemaine apply.
  for (int w = 1; w <= 52; ++w) f->ComboSemaine->addItem(QString(modele).replace("%d", QString::number(w)));
  // Remplissage silences this handler while ChoisirSemaine sets the index itself, which would
  // otherwise start the choice again.
  QObject::connect(f->ComboSemaine, &QComboBox::activated, f, [f](int i) {
    if (!f->Remplissage && i >= 0) f->ChoisirSemaine(i + 1);
  });
  f->CBSalleCoursInitialDispo = new TBVSkinCheckBox(f);
  f->CBSalleCoursInitialDispo->SetCaption(freTr("FicSelectionRemplacantEtenduUniquementLesPlages"));
  f->Grille = new TGrillePlagesRemplacants(*f, f);
  f->LabelChoisirPlace = new TBVLabel(f);
  f->LabelChoisirPlace->SetCaption(freTr("FicSelectionRemplacantEtenduChoississezUnePlace"));
  // The headings of the teachers and rooms free at the chosen start.
  for (auto [label, cle] : {std::pair{&f->LabelProfesseursLibres, "FicSelectionRemplacantEtenduProfesseursLibres"},
                            std::pair{&f->LabelSallesLibres, "FicSelectionRemplacantEtenduSallesLibres"}}) {
    *label = new TBVLabel(f);
    (*label)->SetCaption(freTr(cle));
    QFont gras = (*label)->font();
    gras.setBold(true);
    (*label)->setFont(gras);
  }
  f->ComboRemplacants = new TBVbsSkinComboBox(f);
  QObject::connect(f->ComboRemplacants, &QComboBox::activated, f, [f](int i) {
    // Each item carries its resource number as data; an index without data is ignored.
    const QVariant v = f->ComboRemplacants->itemData(i);
    if (v.isValid()) f->ChoisirRemplacant(v.toUInt());
  });
  f->ComboSalles = new TBVbsSkinComboBox(f);
  f->ComboSalles->setObjectName("ComboSalles");
  QObject::connect(f->ComboSalles, &QComboBox::activated, f, [f](int i) {
    const QVariant v = f->ComboSalles->itemData(i);
    if (v.isValid()) f->ChoisirSalle(v.toUInt());
  });
  f->BtnAnnuler = new TBVbsSkinButton(f);
  f->BtnAnnuler->SetCaption(freTr("FicSelectionRemplacantAnnuler"));
  f->BtnAnnuler->OnClick = [f](QWidget*) {
    f->ModalResult = mrCancel;
    f->close();
  };
  f->BtnChangementPlace = new TBVbsSkinButton(f);
  f->BtnChangementPlace->setObjectName("BtnChangementPlace");
  f->BtnChangementPlace->SetCaption(freTr("FicSelectionRemplacantEtenduChercherSansChanger"));
  f->BtnChangementPlace->hide();
  f->BtnChangementPlace->OnClick = [f](QWidget*) {
    // Opened by the simple window it hands the search back; on its own it switches the mode.
    if (!f->Esclave) {
      // Choosing the same week again clears the start, teacher and room, so the new mode begins
      // with no choice left from the other.
      f->DefinirModeChangementPlace(!f->ModeChangementPlace);
      f->ChoisirSemaine(f->Semaine);
      return;
    }
    f->ModalResult = ResultatSansChanger;
    f->close();
  };
  f->BtnValider = new TBVbsSkinButton(f);
  f->BtnValider->SetCaption(freTr("FicSelectionRemplacantValider"));
  // The window closes only on success; after a refusal or a failure it stays open with the choices
  // as they were.
  f->BtnValider->OnClick = [f](QWidget*) {
    if (f->Valider() == mrOk) {
      f->ModalResult = mrOk;
      f->close();
    }
  };
}

// Takes in the course and the grid, then opens the window on its first week. The steps and open
// days must be known before ChoisirSemaine, which builds the day titles from them and evaluates
// with the course's place and length.
void TFicheSelectionRemplacantEtendu::Preparer(TNetBase* base, std::uint32_t cours,
                                               const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                                               std::uint32_t remplacee) {
  Base = base;
  CoursRemplace = cours;
  Genre = genre;
  Remplacee = remplacee;
  SemainesCours = semaines;
  TypeCours c;
  if (base != nullptr && TCours::Lire(base, cours, c)) {
    Place = c.Place;
    Duree = c.Duree;
  }
  const TGrilleSemaine g = base != nullptr ? GrilleDeBase(base) : TGrilleSemaine{};
  // At least one step a day, as the grid divides by this number.
  Pas = std::max<std::uint32_t>(1, g.PasParJour);
  // Only open days get a column. If days 0, 1, 3 and 4 are open, column 2 shows day 3, and this
  // table gives the day for its title.
  JoursDeColonne.clear();
  for (std::uint32_t j = 0; j < g.NombreJours && j < 7; ++j)
    if (g.JourOuvre(j)) JoursDeColonne.push_back(static_cast<int>(j));
  Jours = static_cast<int>(JoursDeColonne.size());
  // The window opens searching over every start of the chosen week.
  DefinirModeChangementPlace(true);
  // Starts on the first week of the domain, and never below week 1.
  ChoisirSemaine(std::max(1, TMethodesDomaine::PremiereSemaine(semaines)));
  Disposer();
}

// Shows or hides everything needed to pick a start, and gives the button the text of the other
// mode. Without the grid the window shrinks to its row of buttons, 435 + 6 = 441 pixels. The
// layout comes last because it depends on that width.
void TFicheSelectionRemplacantEtendu::DefinirModeChangementPlace(bool actif) {
  ModeChangementPlace = actif;
  BtnChangementPlace->SetCaption(freTr(actif ? "FicSelectionRemplacantEtenduChercherSansChanger"
                                             : "FicSelectionRemplacantEtenduChercherSurUneAutrePlage"));
  for (QWidget* w : std::initializer_list<QWidget*>{Grille, LabelChoisirPlace, LabelProfesseursLibres, LabelSallesLibres,
                                                    ComboRemplacants, ComboSalles})
    w->setVisible(actif);
  SetClientWidth(actif ? 1000 : freBoutons + freMarge);
  Disposer();
}

bool TFicheSelectionRemplacantEtendu::Executer(TNetBase* base, std::uint32_t cours,
                                               const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                                               std::uint32_t remplacee) {
  Esclave = false;
  Preparer(base, cours, semaines, genre, remplacee);
  return TBVSkinFormArrondie::Executer() == mrOk;
}

// Runs the window on behalf of another one, which receives a result code and the chosen teacher.
// Esclave changes what the place button does: it closes the window instead of switching the mode.
int TFicheSelectionRemplacantEtendu::ExecuterEsclave(TNetBase* base, std::uint32_t cours,
                                                     const TypeDomaineHebdomadaire& semaines, std::uint8_t genre,
                                                     bool avecBouton, std::uint32_t remplacee, std::uint32_t& choisi) {
  Esclave = true;
  Preparer(base, cours, semaines, genre, remplacee);
  BtnChangementPlace->setVisible(avecBouton);
  // Laid out a second time because the place of the cancel button depends on whether the place
  // button shows.
  Disposer();
  // Set beforehand so that a window closed without any of its buttons counts as cancelled.
  ModalResult = mrCancel;
  (void)TBVSkinFormArrondie::Executer();
  // Filled whatever the outcome, 0 when no teacher was chosen; the caller has to look at the
  // returned code first.
  choisi = RessourceChoisie;
  return ResultatEsclave();
}

// Reduces the modal result to three outcomes; whatever is neither a validation nor a handed-back
// search is a cancellation.
int TFicheSelectionRemplacantEtendu::ResultatEsclave() const {
  if (ModalResult == mrOk) return ResultatValide;
  return ModalResult == ResultatSansChanger ? ResultatSansChanger : ResultatAnnule;
}

// Starts the choice again for a week: titles, evaluation, lists and blocks. The week is stored
// first because the evaluation reads it.
void TFicheSelectionRemplacantEtendu::ChoisirSemaine(std::int32_t semaine) {
  Semaine = semaine;
  // The day titles of the week: its name and day of month, or the holiday's text.
  TitresJours.clear();
  if (Base != nullptr && Base->Contexte() != nullptr) {
    const TGrilleSemaine g = GrilleDeBase(Base);
    for (const int jour : JoursDeColonne) {
      // Weeks count from 1 and days from 0: day 2 of week 3 falls 7 * 2 + 2 = 16 days after the
      // start of the year.
      const double date = g.DebutAnnee + 7.0 * (semaine - 1) + jour;
      TitresJours << (EstJourFerie(Base, date)
                          ? freTr("FicSelectionRemplacantEtenduFerie")
                          : QString::fromStdString(TJoursOuvres::NomJour(*Base->Contexte(), static_cast<std::uint32_t>(jour), true)) +
                                " " + QString::number(platform::DecoderDate(date).Jour));
    }
  }
  // -1 means no start, since 0 is a valid place; for teachers and rooms 0 means none.
  PlaceChoisie = -1;
  RessourceChoisie = 0;
  Remplissage = true;
  ComboSemaine->setCurrentIndex(semaine - 1);
  Remplissage = false;
  Evaluer();
  ComboRemplacants->Vider();
  SalleChoisie = 0;
  ComboSalles->Vider();
  BtnValider->setEnabled(false);
  // Both blocks are made again: the course may not take place in the new week, and the chosen
  // start is gone.
  Grille->LibererBlocs();
  Grille->update();
}

// Evaluates the teachers for the chosen week alone, with the course's own place and length as the
// occupation. A failed evaluation is dropped, and the methods that read it then answer with empty
// results. Without a base or a course the new evaluation is left as created.
void TFicheSelectionRemplacantEtendu::Evaluer() {
  Evaluation = std::make_unique<TEvaluationRemplacement>(Base);
  if (Base == nullptr || CoursRemplace == 0) return;
  const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(Semaine, Semaine);
  const TypePlaceEtDuree occupation{Place, static_cast<std::int32_t>(Duree), PS_SemaineAB, w};
  if (!Evaluation->EvaluerSurSemaine(CoursRemplace, Genre, false, true, {}, {}, occupation, w, 0, Remplacee))
    Evaluation.reset();
}

// The causes common to all are checked or not depending on the start compared with the course's
// own place, the chosen week and the course's weeks. The grid, the teacher list and the validation
// button all use this answer, so they agree on who is available.
std::vector<std::uint32_t> TFicheSelectionRemplacantEtendu::Candidats(std::uint32_t place) const {
  if (!Evaluation) return {};
  return Evaluation->CandidatsALaPlace(place, freTolerance, ControlerCausesCommunes(place, Place, Semaine, SemainesCours));
}

std::uint32_t TFicheSelectionRemplacantEtendu::DisponibiliteDuChoisi(std::uint32_t place) const {
  if (Base == nullptr || RessourceChoisie == 0) return 0;
  return DisponibilitesAPlaceSurDomaine(Base, GenreProfesseur, RessourceChoisie, place,
                                        TypeDomaineHebdomadaire::Intervalle(Semaine, Semaine));
}

// Empty while nothing is evaluated or no teacher is chosen.
TypeDiagnostics TFicheSelectionRemplacantEtendu::CausesDuChoisi(std::uint32_t place) const {
  if (!Evaluation || RessourceChoisie == 0) return {};
  return Evaluation->Diagnostics.DiagnosticsALaPlace(RessourceChoisie, place);
}

QString TFicheSelectionRemplacantEtendu::NomChoisi() const {
  return RessourceChoisie == 0 || Base == nullptr
             ? QString()
             : QString::fromStdString(TLibellesRessources(Base).LibelleRessource(Genre, RessourceChoisie, 0, 2));
}

// A new start clears the teacher and the room, as both lists hold only what is free there. The
// validation stays disabled until ChoisirRemplacant accepts a teacher.
void TFicheSelectionRemplacantEtendu::ChoisirPlace(std::uint32_t place) {
  PlaceChoisie = place;
  RessourceChoisie = 0;
  ComboRemplacants->Vider();
  TLibellesRessources libelles(Base);
  for (const std::uint32_t c : Candidats(place))
    ComboRemplacants->addItem(QString::fromStdString(libelles.LibelleRessource(Genre, c, 0, 2)), QVariant::fromValue(c));
  // Adding items to an empty combo box selects the first one; -1 takes that away, so that no name
  // appears chosen while RessourceChoisie is 0. The rooms below need the same.
  ComboRemplacants->setCurrentIndex(-1);
  SalleChoisie = 0;
  ComboSalles->Vider();
  for (const std::uint32_t salle : SallesLibres(place))
    ComboSalles->addItem(QString::fromStdString(libelles.LibelleRessource(GenreSalle, salle, 0, 2)), QVariant::fromValue(salle));
  ComboSalles->setCurrentIndex(-1);
  BtnValider->setEnabled(false);
  Grille->LibererBlocChoix();
  Grille->update();
}

// Leaves the validation button alone: a room is optional, and Valider decides without one.
void TFicheSelectionRemplacantEtendu::ChoisirSalle(std::uint32_t salle) {
  SalleChoisie = salle;
  Grille->LibererBlocChoix();
  Grille->update();
}

std::vector<std::uint32_t> TFicheSelectionRemplacantEtendu::SallesLibres(std::uint32_t place) const {
  return Evaluation ? Evaluation->SallesALaPlace(place) : std::vector<std::uint32_t>{};
}

// One line for the teacher and one for the room, each left out while not chosen; with neither the
// block is an empty frame.
QString TFicheSelectionRemplacantEtendu::TexteBlocChoix() const {
  QStringList lignes;
  if (RessourceChoisie != 0) lignes << NomChoisi();
  if (SalleChoisie != 0 && Base != nullptr)
    lignes << QString::fromStdString(TLibellesRessources(Base).LibelleRessource(GenreSalle, SalleChoisie, 0, 2));
  return lignes.join('\n');
}

// The teacher is stored before the block is made again, since its text reads him. The validation
// is then enabled according to whether he is among the candidates of the chosen start; with no
// start the list is empty and he counts as unavailable.
void TFicheSelectionRemplacantEtendu::ChoisirRemplacant(std::uint32_t ressource) {
  RessourceChoisie = ressource;
  Grille->LibererBlocChoix();
  Grille->update();
  const std::vector<std::uint32_t> c = PlaceChoisie >= 0 ? Candidats(static_cast<std::uint32_t>(PlaceChoisie))
                                                         : std::vector<std::uint32_t>{};
  const bool disponible = std::find(c.begin(), c.end(), ressource) != c.end();
  BtnValider->setEnabled(ChoixEtenduValide(ressource, true, static_cast<std::int32_t>(PlaceChoisie), disponible));
}

// Decides the room, then places the substitute for the chosen week, asking the user when other
// courses are in the way. Returns mrOk only when the timetable was changed; the button's handler
// relies on this to keep the window open otherwise.
int TFicheSelectionRemplacantEtendu::Valider() {
  if (!BtnValider->isEnabled() || Base == nullptr || Base->Contexte() == nullptr || PlaceChoisie < 0) return mrCancel;
  // The room: the course's while free at the start (or when asked), else none.
  const std::vector<std::uint32_t> sallesCours =
      TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, CoursRemplace, GenreSalle, SemainesCours);
  std::vector<std::uint32_t> libres = Evaluation ? Evaluation->SallesALaPlace(static_cast<std::uint32_t>(PlaceChoisie))
                                                 : std::vector<std::uint32_t>{};
  // A course without rooms counts as having them all free, since all_of is true for an empty list.
  const bool sallesLibres = std::all_of(sallesCours.begin(), sallesCours.end(), [&](std::uint32_t s) {
    return std::find(libres.begin(), libres.end(), s) != libres.end();
  });
  const TSalleSubstitut decision =
      SalleDuSubstitut(true, SalleChoisie != 0, CBSalleCoursInitialDispo->Checked(), sallesLibres);
  // The decision becomes the number passed on: the chosen room, SansSalle for none, and 0 for the
  // remaining case.
  const std::uint32_t salle = decision == TSalleSubstitut::Choisie  ? SalleChoisie
                              : decision == TSalleSubstitut::Aucune ? TSubstituts::SansSalle
                                                                    : 0;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*Base->Contexte(), Base->GetNumero());
  const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Intervalle(Semaine, Semaine);
  // Runs the placement as one operation of the timetable and succeeds when a substitute number
  // other than 0 comes back. It is called first without force, then with force once the user has
  // agreed.
  const auto poser = [&](bool forcer) {
    return edt.ExecuterOperation([&] {
      return TSubstituts::CreerSubstitutAvecRemplacant(edt, CoursRemplace, Genre, forcer, Duree,
                                                       static_cast<std::uint32_t>(PlaceChoisie), w, w, salle,
                                                       RessourceChoisie, Remplacee) != 0;
    });
  };
  bool fait = false;
  try {
    // The inner try deals only with a place already taken. What its handler throws in turn, such
    // as a forced placement that fails, is caught by the outer one and reported as a failure.
    try {
      fait = poser(false);
    } catch (const EErreurPoseSubstitutFairePlace& e) {
      // The place meets courses: the grid's placement question; confirmed, the placement forced,
      // or, when one substitute of the same start and length disturbs with no class in
      // common, that substitute extended with the room decided; refused, the window stays open
      // with nothing changed.
      const std::uint32_t genant = e.CoursGenants.size() == 1 ? e.CoursGenants.front() : 0;
      // Compares the classes, then the parts of classes, of the two courses over the chosen week,
      // and stops at the first one in common.
      const auto classesCommunes = [&] {
        for (const std::uint8_t g : {std::uint8_t{GenreClasse}, std::uint8_t{GenrePartieDeClasse}}) {
          const std::vector<std::uint32_t> siennes = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, CoursRemplace, g, w);
          for (const std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, genant, g, w))
            if (std::find(siennes.begin(), siennes.end(), r) != siennes.end()) return true;
        }
        return false;
      };
      // The test on 0 comes first, so the place, length and classes are read only for a real
      // course.
      const bool deuxChoix =
          genant != 0 && DeuxChoixEtendu(1, TCours::GetPlace(Base, genant), TCours::GetDuree(Base, genant),
                                         TCours::GetDomaine(Base, genant), static_cast<std::uint32_t>(PlaceChoisie),
                                         Duree, Semaine, classesCommunes());
      const int reponse = TGrilleZoom::ConfirmerPoseSubstitut(e.Genes, deuxChoix, TexteTraduit("WinGrillAmenagementZOKImpossible"),
                                                              Base, static_cast<std::uint32_t>(PlaceChoisie), Semaine);
      if (reponse == 0) return mrCancel;
      // Answer 2 counts only if the second choice was offered; any other answer but 0 forces the
      // placement.
      if (reponse == 2 && deuxChoix) {
        // Adds the chosen week to those of the substitute already there: one held in weeks 4 and 5
        // then covers 4 to 6. Here a null result means success; one that is not null is released
        // and makes the operation fail.
        fait = edt.ExecuterOperation([&] {
          TResultat* r = TSubstituts::ModifierDomaineSubstitut(edt, genant, TCours::GetDomaine(Base, genant) | w, salle);
          if (r == nullptr) return true;
          Liberer(r);
          return false;
        });
      } else {
        fait = poser(true);
      }
    }
  } catch (const std::exception&) {
    // An exception ends like a placement that returned false: one message, and the window stays
    // open.
    fait = false;
  }
  if (!fait) {
    (void)AfficherMessage(false, TexteTraduit("WinGrillModificationImpossible"), {}, 2, MDBOk);
    return mrCancel;
  }
  return mrOk;
}

// Places the controls from the client size, the buttons from the right edge. At 1000 wide the
// validation is at 885, the place button at 680 and cancel at 565; at the narrow 441 they are at
// 326, 121 and 6, so cancel falls on the left margin. It must run after each change of width or of
// the place button's visibility.
void TFicheSelectionRemplacantEtendu::Disposer() {
  const int w = ClientWidth(), h = ClientHeight();
  ComboSemaine->setGeometry(freMarge, freMarge, 140, 20);
  CBSalleCoursInitialDispo->setGeometry(160, freMarge, w - 166, 20);
  Grille->setGeometry(freMarge, freHaut, w - 2 * freMarge, h - freHaut - freBas);
  LabelChoisirPlace->setGeometry(freMarge, h - freBas + 24, 200, 18);
  LabelProfesseursLibres->setGeometry(210, h - freBas + 4, 220, 16);
  LabelSallesLibres->setGeometry(436, h - freBas + 4, 200, 16);
  ComboRemplacants->setGeometry(210, h - freBas + 22, 220, 20);
  ComboSalles->setGeometry(436, h - freBas + 22, 200, 20);
  BtnValider->setGeometry(w - 115, h - 32, 110, 26);
  // Cancel left of the place button when it shows, else left of the validation.
  if (BtnChangementPlace->isVisibleTo(this)) {
    BtnChangementPlace->setGeometry(w - 115 - 5 - 200, h - 32, 200, 26);
    BtnAnnuler->setGeometry(BtnChangementPlace->x() - 115, h - 32, 110, 26);
  } else {
    BtnAnnuler->setGeometry(w - 230, h - 32, 110, 26);
  }
}

}  // namespace brevanor
