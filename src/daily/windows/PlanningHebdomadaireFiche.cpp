/*
 * Shows one resource's timetable with a row for each chosen week, and makes the application's
 * other displays follow those weeks while the form is entered. The chosen weeks live in three
 * places that one method keeps equal: the form's state, the table by genre that outlasts the form,
 * and the displayed domain of the base. Entering saves that domain before changing it and leaving
 * puts it back, so the two calls must come in pairs. A new choice of weeks or resource first
 * updates this state and then rebuilds the grid from it. The course menu acts on the course card
 * when it is visible, otherwise on the grid's own selection.
 */
#include "daily/windows/PlanningHebdomadaireFiche.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cstdio>

#include "containers/TableauDomaine.h"
#include "core/objects/Traduction.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "model/courses/Cours.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "platform/Dates.h"
#include "platform/Horloge.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"

namespace brevanor {

namespace {

// The form is registered and withdrawn under this one name, so both calls must use the same
// constant.
constexpr const char* phfClasse = "TFicheGrillePlanningHebdomadaire";
// Heights in pixels of the title band and of the strip holding the two week lists.
constexpr int phfTitre = 22, phfSemaines = 26;

QPointer<TFicheGrillePlanningHebdomadaire>& phfFiche() {
  // The guarded pointer turns null by itself when the form is destroyed, so callers never receive
  // a dangling address.
  static QPointer<TFicheGrillePlanningHebdomadaire> fiche;
  return fiche;
}

// The extended genre of a display genre.
std::uint8_t phfGenreEtendu(std::uint8_t affichage) {
  // Unlisted display genres fall to 0, so the result stays between 0 and 6 and fits the table of
  // weeks.
  switch (affichage) {
    case 3: return 2;
    case 4: return 5;
    case 5: return 1;
    case 6: return 4;
    case 17: return 6;
    default: return 0;
  }
}

}  // namespace

std::array<TypeDomaineHebdomadaire, 7>& SemainesPlanningParGenre() {
  // The table lives as long as the program, which is why a form that is closed and reopened finds
  // its weeks again.
  static std::array<TypeDomaineHebdomadaire, 7> semaines{};
  return semaines;
}

TFicheGrillePlanningHebdomadaire* FicheGrillePlanningHebdomadaire() { return phfFiche(); }

TFicheGrillePlanningHebdomadaire::TFicheGrillePlanningHebdomadaire(IApplicationGrilleSemaine& application,
                                                                   QWidget* parent)
    : TFormAffichageZOK(parent), Application(application) {
  setObjectName("FicheGrillePlanningHebdomadaire");
  // The latest form built becomes the current one, replacing any earlier one here.
  phfFiche() = this;
  PanelFond = new TZoKPanel(this);
  PanelFond->BevelOuter = bvNone;
  PanelTitre = new TBVSkinPanelTitre(PanelFond);
  PanelTitre->SetTypeTitre(TT_Principal);
  ComboPremiere = new TBVbsSkinComboBox(PanelFond);
  ComboDerniere = new TBVbsSkinComboBox(PanelFond);
  const QString modele = QString::fromStdString(TexteTraduit("FicGrilleZokSemaineSemaine"));
  for (TBVbsSkinComboBox* c : {ComboPremiere, ComboDerniere}) {
    // Entry w - 1 stands for week w, a shift that the code reading and setting the lists must
    // keep. The template is copied each time because replace changes the string in place and would
    // use up its %d on the first week.
    for (int w = 1; w <= 52; ++w) c->addItem(QString(modele).replace("%d", QString::number(w)));
    // Qt emits this signal when the user picks an entry, not when the code sets the index.
    QObject::connect(c, &QComboBox::activated, this, [this](int) { SemainesChoisies(); });
  }
  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(PanelFond);
  Grille->setObjectName("GrillePlanningHebdomadaire");
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(100);
  // The grid shares the selection held by the grids' context instead of having its own. Without a
  // context no pointer is set here, hence the null tests wherever it is read.
  if (TContexteGrilles* ctx = ContexteGrilles()) Grille->FicheCours = &ctx->FicheCours;
  MenuCours = CreerMenuCoursSemaine(this, Items);
  // The course and weeks are worked out when the order is triggered, not when the menu is built,
  // so they match the selection at that moment.
  QObject::connect(Items[0], &QAction::triggered, this,
                   [this] { AnnulerOuSupprimerCoursSurSemaines(Application.Base(), CoursCourant(), SemainesCarte()); });
  QObject::connect(Items[1], &QAction::triggered, this,
                   [this] { RetablirCoursSurSemaines(Application.Base(), CoursCourant(), SemainesCarte()); });
  QObject::connect(Items[2], &QAction::triggered, this,
                   [this] { BasculerPermanenceCoursSurSemaines(Application.Base(), CoursCourant(), SemainesCarte()); });
  Items[3]->setEnabled(false);
  QObject::connect(MenuCours, &QMenu::aboutToShow, this, [this] {
    PreparerMenuCoursSemaine(Items, Application.Base(), CoursCourant(), Grille->SemainesAffichees());
    // The duration is changed from the week timetable.
    Items[3]->setVisible(false);
  });
  // Every genre's weeks at first use: the current week and the two after it.
  if (TNetBase* base = Application.Base()) {
    // Only empty entries are filled, so weeks chosen earlier in the run survive the opening of a
    // new form.
    const TGrilleSemaine g = GrilleDeBase(base);
    for (TypeDomaineHebdomadaire& s : SemainesPlanningParGenre())
      if (s.EstVide()) s = SemainesPlanningParDefaut(g.DebutAnnee, g.FinAnnee, platform::MaintenantDateHeure());
  }
}

TFicheGrillePlanningHebdomadaire::~TFicheGrillePlanningHebdomadaire() {
  // The test keeps an older form, destroyed late, from clearing the pointer to a newer one.
  if (phfFiche() == this) phfFiche() = nullptr;
}

// The visible card wins over the grid's selection, and 0 means there is no course. Elements are
// numbered from 1, so Element(1) is the first.
std::uint32_t TFicheGrillePlanningHebdomadaire::CoursCourant() const {
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  if (carte->isVisible() && carte->CoursCourant != 0) return carte->CoursCourant;
  return Grille->FicheCours != nullptr && Grille->FicheCours->Cours.GetNombreElements() > 0
             ? Grille->FicheCours->Cours.Element(1)
             : 0;
}

// Follows the same order as the choice of course, but a visible card without weeks also falls back
// to the grid's selection. With neither, the result is empty.
TypeDomaineHebdomadaire TFicheGrillePlanningHebdomadaire::SemainesCarte() const {
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  if (carte->isVisible() && !carte->Semaines.EstVide()) return carte->Semaines;
  return Grille->FicheCours != nullptr ? Grille->FicheCours->Domaine : TypeDomaineHebdomadaire{};
}

void TFicheGrillePlanningHebdomadaire::Entrer() {
  TNetBase* base = Application.Base();
  // The displays' domain must be saved before DefinirSemaines below overwrites it; saved later,
  // the planning's own weeks would be restored on leaving.
  if (base != nullptr && base->Contexte() != nullptr) Garde = DomaineAffiche(*base->Contexte(), base->GetNumero());
  // The genre has to be set before the weeks, because DefinirSemaines writes them into the entry
  // of the current genre.
  Etat.Genre = phfGenreEtendu(Application.GenreAffichage());
  DefinirSemaines(SemainesPlanningParGenre()[std::min<std::size_t>(Etat.Genre, 6)]);
  if (base != nullptr && base->Contexte() != nullptr) {
    DomaineAffiche(*base->Contexte(), base->GetNumero()).PeriodeCourante = TPeriode::NumeroAnneeComplete(base);
    Inscription.Inscrire(*base->Contexte(), base->GetNumero());
  }
  if (TypeFicheCours* fiche = Grille->FicheCours; fiche != nullptr && fiche->Cours.GetNombreElements() > 1) {
    // A multiple selection is reduced to its first course, which must be read before the sheet is
    // emptied. The weeks then come from the course card.
    const std::uint32_t premier = fiche->Cours.Element(1);
    fiche->Vider();
    (void)fiche->Cours.Inserer(premier);
    fiche->Domaine = FicheCoursActualisee()->Semaines;
  }
  FicheCoursActualisee()->ContexteFiche = 2;
  Actualiser(0);
}

void TFicheGrillePlanningHebdomadaire::Sortir() {
  // The registration is withdrawn before the saved domain goes back, so that the planning no
  // longer imposes its weeks on the restored one.
  Inscription.Retirer();
  FicheCoursActualisee()->Masquer();
  FicheCoursActualisee()->ContexteFiche = 0;
  // The displays' weeks exactly as they were.
  if (TNetBase* base = Application.Base(); base != nullptr && base->Contexte() != nullptr)
    DomaineAffiche(*base->Contexte(), base->GetNumero()) = Garde;
}

// Accepts the period it is given but puts the planned weeks back over the domain and over every
// calendar's entry, so a change of period does not alter the planning's rows.
void TFicheGrillePlanningHebdomadaire::ReimposerSemaines(std::uint32_t periode) {
  TNetBase* base = Application.Base();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  d.PeriodeCourante = periode;
  d.Domaine = SemainesPlanningParGenre()[std::min<std::size_t>(Etat.Genre, 6)];
  d.ParCalendrier.fill(d.Domaine);
}

// Stores the weeks everywhere they are kept but does not rebuild the grid; the caller does that
// next. The lists show only the bounds: weeks 10 to 12 select indexes 9 and 11, and a gap between
// them would not show.
void TFicheGrillePlanningHebdomadaire::DefinirSemaines(const TypeDomaineHebdomadaire& semaines) {
  Grille->MasquerBlocFlottant();
  Etat.Semaines = semaines;
  SemainesPlanningParGenre()[std::min<std::size_t>(Etat.Genre, 6)] = semaines;
  // While the flag is up, SemainesChoisies returns at once, so filling the lists can't be taken
  // for a user's choice and come back here.
  Remplissage = true;
  ComboPremiere->setCurrentIndex(TMethodesDomaine::PremiereSemaine(semaines) - 1);
  ComboDerniere->setCurrentIndex(TMethodesDomaine::DerniereSemaine(semaines) - 1);
  Remplissage = false;
  if (TNetBase* base = Application.Base(); base != nullptr && base->Contexte() != nullptr) {
    TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
    d.Domaine = semaines;
    d.ParCalendrier.fill(semaines);
  }
}

void TFicheGrillePlanningHebdomadaire::SemainesChoisies() {
  if (Remplissage) return;
  const int premiere = ComboPremiere->currentIndex() + 1;
  // A last week before the first is raised to it: first 20 and last 15 give week 20 alone, and
  // DefinirSemaines then corrects the second list. The result is one unbroken interval, so any gap
  // in the former weeks is filled or dropped.
  const int derniere = std::max(premiere, ComboDerniere->currentIndex() + 1);
  DefinirSemaines(TypeDomaineHebdomadaire::Intervalle(premiere, derniere));
  Actualiser(0);
}

void TFicheGrillePlanningHebdomadaire::Actualiser(std::uint8_t) {
  TNetBase* base = Application.Base();
  std::uint8_t genre = 0;
  std::uint32_t ressource = 0;
  // When nothing is selected, the genre and resource already in the state are kept and shown
  // again.
  if (Application.RessourceSelectionnee(Application.GenreAffichage(), genre, ressource)) {
    Etat.Genre = genre;
    Etat.Ressource = ressource;
  }
  // In consultation the cards get no menu, which keeps its orders on courses out of reach.
  Grille->MenuCartes = DialogueEnConsultation(base) ? nullptr : MenuCours;
  Construire();
  QString titre;
  Titre(Etat.Ressource != 0 && base != nullptr
            ? QString::fromStdString(TLibellesRessources(base).LibelleRessource(Etat.Genre, Etat.Ressource, 0, 2))
            : QString(),
        0, {}, titre);
  PanelTitre->SetCaption(titre);
  if (Grille->FicheCours != nullptr && Etat.Ressource != 0) {
    TFicheCoursActualisee* carte = FicheCoursActualisee();
    carte->SetBase(base);
    carte->ContexteFiche = 2;
    carte->AfficherAvecDiagnostic(Grille->FicheCours->Cours, Grille->FicheCours->Domaine, Grille, false);
  }
}

// Rebuilds the whole grid from the state. Without a base it works on a default week grid, and the
// floors at 1 keep the step and column counts usable when that grid is empty.
void TFicheGrillePlanningHebdomadaire::Construire() {
  ++NombreConstructions;
  TNetBase* base = Application.Base();
  const TGrilleSemaine g = base != nullptr ? GrilleDeBase(base) : TGrilleSemaine{};
  const int pasHeure = static_cast<int>(std::max<std::uint32_t>(1, g.PasParHeure));
  // The layout comes first because the number of visible rows is computed further down from the
  // grid's height.
  Disposer();
  // The grid stays hidden while its dimensions, content and titles change one by one, so the
  // half-built states are not shown.
  Grille->hide();
  Grille->MasquerBlocFlottant();
  // One strip a row (a week), its places across.
  Grille->SetCadrePrioritaire(ssHorizontal);
  Grille->SetCellulesParLigne(1);
  Grille->SetCellulesParColonne(pasHeure);
  const TTailleCellulesPlanning taille =
      TailleMinimaleCellulesPlanning(static_cast<std::uint32_t>(pasHeure), Disposition.IndexNiveau <= 1);
  Grille->SetMinColWidth(taille.Largeur);
  Grille->SetMinRowHeight(taille.Hauteur);
  Grille->SetQuinzaineJournees(2);
  Grille->SetSemainesAffichees(Etat.Semaines);
  const int colonnes = static_cast<int>(g.NombreJours * g.PasParJour);
  Grille->SetColCount(std::max(1, colonnes));
  Grille->SetVisibleCol(std::max(1, colonnes));
  Grille->PreparerJourneesParSemaine(Etat.Semaines);
  const int semaines = TMethodesDomaine::NombreSemaines(Etat.Semaines);
  LignesDemandees = LignesVisiblesPlanning(semaines, Grille->height());
  Grille->SetVisibleRow(LignesDemandees);
  Grille->SetGenreJournees(GenreRessourceVersGenreGrille(Etat.Genre));
  Grille->SetRessourceJournees(Etat.Ressource);
  // Column titles: each open day's short name on its middle step; row titles: the weeks' Mondays.
  QStringList titresColonnes;
  for (int c = 0; c < colonnes; ++c) {
    // With 10 steps a day, column 13 belongs to day 1, and the names fall on columns 5, 15, 25 and
    // so on. The other columns get an empty title, which keeps one title for each column.
    const std::uint32_t jour = g.PasParJour == 0 ? 0 : static_cast<std::uint32_t>(c) / g.PasParJour;
    const bool milieu = g.PasParJour != 0 && static_cast<std::uint32_t>(c) % g.PasParJour == g.PasParJour / 2;
    titresColonnes << (milieu && base != nullptr && base->Contexte() != nullptr
                           ? QString::fromStdString(TJoursOuvres::NomJour(*base->Contexte(), jour, false))
                           : QString());
  }
  Grille->SetTitreColonnes(titresColonnes);
  QStringList titresLignes;
  // Only the weeks in the set are visited, so a gap produces no title. Week 3 is dated 7 * 2 = 14
  // days after the start of the year.
  for (const std::int32_t w : Etat.Semaines.Membres(PremiereSemaineAnnee, DerniereSemaineAnnee)) {
    const platform::TDateJMA d = platform::DecoderDate(g.DebutAnnee + 7.0 * (w - 1));
    char texte[16];
    // The remainders hold each number to two digits, so the text fits the small buffer.
    std::snprintf(texte, sizeof texte, "%02d/%02d", d.Jour % 100, d.Mois % 100);
    titresLignes << QString::fromLatin1(texte);
  }
  Grille->SetTitreLignes(titresLignes);
  Grille->ActualiserJournees();
  Grille->show();
}

bool TFicheGrillePlanningHebdomadaire::AfficherRessourceSurSemaines(std::uint8_t genre, std::uint32_t ressource,
                                                                     const TypeDomaineHebdomadaire& semaines) {
  // The former weeks are copied because the call below may add to the state's weeks, and
  // DefinirSemaines is needed only if they changed.
  const TypeDomaineHebdomadaire avant = Etat.Semaines;
  // The namespace is written out because the method has the same name as the free function and
  // would hide it.
  if (!brevanor::AfficherRessourceSurSemaines(Etat, genre, ressource, semaines)) return false;
  if (Etat.Semaines != avant) DefinirSemaines(Etat.Semaines);
  Construire();
  return true;
}

void TFicheGrillePlanningHebdomadaire::AfficherRessource(std::uint8_t genre, std::uint32_t ressource) {
  // When the weeks do not change, the call below skips DefinirSemaines, so the new genre's entry
  // has to be written here.
  SemainesPlanningParGenre()[std::min<std::size_t>(genre, 6)] = Etat.Semaines;
  (void)AfficherRessourceSurSemaines(genre, ressource, Etat.Semaines);
}

void TFicheGrillePlanningHebdomadaire::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  const bool quotidien = Affichage != nullptr && Affichage->NomGroupeDeTravail() == "QUOTI" &&
                         (Affichage->NomOnglet() == "ELEVE" || Affichage->NomOnglet() == "GROUPE" ||
                          Affichage->NomOnglet() == "CLA");
  // Only the width is set; the height stays as the caller passed it.
  taille.setWidth(LargeurNecessairePlanning(disposition.IndexNiveau, quotidien));
}

void TFicheGrillePlanningHebdomadaire::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  Disposer();
}

void TFicheGrillePlanningHebdomadaire::Disposer() {
  PanelFond->setGeometry(rect());
  const int w = width(), h = height();
  PanelTitre->setGeometry(0, 0, w, phfTitre);
  ComboPremiere->setGeometry(4, phfTitre + 4, 120, 18);
  ComboDerniere->setGeometry(130, phfTitre + 4, 120, 18);
  // The grid starts at 22 + 26 + 4 = 52, so a form 600 high leaves it 548. The floor avoids a
  // negative height.
  Grille->setGeometry(0, phfTitre + phfSemaines + 4, w, std::max(0, h - phfTitre - phfSemaines - 4));
}

void EnregistrerPlanningHebdomadaire(IApplicationGrilleSemaine& application) {
  // The factory keeps a reference to the application, which must outlive the registration.
  EnregistrerClasseFiche(phfClasse,
                         [&application]() -> QWidget* { return new TFicheGrillePlanningHebdomadaire(application); });
}

void RetirerPlanningHebdomadaire() { RetirerClasseFiche(phfClasse); }

}  // namespace brevanor
