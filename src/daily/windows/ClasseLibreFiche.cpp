/*
 * Shows, for one week, the study-hall ranges of the classes as blocks on a grid, and lets the user
 * pick the week, the criteria and a block. A change of week, motive or time range ends in
 * Calculer, which drops the selected range, hands the criteria to the TPermanence model, computes
 * it and refreshes through Actualiser. A click on the grid goes to Selectionner, which fills Liste
 * and the class list window from the range. While Remplissage is set, the handlers of the week
 * chooser and the boxes do nothing, so the code can write to those controls itself. Entrer and
 * Sortir exchange the criteria with settings kept for the run of the program.
 */
#include "daily/windows/ClasseLibreFiche.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/DroitsConsultation.h"
#include "core/objects/Calendrier.h"
#include "daily/studyhall/PlagesPermanence.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "print/timetables/models/ImpressionPermanence.h"
#include "model/courses/ElevesRecherche.h"
#include "model/reference/classparts/Partitions.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Dates.h"
#include "ui/displays/BasesProgramme.h"
#include "ui/displays/FicheVoirClasses.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/parameters/models/FenetreParametres.h"

namespace brevanor {

namespace {

QString clTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// Set by the constructor and cleared by the destructor only if it still points to the display
// being destroyed, so the end of an older display leaves a newer one registered.
TFicheAffClasseLibre* clCourante = nullptr;
constexpr int clHauteurSemaines = 40, clHauteurCase = 18, clHauteurOptions = 96;

}  // namespace

TReglagesClasseLibre& ReglagesClasseLibre() {
  static TReglagesClasseLibre r;
  return r;
}

TFicheAffClasseLibre* FicheAffClasseLibreCourante() { return clCourante; }

// ---- The grid

TGrilleClasseLibre::TGrilleClasseLibre(TFicheAffClasseLibre& fiche, QWidget* parent) : QWidget(parent), Fiche(fiche) {
  setObjectName("GrillePlagesPermanence");
}

// Without a base, its context, its infos or any step in the day, the result has no titles and the
// painting simply skips them.
TTitresLignesClasseLibre TitresLignesClasseLibre(TNetBase* base) {
  TTitresLignesClasseLibre t;
  const TGrilleSemaine g = GrilleDeBase(base);
  const TypeInfosBase* infos =
      base != nullptr && base->Contexte() != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
  const int pas = static_cast<int>(g.PasParJour);
  if (infos == nullptr || pas == 0) return t;
  if (infos->AffichageSequences() != 0) {
    t.Centres = g.PasParHeure == 1;
    // One name per hour of the day, whatever the number of sequences: with 10 hours and 8
    // sequences the last two names stay empty, and with 12 sequences the last two are ignored.
    std::vector<std::string> noms(g.HeuresParJour());
    for (std::size_t k = 0; k < noms.size() && k < infos->Sequences.size(); ++k) noms[k] = infos->Sequences[k].Libelle;
    // The start of the afternoon is passed only when the base restarts its full hours there;
    // otherwise 0 is passed.
    t.Titres = TitresSequences(pas, static_cast<int>(g.PasParHeure),
                               infos->RecommencerHeuresPleines() != 0 ? static_cast<int>(g.DebutApresMidi) : 0, noms);
    return t;
  }
  std::array<std::vector<THoraireTitre>, 2> horaires;
  for (std::size_t bord = 0; bord < 2; ++bord)
    for (const auto& l : infos->LibellesHoraires[bord]) horaires[bord].push_back({l.Libelle, l.Affichage[0] != 0});
  t.Titres = TitresHoraires(pas, horaires);
  return t;
}

// Painting, hit testing and list placement all take their geometry from here, so they agree. With
// a width of 740 and 5 open days a cell is (740 - 40) / 5 = 140 wide; with a height of 520 and 20
// steps it is (520 - 20) / 20 = 25 high, so column 1, step 2 starts at (180, 70). The floors of 40
// and 15 pixels let a small widget's cells run past its edge, and the inner max avoids dividing by
// zero.
QRect TGrilleClasseLibre::Case(std::uint32_t jour, std::uint32_t pas) const {
  const TGrilleSemaine g = GrilleDeBase(Fiche.Base());
  const int jours = std::max(1, static_cast<int>(NombreJoursOuvres(g, 7)));
  const int l = std::max(40, (width() - LargeurTitres) / jours);
  const int h = std::max(15, (height() - HauteurTitres) / std::max(1, static_cast<int>(g.PasParJour)));
  return {LargeurTitres + static_cast<int>(jour) * l, HauteurTitres + static_cast<int>(pas) * h, l, h};
}

// Columns count open days only, while a place counts in day numbers, hence JourOuvreNumero. With
// 20 steps a day, if column 2 stands for day 3, its step 5 gives place 3 * 20 + 5 = 65. The output
// is left untouched when no cell is hit.
bool TGrilleClasseLibre::PlaceEn(QPoint point, std::uint32_t& place) const {
  const TGrilleSemaine g = GrilleDeBase(Fiche.Base());
  const std::uint32_t jours = NombreJoursOuvres(g, 7);
  for (std::uint32_t j = 0; j < jours; ++j)
    for (std::uint32_t s = 0; s < g.PasParJour; ++s)
      if (Case(j, s).contains(point)) {
        place = JourOuvreNumero(g, j) * g.PasParJour + s;
        return true;
      }
  return false;
}

// The order of drawing matters: in each day the cells and holiday hatching come first and the
// blocks cover them, then the row titles, and last the lines around midday, which stay visible
// over the blocks.
void TGrilleClasseLibre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  TNetBase* base = Fiche.Base();
  const TGrilleSemaine g = GrilleDeBase(base);
  const std::uint32_t jours = NombreJoursOuvres(g, 7);
  TPermanence& m = Fiche.Modele();
  // Read once for the whole painting, since each block is compared with the same selection.
  const std::vector<std::pair<std::uint8_t, std::uint32_t>> selection = Fiche.SelectionAffichee();
  QFont gras = font();
  gras.setBold(true);
  const QFont normale = font();
  for (std::uint32_t j = 0; j < jours; ++j) {
    const std::uint32_t jour = JourOuvreNumero(g, j);
    const QRect t = Case(j, 0);
    p.setPen(Qt::black);
    p.setFont(gras);
    p.drawText(QRect(t.left(), 0, t.width(), HauteurTitres), Qt::AlignCenter,
               QString::fromStdString(TitreColonneClasseLibre(base, jour, Fiche.Semaine())));
    p.setFont(normale);
    p.setPen(QColor(128, 128, 128));
    for (std::uint32_t s = 0; s < g.PasParJour; ++s) {
      const QRect c = Case(j, s);
      p.drawRect(c.adjusted(0, 0, -1, -1));
      if (m.EstPlaceFeriee(jour * g.PasParJour + s)) {
        p.fillRect(c.adjusted(1, 1, -1, -1), Qt::white);
        // The two offsets are what is missing to reach a multiple of 12: a cell 25 high gives 12 -
        // 1 = 11, one 24 high gives 12, which the outer modulo brings back to 0.
        HachurerBandes3(p, DepuisQRect(c.adjusted(1, 1, -1, -1)), 12, (12 - c.height() % 12) % 12,
                        (12 - c.width() % 12) % 12, 0, static_cast<int>(s), static_cast<int>(j), CouleurNoire, clNone,
                        clNone);
      }
    }
    // The blocks: each range once, over its places of the day.
    for (std::uint32_t s = 0; s < g.PasParJour;) {
      // A place with no range, or with a range that holds no resource, draws nothing and moves on
      // by one step.
      TPlagePermanence* r = m.GetPlage(jour * g.PasParJour + s);
      if (r == nullptr || r->NombreRessources() == 0) {
        ++s;
        continue;
      }
      // The block's limits come from the range itself, not from s. With 20 steps a day, place 65
      // and duration 3 give first step 5 and last step 7, and the loop resumes at 8. A duration of
      // 0 counts as one step, and a range is cut at the last step of its day.
      const std::uint32_t premier = r->GetPlace() % g.PasParJour;
      const std::uint32_t dernier = std::min(g.PasParJour - 1, premier + std::max<std::uint32_t>(1, r->GetDuree()) - 1);
      // The block is inset from its cells so that the grid lines remain visible around it.
      const QRect bloc = Case(j, premier).united(Case(j, dernier)).adjusted(2, 2, -2, -5);
      const bool choisie = r == Fiche.PlageSelectionnee();
      // The selected range takes precedence over the yellow of a range that matches the display's
      // selection; its text is then white to stay readable on the blue.
      p.fillRect(bloc, choisie                           ? QColor(0x33, 0x66, 0xCC)
                       : SelectionDansPlage(*r, selection) ? QColor(0xFF, 0xFF, 0x80)  // Windows colour 8454143
                                                           : QColor(Qt::white));
      p.setPen(Qt::black);
      p.drawRect(bloc.adjusted(0, 0, -1, -1));
      // The bold font sets the height of all lines, and the minimum of 1 protects the division
      // below. A block 50 high with lines of 16 has room for 3.
      const int hauteurLigne = std::max(1, QFontMetrics(gras).height());
      bool suite = false;
      const std::vector<std::string> lignes =
          LignesClasseLibre(base, *r, Fiche.AvecNomClasse(), static_cast<std::size_t>(bloc.height() / hauteurLigne), suite);
      p.setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
      for (std::size_t i = 0; i < lignes.size(); ++i) {
        p.setFont(i == 0 ? gras : normale);
        // A lone line is centred in the whole block; several are stacked from its top, the first
        // in bold.
        const QRect l = lignes.size() == 1 ? bloc.adjusted(2, 0, -2, 0)
                                           : QRect(bloc.left() + 2, bloc.top() + static_cast<int>(i) * hauteurLigne,
                                                   bloc.width() - 4, hauteurLigne);
        p.drawText(l, (lignes.size() == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter),
                   QFontMetrics(p.font()).elidedText(QString::fromStdString(lignes[i]), Qt::ElideRight, l.width()));
        if (suite && i + 1 == lignes.size())
          p.drawText(QRect(bloc.right() - 14, l.top(), 12, hauteurLigne), Qt::AlignRight | Qt::AlignVCenter, "+  ");
      }
      s = dernier + 1;
    }
  }
  // The row titles: in their rows, or each on the line before its step.
  p.setPen(Qt::black);
  p.setFont(normale);
  const TTitresLignesClasseLibre titres = TitresLignesClasseLibre(base);
  for (std::size_t i = 0; i < titres.Titres.size() && g.PasParJour > 0; ++i) {
    // The time titles can number one more than the steps; the extra one is tied to the last row.
    const std::uint32_t s = std::min<std::uint32_t>(static_cast<std::uint32_t>(i), g.PasParJour - 1);
    const QRect c = Case(0, s);
    // In bar mode the rectangle is moved up half a row so that its middle falls on the grid line.
    // With rows of 25, title 0 starts at 20 - 12 = 8, around the line at 20. With 20 steps, title
    // 20 uses the bottom of row 19 plus one, 520, and starts at 508.
    const int haut = titres.Centres ? c.top() : (i < g.PasParJour ? c.top() : c.bottom() + 1) - c.height() / 2;
    p.drawText(QRect(0, haut, LargeurTitres - 2, c.height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(titres.Titres[i].Texte));
  }
  QPen lime(QColor(0, 255, 0));
  lime.setWidth(2);
  p.setPen(lime);
  // Without an open day, column 0 still gives the lines a right end.
  const int droite = Case(jours == 0 ? 0 : jours - 1, 0).right();
  if (g.FinMatin < g.PasParJour) p.drawLine(LargeurTitres, Case(0, g.FinMatin).top() + 1, droite, Case(0, g.FinMatin).top() + 1);
  // The second line is drawn only if the afternoon starts at another step than the morning's end.
  // With an end at 8 and a start at 10, the lines fall just inside the top of step 8 and the
  // bottom of step 9, enclosing the break. The test above 0 keeps the unsigned subtraction below
  // from wrapping.
  if (g.DebutApresMidi != g.FinMatin && g.DebutApresMidi > 0 && g.DebutApresMidi <= g.PasParJour) {
    const int y = Case(0, g.DebutApresMidi - 1).bottom() - 1;
    p.drawLine(LargeurTitres, y, droite, y);
  }
}

// A release outside the cells, or on a place whose range is missing or empty, selects nothing and
// so closes the class list. The model is asked only once PlaceEn has filled the place.
void TGrilleClasseLibre::mouseReleaseEvent(QMouseEvent* e) {
  std::uint32_t place = 0;
  TPlagePermanence* r = PlaceEn(e->position().toPoint(), place) ? Fiche.Modele().GetPlage(place) : nullptr;
  Fiche.Selectionner(r != nullptr && r->NombreRessources() > 0 ? r : nullptr);
}

// ---- The window

TFicheAffClasseLibre::TFicheAffClasseLibre(TNetBase* base, QWidget* parent)
    : TFormAffichageZOK(parent), BaseFiche(base), Permanence(TPermanence::Creer(base, TypeDomaineHebdomadaire{}, true, false)) {
  setObjectName("FicheAffClasseLibre");
  Permanence->SetEntite(EntiteClasseEleves);
  Panel = new TZoKPanel(this);
  Panel->setObjectName("PanelClasseLibre");
  Panel->SetBevelOuter(bvNone);
  // The children are placed by hand, so each resize of the panel has to run Disposer again.
  Panel->OnPostResize = [this] { Disposer(); };
  const TGrilleSemaine grille = GrilleDeBase(base);
  ObjetChoixSemaine = new TObjetDomaine(Panel);
  ObjetChoixSemaine->setObjectName("ObjetChoixSemaine");
  ObjetChoixSemaine->SetOptionDomaine(OdSansBouton);
  ObjetChoixSemaine->SetNombreDomaines(1);
  ObjetChoixSemaine->SetCellHint(true);
  ObjetChoixSemaine->SetAvecCouleursParametrables(true);
  // The weeks in their fortnight's colour; an inert week grey outside the selectable weeks.
  ObjetChoixSemaine->SurCouleurCelluleActive = [q = QuinzainesDeBase(base)](QWidget*, int semaine) {
    return static_cast<TColor>(CouleurSemaine(q, semaine));
  };
  ObjetChoixSemaine->SurCouleurCelluleInerte = [this, q = QuinzainesDeBase(base)](QWidget*, int semaine) {
    const TCustomDomaine* d = ObjetChoixSemaine->GetDomaine(1);
    // Without a first domain, the whole year counts as selectable.
    return static_cast<TColor>(
        CouleurSemaineInerteChoix(q, d != nullptr ? d->DomaineActif() : TypeDomaineHebdomadaire::AnneeEntiere(), semaine));
  };
  // A week's hint: the date of its first day.
  ObjetChoixSemaine->SurAccederInfoFantome = [debut = grille.DebutAnnee](QWidget*, int semaine) {
    // The chooser's week is passed less one, so week 1 goes in as 0.
    return QString::fromStdString(TMethodesCalendrier::DebutSemaineEnTexte(semaine - 1, debut));
  };
  ObjetChoixSemaine->SetPremierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", grille.DebutAnnee)));
  // 52 weeks of 7 days make 364 days, so the last day is the first plus 363.
  ObjetChoixSemaine->SetDernierJour(
      QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", grille.DebutAnnee + 52 * 7 - 1)));
  if (TCustomDomaine* d = ObjetChoixSemaine->GetDomaine(1)) {
    d->SetModeEdition(meUneSeuleSemaine);
    d->SetCouleurSelection(0xC08040);
    d->SetCouleurNonSelection(0xFFFFFF);
    d->SetDomaineActif(SemainesChoisissablesAbsences(base));
  }
  // Actualiser also writes the selection; without the test of Remplissage that write could start a
  // computation from within a refresh. A first week below 1 is ignored and the current week stays.
  ObjetChoixSemaine->SurPostModificationDomaine = [this](QWidget*, int) {
    if (Remplissage) return;
    if (TCustomDomaine* d = ObjetChoixSemaine->GetDomaine(1)) {
      const std::int32_t w = TMethodesDomaine::PremiereSemaine(d->DomaineSelection());
      if (w >= 1) ChoisirSemaine(w);
    }
  };
  // Boxes that change the model's criteria compute again, while the class-name box only changes
  // the text painted and needs a repaint. The grid is reached through the display at click time,
  // so the boxes can be built before it.
  const auto cases = [this](const char* nom, const char* cle, bool recalculer) {
    auto* c = new TBVSkinCheckBox(Panel);
    c->setObjectName(nom);
    c->SetCaption(clTexte(cle));
    c->OnClick = [this, recalculer](QWidget*) {
      if (Remplissage) return;
      if (recalculer)
        Calculer();
      else
        GrillePlagesPermanence->update();
    };
    return c;
  };
  CBCoursNonRemplaces = cases("CBCoursNonRemplaces", "FicAffClasseLibreCBNomRemplaces", true);
  CBCoursPermanence = cases("CBCoursPermanence", "FicAffClasseLibreEnPermanences", true);
  CBPlacesSansCours = cases("CBPlacesSansCours", "FicAffClasseLibrePlacesSansCours", true);
  CBPlageDebutFin = cases("CBPlageDebutFin", "FicAffClasseLibrePlagesDebutFin", true);
  CBPlageIndispo = cases("CBPlageIndispo", "FicAffClasseLibrePlagesIndispo", true);
  CBPlageDemiPension = cases("CBPlageDemiPension", "FicAffClasseLibrePlagesMiJournee", true);
  CBAvecNomClasse = cases("CBAvecNomClasse", "FicAffClasseLibreAvecNomClasse", false);
  // The criteria group, behind its two columns of boxes, each under its label.
  GroupBoxOptions = new TBVSkinGroupBox(Panel);
  GroupBoxOptions->setObjectName("GroupBoxOptions");
  GroupBoxOptions->SetCaption(clTexte("FicAffClasseLibreRecherche"));
  GroupBoxOptions->lower();
  const auto libelle = [this](const char* nom, const QString& texte) {
    auto* l = new TBVLabel(Panel);
    l->setObjectName(nom);
    l->SetCaption(texte);
    return l;
  };
  LabelMotif = libelle("LabelMotif", clTexte("FicAffClasseLibreMotif"));
  LabelPlages = libelle("LabelPlages", clTexte("FicAffClasseLibrePlages"));
  PanelLegende = libelle("PanelLegende", QString(17, ' ') + clTexte("FicAffClasseLibreLegende"));
  TitreClasseLibre = new TBVLabel(Panel);
  TitreClasseLibre->setObjectName("TitreClasseLibre");
  TitreClasseLibre->SetCaption(clTexte("FicAffClasseLibreTitrePlagesPermanence"));
  GrillePlagesPermanence = new TGrilleClasseLibre(*this, Panel);
  // From here on the print dialog and parameters hooks find this display.
  clCourante = this;
}

// The list window is deleted here, while the members its notification uses still exist. It is null
// if no block was ever selected, which delete accepts.
TFicheAffClasseLibre::~TFicheAffClasseLibre() {
  if (clCourante == this) clCourante = nullptr;
  delete VoirClasses;
}

QWidget* TFicheAffClasseLibre::ControlePrincipal() { return Panel; }

// The boxes are the only place where the current criteria are held; the mask is rebuilt from them
// at each call, for the model, the saved settings and the printing.
std::uint8_t TFicheAffClasseLibre::Motifs() const {
  return static_cast<std::uint8_t>((CBCoursNonRemplaces->Checked() ? MotifCoursNonRemplaces : 0) |
                                   (CBCoursPermanence->Checked() ? MotifCoursPermanence : 0) |
                                   (CBPlacesSansCours->Checked() ? MotifPlacesSansCours : 0));
}

// Built like the motives but kept as a separate mask, since the model takes the two through
// different setters.
std::uint8_t TFicheAffClasseLibre::Plages() const {
  return static_cast<std::uint8_t>((CBPlageDebutFin->Checked() ? PlageDebutFin : 0) |
                                   (CBPlageIndispo->Checked() ? PlageIndisponible : 0) |
                                   (CBPlageDemiPension->Checked() ? PlageDemiPension : 0));
}

bool TFicheAffClasseLibre::AvecNomClasse() const { return CBAvecNomClasse->Checked(); }

// Restores the criteria left by the last Sortir, or starts with both masks at 7 and a requested
// week of 0 if none was saved. The class-name box is not among the saved settings and keeps its
// state.
void TFicheAffClasseLibre::Entrer() {
  const TReglagesClasseLibre& r = ReglagesClasseLibre();
  const TGrilleSemaine g = GrilleDeBase(BaseFiche);
  SemaineCourante = InitialiserSemaine(BaseFiche, r.Sauves ? r.Semaine : 0);
  // The boxes are set one after the other; with the flag up their click handlers return at once,
  // so no computation runs on half-restored criteria.
  Remplissage = true;
  const std::uint8_t motifs = r.Sauves ? r.Motifs : 7, plages = r.Sauves ? r.Plages : 7;
  CBCoursNonRemplaces->SetCoche((motifs & MotifCoursNonRemplaces) != 0);
  CBCoursPermanence->SetCoche((motifs & MotifCoursPermanence) != 0);
  CBPlacesSansCours->SetCoche((motifs & MotifPlacesSansCours) != 0);
  CBPlageDebutFin->SetCoche((plages & PlageDebutFin) != 0);
  CBPlageIndispo->SetCoche((plages & PlageIndisponible) != 0);
  CBPlageDemiPension->SetCoche((plages & PlageDemiPension) != 0);
  Remplissage = false;
  (void)Permanence->SetBorneRamassage(true, 0);
  (void)Permanence->SetBorneRamassage(false, g.PasParJour);
  // Run last, as it reads the boxes just restored and the week; the two bounds set above span the
  // day, from step 0 to PasParJour.
  Calculer();
}

// Sauves makes the next Entrer take these values instead of its defaults. The settings outlive the
// display, so a newly built one picks them up too.
void TFicheAffClasseLibre::Sortir() {
  TReglagesClasseLibre& r = ReglagesClasseLibre();
  r.Sauves = true;
  r.Semaine = SemaineCourante;
  r.Motifs = Motifs();
  r.Plages = Plages();
}

// Brings the controls in line with the current state without computing the model; the argument is
// not used.
void TFicheAffClasseLibre::Actualiser(std::uint8_t) {
  const TypeInfosBase* infos = BaseFiche != nullptr && BaseFiche->Contexte() != nullptr
                                   ? InfosBases(*BaseFiche->Contexte(), BaseFiche->GetNumero())
                                   : nullptr;
  // The caption of the midday box depends on whether half-board is active in the base; without
  // infos the general midday wording is used.
  CBPlageDemiPension->SetCaption(clTexte(infos != nullptr && DemiPensionActive(infos->DemiPension)
                                             ? "FicAffClasseLibrePlagesDemiP"
                                             : "FicAffClasseLibrePlagesMiJournee"));
  // The chooser is written only when it does not already show exactly the current week, as after a
  // week set from code. Remplissage is raised around the write so that the chooser's handler does
  // not call ChoisirSemaine back.
  if (TCustomDomaine* d = ObjetChoixSemaine->GetDomaine(1);
      d != nullptr && d->DomaineSelection() != TypeDomaineHebdomadaire::Intervalle(SemaineCourante, SemaineCourante)) {
    Remplissage = true;
    d->SetDomaineSelection(TypeDomaineHebdomadaire::Intervalle(SemaineCourante, SemaineCourante));
    Remplissage = false;
    ObjetChoixSemaine->update();
  }
  Disposer();
  GrillePlagesPermanence->update();
}

// With sansRafraichir the model is computed but the chooser, layout and final repaint are left to
// the caller.
void TFicheAffClasseLibre::Calculer(bool sansRafraichir) {
  // The selection is a plain pointer to one of the model's ranges, so it is dropped before the
  // model changes; neither it nor the list then refers to a result of the previous computation.
  Selectionner(nullptr);
  Permanence->SetSemaine(SemaineCourante);
  Permanence->SetMotifs(Motifs());
  Permanence->SetPlages(Plages());
  Permanence->SetSelectionClasses(2);
  (void)Permanence->Calculer();
  if (!sansRafraichir) Actualiser(0);
}

// The week is taken as given, without a range check; the refresh at the end of Calculer then moves
// the chooser to it.
void TFicheAffClasseLibre::ChoisirSemaine(std::int32_t semaine) {
  SemaineCourante = semaine;
  Calculer();
}

std::vector<std::pair<std::uint8_t, std::uint32_t>> TFicheAffClasseLibre::SelectionAffichee() const {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> s;
  const std::uint8_t genre = Affichage != nullptr ? Affichage->Genre : GenreAffichageCourant();
  // Tested before the genre is used as an index; an unknown genre gives an empty selection.
  if (genre == 0 || genre >= NombreGenresAffichage) return s;
  const TypeInfosListe& infos = SelectionsParGenre()[genre];
  if (!infos.RessourceDElement) return s;
  // The selection's items are numbered from 1. Only the first genre and number of each are kept.
  for (std::uint32_t i = 1; i <= infos.Selection.Nombre(); ++i) {
    std::uint32_t n = 0, n2 = 0;
    std::uint8_t g = 0, g2 = 0;
    // An item that is no resource keeps the range from holding the whole selection.
    if (!infos.RessourceDElement(infos.Selection.Element(i), n, g, n2, g2)) g = 0xFF;
    s.emplace_back(g, n);
  }
  return s;
}

// Does nothing until there is both a list window and a selected range.
void TFicheAffClasseLibre::PlacerListe() {
  if (VoirClasses == nullptr || Selection == nullptr) return;
  const TGrilleSemaine g = GrilleDeBase(BaseFiche);
  const std::uint32_t jours = NombreJoursOuvres(g, 7);
  const std::uint32_t jour = g.PasParJour > 0 ? Selection->GetPlace() / g.PasParJour : 0;
  // The reverse of PlaceEn: the day number is searched among the open columns. With 20 steps a
  // day, place 65 is day 3, step 5, and lies in column 2 if one earlier day is closed.
  std::uint32_t colonne = 0;
  while (colonne < jours && JourOuvreNumero(g, colonne) != jour) ++colonne;
  const QRect c = GrillePlagesPermanence->Case(colonne, g.PasParJour > 0 ? Selection->GetPlace() % g.PasParJour : 0);
  // The list window is positioned on the screen, so the cell is converted to screen coordinates
  // too.
  const QPoint haut = GrillePlagesPermanence->mapToGlobal(c.topLeft());
  const TRect cellule{haut.x(), haut.y(), haut.x() + c.width(), haut.y() + c.height()};
  const QRect f = VoirClasses->frameGeometry();
  const QScreen* ecran = GrillePlagesPermanence->screen();
  const int gaucheEcran = ecran != nullptr ? ecran->geometry().left() : 0;
  // QRect's right and bottom are the last pixels inside, hence the plus one: a frame at 100 and
  // 200 wide ends at 299 and is passed as 300. Only the left edge moves; the window keeps its top.
  VoirClasses->move(GaucheListeClassesPlage(cellule, {f.left(), f.top(), f.right() + 1, f.bottom() + 1}, gaucheEcran),
                    f.top());
}

void TFicheAffClasseLibre::Selectionner(TPlagePermanence* plage) {
  // Stored first, because RemplirListe and PlacerListe read the selection from the member.
  Selection = plage;
  if (plage == nullptr) {
    // The window is hidden rather than deleted, and serves again for the next range.
    if (VoirClasses != nullptr) VoirClasses->hide();
    Liste.Remplir(BaseFiche, nullptr);
    GrillePlagesPermanence->update();
    return;
  }
  if (VoirClasses == nullptr) {
    VoirClasses = TFicheVoirClasses::Creer(this);
    // The notification carries either one of two codes or a line's index. Closing clears the
    // selection directly, since the window needs no hiding; the other cases change the list's
    // state and then rebuild its rows, which would otherwise stay as they were.
    VoirClasses->SetNotification([this](int ligne) {
      if (ligne == VoirClassesFermeture) {
        Selection = nullptr;
        Liste.Remplir(BaseFiche, nullptr);
        GrillePlagesPermanence->update();
        return;
      }
      if (ligne == VoirClassesDeploiement)
        Liste.EffacerMarques();
      else
        Liste.Basculer(static_cast<std::size_t>(ligne));
      RemplirListe();
    });
  }
  Liste.Remplir(BaseFiche, plage);
  RemplirListe();
  VoirClasses->SetCaption(QString::fromStdString(plage->Libelle()));
  // The window appears only with a kit context and while this display is visible. It is filled
  // before and placed after, so that PlacerListe reads the frame of the filled window.
  if (ContexteKit() != nullptr && isVisible()) VoirClasses->show();
  PlacerListe();
  GrillePlagesPermanence->update();
}

// Copies the list's lines and the range's totals into the window's model, then has the window show
// them. It runs after each change of Liste, as the window does not follow it by itself.
void TFicheAffClasseLibre::RemplirListe() {
  if (VoirClasses == nullptr) return;
  TModeleVoirClasses& modele = VoirClasses->Modele();
  modele.Lignes.clear();
  // The last field is set for lines of genre 3 whose partition has the default colour; the
  // partition is looked up for that genre alone.
  for (const TLigneClassesPlage& l : Liste.Lignes())
    modele.Lignes.push_back({l.Libelle, l.Effectif, l.Genre,
                             l.Genre == 3 && CouleurPartitionDeLaPartie(BaseFiche, l.Numero) ==
                                                 VoirClassesCouleurPartitionDefaut});
  // Without a selection the totals already in the model are left as they are.
  if (Selection != nullptr)
    modele.Totaux = {Selection->NombreClasses(), Selection->TexteEffectif(), Selection->NombreIncertains() > 0};
  modele.LargeurColonneGrille = GrillePlagesPermanence->Case(0, 0).width();
  VoirClasses->Remplir();
}

// Takes a copy of what is on display at the time of the call, so later changes to the boxes or
// week do not reach it.
TAffichagePermanence TFicheAffClasseLibre::AffichageImpression() const {
  TAffichagePermanence a;
  a.Groupe = "QUOTI", a.Onglet = "CLA", a.Affichage = "PERMANENCE";
  a.Semaine = SemaineCourante;
  a.Parametres.TypesCours = Motifs();
  a.Parametres.PlagesExclues = Plages();
  a.Parametres.AvecNomsClasses = AvecNomClasse();
  const std::uint32_t n = TAccesClasses::Nombre(BaseFiche);
  // Classes are numbered from 1, and the article is examined only if it could be read. With 5
  // classes of which 2 is empty and 4 not extracted, classes 1, 3 and 5 are added and the count is
  // 3.
  for (std::uint32_t c = 1; c <= n; ++c) {
    TypeClasse article;
    if (TAccesClasses::LireArticle(BaseFiche, c, article) && !TAccesClasses::EstVideArticle(article) &&
        article.EstExtraite != 0)
      a.Ressources.Ajouter(c, ClasseImp);
  }
  a.NombreRessources = static_cast<std::int32_t>(a.Ressources.Nombre());
  return a;
}

// Stacks the controls from top to bottom, y being the running top. For a panel of 900 by 600 the
// columns are 300 wide, the group starts at 45, its labels at 63, its boxes at 81, the titles at
// 147, and the grid at 167 with the remaining 433.
void TFicheAffClasseLibre::Disposer() {
  const int l = Panel->width(), h = Panel->height();
  int y = 2;
  ObjetChoixSemaine->setGeometry(0, y, l, clHauteurSemaines);
  y += clHauteurSemaines + 3;
  // Below a width of 450 the columns stop shrinking at 150, and the class-name box may end up with
  // no width.
  const int colonne = std::max(150, l / 3);
  // The group: its caption's line, then each panel's label and its boxes, the two panels 50
  // pixels apart.
  GroupBoxOptions->setGeometry(0, y, std::min(l, 2 * colonne + 56), 5 * clHauteurCase + 10);
  y += clHauteurCase;
  LabelMotif->setGeometry(8, y, colonne - 10, clHauteurCase);
  LabelPlages->setGeometry(colonne + 50, y, colonne - 10, clHauteurCase);
  y += clHauteurCase;
  int i = 0;
  // The order in this list is the order of the rows on screen.
  for (TBVSkinCheckBox* c : {CBCoursNonRemplaces, CBCoursPermanence, CBPlacesSansCours})
    c->setGeometry(8, y + i++ * clHauteurCase, colonne - 10, clHauteurCase);
  i = 0;
  for (TBVSkinCheckBox* c : {CBPlageDebutFin, CBPlageIndispo, CBPlageDemiPension})
    c->setGeometry(colonne + 50, y + i++ * clHauteurCase, colonne - 10, clHauteurCase);
  CBAvecNomClasse->setGeometry(2 * colonne + 60, y, std::max(0, l - 2 * colonne - 64), clHauteurCase);
  y += 3 * clHauteurCase + 12;
  TitreClasseLibre->setGeometry(4, y, l / 2 - 8, clHauteurCase);
  PanelLegende->setGeometry(l / 2, y, l / 2 - 4, clHauteurCase);
  y += clHauteurCase + 2;
  (void)clHauteurOptions;
  GrillePlagesPermanence->setGeometry(0, y, l, std::max(0, h - y));
}

// Registers the display with the print dialog, the parameters window and the display factory. The
// hooks look up the current display each time they run instead of holding one, so they stay valid
// when it is destroyed and find its successor.
void InstallerFicheAffClasseLibre(std::function<TNetBase*()> base) {
  if (!base)
    base = BasePrincipaleProgramme;
  // The study-hall print dialog prints the week, criteria and extracted classes shown.
  InstallerSourceAffichagePermanence([]() -> std::optional<TAffichagePermanence> {
    TFicheAffClasseLibre* f = FicheAffClasseLibreCourante();
    if (f == nullptr || !f->ControlePrincipal()->isVisible()) return std::nullopt;
    return f->AffichageImpression();
  });
  // The parameters window refreshes the display shown when it closes.
  CrochetsQuotidiensParametres().FenetreAffichee = [] {
    TFicheAffClasseLibre* f = FicheAffClasseLibreCourante();
    return f != nullptr && f->ControlePrincipal()->isVisible() ? TFenetreQuotidienne::ClasseLibre
                                                               : TFenetreQuotidienne::Aucune;
  };
  // The model is computed again, not merely repainted, and only when the closing window names this
  // display.
  CrochetsQuotidiensParametres().Actualiser = [](TFenetreQuotidienne fenetre) {
    if (TFicheAffClasseLibre* f = FicheAffClasseLibreCourante(); f != nullptr && fenetre == TFenetreQuotidienne::ClasseLibre)
      f->Calculer();
  };
  // The provider is moved into the factory and asked at each creation, so a display gets the base
  // current at that time; without a base no widget is made.
  EnregistrerClasseFiche(ClasseFicheAffClasseLibre, [base = std::move(base)]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    return b != nullptr ? new TFicheAffClasseLibre(b) : nullptr;
  });
}

// Undoes the three registrations; the parameters hooks are reset as a whole, and a display already
// open is not destroyed.
void RetirerFicheAffClasseLibre() {
  RetirerClasseFiche(ClasseFicheAffClasseLibre);
  InstallerSourceAffichagePermanence({});
  CrochetsQuotidiensParametres() = {};
}

}  // namespace brevanor
