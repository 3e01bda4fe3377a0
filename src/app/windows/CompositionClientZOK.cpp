/*
 * Extends the base composition of a display with a fallback panel for classes that have no
 * registered builder, the period bar, and the mail and SMS actions. A build creates the actions
 * the display asks for, the availability and sending methods work through them, and leaving the
 * display releases them. The period model, its panel and the mailing service come from the
 * work-group set, and each use first checks that they are there.
 */
#include <utility>

#include "app/windows/ApplicationGraphique.h"
#include "app/windows/GroupesDeTravailZOK.h"
#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor {
namespace {

constexpr TChaineDeRessource RS_AffichageNonDisponible{"CompositionClientZOK_RS_AffichageNonDisponible",
                                                       "Affichage non disponible dans cette version : %s"};

// The display window of a class that has no builder in this version: a panel saying so.
class TFicheAffichageNonDisponible : public TFormAffichageZOK {
 public:
  explicit TFicheAffichageNonDisponible(const std::string& classe) {
    // The panel is a child of this window, which frees it.
    auto* panneau = new TBVSkinPanel(this);
    panneau->Caption = QString::fromStdString(TexteAffichageNonDisponible(classe));
  }
};

// Clears the class names without builder for the base build, and puts them back after.
class TClassesSansConstructeur {
 public:
  // Takes a name only when it is non-empty and unregistered, so a display whose two classes are
  // registered, or a null display, passes through unchanged.
  explicit TClassesSansConstructeur(TAffichageApp* a) : Affichage(a) {
    if (!Affichage) return;
    Garder(Affichage->ClasseFiche, Fiche);
    Garder(Affichage->ClasseListe, Liste);
  }
  // An empty kept name means nothing was taken, so that field is left alone. Restoring in the
  // destructor also covers an exception thrown by the base build.
  ~TClassesSansConstructeur() {
    if (!Affichage) return;
    if (!Fiche.empty()) Affichage->ClasseFiche = Fiche;
    if (!Liste.empty()) Affichage->ClasseListe = Liste;
  }
  TClassesSansConstructeur(const TClassesSansConstructeur&) = delete;
  TClassesSansConstructeur& operator=(const TClassesSansConstructeur&) = delete;
  // The first class without builder (the window's, else the list's); empty when none.
  const std::string& Manquante() const { return Fiche.empty() ? Liste : Fiche; }

 private:
  // The exchange moves the name out and leaves the display's field empty in one step.
  static void Garder(std::string& classe, std::string& gardee) {
    if (!classe.empty() && !ClasseFicheEnregistree(classe)) gardee = std::exchange(classe, std::string());
  }
  TAffichageApp* Affichage;
  std::string Fiche, Liste;
};

}  // namespace

std::string TexteAffichageNonDisponible(const std::string& classe) {
  return Formater(TexteRessource(RS_AffichageNonDisponible), {classe});
}

// dynamic_cast gives null for null, so a missing set, no current window and a window that does not
// work with dates all end here quietly.
void SignalerChangementDates(const TGroupesDeTravailApp* groupes) {
  if (auto* dates = dynamic_cast<IAffichageParDates*>(groupes ? groupes->FicheAffichageCourante() : nullptr))
    dates->DatesModifiees();
}

TCompositionAffichageClientZOK::TCompositionAffichageClientZOK(TGroupesDeTravailApp* groupes)
    : TCompositionAffichage(groupes) {}

TCompositionAffichageClientZOK::~TCompositionAffichageClientZOK() = default;

TGroupesDeTravailZOK* TCompositionAffichageClientZOK::GroupesZOK() const {
  return dynamic_cast<TGroupesDeTravailZOK*>(Groupes());
}

// The base leaves the display while both actions still exist; they are then released whatever it
// answers.
bool TCompositionAffichageClientZOK::QuitterAffichage(bool garderPourPlusTard) {
  const bool r = TCompositionAffichage::QuitterAffichage(garderPourPlusTard);
  ActionSMS.reset();
  ActionCourrier.reset();
  return r;
}

// The result stays that of the base build, even when the fallback panel takes the window's place.
bool TCompositionAffichageClientZOK::ConstruireAffichage() {
  bool r = true;
  std::string manquante;
  {
    // The inner block ends the guard before the code below runs, so the display has its class
    // names back by then. The missing name is copied because Manquante returns a reference into
    // the guard.
    TClassesSansConstructeur classes(Affichage);
    r = TCompositionAffichage::ConstruireAffichage();
    manquante = classes.Manquante();
  }
  if (Affichage && !manquante.empty()) {
    if (TFormAffichageZOK* construite = Fiche) {  // a window built for a list without builder
      // Fiche is cleared first so that it never points to the window while it is reset and
      // deleted.
      Fiche = nullptr;
      construite->Reinitialiser();
      delete construite;
    }
    auto* fiche = new TFicheAffichageNonDisponible(manquante);
    fiche->Affichage = Affichage;
    Fiche = fiche;
    fiche->Heberger(Panneau);
  }
  auto* affichage = dynamic_cast<TAffichageZOK*>(Affichage);
  if (!affichage) return r;
  // Genre indexes the selections table, so it is checked against the count first; a kind without a
  // current list gets no context menu from it.
  if (affichage->Genre < NombreGenresAffichage)
    if (const auto& liste = SelectionsParGenre()[affichage->Genre].ListeCourante)
      liste->CreerMenuContextuel(affichage->MenuContextuel);
  if (TGroupesDeTravailZOK* groupes = GroupesZOK(); groupes && groupes->Publipostage) {
    // The first argument separates mail (false) from SMS (true); a display with both flags gets
    // two independent actions.
    if (affichage->AvecCourrier) ActionCourrier = groupes->Publipostage->CreerAction(false, affichage->ParametreCourrier, affichage->ClasseSourcePublipostage);
    if (affichage->AvecSMS) ActionSMS = groupes->Publipostage->CreerAction(true, affichage->ParametreSMS, affichage->ClasseSourcePublipostage);
  }
  return r;
}

// The base computes the rectangle first, then the height taken by the period bar is removed from
// it. Without a panel or a host the base's rectangle stands.
void TCompositionAffichageClientZOK::ZoneAffichage(QWidget* hote, TRect& rectangle) {
  TCompositionAffichage::ZoneAffichage(hote, rectangle);
  TGroupesDeTravailZOK* groupes = GroupesZOK();
  TBVSkinPanel* panneau = groupes ? groupes->PanneauPeriodes() : nullptr;
  if (!panneau || !hote) return;
  auto* affichage = dynamic_cast<TAffichageZOK*>(Affichage);
  IPeriodesAffichages* periodes = groupes->Periodes.get();
  // The zone can be asked for before a window exists; the window's consent is then taken as given.
  const bool fenetreAccepte = !Fiche || Fiche->AvecChoixPeriodes();
  if (affichage && periodes && BarrePeriodesVoulue(*periodes, affichage->AvecPeriodes, fenetreAccepte)) {
    if (auto* app = dynamic_cast<TApplicationClientServeurGraphique*>(&ApplicationKit()))
      if (TBVbsSkinData* skin = app->DonneesSkin(0)) panneau->SetBVSkinData(skin);
    // Reparenting comes before setGeometry, whose coordinates are relative to the parent. Qt hides
    // a widget when its parent changes, hence the show that follows.
    if (panneau->parentWidget() != hote) panneau->setParent(hote);
    const TPlacementBarrePeriodes p = PlacerBarrePeriodes(periodes->NombreCalendriers(), hote->width(), hote->height());
    panneau->setGeometry(p.Gauche, p.Haut, p.Largeur, p.Hauteur);
    panneau->show();
    panneau->raise();
    if (TBVChoixPeriodes* choix = groupes->ChoixPeriodes()) {
      const std::vector<TypeDomaineHebdomadaire> entrees = EntreesChoixPeriodes(*periodes);
      for (std::size_t i = 0; i < entrees.size(); ++i) choix->SelectionnerDomaine(static_cast<int>(i), entrees[i]);
    }
    // Three pixels go beyond the bar's own height: with Bottom at 600 and a bar 40 high, Bottom
    // becomes 557.
    rectangle.Bottom -= p.Hauteur + 3;
  } else {
    panneau->hide();
  }
  // isHidden reflects the explicit show or hide above, even while the host itself is not yet on
  // screen; isVisible would be false in that case.
  panneau->SetEnabled(!panneau->isHidden());
}

// Needs both an old and a new display of this product, so the first display shown changes no
// period. The a == n argument tells a rebuild of the same display from a real change, and
// PeriodeMemorisee carries the remembered period from one call to the next.
void TCompositionAffichageClientZOK::ChangementAffichage(TAffichageApp* ancien, TAffichageApp* nouveau) {
  TGroupesDeTravailZOK* groupes = GroupesZOK();
  auto* a = dynamic_cast<TAffichageZOK*>(ancien);
  auto* n = dynamic_cast<TAffichageZOK*>(nouveau);
  if (!a || !n || !groupes || !groupes->Periodes) return;
  ChangerPeriodeEntreAffichages(*groupes->Periodes, a->AvecPeriodes != 0, n->AvecPeriodes != 0, a == n,
                                PeriodeMemorisee);
}

bool TCompositionAffichageClientZOK::SMSDisponible() const { return ActionSMS && ActionSMS->Disponible(); }
bool TCompositionAffichageClientZOK::CourrierDisponible() const {
  return ActionCourrier && ActionCourrier->Disponible();
}
// Labels are printed from the mail action, so they need mail to be available as well as a tab that
// offers them.
bool TCompositionAffichageClientZOK::EtiquettesDisponibles() const {
  return CourrierDisponible() && Affichage && OngletAvecEtiquettes(Affichage->NomGroupeDeTravail(), Affichage->NomOnglet());
}
bool TCompositionAffichageClientZOK::EnvoyerCourrier() { return ActionCourrier && ActionCourrier->Executer(); }
// The mail action is handed to the mailing service as the source of the labels and is not executed
// here; the answer is false when either is absent.
bool TCompositionAffichageClientZOK::ImprimerEtiquettes() {
  TGroupesDeTravailZOK* groupes = GroupesZOK();
  return ActionCourrier && groupes && groupes->Publipostage && groupes->Publipostage->ImprimerEtiquettes(*ActionCourrier);
}
bool TCompositionAffichageClientZOK::EnvoyerSMS() { return ActionSMS && ActionSMS->Executer(); }

}  // namespace brevanor
