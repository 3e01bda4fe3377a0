/*
 * Shows one resource's timetable for a single week and lets the user change that week's courses.
 * While entered, the window forces the displays' weeks to the selected week, and leaving it
 * restores the earlier period. Actualiser is the central path: it works out the resource from the
 * current display, the selection and the student list, then sets up the grid, the day titles, the
 * course sheet and the card. The menu actions go through free functions that write to the
 * week-by-week layer, and they do nothing in consultation access. Small adapters give the grid
 * module the same services, and must be registered before use and withdrawn at the end.
 */
#include "daily/windows/GrilleSemaineFiche.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <memory>

#include "containers/TableauDomaine.h"
#include "core/objects/Traduction.h"
#include "daily/windows/FicheCoursActualisee.h"
#include "daily/windows/ListeElevesSelectionFiche.h"
#include "daily/windows/PlanningHebdomadaireFiche.h"
#include "daily/windows/models/EmploiDuTempsSemaineModele.h"
#include "model/absences/ComptesAbsences.h"
#include "model/courses/Cours.h"
#include "core/objects/Calendrier.h"
#include "print/timetables/EmailEmploi.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/ServicesClasses.h"
#include "model/reference/JoursOuvres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "app/application/ApplicationClientServeur.h"
#include "ui/displays/AffichagesProgramme.h"
#include "ui/displays/BasesProgramme.h"
#include "ui/displays/FicheChoixAffichagePlanning.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/CreationCoursGrille.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/models/GrilleAvecLabel.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

constexpr const char* gsfClasse = "TFicheGrilleZokSemaine";
// Heights of the title bar and of the week strip, then the width of the docked student panel, in
// pixels. With the gap of 4 added in Disposer, the grid starts at 22 + 26 + 4 = 52.
constexpr int gsfTitre = 22, gsfSemaines = 26, gsfLargeurEleves = 200;

QString gsfTr(std::string_view cle) { return QString::fromStdString(TexteTraduit(cle)); }

// The current window, if there is one. The QPointer turns null by itself when the widget is
// destroyed, so callers have to test it before each use.
QPointer<TFicheGrilleZokSemaine>& gsfFiche() {
  static QPointer<TFicheGrilleZokSemaine> fiche;
  return fiche;
}

void gsfImpossible() { (void)AfficherMessage(false, TexteTraduit("FicGrilleAbsenceClasseModifImpossible"), {}, 2, MDBOk); }

// What the grids ask of the daily windows: the week and the card of the week timetable.
class TQuotidienGrillesProgramme final : public IQuotidienGrilles {
 public:
  // Without a grid context the base passed is null, and the answer is then week 1 rather than an
  // empty domain.
  TypeDomaineHebdomadaire SemainesAfficheesGrilleSemaine() override {
    TContexteGrilles* ctx = ContexteGrilles();
    return SemaineVieScolaire(ctx != nullptr ? ctx->Base : nullptr);
  }
  void MasquerFicheCoursParSemaine() override { FicheCoursActualisee()->Masquer(); }
  // The base is set before the card is shown, since the card reads its courses for that base. A
  // visible weekly planning takes precedence over this window: it gives context 2 and its own
  // grid. Otherwise the context is 1, with this window's grid, or null when the window does not
  // exist.
  void AfficherFicheCoursParSemaine(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines) override {
    TFicheCoursActualisee* carte = FicheCoursActualisee();
    TContexteGrilles* ctx = ContexteGrilles();
    carte->SetBase(ctx != nullptr ? ctx->Base : nullptr);
    TFicheGrilleZokSemaine* fiche = gsfFiche();
    TFicheGrillePlanningHebdomadaire* planning = FicheGrillePlanningHebdomadaire();
    const bool dansPlanning = planning != nullptr && planning->isVisible();
    carte->ContexteFiche = dansPlanning ? 2 : 1;
    carte->Afficher(cours, semaines, dansPlanning ? planning->Grille : fiche != nullptr ? fiche->Grille : nullptr);
  }
  void AfficherSemaineGrilleSemaine(std::int32_t semaine) override {
    if (TFicheGrilleZokSemaine* fiche = gsfFiche()) fiche->ChangerSemaine(semaine);
  }
  void AfficherRessourceGrilleSemaine(std::uint8_t genre, std::uint32_t ressource) override {
    if (TFicheGrilleZokSemaine* fiche = gsfFiche()) fiche->AfficherRessource(genre, ressource);
  }
  void AfficherRessourcePlanning(std::uint8_t genre, std::uint32_t ressource) override {
    if (TFicheGrillePlanningHebdomadaire* planning = FicheGrillePlanningHebdomadaire())
      planning->AfficherRessource(genre, ressource);
  }
  // A card dragged: the shown card follows the tentative place and length (in the weekly
  // planning, the refusals of that place).
  void AfficherPlaceProvisoireFicheCoursParSemaine(const TTableauIndices& cours, std::uint32_t place, std::uint32_t duree,
                                                   std::uint8_t quinzaine,
                                                   const TypeDomaineHebdomadaire& semaines) override {
    // Just the first course of the list is followed. A hidden card is left alone, so a drag does
    // not open it.
    TFicheCoursActualisee* carte = FicheCoursActualisee();
    if (!carte->isVisible() || cours.GetNombreElements() == 0) return;
    carte->AfficherPlaceProvisoire(cours.Element(1), TypeOccupationCours{place, duree, quinzaine, semaines});
  }
};

// The current display as the program holds it: the grid-module context's base, the kit's
// display genre and the displays' selection.
class TApplicationGrilleSemaineProgramme final : public IApplicationGrilleSemaine {
 public:
  TNetBase* Base() override {
    TContexteGrilles* ctx = ContexteGrilles();
    return ctx != nullptr ? ctx->Base : nullptr;
  }
  std::uint8_t GenreAffichage() override { return ContexteKit() != nullptr ? GenreAffichageCourant() : 0; }
  // Element 0 of the selection stands for the whole of it, so with several elements selected the
  // first is shown. A resource number of 0 counts as no selection. The output arguments may
  // already have been written when this returns false, so the caller must set them again.
  bool RessourceSelectionnee(std::uint8_t genreAffichage, std::uint8_t& genre, std::uint32_t& ressource) override {
    TApplicationClientServeur* application = ApplicationProgramme();
    if (application == nullptr || NombreElementsSelectionnesProgramme(genreAffichage) == 0) return false;
    return RessourceElementSelectionneProgramme(*application, genreAffichage, 0, genre, ressource) && ressource != 0;
  }
};

// What the week-by-week grids' creation tool asks of the week-by-week layer: the exceptional
// course made, given the drawn strip's resource, placed, or deleted; nothing in consultation
// access.
class TCoursExceptionnelsProgramme final : public ICoursExceptionnelsGrilles {
 public:
  // A return of 0 means no course was made, which is also the answer when the layer may not be
  // changed.
  std::uint32_t CreerCoursExceptionnel(std::uint32_t duree, const TypeDomaineHebdomadaire& semaines) override {
    TEmploiDuTempsParSemaine* edt = Couche();
    return edt != nullptr ? TSubstituts::CreerCoursExceptionnel(*edt, duree, semaines) : 0;
  }
  void AttacherRessources(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                          const TypeDomaineHebdomadaire& semaines) override {
    if (TEmploiDuTempsParSemaine* edt = Couche())
      (void)TSubstituts::AttacherRessourceCoursExceptionnel(*edt, cours, genre, ressource, semaines);
  }
  std::uint32_t PlacerCoursExceptionnel(std::uint32_t cours, std::uint32_t place,
                                        const TypeDomaineHebdomadaire& semaines) override {
    TEmploiDuTempsParSemaine* edt = Couche();
    return edt != nullptr ? TSubstituts::PlacerCoursExceptionnel(*edt, cours, place, semaines) : 0;
  }
  void SupprimerSubstitut(std::uint32_t cours) override {
    if (TEmploiDuTempsParSemaine* edt = Couche()) (void)TSubstituts::SupprimerSubstitut(*edt, cours, 0);
  }

 private:
  // The single gate of this class: each operation asks for the layer again through it, so a change
  // of base or of access right takes effect at the next call. Null means no base, no context or
  // consultation access, and the callers then do nothing or return 0.
  static TEmploiDuTempsParSemaine* Couche() {
    TContexteGrilles* ctx = ContexteGrilles();
    TNetBase* base = ctx != nullptr ? ctx->Base : nullptr;
    if (base == nullptr || base->Contexte() == nullptr || DialogueEnConsultation(base)) return nullptr;
    return &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  }
};

// Owns the object to which the grid context holds a plain pointer. It must therefore outlive that
// pointer, which RetirerFenetresQuotidiennes clears before the reset.
std::unique_ptr<TCoursExceptionnelsProgramme>& gsfExceptionnels() {
  static std::unique_ptr<TCoursExceptionnelsProgramme> e;
  return e;
}

std::unique_ptr<TQuotidienGrillesProgramme>& gsfQuotidien() {
  static std::unique_ptr<TQuotidienGrillesProgramme> q;
  return q;
}

}  // namespace

// One state for the whole program, not one per window: hiding the cancelled courses, or the picked
// student, carries over when the window is closed and opened again.
TEtatGrilleSemaine& EtatGrilleSemaine() {
  static TEtatGrilleSemaine etat;
  return etat;
}

// Returns a copy of the base's selected weeks, so changing the result selects nothing. To change
// the week, write to SemainesSelectionnees, as ChangerSemaine does.
TypeDomaineHebdomadaire SemaineVieScolaire(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? SemainesSelectionnees(base)
                                                        : TypeDomaineHebdomadaire::Intervalle(1, 1);
}

TFicheGrilleZokSemaine* FicheGrilleZokSemaine() { return gsfFiche(); }

// The application object is kept by reference and must outlive the window. The window makes itself
// the current one at once, and a window created later takes that place over.
TFicheGrilleZokSemaine::TFicheGrilleZokSemaine(IApplicationGrilleSemaine& application, QWidget* parent)
    : TFormAffichageZOK(parent), Application(application) {
  setObjectName("FicheGrilleZokSemaine");
  gsfFiche() = this;
  PanelFond = new TZoKPanel(this);
  PanelFond->BevelOuter = bvNone;
  PanelTitre = new TBVSkinPanelTitre(PanelFond);
  PanelTitre->SetTypeTitre(TT_Principal);
  PanelTitre->OnBasculeCoursClick = [this] { BasculerCours(); };
  // The planning display choices, then the week shown again with them.
  PanelTitre->SetBoutonConfiguration(true);
  PanelTitre->SetHintConfiguration(gsfTr("FicGrilleAbsenceClasseHintBtnConfiguration"));
  PanelTitre->OnConfigurationClick = [this] {
    AfficherChoixAffichagePlanning(false);
    Actualiser(0);
  };
  ComboSemaine = new TBVbsSkinComboBox(PanelFond);
  ComboSemaine->setObjectName("ComboSemaine");
  // The list is indexed from 0 and weeks from 1: picking index 11 shows week 12. Remplissage keeps
  // changes made by the code from being taken for the user's choice.
  QObject::connect(ComboSemaine, &QComboBox::activated, this, [this](int i) {
    if (!Remplissage && i >= 0) ChangerSemaine(i + 1);
  });
  BtnMasquerAnnules = new TBVbsSkinButton(PanelFond);
  BtnMasquerAnnules->setObjectName("MasquerAnnules");
  BtnMasquerAnnules->OnClick = [this](QWidget*) { BasculerCoursAnnules(); };
  PanelEleves = new TZoKPanel(PanelFond);
  PanelEleves->setObjectName("PanelEleves");
  PanelEleves->BevelOuter = bvNone;
  PanelEleves->hide();
  Grille = TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(PanelFond);
  Grille->setObjectName("GrilleSemaine");
  Grille->SetEpaisseurTitreColonnes(26);
  Grille->SetEpaisseurTitreLignes(45);
  // The related resources' courses are filtered only while a class or a class part is shown.
  Grille->SetFiltreApparentees(false);
  // The sheet belongs to the grid context and is not a copy: what Entrer and AjusterFicheCours
  // remove from it is gone for every other user of that context's sheet.
  if (TContexteGrilles* ctx = ContexteGrilles()) Grille->FicheCours = &ctx->FicheCours;
  // When the grid reports a course it does not show, the cause may be that cancelled courses are
  // hidden; ReleverCours decides whether to show them again.
  Grille->SurCoursAbsent = [this](std::uint32_t cours) { ReleverCours(cours); };
  // The card menu: four items, prepared for the current course when it opens.
  MenuCours = CreerMenuCoursSemaine(this, Items);
  QObject::connect(Items[0], &QAction::triggered, this, [this] { AnnulerOuSupprimer(); });
  QObject::connect(Items[1], &QAction::triggered, this, [this] { Retablir(); });
  QObject::connect(Items[2], &QAction::triggered, this, [this] { BasculerPermanence(); });
  // The course is read again when the item is chosen, to offer its present duration. The upper
  // limit is the number of slots in a day. An unset ChoisirDuree gives -1, and a result of zero or
  // less changes nothing.
  QObject::connect(Items[3], &QAction::triggered, this, [this] {
    TypeCours c;
    TNetBase* base = BaseCourante();
    if (base == nullptr || !TCours::Lire(base, CoursCourant(), c)) return;
    const int duree = ChoisirDuree ? ChoisirDuree(static_cast<int>(c.Duree), static_cast<int>(Grille->PasParJour())) : -1;
    if (duree > 0) ModifierDuree(duree);
  });
  QObject::connect(MenuCours, &QMenu::aboutToShow, this, [this] { PreparerMenuCours(); });
  // Default choice of the duration, held in a replaceable member so that the question can be
  // answered without a dialog. It starts from the current duration, within 1 to the maximum.
  ChoisirDuree = [this](int courant, int maximum) {
    TSaisie saisie;
    return saisie.Choisir(gsfTr("FicCoursDuree"), 1, maximum, courant, courant, DepuisQRect(Grille->geometry()));
  };
  if (TNetBase* base = BaseCourante(); base != nullptr && base->Contexte() != nullptr)
    (void)TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
  RemplirSemaines();
}

// Cleared only when this window is still the current one; otherwise destroying an old window would
// make a newer one unreachable.
TFicheGrilleZokSemaine::~TFicheGrilleZokSemaine() {
  if (gsfFiche() == this) gsfFiche() = nullptr;
}

TNetBase* TFicheGrilleZokSemaine::BaseCourante() const { return Application.Base(); }

// The course the menu actions work on. The visible card wins, because it may show another course
// than the first of the sheet; then comes the sheet's first course, and 0 when there is none. The
// actions pass that 0 on and rely on the course read to refuse it.
std::uint32_t TFicheGrilleZokSemaine::CoursCourant() const {
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  if (carte->isVisible() && carte->CoursCourant != 0) return carte->CoursCourant;
  return Grille->FicheCours != nullptr && Grille->FicheCours->Cours.GetNombreElements() > 0
             ? Grille->FicheCours->Cours.Element(1)
             : 0;
}

void TFicheGrilleZokSemaine::RemplirSemaines() {
  Remplissage = true;
  ComboSemaine->Vider();
  const QString modele = gsfTr("FicGrilleZokSemaineSemaine");
  // QString::replace changes the string it is called on, so each week works on a fresh copy of the
  // pattern. Otherwise the first pass would use up the %d and all the items would read week 1.
  for (int w = 1; w <= 52; ++w) ComboSemaine->addItem(QString(modele).replace("%d", QString::number(w)));
  // Each week on its fortnight's colour (red when in neither), its first day as hint.
  if (TNetBase* base = BaseCourante(); base != nullptr && base->Contexte() != nullptr) {
    // DomainesFrequences is read at 1 and 2 for the two fortnights. Items are indexed from 0, so
    // week w is item w - 1, and the first-day text is asked for with that same zero-based number.
    const TGrilleSemaine g = GrilleDeBase(base);
    TQuinzainesImp quinzaines;
    quinzaines.SemainesA = g.DomainesFrequences[1];
    quinzaines.SemainesB = g.DomainesFrequences[2];
    for (int w = 1; w <= 52; ++w) {
      ComboSemaine->setItemData(w - 1, VersQColor(CouleurSemaine(quinzaines, w)), Qt::BackgroundRole);
      ComboSemaine->setItemData(w - 1, QString::fromStdString(TMethodesCalendrier::DebutSemaineEnTexte(w - 1, g.DebutAnnee)),
                                Qt::ToolTipRole);
    }
  }
  ComboSemaine->setCurrentIndex(TMethodesDomaine::PremiereSemaine(SemaineVieScolaire(BaseCourante())) - 1);
  Remplissage = false;
}

// The order matters: the sheet is cut down, the displays' weeks are saved and then forced, the
// student list is docked, and the refresh comes last because it reads all of these. Sortir must
// follow to undo it.
void TFicheGrilleZokSemaine::Entrer() {
  TEtatGrilleSemaine& etat = EtatGrilleSemaine();
  etat.VieScolaireActive = true;
  TNetBase* base = BaseCourante();
  // One course on the sheet at most, over the sheet's weeks.
  if (TypeFicheCours* fiche = Grille->FicheCours; fiche != nullptr && fiche->Cours.GetNombreElements() > 1) {
    // The first course and the weeks are copied out before Vider, which empties the sheet they
    // come from. The weeks are then put back so that the remaining course keeps them.
    const std::uint32_t premier = fiche->Cours.Element(1);
    const TypeDomaineHebdomadaire semaines = fiche->Domaine;
    fiche->Vider();
    (void)fiche->Cours.Inserer(premier);
    fiche->Domaine = semaines;
  }
  // The displays' weeks forced to the week, the whole year as period.
  if (base != nullptr && base->Contexte() != nullptr) {
    TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
    // A full copy is taken before the next lines overwrite the displays' domain through the
    // reference. Taken any later, it would hold the forced week and Sortir could not find the
    // earlier period.
    Garde = d;
    d.Domaine = SemaineVieScolaire(base);
    d.ParCalendrier.fill(SemaineVieScolaire(base));
    d.PeriodeCourante = TPeriode::NumeroAnneeComplete(base);
    // Registered once the week is in place, and withdrawn first thing in Sortir, so that the
    // registration does not cover the restoring of the period.
    Inscription.Inscrire(*base->Contexte(), base->GetNumero());
  }
  // A class or group display docks the student selection list beside the week.
  const std::uint8_t affichage = Application.GenreAffichage();
  if (base != nullptr && (affichage == 3 || affichage == 5)) {
    // The panel must be visible before Disposer runs, since a hidden one gets no width. The list
    // is then opened in a panel that already has its size.
    PanelEleves->show();
    Disposer();
    AfficherSelectionEleves(PanelEleves, 0, base);
  }
  Actualiser(0);
}

// Undoes Entrer. The saved weeks themselves are not put back: they are worked out again from the
// saved period, because that period may have been changed or deleted while the window was open.
void TFicheGrilleZokSemaine::Sortir() {
  Inscription.Retirer();
  TNetBase* base = BaseCourante();
  if (base != nullptr && base->Contexte() != nullptr) {
    TypePeriode periode;
    const bool existe = TPeriode::LireArticle(base, Garde.PeriodeCourante, periode);
    // The read's success is passed along with the period, so PeriodeAuDepart can settle on a
    // period even when the saved one no longer exists. The number it returns may thus differ from
    // the saved one.
    const TPeriodeAffichee p = PeriodeAuDepart(existe, periode.DomainePeriode, Garde.PeriodeCourante);
    TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
    d.Domaine = p.Semaines;
    d.PeriodeCourante = p.Numero;
    // Entrer filled each calendar's weeks with the single week. They are recomputed here, after
    // the domain and the period have been set.
    CalculerDomainesDesCalendriers(*base->Contexte(), base->GetNumero());
  }
  MasquerSelectionEleves();
  PanelEleves->hide();
  FicheCoursActualisee()->Masquer();
  EtatGrilleSemaine().VieScolaireActive = false;
}

// Accepts the new period number but keeps the selected week over it. Garde is not touched, so
// leaving the window still goes back to the period saved on entry.
void TFicheGrilleZokSemaine::ReimposerSemaines(std::uint32_t periode) {
  TNetBase* base = BaseCourante();
  if (base == nullptr || base->Contexte() == nullptr) return;
  TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
  d.PeriodeCourante = periode;
  d.Domaine = SemaineVieScolaire(base);
  d.ParCalendrier.fill(d.Domaine);
}

// The option is ignored: each call rebuilds the whole window from the current state. That makes it
// the common last step of a week change, a toggle or the configuration dialog.
void TFicheGrilleZokSemaine::Actualiser(std::uint8_t) {
  const TEtatGrilleSemaine& etat = EtatGrilleSemaine();
  TNetBase* base = BaseCourante();
  BtnMasquerAnnules->SetCaption(gsfTr(etat.MasquerCoursAnnulesSemaine ? "FicGrilleAbsenceClasseAfficherCoursAnnules"
                                                                       : "FicGrilleAbsenceClasseMasquerCoursAnnules"));
  const std::uint8_t affichage = Application.GenreAffichage();
  // The student selection list refilled first, its picked student kept.
  TFicheListeElevesSelection* eleves = SelectionElevesAffichee();
  if (eleves != nullptr) eleves->RemplirSelection(false);
  // Display 4 is always in student mode; displays 3 and 5 are only when the docked list has a
  // selected row. The list has to be refilled before this test, or it would judge the old rows.
  ModeEleve = affichage == 4 || ((affichage == 3 || affichage == 5) && eleves != nullptr && eleves->AvecLignesSelectionnees());
  std::uint8_t genre = 0;
  std::uint32_t ressource = 0;
  if (!Application.RessourceSelectionnee(affichage, genre, ressource)) {
    // With nothing selected the grid still needs a kind of resource, so it is taken from the
    // display: 5 gives a group, 3 or 4 a class, 6 a room, and the others a teacher. Resource 0
    // then leaves the title empty and no card is shown.
    genre = affichage == 5 ? GenreGroupe : affichage == 3 || affichage == 4 ? GenreClasse
                                         : affichage == 6                   ? GenreSalle
                                                                            : GenreProfesseur;
    ressource = 0;
  }
  if (ModeEleve && affichage != 4) {
    // From here Ressource holds a student's number while Genre still says class. The pair must not
    // be read without ModeEleve: used as a class number, it would point to an unrelated class.
    genre = GenreClasse;
    ressource = etat.EleveSelectionne;
  }
  Genre = genre;
  Ressource = ressource;
  // In consultation access the grid has no menu.
  Grille->MenuCartes = DialogueEnConsultation(base) ? nullptr : MenuCours;
  ComboSemaine->setEnabled(base != nullptr);
  Remplissage = true;
  ComboSemaine->setCurrentIndex(TMethodesDomaine::PremiereSemaine(SemaineVieScolaire(base)) - 1);
  Remplissage = false;
  Grille->SetQuinzaineJournees(2);
  Grille->SetSemainesAffichees(SemaineVieScolaire(base));
  // The student case is chosen by ModeEleve and not by Genre, which would give a class grid here.
  Grille->SetGenreJournees(ModeEleve ? grillelabel::GrilleEleve : GenreRessourceVersGenreGrille(Genre));
  Grille->SetRessourceJournees(Ressource);
  Grille->SetFiltreApparentees(!ModeEleve && (Genre == GenreClasse || Genre == GenrePartieDeClasse));
  Grille->SetOptionsJournees(etat.MasquerCoursAnnulesSemaine ? 6 : 2);
  QString titre;
  Titre(TexteTitreSemaine(), 0, {}, titre);
  PanelTitre->SetCaption(titre);
  PanelTitre->SetBoutonConfiguration(!ModeEleve);
  // The course toggle of a class (its parts' courses) and of a class part (its class's).
  TContexteGrilles* ctx = ContexteGrilles();
  const bool classe = !ModeEleve && Genre == GenreClasse, partie = !ModeEleve && Genre == GenrePartieDeClasse;
  PanelTitre->SetBasculeCours(ctx != nullptr && (classe || partie));
  if (ctx != nullptr && (classe || partie)) {
    // Each kind has its own flag in the grid context: a class shows or hides its parts' courses, a
    // part those of its class. The button offers the opposite of the present state, hence the
    // negation below: while the courses are shown, its hint speaks of hiding them.
    const bool montre = classe ? ctx->AfficherCoursDesPartiesQuotidien : ctx->AfficherCoursDesClassesQuotidien;
    PanelTitre->SetAfficherCoursSelection(!montre);
    PanelTitre->SetHintBascule(gsfTr(classe ? (montre ? "FicGrilleAbsenceClasseMasquerParties" : "FicGrilleAbsenceClasseAfficherParties")
                                            : (montre ? "FicGrilleAbsenceClasseMasquerClasses" : "FicGrilleAbsenceClasseAfficherClasses")));
  }
  // Layout comes before the refresh so that the days are drawn at their final size. The day titles
  // come after it, because TitrerJours blanks public holidays, which a later refresh of the
  // resource would fill again.
  Disposer();
  Grille->ActualiserJournees();
  TitrerJours();
  // In effect displays 2, 3, 5 and 6, outside student mode. The sheet is adjusted before the card
  // is shown below, since the card is given the sheet's courses.
  if (Grille->FicheCours != nullptr && Ressource != 0 && affichage >= 2 && affichage <= 6 && affichage != 4 && !ModeEleve)
    AjusterFicheCours();
  if (Grille->FicheCours != nullptr && Ressource != 0) {
    TFicheCoursActualisee* carte = FicheCoursActualisee();
    carte->SetBase(base);
    carte->ContexteFiche = 1;
    carte->Afficher(Grille->FicheCours->Cours, SemaineVieScolaire(base), Grille);
  }
}

// Empty without a resource or a base. In student mode the number is read as a student's, and the
// class in brackets is left out when the relation gives 0.
QString TFicheGrilleZokSemaine::TexteTitreSemaine() const {
  TNetBase* base = BaseCourante();
  if (Ressource == 0 || base == nullptr) return {};
  if (!ModeEleve) return QString::fromStdString(TLibellesRessources(base).LibelleRessource(Genre, Ressource, 0, 2));
  // A student: his name and first name, then his class (from his class relation) in brackets.
  std::string texte = eleve::GetNomPrenom(base, Ressource);
  if (const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, Ressource); classe != 0)
    texte += " (" + TLibellesRessources(base).LibelleRessource(GenreClasse, classe, 0, 2) + ")";
  return QString::fromStdString(texte);
}

void TFicheGrilleZokSemaine::TitrerJours() {
  TNetBase* base = BaseCourante();
  if (base == nullptr || base->Contexte() == nullptr) return;
  const TGrilleSemaine g = GrilleDeBase(base);
  std::vector<bool> ouverts(g.JoursOuvres.begin(), g.JoursOuvres.end());
  TContexteApplication& contexte = *base->Contexte();
  // The titles follow the school's open days. The callbacks supply what the pure computation does
  // not know: whether a date is a holiday in this base, and the name of a day.
  const std::vector<TTitreJourSemaine> titres = TitresJoursSemaine(
      SemaineVieScolaire(BaseCourante()), g.DebutAnnee, ouverts, [base](double date) { return EstJourFerie(base, date); },
      [&contexte](int jour) { return TJoursOuvres::NomJour(contexte, static_cast<std::uint32_t>(jour), true); },
      TexteTraduit("FicGrAbsAbsenFerie"));
  QStringList colonnes;
  for (std::size_t i = 0; i < titres.size(); ++i) {
    colonnes << QString::fromStdString(titres[i].Texte);
    // A public holiday shows no course.
    if (titres[i].Ferie && static_cast<int>(i) < Grille->NombreJournees()) {
      // Resource 0 empties that one day. It is refreshed on its own because the whole grid has
      // already been drawn when this runs. The next Actualiser gives every day the resource again,
      // so a holiday does not stay blank once the week changes.
      Grille->SetRessourceJournee(static_cast<int>(i), 0);
      Grille->ActualiserJourneeIndex(static_cast<int>(i));
    }
  }
  Grille->SetTitreColonnes(colonnes);
}

// Sets only the width and leaves the height as received. A level outside 0 to 7 takes the nearest
// bound, so 9 gives 1300. On the CLA tab level 3 gives 585 - 100 = 485, and level 0 stays at 0
// instead of going negative.
void TFicheGrilleZokSemaine::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  static constexpr int largeurs[] = {0, 300, 500, 585, 800, 925, 1050, 1300};
  int w = largeurs[std::clamp<int>(disposition.IndexNiveau, 0, 7)];
  if (Affichage != nullptr && Affichage->NomOnglet() == "CLA") w -= 100;
  taille.setWidth(std::max(0, w));
}

void TFicheGrilleZokSemaine::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  Disposer();
}

// Works from the current size and can be called at any time. In a window of 800 by 600 with the
// student panel, the grid gets 600 by 548 from height 52, and the panel the 200 pixels on its
// right. Differences are kept at 0 or more for very small windows.
void TFicheGrilleZokSemaine::Disposer() {
  PanelFond->setGeometry(rect());
  const int w = width(), h = height();
  PanelTitre->setGeometry(0, 0, w, gsfTitre);
  ComboSemaine->setGeometry(4, gsfTitre + 4, 160, 18);
  BtnMasquerAnnules->setGeometry(170, gsfTitre + 2, std::min(220, std::max(0, w - 174)), 22);
  // isVisibleTo tells whether the panel would show if PanelFond did. It is already right while the
  // window itself is hidden, when isVisible would say false.
  const int haut = gsfTitre + gsfSemaines + 4, eleves = PanelEleves->isVisibleTo(PanelFond) ? gsfLargeurEleves : 0;
  Grille->setGeometry(0, haut, std::max(0, w - eleves), std::max(0, h - haut));
  if (eleves != 0) {
    PanelEleves->setGeometry(w - eleves, haut, eleves, std::max(0, h - haut));
    if (TFicheListeElevesSelection* liste = SelectionElevesAffichee()) {
      TRect r = DepuisQRect(PanelEleves->rect());
      liste->Placer({}, r);
    }
  }
}

// Shows a resource asked for from the grid without changing the display's selection. It therefore
// lasts until the next Actualiser, which reads the selection again.
void TFicheGrilleZokSemaine::AfficherRessource(std::uint8_t genre, std::uint32_t ressource) {
  TNetBase* base = BaseCourante();
  if (base == nullptr) return;
  // The class part already shown, while parts are shown: its class.
  if (genre == GenrePartieDeClasse && Grille->GenreGrille() == GenreRessourceVersGenreGrille(GenrePartieDeClasse) &&
      Grille->RessourceGrille() == ressource)
    if (IRessourcesClasses* classes = RessourcesClasses(base))
      if (const std::uint32_t classe = classes->ClasseDePartie(ressource)) {
        // Asking for the same part a second time thus goes up to its class. When the base gives no
        // class for it, the part simply stays shown.
        genre = GenreClasse;
        ressource = classe;
      }
  Genre = genre;
  Ressource = ressource;
  Grille->SetGenreJournees(GenreRessourceVersGenreGrille(genre));
  Grille->SetRessourceJournees(ressource);
  Grille->SetFiltreApparentees(genre == GenreClasse || genre == GenrePartieDeClasse);
  QString titre;
  Titre(QString::fromStdString(TLibellesRessources(base).LibelleRessource(genre, ressource, 0, 2)), 0, {}, titre);
  PanelTitre->SetCaption(titre);
  Grille->ActualiserJournees();
}

// A number outside 1 to 52 is ignored and the shown week kept. The card is hidden first because it
// describes the old week; the final refresh can show it again.
void TFicheGrilleZokSemaine::ChangerSemaine(std::int32_t semaine) {
  if (semaine < 1 || semaine > 52) return;
  FicheCoursActualisee()->Masquer();
  TNetBase* base = BaseCourante();
  if (base != nullptr && base->Contexte() != nullptr) {
    // Written through the reference to the base's selection. It must come before the lines below
    // and the refresh, which all read the week back through SemaineVieScolaire.
    SemainesSelectionnees(base) = TypeDomaineHebdomadaire::Intervalle(semaine, semaine);
    TDomaineAffiche& d = DomaineAffiche(*base->Contexte(), base->GetNumero());
    d.Domaine = SemaineVieScolaire(base);
    d.ParCalendrier.fill(SemaineVieScolaire(base));
  }
  Actualiser(0);
}

// Without a base the start of the year is 0 and the weeks are the fallback week 1, so a text is
// still produced.
void TFicheGrilleZokSemaine::NomAffichage(QString& texte) {
  TNetBase* base = BaseCourante();
  const double debut = base != nullptr ? GrilleDeBase(base).DebutAnnee : 0;
  texte = gsfTr("FicGrilleAbsenceClasseZOKActualise") + " " +
          QString::fromStdString(TMethodesDomaine::PeriodeEnTexte(SemaineVieScolaire(base), 0, debut, 6, "duau dd mm yyyy"));
}

void TFicheGrilleZokSemaine::PreparerMenuCours() {
  PreparerMenuCoursSemaine(Items, BaseCourante(), CoursCourant(), Grille->SemainesAffichees());
}

QMenu* CreerMenuCoursSemaine(QWidget* parent, std::array<QAction*, 4>& items) {
  auto* menu = new QMenu(parent);
  const char* cles[4] = {"FicGrilleAbsenceClasseSupprimer", "FicGrilleAbsenceClasseDesannuler",
                         "FicGrilleAbsenceClasseMettreEnPermanence", "FicGrilleAbsenceClasseModifier"};
  // Stops one short of the end: the fourth item is not placed directly in the menu.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i] = menu->addAction(gsfTr(cles[i]));
  // The last item opens a sub-menu holding the duration change.
  QMenu* modifier = menu->addMenu(gsfTr(cles[3]));
  // The action is created by the sub-menu and so has it as parent. PreparerMenuCoursSemaine relies
  // on this to find the sub-menu's own entry, so the item must not be given another parent.
  items[3] = modifier->addAction(gsfTr("FicGrilleAbsenceClasseModifierDuree"));
  return menu;
}

void PreparerMenuCoursSemaine(std::array<QAction*, 4>& items, TNetBase* base, std::uint32_t cours,
                              const TypeDomaineHebdomadaire& semaines) {
  // The state read from the base and the access right decide the model; the Qt items merely copy
  // it, by position. The order of the items here and in the model must stay the same.
  TEtatCoursSemaine e = EtatCoursSemaineDeLaBase(base, cours, semaines);
  e.Consultation = DialogueEnConsultation(base);
  const std::vector<TItemMenuCours> modele = MenuCoursSemaine(e);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A model shorter than the four items leaves the rest hidden and disabled. This flag also
    // guards each access to modele[i] below.
    const bool present = i < modele.size();
    // The duration item stands in its sub-menu: the sub-menu's entry takes the rule.
    auto* sousMenu = i == 3 ? qobject_cast<QMenu*>(items[i]->parent()) : nullptr;
    QAction* entree = sousMenu != nullptr ? sousMenu->menuAction() : items[i];
    // For the first three items both pointers are the same action, and setting it twice is
    // harmless. For the fourth, the duration item and the entry that opens its sub-menu must
    // agree, or one would stay reachable without the other. Only the entry takes the model's text.
    for (QAction* a : {items[i], entree}) {
      a->setVisible(present && modele[i].Visible);
      a->setEnabled(present && modele[i].Actif);
    }
    if (present && !modele[i].Cle.empty()) entree->setText(gsfTr(modele[i].Cle));
  }
}

// Like the three actions after it, it applies to the weeks the grid is showing, so the change
// affects what the user sees and not the course's other weeks.
void TFicheGrilleZokSemaine::AnnulerOuSupprimer() {
  AnnulerOuSupprimerCoursSurSemaines(BaseCourante(), CoursCourant(), Grille->SemainesAffichees());
}

void TFicheGrilleZokSemaine::Retablir() {
  RetablirCoursSurSemaines(BaseCourante(), CoursCourant(), Grille->SemainesAffichees());
}

void TFicheGrilleZokSemaine::BasculerPermanence() {
  BasculerPermanenceCoursSurSemaines(BaseCourante(), CoursCourant(), Grille->SemainesAffichees());
}

void TFicheGrilleZokSemaine::ModifierDuree(int duree) {
  ModifierDureeCoursSurSemaines(BaseCourante(), CoursCourant(), Grille->SemainesAffichees(), duree);
}

namespace {
// The layer of a base that may be changed (not in consultation access), and the course read.
TEmploiDuTempsParSemaine* gsfCouche(TNetBase* base, std::uint32_t cours, TypeCours& c) {
  // The tests run from left to right, so the base is known to be valid before the context, the
  // access right and the course are read. The record c may be used only when the result is not
  // null.
  if (base == nullptr || base->Contexte() == nullptr || DialogueEnConsultation(base) || !TCours::Lire(base, cours, c))
    return nullptr;
  return &TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
}
}  // namespace

// A substitute is removed from the weeks given, while a normal course stays in the year and is
// marked cancelled on them. Any other status is left unchanged.
void AnnulerOuSupprimerCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TypeCours c;
  TEmploiDuTempsParSemaine* edt = gsfCouche(base, cours, c);
  if (edt == nullptr) return;
  if (TSubstituts::EstSubstitut(c.StatutCours)) {
    TypeDomaineHebdomadaire restant;
    (void)TSubstituts::DeposerSubstitut(*edt, cours, w, restant, 0);
  } else if (c.StatutCours == 0) {
    TypeDomaineHebdomadaire annulees;
    // Limited to the weeks the course really has: asked for weeks 10 to 12, a course running from
    // 1 to 11 is cancelled on 10 and 11.
    edt->AnnulerCoursSurDomaine(cours, w & c.DomaineCours, annulees, false, 0);
  }
}

// Concerns normal courses only. A refusal and an exception from the layer end in the same message,
// so the user learns that nothing was restored.
void RetablirCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TypeCours c;
  TEmploiDuTempsParSemaine* edt = gsfCouche(base, cours, c);
  if (edt == nullptr || c.StatutCours != 0) return;
  bool fait = false;
  try {
    fait = edt->RetablirCoursSurDomaine(cours, w, false, 0);
  } catch (const std::exception&) {
    fait = false;
  }
  if (!fait) gsfImpossible();
}

// A normal course is not altered: a substitute with its own duration and place is made on the
// weeks given, and a result of 0 means this was refused. Courses of other statuses than 0, 2 and 4
// are passed over without a message.
void BasculerPermanenceCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w) {
  TypeCours c;
  TEmploiDuTempsParSemaine* edt = gsfCouche(base, cours, c);
  if (edt == nullptr) return;
  try {
    if (c.StatutCours == 0) {
      if (TSubstituts::CreerSubstitutSurPlace(*edt, cours, w, c.Duree, c.Place) == 0) gsfImpossible();
    } else if (c.StatutCours == 2 || c.StatutCours == 4) {
      // The last argument gives the direction: true from status 2, false from status 4, which is
      // what makes the action a toggle.
      if (!TSubstituts::MettreEnPermanence(*edt, cours, w, c.StatutCours == 2)) gsfImpossible();
    }
  } catch (const std::exception&) {
    gsfImpossible();
  }
}

void ModifierDureeCoursSurSemaines(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& w, int duree) {
  TypeCours c;
  // A duration of zero or less leaves the layer null, so the function stops before reading the
  // course or showing a message.
  TEmploiDuTempsParSemaine* edt = duree > 0 ? gsfCouche(base, cours, c) : nullptr;
  if (edt == nullptr) return;
  try {
    // A normal course keeps its year: a substitute of the new duration at its place on the weeks.
    if (c.StatutCours == 0) {
      if (TSubstituts::CreerSubstitutPlace(*edt, cours, w, false, false, false, static_cast<std::uint32_t>(duree),
                                           c.Place, w) == 0)
        gsfImpossible();
    } else if (TSubstituts::EstSubstitut(c.StatutCours)) {
      // An existing substitute is placed again where it stands, with the new duration, instead of
      // getting a substitute of its own. Here failure is reported through an exception only, as
      // the result is not tested.
      edt->PlacerEnFaisantPlace(cours, w, c.Place, false, {}, 0, false, static_cast<std::uint32_t>(duree));
    }
  } catch (const std::exception&) {
    gsfImpossible();
  }
}

// Keeps on the sheet only the courses that involve the shown resource during the week, so that the
// card does not describe a course of the resource shown before.
void TFicheGrilleZokSemaine::AjusterFicheCours() {
  TNetBase* base = BaseCourante();
  TypeFicheCours* fiche = Grille->FicheCours;
  if (base == nullptr || base->Contexte() == nullptr || fiche == nullptr || fiche->Cours.GetNombreElements() == 0) return;
  const TypeDomaineHebdomadaire w = SemaineVieScolaire(BaseCourante());
  // One test serves both the courses to remove and the normal courses that may replace them, so
  // both follow the same rule, related resources included.
  const auto implique = [&](std::uint32_t c) {
    return TRelationCoursRessource::ParcourirRessourcesApparentees(base, Genre, Ressource, c, {}, true, true, true, false, w);
  };
  std::vector<std::uint32_t> retires;
  // Positions start at 1. The courses to drop are collected first and removed in a second loop,
  // because removing one here would shift those after it and the next would be skipped. The
  // collected list also serves for the replacement below.
  for (int i = 1; i <= fiche->Cours.GetNombreElements(); ++i)
    if (!implique(fiche->Cours.Element(i))) retires.push_back(fiche->Cours.Element(i));
  for (const std::uint32_t c : retires) (void)fiche->Cours.Enlever(c);
  // Nothing left: a substitute gives way to its normal course when that one has the resource.
  if (fiche->Cours.GetNombreElements() == 0) {
    TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero());
    for (const std::uint32_t c : retires)
      if (TSubstituts::EstSubstitut(TCours::GetStatut(base, c)))
        if (const std::uint32_t normal = TSubstituts::CoursNormal(edt, c); normal != 0 && implique(normal))
          (void)fiche->Cours.Inserer(normal);
  }
}

// Acts only on a normal course that is changed on the shown weeks while cancelled courses are
// hidden, since that is when hiding explains its absence. In any other case the grid is left as it
// is.
void TFicheGrilleZokSemaine::ReleverCours(std::uint32_t cours) {
  TNetBase* base = BaseCourante();
  TEtatGrilleSemaine& etat = EtatGrilleSemaine();
  TypeCours c;
  if (base == nullptr || base->Contexte() == nullptr || !etat.MasquerCoursAnnulesSemaine ||
      !TCours::Lire(base, cours, c) || c.StatutCours != 0)
    return;
  if (!TEmploiDuTempsParSemaine::Instance(*base->Contexte(), base->GetNumero())
           .CoursModifieSurDomaine(cours, Grille->SemainesAffichees()))
    return;
  // The cancelled courses shown again; the card ignores the refresh's request meanwhile.
  etat.MasquerCoursAnnulesSemaine = false;
  TFicheCoursActualisee* carte = FicheCoursActualisee();
  carte->EnCoursDeMiseAJour = true;
  try {
    Actualiser(0);
  } catch (...) {
    // The mark is taken off on this path too before the exception goes on; left set, it would keep
    // the card ignoring later updates.
    carte->EnCoursDeMiseAJour = false;
    throw;
  }
  carte->EnCoursDeMiseAJour = false;
}

// The flags belong to the grid context, so the choice outlasts this window and is shared with
// other users of that context. For a kind other than class or class part, nothing is changed or
// refreshed.
void TFicheGrilleZokSemaine::BasculerCours() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  if (Genre == GenreClasse) ctx->AfficherCoursDesPartiesQuotidien = !ctx->AfficherCoursDesPartiesQuotidien;
  else if (Genre == GenrePartieDeClasse) ctx->AfficherCoursDesClassesQuotidien = !ctx->AfficherCoursDesClassesQuotidien;
  else return;
  Actualiser(0);
}

// The refresh does the rest: it gives the button the opposite caption and passes the new options
// to the grid.
void TFicheGrilleZokSemaine::BasculerCoursAnnules() {
  EtatGrilleSemaine().MasquerCoursAnnulesSemaine = !EtatGrilleSemaine().MasquerCoursAnnulesSemaine;
  Actualiser(0);
}

// The application is captured by reference in the factory, so it must live until the class is
// withdrawn. The two services are installed only where the context exists and its slot is empty,
// so calling this again replaces neither.
void EnregistrerFenetresQuotidiennes(IApplicationGrilleSemaine& application) {
  EnregistrerClasseFiche(gsfClasse, [&application]() -> QWidget* { return new TFicheGrilleZokSemaine(application); });
  EnregistrerPlanningHebdomadaire(application);
  if (TContexteGrilles* ctx = ContexteGrilles(); ctx != nullptr && ctx->Quotidien == nullptr) {
    gsfQuotidien() = std::make_unique<TQuotidienGrillesProgramme>();
    ctx->Quotidien = gsfQuotidien().get();
  }
  if (TContexteGrilles* ctx = ContexteGrilles(); ctx != nullptr && ctx->CoursExceptionnels == nullptr) {
    gsfExceptionnels() = std::make_unique<TCoursExceptionnelsProgramme>();
    ctx->CoursExceptionnels = gsfExceptionnels().get();
  }
}

// A static object lives until the program ends, which satisfies the lifetime
// EnregistrerFenetresQuotidiennes needs.
IApplicationGrilleSemaine& ApplicationGrilleSemaineProgramme() {
  static TApplicationGrilleSemaineProgramme application;
  return application;
}

void RetirerFenetresQuotidiennes() {
  RetirerClasseFiche(gsfClasse);
  RetirerPlanningHebdomadaire();
  // The context is cleared only if it still points to our own object, so a service installed by
  // someone else is kept.
  if (TContexteGrilles* ctx = ContexteGrilles(); ctx != nullptr && ctx->Quotidien == gsfQuotidien().get())
    ctx->Quotidien = nullptr;
  // Destroyed after the context has let go of it; in the reverse order the grids could call a
  // deleted object.
  gsfQuotidien().reset();
  if (TContexteGrilles* ctx = ContexteGrilles(); ctx != nullptr && ctx->CoursExceptionnels == gsfExceptionnels().get())
    ctx->CoursExceptionnels = nullptr;
  gsfExceptionnels().reset();
  LibererFicheCoursActualisee();
}

}  // namespace brevanor
